/*
 * Runs the pose screen: it loads the chosen pose as a child scene, swaps pose and background
 * behind a black fade, and turns touches into moves of the whole character group. StartUp builds
 * the lists, checks the saved choice against them and then loads the scene, so these steps depend
 * on their order. selPoseData carries the choice between the windows, the scene load and the save
 * made on destruction. Touches only change inputPos and inputRot, from which CalcCharRoot sets the
 * group's transform anew each frame. CleanUp waits for a pose change still under way before it
 * unloads the scene.
 */
#include "game/menus/pose/MenuKigaePose.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/device/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/run/InputLock.h"
#include "game/core/save/PoseSave.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/wardrobe/UserPose.h"
#include "game/menus/dressup/KigaeBgCtrl.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/menus/pose/PoseScene.h"
#include "game/menus/pose/SelBgWindow.h"
#include "game/menus/pose/SelPoseWindow.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/overlays/WaitOverlays.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gestures/MultiTap.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuKigaePose, "VQX.Menu.MenuKigaePose");

namespace {

constexpr const char* OwnSceneName = "KigaePose";
constexpr const char* ObjCtrlName = "ObjCtrl";
constexpr const char* MenuPath = "Asset/Menu/Pose";
constexpr const char* NoPoseError = "ポーズのデータがないためTitleに強制的に遷移します";
constexpr Color OpaqueBlack{0, 0, 0, 1};
constexpr Color ClearBlack{0, 0, 0, 0};
constexpr Vector3 Up{0, 1, 0};
constexpr Vector3 Left{-1, 0, 0};
constexpr float TiltLimit = 10;

std::string_view NameOf(PrefsData::EResult result)
{
    using PrefsData::EResult;
    switch (result) {
    case EResult::Success:
        return "Success";
    case EResult::Error_FileNotFound:
        return "Error_FileNotFound";
    case EResult::Error_ReadFile:
        return "Error_ReadFile";
    case EResult::Error_InvalidData:
        return "Error_InvalidData";
    case EResult::Error_WriteFile:
        return "Error_WriteFile";
    case EResult::Error_Other:
        return "Error_Other";
    }
    // Reached by a value outside the listed ones, which an enum can still hold.
    return "Error_Other";
}

std::string Describe(const std::optional<KigaePoseTemporaryData>& choice)
{
    if (!choice)
        return "none";
    return fmt::format("{} [{}] {} {}", choice->poseMaterId, fmt::join(choice->selCharIdList, ","), choice->bgIndex,
                       choice->bgId);
}

} // namespace

// Defaulted here, where the window classes are complete types, because a unique_ptr needs the full
// type to delete what it owns.
MenuKigaePose::MenuKigaePose() = default;
MenuKigaePose::~MenuKigaePose() = default;

void MenuKigaePose::ListFields(Fields& fields)
{
    MenuScene::ListFields(fields);
    FIELDS(fields, poseTable);
}

// Wake

void MenuKigaePose::OnCreate()
{
    MenuScene::OnCreate();
    multiTap = GetComponent<MultiTap>();
    // The search covers inactive objects too. If nothing is found, both controllers stay empty,
    // and the code that uses them tests for that.
    if (const Ref<GameObject> objCtrl = Scenes::FindDeep(ObjCtrlName, Inactive::Include)) {
        bgCtrl = objCtrl->GetComponent<KigaePoseBgCtrl>();
        camCtrl = objCtrl->GetComponent<KigaePoseCameraCtrl>();
    }
    if (camCtrl) {
        camCtrl->pushObjCallBack = Bind(this, &MenuKigaePose::PushObj);
        camCtrl->holdObjCallBack = Bind(this, &MenuKigaePose::HoldObj);
    }
    WireInterface();
}

