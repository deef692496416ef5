/*
 * Runs a hub screen whose buttons lead to four other menus and to a web help page. StartUp binds
 * the buttons before it plays the title animation, then either holds back the status bar's left
 * button for a tutorial or plays the menu voice. OnUpdate gives that button back once the
 * tutorial's trigger no longer applies. Opening and closing the help page switch input off and on
 * as a pair.
 */
#include "game/menus/swords/MenuOkatana.h"

#include "game/core/save/TutorialState.h"
#include "game/data/master/MasterLookups.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuOkatana, "VQX.Menu.MenuOkatana");

namespace {

using MenuDefine::EMenuType;

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* LabelPath = "gfx/image00/text01";
constexpr const char* HelpButtonPath = "Button_popButton_episode";
// The page that explains the workshop.
constexpr const char* HelpUrlID = "SWD_R4_EXPLAIN";

} // namespace

Task MenuOkatana::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    BindButtons();
    BindHelpButton();
    co_await MenuTitleAnimation::inAnim(top_GO);

    // While the workshop's first-visit tutorial runs, it speaks and the way back waits for it.
    if (TutorialManager::Instance()->CheckTrigger(SceneTrigger::SWD_WEPSHOP))
        MenuStatusBar::SetEnableLeftButton(false);
    else
        ctrl->LoadAndPlayMenuVoice(MenuVoice::Sword);
}

void MenuOkatana::BindButtons()
{
    gotoOkatanaRefine_Button = BindWay("Button_OkatanaRefine", "LB_WEAPON_TOP_BUTTON_REFINE", EMenuType::WeaponRefine);
    gotoOkatanaForm_Button = BindWay("Button_OkatanaForm", "LB_WEAPON_TOP_BUTTON_FORM", EMenuType::WeaponCreate);
    gotoOkatanaReinforcement_Button =
        BindWay("Button_OkatanaReinforcement", "LB_WEAPON_TOP_BUTTON_REINFORCE", EMenuType::WeaponStrengthen);
    gotoOkatanaLimitBreak_Button =
        BindWay("Button_OkatanaLimitBreak", "LB_WEAPON_TOP_BUTTON_LIMITBREAK", EMenuType::WeaponLimitBreak);
    // A tutorial story finds the forging button by this label to light it up.
    gotoOkatanaForm_Button->GetGameObject()->GetOrAddComponent<AdventureButtonReceiver>()->LabelID =
        TutorialLabel::BTN_RCV_SWD_CREATE_SELECT;
}

// Binds one button to a change of menu and returns it for the caller to keep. The path must lead
// to a button below the main animation object; only its label may be absent, and then the text is
// simply not set.
Ref<ButtonController> MenuOkatana::BindWay(std::string_view path, std::string_view textID, EMenuType menu)
{
    const Ref<ButtonController> button = Find(MainPath)->Find<ButtonController>(path);
    // The menu is captured by value, so each button keeps its own destination after this call
    // returns.
    button->SetPushCallback([menu](auto&&...) { MenuSceneCtrl::Instance()->RequestChangeMenu(menu); });
    if (const Ref<TextController> label = button->Find<TextController>(LabelPath))
        label->SetText(MenuText(textID));
    return button;
}

void MenuOkatana::BindHelpButton()
{
    webView_Button = Find(MainPath)->Find<ButtonController>(HelpButtonPath);
    webView_Button->SetPushCallback(Bind(this, &MenuOkatana::OpenHelp));
    // With no address in the master strings the button is hidden, so a press cannot open an empty
    // page.
    webView_Button->GetGameObject()->SetActive(!GameManager::GetMasterStr_Url(HelpUrlID).empty());
}

// Input stays off on the hub and the status bar, not on its child screens, while the page is open.
constexpr bool HelpBlocksChildren = false;
// OpenHelp and CloseHelp must pass the same two flags, or closing the page would not restore
// exactly what opening it switched off.
constexpr bool HelpBlocksStatusBar = true;

void MenuOkatana::OpenHelp()
{
    // Input goes off before the window is created and comes back only through its endCallback.
    SetRaycastEnable(false, HelpBlocksChildren, HelpBlocksStatusBar);
    GameManager::CreateWebViewWindow({
        .url = GameManager::GetMasterStr_Url(HelpUrlID),
        .isAPIURL = false,
        .endCallback = Bind(this, &MenuOkatana::CloseHelp),
        .hideBackButton = false,
    });
}

void MenuOkatana::CloseHelp()
{
    SetRaycastEnable(true, HelpBlocksChildren, HelpBlocksStatusBar);
}

void MenuOkatana::OnUpdate()
{
    MenuScene::OnUpdate();
    // Checked on each update because nothing here is told when the tutorial ends. The tutorial is
    // asked only while the left button is off.
    if (!MenuStatusBar::GetEnableLeftButton() &&
        !TutorialManager::Instance()->CheckOnlyTrigger(SceneTrigger::SWD_WEPSHOP))
        MenuStatusBar::SetEnableLeftButton(true);
}

Task MenuOkatana::CleanUp(SceneArgs arguments)
{
    // Runs also after a visit on which the tutorial kept StartUp from loading the voice.
    co_await ctrl->UnLoadMenuVoice();
    MenuTitleAnimation::outAnim(top_GO);
    co_await MenuScene::CleanUp(std::move(arguments));
}

} // namespace VQX::Menu
