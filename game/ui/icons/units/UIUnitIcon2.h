#pragma once

#include "game/ui/icons/parts/BadgeSlots.h"
#include "game/ui/icons/parts/MarkRow.h"
#include "game/ui/icons/units/UnitIconBase.h"
#include "game/ui/toolkit/fades/FadeSwitchCanvasGroupController.h"

namespace VQX {

// The icon of a unit card. Fill it first: `SetData` and `SetData2` clear its badges and its grey-out.
class UIUnitIcon2 : public UnitIconBase {
public:
    using CheckCondition = std::function<GameDefine::EIconCondition(const std::shared_ptr<UserUnitCardData>&)>;
    enum class InfoImgIdx {
        None,
        New,
        Hensei,
        Equip,
        Hojo,
        Settei,
        SameCard,
        SameChara,
        Bonus,
        Change,
        Hazusu,
        Soubi,
        Tokko,
    };

    void SetData(const std::shared_ptr<UserUnitCardData>& card);
    // Another player's unit, from a reply's rows. The character may be null.
    void SetData2(const ResponseMasterDataUnitCard_Shallow* card, const ResponseMasterDataCharacter* character,
                  const ResponseUserCardData_Shallow* owned);
    // A simple icon has no level.
    void SetMasterData(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& master, bool isSimple = false);

    void SetNewIconVisible(bool isShown) { SetBadge(InfoImgIdx::New, isShown); }
    void SetSettingIconVisible(bool isShown);
    void SetRemoveIconVisible(bool isShown) { SetBadge(InfoImgIdx::Hazusu, isShown); }
    void SetUnderEquipIconVisible(bool isShown) { SetBadge(InfoImgIdx::Soubi, isShown); }
    // Marks a card that an event boosts.
    void SetTokkou(const std::string& boostID);
    void SetTokkou(const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& boosts);
    // The league's bonus is never shown.
    void setOvraBonus(int bonus);

    // Grey icons take no pushes. No condition lights a badge.
    void SetFilterVisible(bool isGray);
    void SetCondition(GameDefine::EIconCondition condition, bool isGray);
    void ClearCondition();
    // Marks a new card, and greys one that is not owned or, in the list of favourites, is the favourite.
    void SettingCondition(GameDefine::EIconConditionScene scene, const std::shared_ptr<UserUnitCardData>& target = {},
                          const CheckCondition& check = {}, bool gray = false);
    void SetFavorite(bool isFavorite);

    // Shows the uses that the unit has left in the tower. True when they are too few for the settings' floor.
    bool SetTowerUseCount(const Menu::SMenuPartySettings& settings);
    // The use that is about to be spent blinks, and then goes.
    void SetUseCountReady();
    void SetUseCountAfter();
    bool IsTowerView() const { return towerCountLeft >= 0; }
    bool IsTowerNotUse() const { return towerCountLeft < towerUseCount; }

protected:
    void BindParts() override;
    void OnUpdate() override;

private:
    // A group of marks that takes turns with another in the same place.
    struct Drawer {
        Ref<GameObject> top;
        FadeSwitchCanvasGroupController::HandlerPtr turn;
    };

    void BindGrowthMarks();
    void BindUseCount();
    void Fill(const UnitLook& look);
    void ShowDrawer(const Drawer& drawer, bool isShown) const;
    void ShowUseCount(int count);
    bool HasUseToSpend() const;
    void SetBadge(InfoImgIdx badge, bool isShown);
    void ShowConditionBadge(GameDefine::EIconCondition condition);

    BadgeSlots badges;
    Ref<GameObject> leagueBonus;
    std::vector<Ref<GameObject>> fullBreakFrame;

    Ref<FadeSwitchCanvasGroupController> fadeSwitch;
    Drawer limitBreakDrawer;
    Ref<UINumberTextureSingle> limitBreakDigit;
    Ref<GameObject> limitBreakMaxMark;
    Drawer baseUpDrawer;
    MarkRow baseUpMarks;

    Ref<GameObject> useCountTop;
    Ref<GameObject> useMarkRoot;
    std::vector<Ref<ImageAssetController>> useMarks;
    Ref<ImageAssetController> blinkingUseMark;
    int towerUseCount = -1;
    int towerCountLeft = -1;
};

} // namespace VQX
