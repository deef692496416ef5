// The AR layout of the dress-up screen: the character over a device camera's picture, its dialogs, and shots that
// go to the photo gallery.
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Gallery.h"
#include "engine/device/Permissions.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/avatar/SceneHelpers.h"
#include "game/menus/dressup/KigaeArCameraControl.h"
#include "game/menus/dressup/KigaeBgCtrl.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/menus/dressup/KigaeModelCtrl.h"
#include "game/menus/dressup/KigaeMotionCtrl.h"
#include "game/menus/dressup/MenuKigaeMain.h"
#include "game/menus/information/InformationDialogs.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

constexpr int ShotMaxWidth = 1280;
constexpr int ShotMaxHeight = 720;
// Exact to the second; shots within the same second are told apart by their number.
constexpr const char* ShotTimePattern = "yyyyMMddHHmmss";
// A permission request that has no answer by then counts as refused.
constexpr float PermissionWaitLimit = 10;
// Divides the largest shot size when the thumbnail's mover gives no size above 0.
constexpr int DefaultMiniImageSize = 6;

void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

std::string MenuKigaeMain::ConvertAndroidPermission(UserPermission permission)
{
    switch (permission) {
    case UserPermission::Camera:
        return "permission.CAMERA";
    case UserPermission::ExternalStorageRead:
        return "permission.READ_EXTERNAL_STORAGE";
    case UserPermission::ExternalStorageWrite:
        return "permission.WRITE_EXTERNAL_STORAGE";
    }
    return {};
}

std::string MenuKigaeMain::ShotFileTail(std::string_view localTime, int sequence)
{
    // The number is padded to four digits, so 7 becomes "0007"; a longer one is written in full.
    return fmt::format("_{}_{:04}.png", localTime, sequence);
}

// Wake: the dialog's buttons, the loop check box and the thumbnails' end point.
void MenuKigaeMain::SetUpAr()
{
    if (!arGroup)
        return;
    // Thumbnails end at the Back button, moved down by the adjustment's y.
    if (const Ref<ButtonController> back = Button(BtnGroup::ArBack); back && miniImageEndPos) {
        Vector3 end = back->GetTransform()->Position();
        end.y -= miniImagePositionAdjustment.y;
        miniImageEndPos->GetTransform()->SetPosition(end);
    }
    commonSelectDialog = arGroup->Find("CommonSelectDialog");
    if (commonSelectDialog) {
        commonSelectDialogGroup = commonSelectDialog->GetOrAddComponent<CanvasGroup>();
        if (const Ref<GameObject> list = commonSelectDialog->Find("Buttons")) {
            for (const Ref<GameObject>& child : list->Children()) {
                // Children past the array's size are left out; commonSelectButtonNum counts those
                // taken and bounds the loop in ShowSelectDialog.
                if (commonSelectButtonNum >= CommonSelectButtonMax)
                    break;
                commonSelectButtons[static_cast<std::size_t>(commonSelectButtonNum++)] = {
                    .root = child,
                    .button = child->GetComponent<ButtonController>(),
                    .text = child->Find<TextController>("gfx/text00")};
            }
        }
        // Comes after the canvas group is fetched, so that its alpha is set to 0 as well.
        CloseCommonSelectButtonDialog();
    }
    loopAnimationCheckBox = arGroup->Find<ButtonController>("CheckBoxLoopAnimation");
    if (loopAnimationCheckBox) {
        loopAnimationCheckBox->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        // The button's arguments aren't needed, so the lambda takes whatever it passes and drops
        // it.
        loopAnimationCheckBox->SetPushCallback(
            [self = Bind(this, &MenuKigaeMain::OnClickLoopAnimationCheckBox)](auto&&...) { self(); });
        loopAnimationCheckImage =
            loopAnimationCheckBox->GetGameObject()->Find("gfx/Asset_button_CheckMark/BUTTON_CMN_04/gfx/Icon_CheckMark");
        // The loop starts unticked, and the box itself stays hidden until the pose list is opened.
        SetShown(loopAnimationCheckImage, false);
        SetShown(loopAnimationCheckBox->GetGameObject(), false);
    }
    miniImageTemplate = arGroup->Find("miniImage");
    // Only its clones are shown; miniImageCreate switches each one on.
    SetShown(miniImageTemplate, false);
}

