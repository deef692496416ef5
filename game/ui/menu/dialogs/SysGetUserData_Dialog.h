#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Tells how the title's fetch of the player's data went, as `HttpDefine::Status` has it.
class SysGetUserData_Dialog : public SysCmnDialogWindow {
protected:
    void OnCreate() override;

private:
    void OnClose();
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateSys_GetUserData_Dialog();

} // namespace VQX::GameManager