void MenuKigaePose::WireInterface()
{
    using Sound = SoundDefine::ESECommonUI;
    // The generic lambda swallows the arguments that the button passes, so handlers without
    // parameters can be bound. A button missing from the layout is skipped.
    const auto bind = [this](const Ref<ButtonController>& button, auto handler) {
        if (!button)
            return;
        button->SetPushCmnSEType(Sound::TapButton);
        button->SetPushCallback([handler = Bind(this, handler)](auto&&...) { handler(); });
    };
    if (const Ref<GameObject> menu = Find(MenuPath)) {
        if (const auto pose = menu->Find<ButtonController>("BtnPose")) {
            // The label comes back as the callback's second argument, and OnPose chooses the kind
            // of pose by it.
            pose->SetLabel("Share");
            pose->SetPushCmnSEType(Sound::TapButton);
            pose->SetPushCallback([handler = Bind(this, &MenuKigaePose::OnPose)](
                                      const std::string&, const std::string& label) { handler(label); });
        }
        bind(menu->Find<ButtonController>("BtnBg"), &MenuKigaePose::OnBg);
        bind(menu->Find<ButtonController>("BtnLight"), &MenuKigaePose::OnLight);
    }
    btnHide = Find<ButtonController>("Asset/Menu/BtnHide");
    bind(btnHide, &MenuKigaePose::OnHide);
    btnBack = Find<ButtonController>("Asset/Menu/BtnBack");
    bind(btnBack, &MenuKigaePose::OnBack);

    // Both windows have to exist from here on: BuildLists, OnPose, OnBg and CleanUp use them
    // without a null test.
    poseWindow = std::make_unique<SelPoseWindow>(Find("Asset/Window/Pose"));
    poseWindow->selCallBack = Bind(this, &MenuKigaePose::PoseCallBack);
    poseWindow->Close();
    selBgWindow = std::make_unique<SelBgWindow>(Find("Asset/Window/Bg"));
    selBgWindow->selCallBack = Bind(this, &MenuKigaePose::OnBgItem);
    selBgWindow->Close();
    canvasUI = Find("Asset");
    imgFade = Find<Image>("ImgFade");
    if (imgFade)
        imgFade->SetEnabled(false);
}

void MenuKigaePose::OnDestroy()
{
    MenuScene::OnDestroy();
    ReleaseBackKey();
    SavePose();
}

void MenuKigaePose::ReleaseBackKey()
{
    const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
    // Lets go of the back key only if it still points to this screen's button, so a button that
    // another screen has set stays. Both CleanUp and OnDestroy call this; whichever comes second
    // finds nothing left to release.
    if (root && root->StatusBar() && root->StatusBar()->ExBackBtnCtrl == btnBack)
        root->StatusBar()->ExBackBtnCtrl = nullptr;
}

// Start-up

Task MenuKigaePose::StartUp(SceneArgs arguments)
{
    // This is a count, not a flag: it goes up by one here and the scope guard takes that one off
    // on every way out, so requests made elsewhere stay in force.
    GameManager::SetLoadingUIRequestCount(GameManager::LoadingUIRequestCount() + 1);
    const ScopeExit lowerOverlay(
        [] { GameManager::SetLoadingUIRequestCount(GameManager::LoadingUIRequestCount() - 1); });
    co_await MenuScene::StartUp(std::move(arguments));
    if (ctrl) {
        ctrl->SetIsVisibleStatusBarInfo(false);
        // The status bar's own back button is hidden here, so the back key presses the screen's.
        ctrl->StatusBar()->ExBackBtnCtrl = btnBack;
    }
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, true);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, true);
    // Remembered so that CleanUp can make it the active scene again.
    oldActiveScene = Scenes::Active();
    if (const Ref<Scene> own = Scenes::Find(OwnSceneName))
        Scenes::SetActive(own);

    // BuildLists comes first because the next two steps need its results: LoadPose may save the
    // current selection, which is by then the first owned pose, and ApplySavedChoice checks the
    // saved ids against the new lists.
    BuildLists();
    LoadPose();
    Log::Info("* Pose:{}", Describe(GameManager::KigaePoseTemp()));
    ApplySavedChoice();
    co_await LoadPoseScene(selPoseData, {});
    ShowStartBackground();
}

