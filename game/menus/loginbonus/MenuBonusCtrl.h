#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/data/player/home/HomeRecords.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/toolkit/images/WebSprite.h"

#include <array>
#include <functional>
#include <memory>

namespace VQX::Menu {

class SysCmnGetPresentSingleWindow;

// The login bonuses of one login: each campaign in its own layout, one after the other, with the dialogs of today's
// reward and the next one and the favourite's voice. See docs/rewards.md.
class MenuBonusCtrl : public MenuScene {
public:
    enum class BonusType { List, Single, Monthly, Comeback, Num };

    class BonusTypeBase;
    class BonusList;
    class BonusSingle;
    class BonusItem;
    class BonusStampCard;
    class BonusMonthly;
    class BonusComeback;

    using EndCallBack = std::function<void()>;

    MenuBonusCtrl();
    ~MenuBonusCtrl() override;

    void SetData(UserBonus bonus, EndCallBack callback);
    void Open();

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // Today's reward is 0, the next one 1.
    void PlayVoice(int id);
    // Opens the dialog of one day's reward, which calls back once it has been tapped away.
    Task _ShowDialog(std::string title, UserBonusDetail detail, std::function<void()> callback);

    WebSprite& Banners() { return webSprite; }
    BonusTypeBase* LayoutOf(BonusType type) const { return bonusList[static_cast<int>(type)].get(); }
    int ShowIndex() const { return showIndex; }
    const std::string& VoiceBankName() const { return voiceBankName; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetUp();
    Task ShowCampaign(UserBonusData campaign);
    // From `index` on, the first campaign that fits its layout; it logs each that does not.
    std::optional<int> NextShowable(int index) const;
    void ShowFrom(int index);
    void Finish();
    Task LoadVoice(std::string characterID);
    Task OpenAfterStartUp();

    std::array<std::unique_ptr<BonusTypeBase>, static_cast<int>(BonusType::Num)> bonusList;
    Ref<GameObject> bgGO;
    int showIndex = 0;
    int typeIndex = -1;
    UserBonus bonusData;
    Ref<SysCmnGetPresentSingleWindow> getPresentWindow;
    std::shared_ptr<UserUnitCardData> unitData;
    std::string voiceBankName;
    EndCallBack endCallBack;
    WebSprite webSprite;
    bool isAwake = false;
    bool isOpen = false;
    bool isStartup = false;
    bool isEnded = false;
};

EnumNames NamesOf(MenuBonusCtrl::BonusType);

} // namespace VQX::Menu
