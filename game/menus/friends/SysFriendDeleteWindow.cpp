#include "game/menus/friends/SysFriendDeleteWindow.h"

#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysFriendDeleteWindow, "VQX.Menu.SysFriendDeleteWindow");

namespace {

using SoundDefine::ESECommonUI;

} // namespace

void SysFriendDeleteWindow::OnCreate()
{
    SysFriendWindow::OnCreate();
    AwakeParts("Dialog_Widget/Dialog_User_000");
    // The first row of buttons is for the window with a player's details, which shares the scene.
    ShowButtonView("ButtonView2", {"ButtonView1"});
    BindLabelledButton("ButtonView2/Button_Rescission", LABEL_DELETE, ESECommonUI::TapButton);
    BindLabelledButton("ButtonView2/Button_Close", LABEL_CLOSE, ESECommonUI::Cancel);
}

void SysFriendDeleteWindow::Set(Settings settings)
{
    TakeCommonSettings(settings);
}

void SysFriendDeleteWindow::OnButton(const std::string& label)
{
    if (label == LABEL_DELETE || label == LABEL_CLOSE)
        step = Step::End;
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateFriendDeleteWindow(Menu::SysFriendDeleteWindow::Settings settings)
{
    return RunWindow<Menu::SysFriendDeleteWindow>(Menu::ESysWindowType::FriendDelete, std::move(settings));
}

} // namespace VQX::GameManager
