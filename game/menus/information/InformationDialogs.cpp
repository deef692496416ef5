/*
 * Gives the information windows their buttons and offers a function to run each of them. Windows
 * built on SysFixedDialog have nothing to be told and open themselves as they start, while
 * SysNestInvationLisWindow opens when Set hands it its callback. The functions in GameManager pick
 * the window type and pass on the caller's callback where there is one.
 */
#include "game/menus/information/InformationDialogs.h"

#include "engine/canvas/Text.h"
#include "game/core/run/Hosting.h"
#include "game/story/commands/TutorialSkipHooks.h"
#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysNotice_Dialog, "VQX.Menu.SysNotice_Dialog");
VQX_COMPONENT(SysCredit_Dialog, "VQX.Menu.SysCredit_Dialog");
VQX_COMPONENT(SysPrivacypolicy_Dialog, "VQX.Menu.SysPrivacypolicy_Dialog");
VQX_COMPONENT(SysTermsofservice_Dialog, "VQX.Menu.SysTermsofservice_Dialog");
VQX_COMPONENT(SysCameraAndWriteStoragePermissions_Dialog, "VQX.Menu.SysCameraAndWriteStoragePermissions_Dialog");
VQX_COMPONENT(SysNoCommunication_Dialog, "VQX.Menu.SysNoCommunication_Dialog");
VQX_COMPONENT(SysTutorialSkip_Dialog, "VQX.Menu.SysTutorialSkip_Dialog");
VQX_COMPONENT(SysNestInvationLisWindow, "VQX.Menu.SysNestInvationLisWindow");

// Opens without being asked, so whatever a derived dialog shows has to be prepared in its
// OnCreate.
void SysFixedDialog::OnStart()
{
    SysCmnDialogWindow::OnStart();
    Open();
}

void SysPageDialog::OnCreate()
{
    SysFixedDialog::OnCreate();
    BindButton(CloseButtonPath, Bind(this, &SysPageDialog::Close, true));
}

void SysNoCommunication_Dialog::OnCreate()
{
    SysFixedDialog::OnCreate();
    SetPartText(ExplanationPath, "サービスが終了いたしました。");
    // The button ends the application instead of closing the window, so the player cannot go on
    // from here.
    BindButton(CloseButtonPath, GameManager::ApplicationQuit);
}

void SysTutorialSkip_Dialog::OnCreate()
{
    SysFixedDialog::OnCreate();
    // Lets the explanation use markup in its text.
    FindPart<Text>(ExplanationPath)->SetSupportRichText(true);
    BindNoAndYes(Bind(this, &SysTutorialSkip_Dialog::OnPush));
}

void SysTutorialSkip_Dialog::OnPush(PUSH_BUTTON button)
{
    // Any answer other than the right button counts as a refusal. The story script is told first,
    // and the window closes in both cases.
    if (button == PUSH_BUTTON::RIGHT)
        Adv::CScriptCommand::TUTORIARSKIP_SETUSENAME();
    else
        Adv::CScriptCommand::TutorialSkip_DialogClose();
    Close();
}

void SysNestInvationLisWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    BindButton("ButtonView/Button_Close", Bind(this, &SysNestInvationLisWindow::OnPushClose),
               SoundDefine::ESECommonUI::Cancel);
}

void SysNestInvationLisWindow::Set(Settings settings)
{
    // Stored before the window opens, so that the close button finds it in place.
    endCallback = std::move(settings.endCallback);
    Open();
}

void SysNestInvationLisWindow::OnPushClose()
{
    Answer(endCallback);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

using Menu::ESysWindowType;
using Menu::InformationSettings;

TaskHandle CreateSys_Notice_Dialog(InformationSettings settings)
{
    // The window itself takes no settings; the callback is left to RunWindowThen.
    return RunWindowThen(ESysWindowType::Notice_Dialog, std::move(settings.endCallback));
}

TaskHandle CreateSys_Credit_Dialog(InformationSettings settings)
{
    return RunWindowThen(ESysWindowType::Credit_Dialog, std::move(settings.endCallback));
}

TaskHandle CreateSys_Privacypolicy_Dialog(InformationSettings settings)
{
    return RunWindowThen(ESysWindowType::Privacypolicy_Dialog, std::move(settings.endCallback));
}

TaskHandle CreateSys_Termsofservice_Dialog(InformationSettings settings)
{
    return RunWindowThen(ESysWindowType::Termsofservice_Dialog, std::move(settings.endCallback));
}

TaskHandle CreateSysNestInvationLisDialogWindow(InformationSettings settings)
{
    // Unlike the page dialogs, this window keeps the callback itself, so the settings are passed
    // on whole and its class is named.
    return RunWindow<Menu::SysNestInvationLisWindow>(ESysWindowType::NestInvationLisInfo, std::move(settings));
}

TaskHandle CreateSysTutorialSkip_Dialog()
{
    return RunWindow(ESysWindowType::TutorialSkip_Dialog);
}

TaskHandle CreateSys_CameraAndWriteStoragePermissions_Dialog()
{
    return RunWindow(ESysWindowType::CameraAndWriteStoragePermissions);
}

TaskHandle CreateSys_NoCommunication_Dialog()
{
    return RunWindow(ESysWindowType::NoCommunication);
}

} // namespace VQX::GameManager