// The saved background, or else the first of the table. A choice saved before any background was shown names none
// (the first visit writes one at once, and each visit saves the id it showed): it gets the first too, so that the
// colours and the bloom of the background that shows reach the characters and the camera, where an empty id would
// change nothing and leave the scene's own picture under the engine's defaults on every visit. The step does not
// wait for the picture.
void MenuKigaePose::ShowStartBackground()
{
    if (!bgCtrl)
        return;
    const auto& choice = GameManager::KigaePoseTemp();
    if (choice && !choice->bgId.empty())
        bgCtrl->ChangeBG(choice->bgId);
    else if (!bgList.empty())
        bgCtrl->ChangeBG(bgList.front().id);
}

// The poses, the characters and the backgrounds, from the local player data. The equipment store is rebuilt with
// the costumes and accessories, so that what the dress-up saved is worn here.
void MenuKigaePose::BuildLists()
{
    UserPose userPose;
    userPose.SetData();
    GameManager::UpdateCharacterEquipSack();
    GameManager::UpdateCostumeSack();
    GameManager::UpdateAccessorySack();
    charDetailsList.clear();
    KigaeData::CreateCharDetailsList(nullptr, charDetailsList);

    poseList.clear();
    for (const auto& pose : userPose.poseList)
        poseList.push_back(std::make_shared<PoseData>(pose));
    // The first owned pose is the default until a saved choice replaces it. With no poses this
    // stays null, and LoadPoseScene then asks for the return to the title.
    selPoseData = poseList.empty() ? nullptr : poseList.front();
    poseWindow->SetBaseData(poseList, charDetailsList);

    bgList.clear();
    if (bgCtrl && bgCtrl->bgTable) {
        for (const KigaeBgTable::BgInfo& row : bgCtrl->bgTable->bgInfoList)
            bgList.push_back({.id = row.imageId, .name = row.bg_name, .thumbnailId = row.thumbnailId});
    }
    selBgWindow->SetData(bgList);
}

// A choice is taken or refused as a whole. Empty ids count as unfilled members, so {A, ""} passes
// if A is owned, {"", ""} fails because it names nobody, and {A, B} fails if B is not owned.
bool MenuKigaePose::IsValidChoice(const KigaePoseTemporaryData& choice,
                                  const std::vector<std::shared_ptr<PoseData>>& poses,
                                  const std::vector<KigaeData::CharDetails>& characters)
{
    const bool owned =
        std::ranges::any_of(poses, [&choice](const auto& pose) { return pose->id() == choice.poseMaterId; });
    const bool membersOwned = std::ranges::all_of(choice.selCharIdList, [&characters](const std::string& id) {
        return id.empty() || std::ranges::find(characters, id, &KigaeData::CharDetails::charId) != characters.end();
    });
    const bool anyMember = std::ranges::any_of(choice.selCharIdList, [](const std::string& id) { return !id.empty(); });
    return owned && membersOwned && anyMember;
}

void MenuKigaePose::ApplySavedChoice()
{
    auto& choice = GameManager::KigaePoseTemp();
    if (!choice)
        return;
    if (!IsValidChoice(*choice, poseList, charDetailsList)) {
        // Dropping the choice leaves the first pose selected with its default members, and
        // ShowStartBackground then falls back to the first background.
        choice.reset();
        return;
    }
    // The search cannot miss, since IsValidChoice has just found this id in the same list; the
    // result is therefore used without a test.
    const auto saved =
        std::ranges::find_if(poseList, [&choice](const auto& pose) { return pose->id() == choice->poseMaterId; });
    (*saved)->selCharIdList = choice->selCharIdList;
    selPoseData = *saved;
}

// The pose scene

