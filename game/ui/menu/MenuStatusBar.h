#pragma once

#include "engine/base/Event.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/menu/StatusBarTypes.h"

#include <optional>

namespace VQX {
class ButtonController;
class GaugeController;
class TextController;
class UINumberTexture;
struct ResponseUserMixedData;
} // namespace VQX

namespace VQX::Menu {

class JumpMenuCtrl;

// The strip above every menu screen: the back button, the player's name and rank, and the button that opens the jump
// menu. Screens set it up through the menu root.
class MenuStatusBar : public MenuScene {
public:
    using StatusType = Menu::StatusType;
    using StatusBarParam = Menu::StatusBarParam;
    using ERightButtonType = Menu::ERightButtonType;
    using DelegatePushLeftButton = std::function<void()>;
    using DelegatePushRightButton = std::function<void()>;

    // How far the player's block moves to the left on the home screen, which has no back button.
    static constexpr float USER_INFO_POSX = 115;

    static void SetEnableLeftButton(bool isEnabled);
    static bool GetEnableLeftButton();

    // The player's summary in the working copy of their file.
    static std::optional<ResponseUserMixedData> LoadUserDataTemp();

    // The one on the right, which opens the jump menu.
    Ref<ButtonController> HomeButton() const { return home_Button; }
    // Never shown.
    Ref<ButtonController> MenuButton() const { return menu_Button; }
    Ref<JumpMenuCtrl> JumpMenu() const { return jumpMenuCtrl; }

    void SetPushLeftButtonCallback(DelegatePushLeftButton callback) { pushLeftButtonCallback = std::move(callback); }
    void SetPushRightButtonCallback(DelegatePushRightButton callback) { pushRightButtonCallback = std::move(callback); }

    StatusType getNowType() const { return nowType; }
    void setType(StatusType type);
    void StatusBarType(const StatusBarParam& parameters);
    void SetRightButtonType(ERightButtonType type);
    void SetVisibleLeftButton(bool isVisible);
    void SetVisibleStatusInfo(bool isVisible);
    // The bar has no place for either value.
    void setPVEData(const std::string& partyName, int power);
    void SetUserData(const ResponseUserMixedData& player, float expRatio);

    // A screen with a back button of its own sets this while it is open. The back key then presses that one.
    Ref<ButtonController> ExBackBtnCtrl;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // The player's block.
    struct StatusUI {
        Ref<GameObject> player;
        Ref<TextController> playerName_Text;
        Ref<TextController> playerRenk_Text;
        Ref<UINumberTexture> playerExpDigit_Image;
        Ref<GaugeController> playerExp_Gauge;
    };

    void FindPlayerBlock();
    void FollowPlayerData();
    void SetUpButtons();
    void HideMenuButton();
    void ShowName(std::string name);
    void RefreshChangedName();
    bool TakesBackKey() const;
    void OnBackKey();
    void OnPushBack();
    void OnPushHome();

    Ref<GameObject> statusObj;
    Ref<GameObject> pveDataObj; // an opponent's name and power, in the league's detail
    Ref<GameObject> btnObj;
    StatusUI status_UI;
    Ref<ButtonController> return_Button;
    Ref<ButtonController> menu_Button;
    Ref<ButtonController> home_Button;
    Ref<JumpMenuCtrl> jumpMenuCtrl;
    DelegatePushLeftButton pushLeftButtonCallback;
    DelegatePushRightButton pushRightButtonCallback;
    StatusType nowType = StatusType::normal;
    std::string tempName; // the one shown
    Subscription playerSubscription{};
};

} // namespace VQX::Menu