// Entering and leaving

void MenuKigaeMain::OnClickChangeARMode()
{
    if (!isBgChange)
        Start(EnterAr());
}

bool MenuKigaeMain::HasArPermissions(UserPermission permission) const
{
    return Permissions::IsGranted(ConvertAndroidPermission(permission));
}

Task MenuKigaeMain::EnterAr()
{
    // Asked for one after the other, and only where missing. The request itself returns no answer,
    // so the permission is tested again after it. A refusal shows the dialog and leaves before
    // anything on the screen has changed.
    for (const UserPermission permission : {UserPermission::Camera, UserPermission::ExternalStorageWrite}) {
        if (!HasArPermissions(permission))
            co_await RequestUserPermission(permission);
        if (!HasArPermissions(permission)) {
            GameManager::CreateSys_CameraAndWriteStoragePermissions_Dialog();
            co_return;
        }
    }
    // Until this is cleared at the end, both the AR button and the Back button are ignored.
    isBgChange = true;
    // The backgrounds, the orientation and the button groups change under black, so the steps in
    // between aren't seen.
    co_await FadeStart(Color::Black());
    if (bgCtrl)
        bgCtrl->HideKigaeBG();
    if (arCameraCtrl)
        arCameraCtrl->DisplayDeviceCameraBG();
    // The screen stays black while the background is still loading.
    co_await WaitWhile([this] { return bgCtrl && bgCtrl->IsBGLoading(); });
    SwitchScreenOrientation(ScreenOrientation::Portrait);
    SetShown(showGroup, false);
    SetShown(arGroup, true);
    co_await FadeStart(Color::Black().WithAlpha(0));
    isBgChange = false;
}

void MenuKigaeMain::OnClickArBack()
{
    if (isBgChange)
        return;
    // The loop is switched off together with its tick and the animator's parameter, so the setting
    // isn't carried out of AR.
    enableLoopAnimation = false;
    SetLoopArAnimation(false);
    MiniImageAllDelete();
    Start(LeaveAr());
}

Task MenuKigaeMain::LeaveAr()
{
    isBgChange = true;
    // Runs the steps of EnterAr the other way round, again under black: the studio background
    // returns, the device camera's picture goes, and the screen turns back to landscape.
    co_await FadeStart(Color::Black());
    if (bgCtrl)
        bgCtrl->DisplayKigaeBG();
    if (arCameraCtrl)
        arCameraCtrl->HideDeviceCameraBG();
    co_await WaitWhile([this] { return bgCtrl && bgCtrl->IsBGLoading(); });
    SwitchScreenOrientation(ScreenOrientation::Landscape);
    InitPosePosition();
    co_await FadeStart(Color::Black().WithAlpha(0));
    isBgChange = false;
}

// Permissions

Task MenuKigaeMain::RequestUserPermission(UserPermission permission)
{
    co_await RequestAndroidUserPermission(ConvertAndroidPermission(permission));
}

// The wait ends on the answer, when the application has the focus again, or after a bound as refused.
Task MenuKigaeMain::RequestAndroidUserPermission(std::string permission)
{
    // Set before the request, since an answer that came at once would otherwise be overwritten and
    // the loop would wait out its limit.
    requestingPermission = true;
    Log::Info("RequestAndroidUserPermission {}", permission);
    // The callback only ends the wait and ignores the result; EnterAr asks HasArPermissions
    // afterwards.
    Permissions::RequestSystemPermission(
        permission, Bind(this, [](MenuKigaeMain& screen, bool) { screen.requestingPermission = false; }));
    float waited = 0;
    while (requestingPermission && waited < PermissionWaitLimit) {
        co_await NextFrame();
        // Unscaled time keeps the limit running even when game time is slowed or stopped.
        waited += Time::UnscaledDelta();
    }
    requestingPermission = false;
}