Task MenuKigaePose::LoadPoseScene(std::shared_ptr<PoseData> pose, DelegateContactEnd errorCallback)
{
    if (!pose) {
        RequestReturnTitle();
        Log::Error("{}", NoPoseError);
        co_return;
    }
    // Both names are kept in members because ChangePoseScene and CleanUp need the scene's name
    // later to unload it.
    poseSceneName = pose->userPoseData->poseMotionId;
    poseBundleName = PoseSceneData::GetPoseSceneBundleName(poseSceneName);
    // Cleared before the load, so that the test after it tells whether this load delivered a node
    // and cannot be misled by the previous pose's.
    sceneData = {};
    if (!ctrl)
        co_return;
    const auto loaded = Bind(this, [](MenuKigaePose& screen, const std::string&, const std::string&,
                                      Ref<SceneNode> node) { screen.sceneData = node.As<PoseSceneData>(); });
    co_await ctrl->LoadChildScene<PoseSceneData>(
        {.assetName = poseSceneName, .bundleName = poseBundleName, .loadedChildSceneCallback = loaded}, false,
        std::move(errorCallback));
    if (!sceneData)
        co_return;
    sceneData->camCtrl = camCtrl;
    std::vector<std::shared_ptr<KigaeData::CharDetails>> characters;
    // An id without an owned character becomes a null entry instead of being skipped, so the later
    // characters keep their positions in the list.
    for (const std::string& id : pose->selCharIdList)
        characters.push_back(GetCharDetails(id));
    co_await sceneData->Load(std::move(characters));
    // Tested again because other code runs during the await and the scene node may be gone by now.
    if (!sceneData)
        co_return;
    objCharRoot = sceneData->GetGameObject()->Find("Root");
    // The root must be set before this call, which writes the zeroed position and rotation to it
    // at once. PlaceSlots works in local coordinates and so does not depend on where the group
    // stands.
    InitBasePos();
    PlaceSlots(*pose);
    if (bgCtrl)
        bgCtrl->objAvatar = objCharRoot;
}

void MenuKigaePose::PlaceSlots(const PoseData& pose)
{
    const auto& slots = pose.poseSlotList();
    // Scene objects and slots are paired by index. If the counts differ, the surplus on either
    // side is left alone.
    const std::size_t n = std::min(sceneData->ObjList().size(), slots.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Ref<Transform> place = sceneData->ObjList()[i]->GetTransform();
        place->SetLocalPosition(slots[i].pos);
        place->SetLocalEulerAngles(slots[i].rotate);
    }
}

Task MenuKigaePose::ChangePoseScene(std::shared_ptr<PoseData> pose, DelegateContactEnd errorCallback)
{
    // Set before the first await, so if the screen is destroyed during the change, the new pose is
    // the one saved.
    selPoseData = pose;
    co_await FadeStart(FadeTime, OpaqueBlack);
    // The name still belongs to the old scene here. LoadPoseScene overwrites it, so the unload has
    // to come first.
    if (ctrl && !poseSceneName.empty())
        co_await ctrl->UnLoadChildScene(poseSceneName);
    co_await LoadPoseScene(pose, std::move(errorCallback));
    co_await FadeStart(FadeTime, ClearBlack);
}

Task MenuKigaePose::ChangeBg(BgData bg)
{
    co_await FadeStart(FadeTime, OpaqueBlack);
    if (bgCtrl) {
        bgCtrl->ChangeBG(bg.id);
        // The picture loads behind the black image. The wait also ends if the controller
        // disappears, which would otherwise be used after it is gone.
        co_await WaitUntil([this] { return !bgCtrl || !bgCtrl->IsBGLoading(); });
        if (bgCtrl && bgCtrl->IsBGLoadErr()) {
            // This is the game-wide fade, not imgFade, so the FadeStart at the end can clear the
            // screen's own image without touching it.
            co_await GameManager::FadeOut(0);
            co_await WaitUntil([] { return !GameManager::IsFadeRunning(); });
            RequestReturnTitle();
        }
    }
    co_await FadeStart(FadeTime, ClearBlack);
}

// Fades from whatever colour the image has now, so a fade that begins on a half-dark image
// continues without a jump. Callers await it to be sure that the end colour has been reached.
Task MenuKigaePose::FadeStart(float fadeTime, Color endColor)
{
    if (!imgFade)
        co_return;
    imgFade->SetEnabled(true);
    const Color startColor = imgFade->GetColor();
    float elapsed = 0;
    while (elapsed < fadeTime) {
        // The clamp keeps the ratio at 1 or below: with a fade of 0.5 s, 0.48 plus a frame of 0.05
        // gives 0.5, not 0.53. A fade time of zero skips the loop, so nothing is divided by zero
        // and the end colour is set directly.
        elapsed = std::clamp(elapsed + Time::Delta(), 0.0f, fadeTime);
        imgFade->SetColor(Lerp(startColor, endColor, elapsed / fadeTime));
        co_await NextFrame();
    }
    imgFade->SetColor(endColor);
    // A black end leaves the image on to cover the scene change; a clear end switches it off.
    imgFade->SetEnabled(endColor.a > 0);
}

