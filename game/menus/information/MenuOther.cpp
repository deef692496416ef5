/*
 * Runs the menu scene with the buttons for the legal pages, the credits and the support inquiry.
 * StartUp sets the status bar, hides the iOS layout, binds the buttons of the Android one and then
 * plays the title animation; CleanUp puts the status bar mode back to normal. The page buttons go
 * through ShowInformationPage, while the inquiry opens its web view directly.
 */
#include "game/menus/information/MenuOther.h"

#include "game/menus/information/InformationPages.h"
#include "game/network/HttpDefine.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuOther, "VQX.Menu.MenuOther");

namespace {

constexpr std::pair<const char*, InformationPage> PageButtons[] = {
    {"Button_Right", InformationPage::Copyright},
    {"Button_Privacy", InformationPage::PrivacyPolicy},
    {"Button_Credit", InformationPage::Credits},
    {"Button_TOS", InformationPage::TermsOfService},
};

// Even with contact off. The page gets the player's access token.
void OpenInquiry()
{
    const std::string url = HttpDefine::OSTREL_OFFLINE_INQUIRY_URL();
    // With an empty address no window is opened.
    if (!url.empty())
        GameManager::CreateWebViewWindow({.url = url, .isAPIURL = true});
}

} // namespace

Task MenuOther::StartUp(SceneArgs arguments)
{
    ctrl->statusBarModeChange(StatusType::onlyButton);
    co_await MenuScene::StartUp(std::move(arguments));
    ctrl->SetStatusBarType({.buttonType = ERightButtonType::Home, .activUserName = false});

    // The iOS layout may be absent. The Android one is used unchecked in BindEntries, so the scene
    // has to contain it.
    if (const Ref<GameObject> iosUIRoot = Find("anchor_Other/Asset_Ios"))
        iosUIRoot->SetActive(false);
    BindEntries();
    co_await MenuTitleAnimation::inAnim(top_GO);
}

// The menu root switches its input off for as long as a page is up.
void MenuOther::BindEntries()
{
    const Ref<GameObject> androidUIRoot = Find("anchor_Other/Asset_AndroidSets");
    for (const auto& [name, page] : PageButtons) {
        // A button that the scene lacks is skipped. The callback holds its own copy of the page.
        if (const Ref<ButtonController> button = androidUIRoot->Find<ButtonController>(name))
            button->SetPushCallback([page](auto&&...) { ShowInformationPage(page); });
    }
    if (const Ref<ButtonController> button = androidUIRoot->Find<ButtonController>("Button_ContactUs"))
        button->SetPushCallback([](auto&&...) { OpenInquiry(); });
}

Task MenuOther::CleanUp(SceneArgs arguments)
{
    ctrl->statusBarModeChange(StatusType::normal);
    co_await MenuScene::CleanUp(std::move(arguments));
}

} // namespace VQX::Menu