void MenuKigaeMain::OnFocus(bool focused)
{
    MenuScene::OnFocus(focused);
    // Ends the wait even if the request's callback hasn't come by the time the focus is back.
    if (focused && requestingPermission)
        requestingPermission = false;
}

// The selection dialog

void MenuKigaeMain::OpenCommonSelectButtonDialog()
{
    if (commonSelectDialogGroup)
        commonSelectDialogGroup->SetAlpha(1);
    SetShown(commonSelectDialog, true);
}

void MenuKigaeMain::CloseCommonSelectButtonDialog()
{
    if (commonSelectDialogGroup)
        commonSelectDialogGroup->SetAlpha(0);
    SetShown(commonSelectDialog, false);
}

void MenuKigaeMain::OnClickArSwitchAnimation()
{
    ShowSelectDialog(ArMenu::Pose);
}

void MenuKigaeMain::OnClickArChangeLightDirection()
{
    ShowSelectDialog(ArMenu::LightDirection);
}

void MenuKigaeMain::OnClickArSwitchCameraDevice()
{
    ShowSelectDialog(ArMenu::CameraDevice);
}

// Front and back cameras are numbered apart, each from 1: front, back, front gives イン1, アウト1, イン2.
// A device that can't be read is named as a back one. Each name stands at its camera's index,
// which OnClickCameraDevice needs to choose the right one.
std::vector<std::string> MenuKigaeMain::CameraDeviceNames() const
{
    std::vector<std::string> names;
    int front = 0;
    int back = 0;
    const int count = arCameraCtrl ? arCameraCtrl->GetDeviceCameraNum() : 0;
    for (int index = 0; index < count; ++index) {
        const auto device = arCameraCtrl->GetCameraDevice(index);
        names.push_back(device && device->isFrontFacing ? fmt::format("イン{}", ++front)
                                                        : fmt::format("アウト{}", ++back));
    }
    return names;
}

// A second press on the button of the content shown closes the dialog; another button replaces its content.
void MenuKigaeMain::ShowSelectDialog(ArMenu menu)
{
    const Ref<GameObject> loopBox = loopAnimationCheckBox ? loopAnimationCheckBox->GetGameObject() : Ref<GameObject>{};
    // Clearing currentArMenu lets the next press on the same button open the dialog again.
    if (menu == currentArMenu) {
        CloseCommonSelectButtonDialog();
        currentArMenu = ArMenu::None;
        diplayingCommonSelectButtonDialog = false;
        if (menu == ArMenu::Pose)
            SetShown(loopBox, false);
        return;
    }
    std::vector<std::string> texts;
    // The handler is chosen along with the texts, so one set of buttons can serve all three menus.
    void (MenuKigaeMain::*choice)(const std::string&) = nullptr;
    switch (menu) {
    case ArMenu::Pose:
        // The names count from 1 and the actions from 0, so ポーズ1 starts action 0. Without a motion
        // controller the list is empty.
        for (int index = 0; index < (motionCtrl ? motionCtrl->AfterMotionNum() : 0); ++index)
            texts.push_back(fmt::format("ポーズ{}", index + 1));
        choice = &MenuKigaeMain::OnClickPose;
        break;
    case ArMenu::LightDirection:
        for (int index = 0; index < (bgCtrl ? bgCtrl->LightNum() : 0); ++index)
            texts.push_back(fmt::format("ライト{}", index + 1));
        choice = &MenuKigaeMain::OnClickLightDirection;
        break;
    case ArMenu::CameraDevice:
        texts = CameraDeviceNames();
        choice = &MenuKigaeMain::OnClickCameraDevice;
        break;
    // A menu without content leaves the dialog as it is.
    default:
        return;
    }
    // With eight buttons and five texts, buttons 0 to 4 are filled and 5 to 7 hidden. Texts beyond
    // the last button aren't shown.
    for (int index = 0; index < commonSelectButtonNum; ++index) {
        const bool used = index < static_cast<int>(texts.size());
        SetShown(commonSelectButtons[static_cast<std::size_t>(index)].root, used);
        if (used)
            FillSelectButton(index, texts[static_cast<std::size_t>(index)], choice);
    }
    // When another menu's content was showing, the dialog is already open and only its buttons
    // have changed.
    if (!diplayingCommonSelectButtonDialog)
        OpenCommonSelectButtonDialog();
    // The loop box belongs to the poses, so it goes when another menu takes the dialog.
    SetShown(loopBox, menu == ArMenu::Pose);
    currentArMenu = menu;
    diplayingCommonSelectButtonDialog = true;
}