// Buttons and windows

void MenuKigaePose::OnPose(const std::string& label)
{
    // Any label other than "Fixed" opens the shared poses, which includes the "Share" that
    // WireInterface gives the button.
    const PoseKind kind = label == "Fixed" ? PoseKind::Fixed : PoseKind::Share;
    if (selPoseData)
        poseWindow->Open(kind, selPoseData->id(), selPoseData->selCharIdList);
    else
        poseWindow->Open(kind, {}, {});
}

void MenuKigaePose::OnBg()
{
    selBgWindow->Open(bgCtrl ? bgCtrl->nowBgId : std::string{});
}

void MenuKigaePose::OnLight()
{
    // Besides a missing controller this catches a background without lights, for which the
    // remainder below would divide by zero.
    if (!bgCtrl || bgCtrl->LightNum() <= 0)
        return;
    // Steps round in a circle: with three lights the index goes 0, 1, 2, 0. InitBasePos sets it
    // back to 0 for each newly loaded pose.
    lightIndex = (lightIndex + 1) % bgCtrl->LightNum();
    bgCtrl->ChangeLightRot(lightIndex);
}

void MenuKigaePose::OnHide()
{
    SetHideUI(!hideUIFlg);
}

// The back key presses the back button, which is not to leave while one of the screen's windows is open over it.
void MenuKigaePose::OnBack()
{
    if (IsWindowOpen())
        return;
    MenuSceneCtrl::Instance()->BackMenu();
}

bool MenuKigaePose::IsWindowOpen() const
{
    const auto isShown = [](const Ref<GameObject>& window) { return window && window->IsActiveSelf(); };
    return (poseWindow && isShown(poseWindow->TopGO())) || (selBgWindow && isShown(selBgWindow->TopGO()));
}

void MenuKigaePose::PoseCallBack(std::shared_ptr<PoseData> pose)
{
    if (!pose)
        return;
    selPoseData = pose;
    // The task is kept so that CleanUp can wait for it before unloading the scene it works on.
    poseChange = Start(ChangePoseScene(pose, {}));
}

void MenuKigaePose::OnBgItem(std::optional<BgData> bg)
{
    if (bg)
        Start(ChangeBg(*bg));
}

void MenuKigaePose::RequestReturnTitle()
{
    if (ctrl)
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    MenuSceneCtrl::Instance()->RequestReturnTitle();
}

void MenuKigaePose::PushObj(const Ref<GameObject>& object)
{
    Log::Info("* PushObj:{}", object ? object->Name() : std::string{});
}

void MenuKigaePose::HoldObj(const Ref<GameObject>& object)
{
    Log::Info("* HoldObj:{}", object ? object->Name() : std::string{});
}

// Hands out a copy, so changes made to it do not reach charDetailsList. An id that is not in the
// list gives null.
std::shared_ptr<KigaeData::CharDetails> MenuKigaePose::GetCharDetails(const std::string& charId) const
{
    const auto found = std::ranges::find(charDetailsList, charId, &KigaeData::CharDetails::charId);
    return found == charDetailsList.end() ? nullptr : std::make_shared<KigaeData::CharDetails>(*found);
}

// The saved choice

