/*
 * Gathers in one scene object the chosen character's outfit, the handles to the stage and the
 * screen, and the flags for pause, loading, layout and AR. Input arrives through the On...
 * handlers, and steps that take time return a Task. Buttons are addressed by BtnGroup slot, while
 * a shared pool of select buttons passes the picked label to its handler as a string. The live
 * outfit is the pair useCostumeData and useAccessory, and oldCostume can hold a second such pair.
 * The inline accessors change nothing, but several return references or handles to live state.
 */
#pragma once

#include "engine/base/Math.h"
#include "game/core/Obscured.h"
#include "game/core/save/SaveFailure.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"
#include "game/menus/dressup/SelBgWindow_KigaeMain.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
// The names declared here are used below only through references, Ref handles or shared pointers,
// so their definitions aren't needed. A member that holds one of them by value would need the full
// header.
struct Bitmap;
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class Scene;
} // namespace Engine

namespace VQX {
class ButtonController;
class MultiTap;
class TextController;
} // namespace VQX

namespace VQX::Menu {

class KigaeArCameraControl;
class KigaeBgCtrl;
class KigaeCameraCtrl;
class KigaeModelCtrl;
class KigaeMotionCtrl;
class MenuKigaeItemList;
class MenuKigaeProfile;

// The dress-up screen: one of the player's characters on the studio stage. She changes costume and up to three
// accessories (saved to the working copy of the player file only), plays her motions with voices, and is seen in a
// normal, a viewing and an upright show layout, before other backgrounds and lights, paused, or in the AR layout
// over a device camera's picture.
class MenuKigaeMain : public MenuScene {
public:
    static constexpr int TAB_COSTUME = 0;
    static constexpr int TAB_ACCESSORY = 1;
    // Sizes both the Accessories array and the acsCodes argument of ChangeMode, so the two stay in
    // step. Valid slots are 0 to 2.
    static constexpr int ACCESSORY_MAX = 3;
    static constexpr int CommonSelectButtonMax = 16;
    static constexpr float FadeTime = 0.5f;
    static constexpr float btnHideWaitTime = 7.0f;

    // The values double as indices into the buttons array, so they must start at 0 and have no
    // gaps. View is 0, endPos is 21 and Num is therefore 22, the array's size. A new slot has to
    // go before Num; placed after it, its index would lie outside the array.
    enum class BtnGroup {
        View,
        Show,
        ShowBack,
        UIHide,
        Pose,
        PoseH,
        AR,
        BG,
        BGH,
        LightH,
        Light,
        Stop,
        StopH,
        AllChange,
        ArBack,
        ArSwitchAnimation,
        ArChangeLightDirection,
        ArSwitchDeviceCamera,
        ArStopAnimation,
        ArShot,
        miniImage,
        endPos,
        Num
    };
    enum class ScreenOrientation { Landscape, Portrait };
    enum class ArMenu { None, Pose, LightDirection, CameraDevice, StopPose };
    // RequestUserPermission takes a single value, so a feature that needs both the camera and
    // storage has to ask once for each.
    enum class UserPermission { Camera, ExternalStorageRead, ExternalStorageWrite };

    using Accessories = std::array<std::shared_ptr<UserAccessoryData>, ACCESSORY_MAX>;
    using BgData = KigaeBgData;

    // A worn set, copied.
    struct CostumeData {
        // Copying a set copies the pointers, not the records. A change made inside a record
        // therefore shows in each set that points to it; only replacing a pointer leaves the other
        // sets as they were.
        std::shared_ptr<UserCostumeData> costumeData;
        Accessories accessorys;

        void Clear();
        void SetData(const std::shared_ptr<UserCostumeData>& costume, const Accessories& accessories);
    };

    struct CommonSelectButton {
        Ref<GameObject> root;
        Ref<ButtonController> button;
        Ref<TextController> text;
    };

