#pragma once

#include "game/ui/menu/windows/SysWindow.h"

namespace VQX::Menu {

class WebViewer;

// A web page that fills the screen below a belt with a close and a back button.
class SysWebViewWindow : public SysWindow {
public:
    using EndCallback = std::function<void()>;

    struct Settings {
        std::string url;
        bool isAPIURL = false; // the page needs to know the player: see WebViewer::StartView
        EndCallback endCallback;
        bool hideBackButton = false;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;

private:
    void OnPushClose();

    Ref<WebViewer> webViewer;
    EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateWebViewWindow(Menu::SysWebViewWindow::Settings settings);
TaskHandle CreateWebViewWindow(std::string url, bool isAPIURL, Menu::SysWebViewWindow::EndCallback endCallback = {});

} // namespace VQX::GameManager