void MenuKigaePose::SavePose()
{
    // With no pose selected nothing is written, so an earlier record stays as it is.
    if (!selPoseData)
        return;
    auto& choice = GameManager::KigaePoseTemp();
    // The choice is empty after ApplySavedChoice has refused a saved one, so it is created before
    // its fields are filled.
    if (!choice)
        choice = KigaePoseTemporaryData{};
    choice->poseMaterId = selPoseData->id();
    choice->selCharIdList = selPoseData->selCharIdList;
    // Without a controller the index is -1 and the id empty; ShowStartBackground reads an empty id
    // as no saved background.
    choice->bgIndex = bgCtrl ? bgCtrl->nowBgIndex : -1;
    choice->bgId = bgCtrl ? bgCtrl->nowBgId : std::string{};
    PrefsData::DATA_POSE record;
    record.SetData(*choice);
    if (PrefsData::SavePoseData(record) != PrefsData::EResult::Success)
        Log::Error("Error:SavePose");
}

void MenuKigaePose::LoadPose()
{
    PrefsData::DATA_POSE record;
    const PrefsData::EResult result = PrefsData::LoadPoseData(record);
    if (result == PrefsData::EResult::Success)
        return;
    // A missing file is expected before the first save and is only noted; other failures are
    // logged as errors.
    if (result == PrefsData::EResult::Error_FileNotFound)
        Log::Info("Pose FileNotFound");
    else
        Log::Error("Error:LoadPose:{}", NameOf(result));
    // Any failed load ends by writing the current selection, so the next visit finds a record
    // again.
    SavePose();
}

// Touch input and the group

void MenuKigaePose::OnUpdate()
{
    MenuScene::OnUpdate();
    // Read even while the interface is hidden, so the group can still be dragged in the clear
    // view.
    ReadTouches();
    if (hideUIFlg)
        WatchHiddenPointer();
}

void MenuKigaePose::ReadTouches()
{
    if (multiTap) {
        // A touch that begins on the interface is cancelled, so pressing a button or dragging
        // inside a window does not move the characters behind it.
        if (multiTap->IsTapDown() && IsUGUIHit(multiTap->GetTapDown()))
            multiTap->Cancel();
        if (multiTap->IsGetInput()) {
            // The two-finger swipe moves the group and wins over the one-finger swipe, which turns
            // and tilts it; a frame applies one or the other. The pinch is tested separately and
            // can add depth in the same frame.
            if (const Vector3 s = multiTap->GetSwipe2(); s != Vector3{0}) {
                AddCharRootPos({-s.x, s.y, s.z});
            } else if (const Vector3 one = multiTap->GetSwipe(); one != Vector3{0}) {
                AddCharRootRot(one.x);
                AddCharRootRotX(one.y);
            }
            if (const float p = multiTap->GetPinch(); p != 0)
                AddCharRootPos({0, 0, -p});
        }
    }
    CalcCharRoot();
}

// A tap shows the interface again; a drag, which moves the group, leaves it hidden. True when the frame ends here.
bool MenuKigaePose::WatchHiddenPointer()
{
    const Vector2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) {
        hideMoveFlg = false;
        mousePos = {pointer.x, pointer.y, 0};
    } else if (Input::PointerHeld()) {
        // Measured from where the press began, not from the last frame, so a slow drag also passes
        // the limit in the end. Once set, the flag holds even if the pointer returns to its start.
        if (glm::length(Vector3{pointer.x, pointer.y, 0} - mousePos) > HideMoveLimit)
            hideMoveFlg = true;
        if (hideMoveFlg)
            return true;
    } else if (hideMoveFlg) {
        // When a drag is released the flag is still set, so this return keeps the release from
        // reaching the test below and showing the interface. The next press clears the flag.
        return true;
    }
    // The release that pressed the hide button is left out; otherwise the interface could return
    // in the very frame in which it was hidden.
    if (Input::PointerUp() && !GameManager::IsUseInputBtn(btnHide))
        SetHideUI(false);
    return false;
}

void MenuKigaePose::SetHideUI(bool flg)
{
    hideUIFlg = flg;
    if (canvasUI)
        canvasUI->SetActive(!flg);
    // The status bar's menu button lies outside the interface root; a clear view leaves it out too.
    if (ctrl)
        ctrl->SetStatusBarRightButtonType(flg ? ERightButtonType::None : ERightButtonType::Home);
}

bool MenuKigaePose::IsUGUIHit(Vector3 position)
{
    return !EventSystem::RaycastAll({position.x, position.y}).empty();
}

