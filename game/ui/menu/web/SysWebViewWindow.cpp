/*
 * Shows a web page as a system window. OnCreate builds the viewer and wires the buttons, Set gives
 * them a page, and OnPushClose raises the end flag that the runner waits for.
 */
#include "game/ui/menu/web/SysWebViewWindow.h"

#include "engine/canvas/RectTransform.h"
#include "game/ui/menu/web/WebViewer.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view ClosePath = "anim_main/Button_close";
constexpr std::string_view BackPath = "anim_main/Button_back";

} // namespace

VQX_COMPONENT(SysWebViewWindow, "VQX.Menu.SysWebViewWindow");

void SysWebViewWindow::OnCreate()
{
    SysWindow::OnCreate();
    top_GO = Find("anchors_main");
    webViewer = top_GO->AddComponent<WebViewer>();
    top_GO->Find<ButtonController>(ClosePath)->SetPushCallback(Bind(this, &SysWebViewWindow::OnPushClose));

    const Ref<ButtonController> backButton = top_GO->Find<ButtonController>(BackPath);
    backButton->SetPushCallback(Bind(&*webViewer, &WebViewer::GoBack));
    // Stays hidden until Set knows whether the page wants it.
    backButton->SetActive(false);
}

void SysWebViewWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    const RectTransform& belt = *top_GO->Find<RectTransform>("anim_main/image_belt");
    // The lower edge of the belt, measured from the top of the canvas. A belt 100 high that starts
    // 20 below the top gives 120; the other margins stay 0, so the page reaches the remaining
    // edges.
    const int beltBottom =
        static_cast<int>(belt.Size().y) + WebViewer::MarginsAround(belt, *GetComponent<RectTransform>()).top;
    webViewer->StartView(settings.url, {.top = beltBottom}, settings.isAPIURL);
    top_GO->Find<ButtonController>(BackPath)->SetActive(!settings.hideBackButton);
}

void SysWebViewWindow::OnPushClose()
{
    top_GO->SetActive(false);
    SetEnd(true);
    // Emptied before the call, so that a second press finds nothing left to report.
    if (const EndCallback report = std::exchange(endCallback, nullptr))
        report();
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateWebViewWindow(Menu::SysWebViewWindow::Settings settings)
{
    return RunWindow<Menu::SysWebViewWindow>(Menu::ESysWindowType::WebView, std::move(settings));
}

TaskHandle CreateWebViewWindow(std::string url, bool isAPIURL, Menu::SysWebViewWindow::EndCallback endCallback)
{
    return CreateWebViewWindow({.url = std::move(url), .isAPIURL = isAPIURL, .endCallback = std::move(endCallback)});
}

} // namespace VQX::GameManager