    static std::string ConvertAndroidPermission(UserPermission permission);
    // The number after the first "_"; 0 when there is none or it is no whole number.
    static int GetIdNoToID(const std::string& id);
    static std::string _GetCostumeModelId(const std::shared_ptr<UserCostumeData>& costume);
    static std::string _GetAccessoryModelId(const std::shared_ptr<UserAccessoryData>& accessory);
    // "Vantrell_20260115120000_0003.png" without the album name in front.
    static std::string ShotFileTail(std::string_view localTime, int sequence);

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    void InitModelPosition();
    void InitPosePosition();
    void OnModel();
    void OnCostume(const std::string& label);
    void OnAccessory(int index, const std::string& label);
    void OnAllChange(bool flag);
    // An empty optional is a valid argument and means that no background item comes with the call,
    // so the data must be tested before it is read.
    void OnBgItem(std::optional<BgData> data);
    Task CoroutineChangeModel();
    Task OnClickShow();
    Task OnClickShowBack();
    void RequestReturnTitle();

    // The buttons' handlers.
    void OnView();
    void OnUIHide();
    void OnPose();
    void OnBG();
    void InitBG();
    void BGChangeWindowOpen();
    void OnLight();
    void OnStop();

    // The AR layout.
    void OnClickChangeARMode();
    void OnClickArBack();
    void OnClickArSwitchAnimation();
    void OnClickArChangeLightDirection();
    void OnClickArSwitchCameraDevice();
    void OnClickArStopAnimation();
    void OnClickArShot();
    void OnClickPose(const std::string& label);
    void OnClickLightDirection(const std::string& label);
    void OnClickCameraDevice(const std::string& label);
    void OnClickLoopAnimationCheckBox();
    void SetLoopArAnimation(bool flag);
    void OpenCommonSelectButtonDialog();
    void CloseCommonSelectButtonDialog();
    Task RequestUserPermission(UserPermission permission);
    // Taken by value because a Task may still be running after the caller's string is gone.
    Task RequestAndroidUserPermission(std::string permission);
    // Whether the shot reached the album.
    bool CeateScreenShot_UIHide(const std::string& fileNameTail);
    void miniImageCreate(const Bitmap& image);
    void MiniImageAllDelete();

