#pragma once

#include "game/debug/DebugRoot.h"
#include "game/ui/scenes/SceneTable.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class InputField;
class Toggle;
} // namespace Engine

namespace VQX {
class ButtonController;
class ComboBox;
class TextController;
} // namespace VQX

namespace VQX::Dbg {

// The developer's hub: jumps to the roots that the scene table lists for it, sets the debug switches of the other
// areas, picks the servers, logs in on its own and fires the test hooks. Nothing here is saved.
class DebugSceneJumpMenu : public DebugRoot {
public:
    static constexpr const char* RootTagName = "debug_SceneJump";

    // The servers that the menu can choose from, a built-in resource.
    struct ApiBaseInfoList {
        struct ApiBaseInfo {
            std::string debug_key;
            std::string gameServerApiBaseURL;
            std::string zelvoServerApiBaseURL;

            void ListFields(Fields& fields);
        };

        std::vector<ApiBaseInfo> infos;

        void ListFields(Fields& fields);
    };

    static constexpr const char* ApiBaseListResource = "DebugNonBootTitle/ApiBaseUrlList";
    static constexpr const char* DefaultApiBaseCaption = "default";
    static constexpr std::array<const char*, 3> PerfDataFotters = {"", "00", "01"};

    // The root entries, those for the jump list first, by ascending `debug_prio`.
    static std::vector<GameManager::SceneTable::SceneInfo> GetRootSceneInfos();
    // The tags of the jump list, in order.
    static std::vector<std::string> JumpTags();

    bool IsJumping() const { return static_cast<bool>(pushButtonCoroutine); }

protected:
    void OnCreate() override;

private:
    void FindControls();
    void BindSwitches();
    void FillJumpList();
    void FillApiBaseList();
    void BindActions();

    void _refreshID();
    void _changeJumpSceneSelectComboBox(ComboBox& comboBox, int index);
    void _changePrefsDataComboBox(ComboBox& comboBox, int index);
    void _changeApiBaseComboBox(ComboBox& comboBox, int index);
    void _pushButton();
    void _loginButton();
    void _loadLocalButton();
    void OnSkipTutorial(bool isOn);
    void OnForceLoginUserId(const std::string& text);
    void OnForceTitleCallCharaNo(const std::string& text);
    void OnCacheClear();
    void OnLocalNotice();
    void OnPurchaseEvent();

    Task _pushButtonCoroutine();
    Task _loginButtonCoroutine();
    Task _loginAndGotoMenu(int menuType);
    Task _showInRomHTML();

    Ref<ComboBox> mJumpSceneSelectComboBox;
    Ref<ComboBox> mPerfDataComboBox;
    Ref<ComboBox> mApiBaseComboBox;
    int mSelectIndex = 0;
    Ref<ButtonController> mButton;
    Ref<ButtonController> mLoginButton;
    Ref<ButtonController> mLoadLocal;
    Ref<ButtonController> mLocalNoticeButton;
    Ref<ButtonController> mAdjustMissionButton;
    Ref<ButtonController> mAdjustTutorialButton;
    Ref<ButtonController> mAdjustPurchaseButton;
    Ref<ButtonController> mCacheClearButton;
    Ref<ButtonController> mUpdateLocalMasterDataButton;
    Ref<ButtonController> mShowInRomHTMLButton;
    Ref<TextController> mVersion_Text;
    Ref<TextController> mUUID_Text;
    Ref<TextController> mUserID_Text;
    Ref<TextController> mADID_Text;
    Ref<TextController> mNetworkState_Text;
    Ref<Toggle> tglSkipTutorial;
    Ref<Toggle> tglNoEncryption;
    Ref<Toggle> tglNoDebugSite;
    Ref<Toggle> tglCharaCheckSkip;
    Ref<InputField> mForceLoginUserIDInput;
    Ref<InputField> mForceTitleCallCharaNoInput;
    Ref<Toggle> tglLogoSkip;
    Ref<Toggle> tglLocalDataLogin;
    ApiBaseInfoList apiBaseInfoList;
    std::string gameServerApiBaseURL_Default;
    std::string zelvoServerApiBaseURL_Default;
    TaskHandle pushButtonCoroutine;
};

} // namespace VQX::Dbg