void MenuKigaePose::AddCharRootPos(Vector3 a)
{
    inputPos += Vector3{a.x * moveScale, a.y * moveScale, a.z * depthScale};
    // The stored value is clamped, not just the result. Dragging on past the limit therefore
    // builds up no excess, and a drag back moves the group at once.
    inputPos = ClampPos(inputPos);
}

void MenuKigaePose::AddCharRootRot(float a)
{
    // The turn has no limit, as ClampRot changes only x; the group can be spun round and round.
    inputRot.y += a * -rotScale;
    inputRot = ClampRot(inputRot);
}

void MenuKigaePose::AddCharRootRotX(float a)
{
    // Adding 360 before the remainder keeps small negative angles positive, as fmod keeps the sign
    // of its first operand. From 0, a step of -3 gives 357, which ClampRot reads as a tilt of 3
    // degrees the other way.
    inputRot.x = std::fmod(a * rotScale + inputRot.x + 360, 360.0f);
    inputRot = ClampRot(inputRot);
}

Vector3 MenuKigaePose::ClampPos(Vector3 pos)
{
    return {std::clamp(pos.x, PosMinX, PosMaxX), std::clamp(pos.y, PosMinY, PosMaxY),
            std::clamp(pos.z, PosMinZ, PosMaxZ)};
}

Vector3 MenuKigaePose::ClampRot(Vector3 rot)
{
    // The angle wraps at 360, so the allowed tilt is two bands, 0 to 10 and 350 to 360. A value of
    // 20 becomes 10 and 340 becomes 350; a single clamp could not allow both sides of zero.
    rot.x = rot.x < 180 ? std::clamp(rot.x, 0.0f, TiltLimit) : std::clamp(rot.x, 360 - TiltLimit, 360.0f);
    return rot;
}

// The group turns and tilts about a point `BodyOffset` above its root; the lights turn with it.
void MenuKigaePose::CalcCharRoot()
{
    const Quaternion turn = AngleAxis(inputRot.y, Up);
    // The right-hand factor acts first: the group turns about its upright axis, then tilts about
    // the fixed sideways axis. The tilt thus keeps its direction on screen however far the group
    // has turned.
    const Quaternion q = AngleAxis(inputRot.x, Left) * turn;
    const Vector3 pivot{0, BodyOffset, 0};
    // Moves the root so that the pivot stays in place. A pure turn leaves the upright pivot vector
    // unchanged, so the two terms cancel and the root stays at inputPos; only a tilt shifts it.
    const Vector3 position = inputPos + pivot + q * -pivot;
    if (objCharRoot) {
        objCharRoot->GetTransform()->SetPosition(position);
        objCharRoot->GetTransform()->SetRotation(q);
    }
    // The lights get the turn without the tilt, and their position is not changed.
    if (bgCtrl && bgCtrl->objRootLight)
        bgCtrl->objRootLight->GetTransform()->SetRotation(turn);
}

void MenuKigaePose::InitBasePos()
{
    // Runs for each loaded pose, so moves made by touch do not carry over to the next one.
    inputPos = Vector3{0};
    inputRot = Vector3{0};
    CalcCharRoot();
    lightIndex = 0;
    if (bgCtrl)
        bgCtrl->ChangeLightRot(0);
}

// Clean-up

Task MenuKigaePose::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    ReleaseBackKey();
    // From here the settings that StartUp changed are put back: the active scene, the letter box
    // sides and the status bar's information.
    if (oldActiveScene)
        Scenes::SetActive(oldActiveScene);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, false);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, false);
    if (ctrl)
        ctrl->SetIsVisibleStatusBarInfo(true);
    poseWindow->Dispose();
    selBgWindow->Dispose();
    // Her build goes on over the unloaded scene's objects otherwise.
    if (poseChange)
        co_await poseChange;
    // Comes after the wait because a pose change replaces poseSceneName; only then does the name
    // stand for the scene that was loaded last.
    if (ctrl && !poseSceneName.empty())
        co_await ctrl->UnLoadChildScene(poseSceneName);
}

} // namespace VQX::Menu