void MenuKigaeMain::FillSelectButton(int index, const std::string& text,
                                     void (MenuKigaeMain::*choice)(const std::string&))
{
    const CommonSelectButton& entry = commonSelectButtons[static_cast<std::size_t>(index)];
    if (entry.text)
        entry.text->SetText(text);
    if (!entry.button)
        return;
    // The label carries the index to the click: the third button holds "2", which the handler
    // parses back to 2.
    entry.button->SetLabel(std::to_string(index));
    entry.button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    // Set again at each fill, so that a button which chose a pose before can now choose a light or
    // a camera.
    entry.button->SetPushCallback(
        [self = Bind(this, choice)](const std::string&, const std::string& label) { self(label); });
}

// Choices. A pose chosen while a motion plays is ignored.

void MenuKigaeMain::OnClickPose(const std::string& label)
{
    const std::optional<int> index = Strings::ParseInt(label);
    if (!index || !motionCtrl || motionCtrl->IsMotionPlay())
        return;
    InitPosePosition();
    // StartMotionAfter makes this the current motion, so the voice comes after it. An index
    // outside the list starts nothing.
    motionCtrl->StartMotionAfter(*index, {});
    PlayCurrentMotionVoice();
}

void MenuKigaeMain::OnClickLoopAnimationCheckBox()
{
    enableLoopAnimation = !enableLoopAnimation;
    SetLoopArAnimation(enableLoopAnimation);
}

void MenuKigaeMain::SetLoopArAnimation(bool flag)
{
    // The tick follows the flag even when there is no motion controller to pass it to.
    SetShown(loopAnimationCheckImage, flag);
    if (motionCtrl)
        motionCtrl->SetLoopAfterAnimation(flag);
}

void MenuKigaeMain::OnClickLightDirection(const std::string& label)
{
    if (const std::optional<int> index = Strings::ParseInt(label); index && bgCtrl)
        bgCtrl->ChangeLightRot(*index);
}

void MenuKigaeMain::OnClickCameraDevice(const std::string& label)
{
    if (const std::optional<int> index = Strings::ParseInt(label); index && arCameraCtrl)
        arCameraCtrl->ChangeDeviceCamera(*index);
}

// The AR pause is the screen's pause: every Stop button and the busy buttons follow it.
void MenuKigaeMain::OnClickArStopAnimation()
{
    SetPause(!isStop);
}

// Shots

void MenuKigaeMain::OnClickArShot()
{
    // A press during a shot is dropped, not queued.
    if (IsShooting) {
        Log::Info("OnClickArShot: a shot is being taken");
        return;
    }
    IsShooting = true;
    // Read once, so that the name tested in the loop and the name saved have the same time and
    // differ only by the number.
    const std::string time = WallClock::Now().ToString(ShotTimePattern);
    // A name that is taken already takes the next number.
    while (Gallery::Exists(ArfileName, ArfileName + ShotFileTail(time, seqNum)))
        ++seqNum;
    const bool saved = CeateScreenShot_UIHide(ShotFileTail(time, seqNum));
    IsShooting = false;
    // Moves on after a failed save too, so a number isn't tried again.
    ++seqNum;
    if (!saved)
        ReportFailedSave(SaveFailure::NotWritten);
}

