#pragma once

#include "game/title/TitleSounds.h"
#include "game/ui/menu/MenuScene.h"

namespace VQX {
class ButtonController;
class ImageController;
class TextController;
} // namespace VQX

namespace VQX::Title {

// The title menu. A touch logs in and leads to the home screen. While the service lasts, two more buttons fetch the
// player's data from the server and open the refund page.
class TitleMainCtrl : public Menu::MenuScene {
public:
    // A button sets a _Ready step, whose task starts in the next update. Only SelectMenu_Main takes touches.
    enum class EStep {
        None = -1,
        SelectMenu_Ready = 0,
        SelectMenu_Main = 1,
        Login_Ready = 4,
        Login_Main = 5,
        Login_HomeStart_Ready = 8,
        Login_HomeStart_Main = 9,
        Refund_Ready = 22,
        Refund_Main = 23,
        UserDataReady = 24,
        UserDataMain = 25,
        End = 27,
    };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    EStep Step() const { return _step; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetStep(EStep step);

    void SetUpButtons();
    void SetUpBackground();
    void SetUpTexts();
    void RefreshUserDataText();
    Task _changeBG_Immediately();

    void _pushStartButton();
    void _pushRecommendedButton();
    void _pushRefund();
    void _pushUserData2();

    Task _procLogin();
    void _procHomeStart();

    // TitleServerTasks.cpp
    Task _updateFirstLoginStatus(DelegateContactEnd callback);
    Task _proc_GetUserData();
    Task _proc_Refund();

    Ref<ButtonController> mUIButton_StartButton;
    Ref<ButtonController> mUIButton_Refund;
    Ref<TextController> mUIText_Version;
    Ref<TextController> mUIText_UserData;
    Ref<ImageController> mUIDefaultBGBack_Image;
    Ref<ImageController> mUIDefaultBGFront_Image;
    Ref<ImageController> mUIDownloadBG_Image;
    Ref<GameObject> mUICopyright_GO;

    TitleSounds sounds;
    EStep _step = EStep::None;
    bool isFirstLogin = false;
    bool userDataSetCheck = false; // the text shows the date of the current player file
    bool isUserDataRead = false;   // the player file has been read since the screen opened or was fetched again
};

} // namespace VQX::Title
