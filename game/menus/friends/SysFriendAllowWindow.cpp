#include "game/menus/friends/SysFriendAllowWindow.h"

#include "game/ui/menu/windows/SysCmnDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysFriendAllowWindow, "VQX.Menu.SysFriendAllowWindow");

namespace {

using SoundDefine::ESECommonUI;

constexpr std::string_view WidgetPath = "Dialog_Widget/Dialog_User_Comment_000";

} // namespace

void SysFriendAllowWindow::OnCreate()
{
    SysFriendWindow::OnCreate();
    AwakeParts(WidgetPath);
    dialogComment = panel->Find<TextController>(SysCmnDialogWindow::DescriptionPath);
    ShowButtonView("ButtonView3", {"ButtonView1", "ButtonView2_1", "ButtonView2_2"});
    BindLabelledButton("ButtonView3/Button_Refusal", LABEL_REJECTION, ESECommonUI::NG);
    BindLabelledButton("ButtonView3/Button_Permit", LABEL_APPROVAL, ESECommonUI::TapButton);
    BindLabelledButton("ButtonView3/Button_Close", LABEL_CLOSE, ESECommonUI::Cancel);
}

void SysFriendAllowWindow::Set(Settings settings)
{
    TakeCommonSettings(settings);
    dialogComment->SetText(settings.dialogComment);
}

void SysFriendAllowWindow::OnButton(const std::string& label)
{
    if (label == LABEL_REJECTION)
        step = Step::Connect_Rejection_Ready;
    else if (label == LABEL_APPROVAL)
        step = Step::Connect_Approval_Ready;
    else if (label == LABEL_CLOSE)
        step = Step::End;
}

bool SysFriendAllowWindow::IsEnding()
{
    if (step == Step::Connect_Rejection_Ready || step == Step::Connect_Approval_Ready)
        step = Step::End;
    return step == Step::End;
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateFriendAllowWindow(Menu::SysFriendAllowWindow::Settings settings)
{
    return RunWindow<Menu::SysFriendAllowWindow>(Menu::ESysWindowType::FrendAllow, std::move(settings));
}

} // namespace VQX::GameManager
