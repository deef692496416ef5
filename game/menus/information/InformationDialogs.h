#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

// The small built-in windows whose wording is part of their scenes.
namespace VQX::Menu {

struct InformationSettings {
    using EndCallback = std::function<void()>;

    std::string informationID; // no window reads it
    EndCallback endCallback;
};

// A window that needs no settings, and opens as soon as it is shown.
class SysFixedDialog : public SysCmnDialogWindow {
public:
    using Settings = InformationSettings;

protected:
    static constexpr std::string_view ExplanationPath = "Dialog_Widget/Dialog_Compare_000/Text_Dialog_Text_000";

    void OnStart() override;
};

// A page to read and to close.
class SysPageDialog : public SysFixedDialog {
protected:
    void OnCreate() override;
};

// These four stand in for the information host's web pages while server contact is off.
class SysNotice_Dialog : public SysPageDialog {};
class SysCredit_Dialog : public SysPageDialog {};
class SysPrivacypolicy_Dialog : public SysPageDialog {};
class SysTermsofservice_Dialog : public SysPageDialog {};

// Explains why the camera mode cannot start.
class SysCameraAndWriteStoragePermissions_Dialog : public SysPageDialog {};

// Announces the end of the service. Its button quits the application.
class SysNoCommunication_Dialog : public SysFixedDialog {
protected:
    void OnCreate() override;
};

// Asks whether to skip the tutorial, and gives the answer to the story that is waiting for it.
class SysTutorialSkip_Dialog : public SysFixedDialog {
protected:
    void OnCreate() override;

private:
    void OnPush(PUSH_BUTTON button);
};

// Explains the list of nests.
class SysNestInvationLisWindow : public SysCmnDialogWindow {
public:
    using Settings = InformationSettings;

    void Set(Settings settings);

protected:
    void OnCreate() override;

private:
    void OnPushClose();

    Settings::EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

// These call the end callback once the page has been closed and unloaded.
TaskHandle CreateSys_Notice_Dialog(Menu::InformationSettings settings = {});
TaskHandle CreateSys_Credit_Dialog(Menu::InformationSettings settings = {});
TaskHandle CreateSys_Privacypolicy_Dialog(Menu::InformationSettings settings = {});
TaskHandle CreateSys_Termsofservice_Dialog(Menu::InformationSettings settings = {});

// This one calls it as it closes.
TaskHandle CreateSysNestInvationLisDialogWindow(Menu::InformationSettings settings = {});

// These report nothing.
TaskHandle CreateSysTutorialSkip_Dialog();
TaskHandle CreateSys_CameraAndWriteStoragePermissions_Dialog();
TaskHandle CreateSys_NoCommunication_Dialog();

} // namespace VQX::GameManager
