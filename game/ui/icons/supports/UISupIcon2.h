#pragma once

#include "game/ui/icons/parts/BadgeSlots.h"
#include "game/ui/icons/parts/MarkRow.h"
#include "game/ui/icons/supports/SupportIconBase.h"

namespace VQX {

// The icon of a support card. The lists for selling and for material rely on its grey-out to keep cards from being
// picked.
class UISupIcon2 : public SupportIconBase {
public:
    using CheckCondition = std::function<GameDefine::EIconCondition(const std::shared_ptr<UserSupportCardData>&)>;
    enum class InfoImgIdx {
        None,
        New,
        Hensei,
        Ensei,
        Butai,
        Settei,
        SameCard,
        SameChara,
        Bonus,
        Change,
        Hazusu,
        Gentotsu,
        Exp,
        Tokko,
    };

    void SetData(const std::shared_ptr<UserSupportCardData>& card,
                 const std::shared_ptr<UserSupportCardData>& bonusBase = {});
    void SetMasterData(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master);
    void SetBaseUp(int count);
    // Hidden below 1.
    void SetLevel(int level);

    // Works out what the card gives to `bonusBase` as material. None changes nothing.
    void SetMaterialInfo(const std::shared_ptr<UserSupportCardData>& bonusBase);
    bool IsBase() const { return isBase; }
    float GetMaterialExp() const;

    void SetNewIconVisible(bool isShown) { SetBadge(InfoImgIdx::New, isShown); }
    // The card's place in a sale, from 1; hidden below 1.
    void SetSaleNum(int count);
    void SetOrganizationIconVisible(bool isShown);
    // Marks and greys the chosen base card.
    void SetInfoSettei(bool isChosen);
    bool IsInfoSettei() const { return isInfoSettei; }
    // Marks the chosen card and leaves its grey-out alone, for lists where tapping it again lets it go.
    void SetChosenMark(bool isChosen);
    // Marks a card that an event boosts.
    void SetTokkou(const std::string& boostID);
    void SetTokkou(const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& boosts);

    // Clears the badges. No condition lights one.
    void SetCondition(GameDefine::EIconCondition condition, bool isGray);
    // Also clears the selection and any tint.
    void ClearCondition();
    // Sets the badges and the grey-out for a kind of list. `target` is the base card of the material list.
    void SettingCondition(GameDefine::EIconConditionScene scene,
                          const std::shared_ptr<UserSupportCardData>& target = {}, const CheckCondition& check = {},
                          bool gray = false);

protected:
    void BindParts() override;
    void OnDestroy() override;

private:
    void Fill(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master, int level, int limitBreakCount);
    void ShowMaterialBadge();
    void SetBadge(InfoImgIdx badge, bool isShown);

    BadgeSlots badges;
    SelectionCount saleCount;
    Ref<GameObject> baseUpGroup;
    MarkRow baseUpMarks;
    int materialExp = 0;
    bool isBase = false;
    bool isInfoSettei = false;
};

// A support card's icon in a selection frame.
class UISupItem : public BoundView {
public:
    void SetData(const std::shared_ptr<UserSupportCardData>& card);
    bool IsSelect();
    void SetSelect(bool isSelected);

    Ref<GameObject> TopGO() const { return GetGameObject(); }
    Ref<UISupIcon2> SupIcon();

protected:
    void BindParts() override;

private:
    Ref<GameObject> selectFrame;
    Ref<UISupIcon2> icon;
};

} // namespace VQX