    // What tests and the pose screen read.
    const EncString& UseCharId() const { return useCharId; }
    // Returns a reference to the member itself, so it follows later costume changes. Copy the
    // pointer to keep hold of the present costume. It is null until a costume has been set.
    const std::shared_ptr<UserCostumeData>& UseCostume() const { return useCostumeData; }
    const Accessories& UseAccessory() const { return useAccessory; }
    bool IsBusy() const;
    bool IsStop() const { return isStop; }
    bool IsLoadModel() const { return isLoadModel; }
    bool IsBgChange() const { return isBgChange; }
    bool HideUIFlg() const { return hideUIFlg; }
    ScreenOrientation Orientation() const { return screenOrientation; }
    ArMenu CurrentArMenu() const { return currentArMenu; }
    int SeqNum() const { return seqNum; }
    int PauseMotionIndex() const { return pauseMotionIndex; }
    int NowPlayVoiceId() const { return nowPlayVoiceId; }
    const CommonSelectButton& SelectButton(int index) const
    {
        // at() checks against the whole pool of 16, not against commonSelectButtonNum. Index 15 is
        // accepted even if fewer buttons are filled, while 16 throws std::out_of_range. So does
        // -1, because the cast turns it into a huge unsigned number.
        return commonSelectButtons.at(static_cast<std::size_t>(index));
    }
    bool IsAllChangeOn() const { return isAllChange; }
    Ref<ButtonController> Button(BtnGroup slot) const;
    Ref<KigaeModelCtrl> ModelCtrl() const { return modelCtrl; }
    Ref<KigaeCameraCtrl> CameraCtrl() const { return cameraCtrl; }
    Ref<KigaeBgCtrl> BgCtrl() const { return bgCtrl; }
    Ref<MenuKigaeItemList> ItemList() const { return itemList; }
    // The screen keeps ownership. The pointer is null while no window exists and must not be kept
    // beyond the life of the window or the screen.
    SelBgWindow_KigaeMain* BgWindow() const { return selBgWindow.get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;

private:
    using ButtonAction = void (MenuKigaeMain::*)();

    // Wake
    void FindStage();
    void FindLayouts();
    void BindButtons();
    // ButtonAction fits only handlers that take nothing and return void, such as OnView.
    // OnAllChange(bool) or the handlers that take a label can't be passed here.
    void BindButton(BtnGroup slot, const Ref<GameObject>& group, std::string_view path, ButtonAction action);
    // Counterpart of BindButton for handlers that return a Task, such as OnClickShow, whose type
    // ButtonAction can't hold.
    void BindTask(BtnGroup slot, const Ref<GameObject>& group, std::string_view path, Task (MenuKigaeMain::*task)());
    void SetUpAr();
    void ApplyViewLayout();

    // Start-up
    void FillBgList();
    void ReadEquipment();
    Task LoadMode();
    Task LoadVoiceBank();
    void FillItemList();

    // Per frame
    void UpdateBusyButtons(bool busy);
    void UpdateButtonFade();
    void ForgetEndedVoice();

    // Changes
    std::shared_ptr<MASTER_DATA_COSTUME> WornCostumeMaster() const;
    bool IsNoFit(const std::shared_ptr<UserAccessoryData>& accessory) const;
    void RemoveNoFitAccessories(bool listRemoved);
    void ListRemovedSinceSnapshot();
    Task LoadNowModel();
    // Being const, it can't replace the worn costume or accessories. The outcome comes back as the
    // return value, so it is up to the caller to react to a failure.
    SaveFailure SaveOutfit() const;
    void RestoreSnapshot();
    // The codes are taken by value so that the Task owns them: the worn outfit can change while a
    // model loads without altering the strings in use. acsCodes has one entry for each accessory
    // slot.
    Task ChangeMode(std::string unitCode, std::string cstCode, std::string motionCode, int afterIdx,
                    std::array<std::string, ACCESSORY_MAX> acsCodes);
    void PlayVoice(const std::string& cue);
    void PlayCurrentMotionVoice();

    // Layouts, backgrounds, pause
    void SwitchScreenOrientation(ScreenOrientation orientation);
    void FitCameraColumn(bool upright);
    void SetStatusBarFor(bool full);
    Task FadeStart(Color target);
    Task ChangeBgByIndex(int index, bool withFade);
    Task ChangeBgItem(BgData data);
    void SetPause(bool pause);

    // The AR layout
    Task EnterAr();
    Task LeaveAr();
    bool HasArPermissions(UserPermission permission) const;
    void ShowSelectDialog(ArMenu menu);
    // The choice handler must take the label as a string, as OnClickPose, OnClickLightDirection
    // and OnClickCameraDevice do. This lets the same pool of buttons serve different menus.
    void FillSelectButton(int index, const std::string& text, void (MenuKigaeMain::*choice)(const std::string&));
    std::vector<std::string> CameraDeviceNames() const;

    // The stage
    Ref<KigaeModelCtrl> modelCtrl;
    Ref<KigaeMotionCtrl> motionCtrl;
    Ref<KigaeCameraCtrl> cameraCtrl;
    Ref<KigaeBgCtrl> bgCtrl;
    Ref<KigaeArCameraControl> arCameraCtrl;
    Ref<Camera> bgCamera;
    Ref<GameObject> rotRootBG;
    Ref<GameObject> bgImageRoot;
    Ref<RectTransform> cameraColumn;
    Ref<MultiTap> multiTap;

    // The screen
    Ref<GameObject> rotRootMain;
    Ref<GameObject> miniImageGroup;
    Ref<GameObject> miniImageEndPos;
    Ref<GameObject> anchorMain;
    Ref<GameObject> anchorPortrait;
    Ref<CanvasGroup> portraitGroup;
    Ref<GameObject> showGroup;
    Ref<GameObject> arGroup;
    Ref<GameObject> btnGroup;
    Ref<CanvasGroup> btnGroupCanvas;
    Ref<MenuKigaeProfile> profile;
    Ref<MenuKigaeItemList> itemList;
    Ref<GameObject> sceneTitle;
    Ref<GameObject> panelUIInfo;
    Ref<GameObject> fadeObject;
    Ref<Image> fadeImage;
    // Needs the window's full header, which is why that type is included and not just declared.
    // The class declares no destructor, so code that destroys the screen may have to delete the
    // window too, and that requires the complete type.
    std::unique_ptr<SelBgWindow_KigaeMain> selBgWindow;
    // Index it with a BtnGroup value cast to std::size_t, as the enum class doesn't convert by
    // itself.
    std::array<Ref<ButtonController>, static_cast<std::size_t>(BtnGroup::Num)> buttons;
    std::vector<Ref<GameObject>> hideUIList;
    // Holds slots, unlike the two lists around it, which hold objects. A slot has to be looked up
    // in buttons before its object can be reached.
    std::vector<BtnGroup> showViewOnlyList;
    std::vector<Ref<GameObject>> hidePortraitUIList;
    Ref<Scene> previousActiveScene;

    // State
    EncString useCharId;
    int useCharIndex = 0;
    std::shared_ptr<UserCostumeData> useCostumeData;
    Accessories useAccessory;
    // Has the same two parts as the live outfit, so useCostumeData and useAccessory can be handed
    // straight to SetData.
    CostumeData oldCostume;
    RecordList<UserAccessoryData> removeAccessoryList;
    RecordList<UserCostumeData> ownCostumes;
    RecordList<UserAccessoryData> ownAccessories;
    bool isAllChange = false;
    bool isLoadModel = false;
    bool isStop = false;
    bool isBgChange = false;
    bool hideUIFlg = true;
    bool hidePortraitUIFlg = true;
    ScreenOrientation screenOrientation = ScreenOrientation::Landscape;
    float btnHideTime = 0;
    std::string voiceBankName;
    std::string voiceBundleName;
    // Starts at -1, and NowPlayVoiceId() passes that on unchanged, so callers must not use the
    // result as an index without checking it.
    int nowPlayVoiceId = -1;
    int pauseMotionIndex = 0;
    std::vector<BgData> bgList;
    // Starts at 0 while bgList starts empty, so it names no entry until the list has been filled.
    int bgIndex = 0;
    int lightIndex = 0;
    // The size is written out by hand and must grow with the list. If it were 7 with six names
    // given, the last entry would silently become View, the slot with value 0.
    std::array<BtnGroup, 6> checkBtnList{BtnGroup::View, BtnGroup::Pose, BtnGroup::PoseH,
                                         BtnGroup::Show, BtnGroup::AR,   BtnGroup::AllChange};
    Color FadeColor = Color::Black();

    // The AR layout's state
    ArMenu currentArMenu = ArMenu::None;
    bool diplayingCommonSelectButtonDialog = false;
    bool enableLoopAnimation = false;
    bool requestingPermission = false;
    bool IsShooting = false;
    // ShotFileTail is static and can't read this member, so the number has to be passed to it as
    // the sequence argument.
    int seqNum = 0;
    std::string ArfileName = "Vantrell";
    std::string extension = ".png";
    Vector3 miniImagePositionAdjustment{0, 100, 0};
    // Fixed storage that is reused, so an entry may still carry the text of an earlier menu until
    // it is filled again.
    std::array<CommonSelectButton, CommonSelectButtonMax> commonSelectButtons;
    int commonSelectButtonNum = 0;
    Ref<GameObject> commonSelectDialog;
    Ref<CanvasGroup> commonSelectDialogGroup;
    Ref<ButtonController> loopAnimationCheckBox;
    Ref<GameObject> loopAnimationCheckImage;
    Ref<GameObject> miniImageTemplate;
};

} // namespace VQX::Menu
