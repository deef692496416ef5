/*
 * Reads the shared HttpDefine status once, when the window is created, to choose its text, and
 * sets that status back to None when the player closes it.
 */
#include "game/ui/menu/dialogs/SysGetUserData_Dialog.h"

#include "engine/base/Log.h"
#include "game/network/HttpDefine.h"
#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysGetUserData_Dialog, "VQX.Menu.SysGetUserData_Dialog");

void SysGetUserData_Dialog::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    // Any status other than Success, None included, gives the communication error, so the status
    // has to be set before the window is created.
    const bool isFetched = HttpDefine::Status() == HttpDefine::EStatus::Success;
    SetPartText("Dialog_Widget/Dialog_Compare_000/Text_Dialog_Text_000",
                isFetched ? "ユーザーデータ取得しました。" : HttpDefine::COMMUNICATION_ERROR);
    BindButton("ButtonView/Button_Close", Bind(this, &SysGetUserData_Dialog::OnClose));
}

void SysGetUserData_Dialog::OnClose()
{
    Log::Info("<color=#0000ffff>ユーザー取得Windowを閉じます。</color>");
    Close();
    HttpDefine::SetStatus(HttpDefine::EStatus::None);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateSys_GetUserData_Dialog()
{
    return RunWindow(Menu::ESysWindowType::UserData_Dialog);
}

} // namespace VQX::GameManager
