#pragma once

#include "game/core/define/MenuType.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/menu/web/SysWebViewWindow.h"

namespace VQX::Menu {

// The home menu bar: a panel of shortcuts over a dimmed background. The screen that loads it as its child opens it.
// It takes one press at a time, which holds the button lock until its action has ended or the bar closes.
class MenuCmnButtonGroupBar : public MenuScene {
public:
    static constexpr int BUTTON_MAX = 13;

    void Open();
    // Unless it is forced, this does nothing until the bar has finished opening.
    void Close(bool isForced);

    Task OpenWebView(std::string url, bool isAPIURL, SysWebViewWindow::EndCallback callback, bool hideBackButton);
    void OpenWebBrowser(const std::string& url);

    bool IsButtonLock() const { return isButtonLock; }
    void SetIsButtonLock(bool isLocked);
    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;

private:
    void BindSlots();
    void Show(bool isShown);
    Task PlayOpening();
    bool TakeLock(std::string_view action);

    void OnPushMenu(MenuDefine::EMenuType type);
    void OnPushTitle();
    void OnPushHelp();
    void OnPushInquiry();
    void OnPushAccountLink();

    Ref<GameObject> anchorBG_GO;
    Ref<GameObject> anchorMain_GO;
    TaskHandle opening;
    bool isButtonLock = false;
    bool isOpen = false;
};

} // namespace VQX::Menu