bool MenuKigaeMain::CeateScreenShot_UIHide(const std::string& fileNameTail)
{
    const Ref<Camera> camera = cameraCtrl ? cameraCtrl->UseCamera() : Ref<Camera>{};
    if (!camera) {
        Log::Error("CeateScreenShot_UIHide: no camera");
        return false;
    }
    // Each side is limited by itself: a screen of 1920 by 1080 gives 1280 by 720, and one of 800
    // by 600 keeps its size.
    const int width = std::min(Screen::Width(), ShotMaxWidth);
    const int height = std::min(Screen::Height(), ShotMaxHeight);
    const Asset<RenderTexture> target = MakeAsset<RenderTexture>(width, height);
    // The background camera draws first, as on the screen: the studio or the device camera's picture, whole, where
    // the screen shows only its column.
    FitCameraColumn(false);
    for (const Ref<Camera>& viewer : {bgCamera, camera}) {
        if (!viewer)
            continue;
        // Each camera gets its own target back right after it has drawn; otherwise it would go on
        // drawing into the shot's texture, which is unloaded below.
        const Asset<RenderTexture> own = viewer->TargetTexture();
        viewer->SetTargetTexture(target);
        viewer->Render();
        viewer->SetTargetTexture(own);
    }
    // The column is put back only in portrait, the orientation that EnterAr sets.
    FitCameraColumn(screenOrientation == ScreenOrientation::Portrait);
    Bitmap image = target->ReadPixels();
    // The cameras can leave any alpha in the target, so it is filled in to make the picture opaque
    // in both the file and the thumbnail.
    for (Color32& pixel : image.pixels)
        pixel.a = 255;
    // The pixels are in the bitmap by now, so the texture is no longer needed.
    target->Unload();
    // Made before the save, so the thumbnail appears even if the gallery then refuses the file.
    miniImageCreate(image);
    const Gallery::SaveReport report = Gallery::Save(ArfileName, ArfileName + fileNameTail, image.EncodePng());
    Log::Info("CeateScreenShot_UIHide: saved {} {}", report.isSuccess, report.path);
    return report.isSuccess;
}

// Thumbnails

void MenuKigaeMain::miniImageCreate(const Bitmap& image)
{
    // Without a template or a group there is no thumbnail, but the shot is still saved.
    if (!miniImageTemplate || !miniImageGroup)
        return;
    const Ref<GameObject> mini = miniImageTemplate->Clone(miniImageGroup);
    const Ref<Transform> place = mini->GetTransform();
    place->SetPosition(Vector3{0});
    const Ref<AR_MiniImageMove> mover = mini->GetComponent<AR_MiniImageMove>();
    const int divisor = mover && mover->ImageSize > 0 ? mover->ImageSize : DefaultMiniImageSize;
    // Taken from the largest shot size, not from this image, in whole numbers: a divisor of 6
    // gives 213 by 120.
    if (const Ref<RectTransform> rect = mini->GetComponent<RectTransform>())
        rect->SetSizeDelta({static_cast<float>(ShotMaxWidth / divisor), static_cast<float>(ShotMaxHeight / divisor)});
    if (const Ref<Image> picture = mini->GetComponent<Image>()) {
        const Asset<Texture> texture = Texture::FromPixels(image);
        picture->SetSprite(Sprite::Create(texture));
    }
    // The template is kept inactive, so the clone is switched on here, once it has its size and
    // picture.
    mini->SetActive(true);
    if (mover) {
        mover->endMovePos = miniImageEndPos->GetTransform();
        // Set last, when the end point is already in place.
        mover->initFlag = true;
    }
}

void MenuKigaeMain::MiniImageAllDelete()
{
    if (!miniImageGroup)
        return;
    // Clears the thumbnails of this stay in AR; OnClickArBack calls it before the fade begins.
    for (const Ref<GameObject>& child : miniImageGroup->Children())
        child->Destroy();
}

} // namespace VQX::Menu
