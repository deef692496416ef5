/*
 * Runs the dress-up screen: it finds the stage and the panels, loads one character with her worn
 * costume and accessories, and switches between a landscape and an upright layout. OnCreate
 * resolves the scene objects and binds the buttons; StartUp then reads the player's records, loads
 * model and voice, and fills the item list from what it read. Button handlers change a few shared
 * flags (hideUIFlg, isStop, isBgChange, screenOrientation) and apply them to the panels, and
 * longer actions run as tasks that wait for fades and loads. OnUpdate holds the buttons back while
 * a motion, a costume change or a model load is running. CleanUp gives back what StartUp took: the
 * active scene, the letter box sides, the sound analyzer and the voice bank.
 */
#include "game/menus/dressup/MenuKigaeMain.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/player/wardrobe/UserCharacterEquipSack.h"
#include "game/data/player/wardrobe/UserCostumeSack.h"
#include "game/menus/dressup/KigaeArCameraControl.h"
#include "game/menus/dressup/KigaeBgCtrl.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/menus/dressup/KigaeModelCtrl.h"
#include "game/menus/dressup/KigaeMotionCtrl.h"
#include "game/menus/dressup/MenuKigaeItemList.h"
#include "game/menus/dressup/MenuKigaeProfile.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gestures/MultiTap.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuKigaeMain, "VQX.Menu.MenuKigaeMain");

namespace {

constexpr const char* StagePath = "KigaeModelCtrl";
constexpr const char* FadePath = "Canvas_Fade";
constexpr const char* BgCameraPath = "BgCamera";
constexpr int VoiceChannel = SoundManager::CH_VOICE;
constexpr int BackgroundSortOrder = -1;
// The buttons of the viewing layout stay for this long without touch, then fade out until btnHideWaitTime.
constexpr float BtnFadeStart = 6.5f;
// Alpha lost per second once the fade has begun, so a full fade takes half a second, from 6.5 to 7
// seconds without touch.
constexpr float BtnFadeSpeed = 2;
constexpr const char* StopText = "停止";
constexpr const char* PlayText = "再生";
constexpr const char* PauseGlyphPath = "gfx/Icon";
constexpr const char* PlayGlyphPath = "gfx/Icon_Play";
constexpr const char* MenuHideText = "メニュー\n非表示";
constexpr const char* MenuShowText = "メニュー\n表示";

// A root object of the screen's own scene.
Ref<GameObject> SceneRoot(const GameObject& member, std::string_view name)
{
    // The member's scene is searched, not the active one, because StartUp makes this scene active
    // only later than OnCreate needs its roots. Roots are compared by name and the first match
    // wins; a member outside a scene gives an empty reference.
    const Ref<Scene> scene = member.GetScene();
    if (!scene)
        return {};
    for (const Ref<GameObject>& root : scene->Roots()) {
        if (root->Name() == name)
            return root;
    }
    return {};
}

// Accepts an empty reference, so a panel that the layout lacks is skipped and callers need no test
// of their own.
void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

Ref<GameObject> FindOrLog(const Ref<GameObject>& root, std::string_view path)
{
    // An empty root counts as not found and is logged too, so one absent parent also produces a
    // warning for each child looked up under it.
    const Ref<GameObject> found = root ? root->Find(path) : Ref<GameObject>{};
    if (!found)
        Log::Warning("MenuKigaeMain: no {}", path);
    return found;
}

// How far the device camera's picture reaches under each bar of the upright layouts.
constexpr float ColumnMarginPixels = 2;

// The scale at which the upright root stands whole and upright in the canvas that holds it: on a landscape screen
// the upright layout is a column in the middle, between its own bars, since a desktop window cannot be turned.
float UprightFit(const GameObject& uprightRoot, const GameObject& canvas)
{
    // A scale of 1 is the answer when either rectangle is absent or the root has no area, which
    // also keeps the division below from dividing by zero.
    const Ref<RectTransform> own = uprightRoot.GetComponent<RectTransform>();
    const Ref<RectTransform> room = canvas.GetComponent<RectTransform>();
    if (!own || !room || own->Size().x <= 0 || own->Size().y <= 0)
        return 1;
    const Vector2 ratio = room->Size() / own->Size();
    // The smaller ratio keeps both sides inside the canvas, and the 1 prevents enlarging. A 1080 x
    // 1920 root in a 1920 x 1080 canvas has the ratios 1.78 and 0.5625, so it is drawn at 0.5625.
    return std::min({ratio.x, ratio.y, 1.0f});
}

} // namespace

// Snapshots

void MenuKigaeMain::CostumeData::Clear()
{
    costumeData = nullptr;
    accessorys = {};
}

// Stores clones, so the snapshot holds records of its own rather than sharing the caller's. Clear
// runs before the arguments are read, so they must not refer to this snapshot's own members. A
// slot without an accessory stays empty.
void MenuKigaeMain::CostumeData::SetData(const std::shared_ptr<UserCostumeData>& costume,
                                         const Accessories& accessories)
{
    Clear();
    if (costume)
        costumeData = costume->Clone();
    for (std::size_t slot = 0; slot < accessories.size(); ++slot) {
        if (accessories[slot])
            accessorys[slot] = accessories[slot]->Clone();
    }
}

// Wake

void MenuKigaeMain::OnCreate()
{
    // The order matters: FindLayouts finds the groups, the profile and the item list that
    // BindButtons looks into.
    MenuScene::OnCreate();
    FindStage();
    FindLayouts();
    BindButtons();
    SetUpAr();
}

void MenuKigaeMain::FindStage()
{
    const Ref<GameObject> stage = SceneRoot(*GetGameObject(), StagePath);
    if (!stage) {
        // Without a stage the controllers stay empty. The methods that use them test for that, so
        // the panels still work without a model or a background.
        Log::Error("MenuKigaeMain: no stage {}", StagePath);
        return;
    }
    modelCtrl = stage->GetComponent<KigaeModelCtrl>();
    motionCtrl = stage->GetComponent<KigaeMotionCtrl>();
    cameraCtrl = stage->GetComponent<KigaeCameraCtrl>();
    if (const Ref<GameObject> viewer = stage->Find(BgCameraPath))
        bgCamera = viewer->GetComponent<Camera>();
    rotRootBG = FindOrLog(stage, "RotRootBG");
    // The stage's camera draws the background canvas under her.
    if (rotRootBG) {
        // The negative sorting order puts this canvas behind canvases that keep the default order
        // of 0.
        if (const Ref<Canvas> canvasBG = rotRootBG->GetComponent<Canvas>())
            canvasBG->SetSortingOrder(BackgroundSortOrder);
        bgImageRoot = rotRootBG->Find("Image");
        if (const Ref<GameObject> column = FindOrLog(rotRootBG, "CameraColumn"))
            cameraColumn = column->GetComponent<RectTransform>();
    }
    bgCtrl = stage->Find<KigaeBgCtrl>("BgCtrl");
    arCameraCtrl = stage->Find<KigaeArCameraControl>("KigaeArCameraControl");
    multiTap = GetGameObject()->GetOrAddComponent<MultiTap>();
    if (cameraCtrl) {
        cameraCtrl->multiTap = multiTap;
        cameraCtrl->isInputSimple = false;
        cameraCtrl->onModel = Bind(this, &MenuKigaeMain::OnModel);
    }
    // The model controller gets the same view reset that StartUp calls, so both put the camera
    // back to one starting view.
    if (modelCtrl)
        modelCtrl->initModelPosition = Bind(this, &MenuKigaeMain::InitModelPosition);
}

void MenuKigaeMain::FindLayouts()
{
    rotRootMain = FindOrLog(top_GO, "RotRootMain");
    miniImageGroup = FindOrLog(rotRootMain, "miniImageGroup");
    miniImageEndPos = FindOrLog(rotRootMain, "miniImage_endPos");
    anchorMain = FindOrLog(rotRootMain, "anchor_main");
    anchorPortrait = FindOrLog(rotRootMain, "anchor_portrait");
    // The group's alpha covers the whole upright layout, so UpdateButtonFade can fade its buttons
    // with a single value.
    portraitGroup = anchorPortrait ? anchorPortrait->GetOrAddComponent<CanvasGroup>() : Ref<CanvasGroup>{};
    showGroup = FindOrLog(anchorPortrait, "anim_main/ShowGroup");
    arGroup = FindOrLog(anchorPortrait, "anim_main/ArGroup");
    btnGroup = FindOrLog(anchorMain, "anim_main/BtnGroup (1)");
    btnGroupCanvas = btnGroup ? btnGroup->GetOrAddComponent<CanvasGroup>() : Ref<CanvasGroup>{};
    if (btnGroupCanvas)
        btnGroupCanvas->SetAlpha(1);
    if (const Ref<GameObject> panel = FindOrLog(anchorMain, "anim_main/Profile"))
        profile = panel->GetComponent<MenuKigaeProfile>();
    if (const Ref<GameObject> list = FindOrLog(anchorMain, "anim_main/ItemView (1)"))
        itemList = list->GetComponent<MenuKigaeItemList>();
    sceneTitle = FindOrLog(anchorMain, "Asset_SceneTitle/Image_SceneTitle");
    panelUIInfo = FindOrLog(showGroup, "PanelUIInfo");

    // The window object is made even when its panel is not found, so later code uses selBgWindow
    // without testing the pointer.
    selBgWindow = std::make_unique<SelBgWindow_KigaeMain>(FindOrLog(rotRootMain, "BG"));
    selBgWindow->selCallBack = Bind(this, &MenuKigaeMain::OnBgItem);
    SetShown(selBgWindow->TopGO(), false);

    // The fade image belongs to a scene root of its own, not to top_GO, so switching the two
    // anchors on and off does not touch it.
    if (const Ref<GameObject> fadeCanvas = SceneRoot(*GetGameObject(), FadePath)) {
        fadeObject = fadeCanvas->Find("ImgFade");
        fadeImage = fadeObject ? fadeObject->GetComponent<Image>() : Ref<Image>{};
    }
    SetShown(fadeObject, false);

    if (itemList) {
        itemList->callBackCostumeItem = Bind(this, &MenuKigaeMain::OnCostume);
        itemList->callBackAccessoryItem = Bind(this, &MenuKigaeMain::OnAccessory);
        itemList->callBackAllChange = Bind(this, &MenuKigaeMain::OnAllChange);
        itemList->SetActive(true);
    }
    // The screen begins in landscape. SwitchScreenOrientation exchanges the two anchors
    // afterwards, while the show and AR groups share the upright one.
    SetShown(anchorMain, true);
    SetShown(anchorPortrait, false);
    SetShown(showGroup, false);
    SetShown(arGroup, false);
}

// Writes the slot even when the button is not found, so Button returns an empty reference for it
// and callers must test the result. A null action leaves the button with its tap sound but without
// a push callback; BindTask relies on this.
void MenuKigaeMain::BindButton(BtnGroup slot, const Ref<GameObject>& group, std::string_view path, ButtonAction action)
{
    const Ref<ButtonController> button = group ? group->Find<ButtonController>(path) : Ref<ButtonController>{};
    buttons[static_cast<std::size_t>(slot)] = button;
    if (!button) {
        Log::Warning("MenuKigaeMain: no button {}", path);
        return;
    }
    button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    // Whatever arguments the button passes to its callback are dropped, since the handlers take
    // none.
    if (action)
        button->SetPushCallback([self = Bind(this, action)](auto&&...) { self(); });
}

// For handlers that are coroutines: the push callback calls the member to create its task and
// hands that to Start. A plain BindButton action has no place for the returned task.
void MenuKigaeMain::BindTask(BtnGroup slot, const Ref<GameObject>& group, std::string_view path,
                             Task (MenuKigaeMain::*task)())
{
    BindButton(slot, group, path, nullptr);
    // BindButton has just filled this slot, and has already logged the path if the reference is
    // empty.
    if (const Ref<ButtonController>& button = buttons[static_cast<std::size_t>(slot)]) {
        button->SetPushCallback([self = Bind(this, [task](MenuKigaeMain& screen) { screen.Start((screen.*task)()); })](
                                    auto&&...) { self(); });
    }
}

void MenuKigaeMain::BindButtons()
{
    using enum BtnGroup;
    BindButton(View, btnGroup, "BtnView", &MenuKigaeMain::OnView);
    BindTask(Show, btnGroup, "BtnShow", &MenuKigaeMain::OnClickShow);
    BindTask(ShowBack, showGroup, "Button_Back", &MenuKigaeMain::OnClickShowBack);
    BindButton(UIHide, showGroup, "BtnUIHide", &MenuKigaeMain::OnUIHide);
    BindButton(Pose, btnGroup, "BtnPose", &MenuKigaeMain::OnPose);
    BindButton(PoseH, showGroup, "BtnPose", &MenuKigaeMain::OnPose);
    BindButton(AR, btnGroup, "BtnAR", &MenuKigaeMain::OnClickChangeARMode);
    BindButton(BG, btnGroup, "BtnBG", &MenuKigaeMain::OnBG);
    BindButton(BGH, showGroup, "BtnBG", &MenuKigaeMain::BGChangeWindowOpen);
    BindButton(LightH, showGroup, "BtnLight", &MenuKigaeMain::OnLight);
    BindButton(Light, btnGroup, "BtnLight", &MenuKigaeMain::OnLight);
    BindButton(Stop, btnGroup, "BtnStop", &MenuKigaeMain::OnStop);
    BindButton(StopH, showGroup, "BtnStop", &MenuKigaeMain::OnStop);
    // This button belongs to the item list, which reports its presses through callBackAllChange.
    // It is therefore stored here without binding a callback.
    buttons[static_cast<std::size_t>(AllChange)] = itemList ? itemList->BtnKeepAccessory() : Ref<ButtonController>{};
    BindButton(ArBack, arGroup, "ButtonBack", &MenuKigaeMain::OnClickArBack);
    BindButton(ArSwitchAnimation, arGroup, "ButtonSwitchAnimation", &MenuKigaeMain::OnClickArSwitchAnimation);
    BindButton(ArChangeLightDirection, arGroup, "ButtonChangeLightDirection",
               &MenuKigaeMain::OnClickArChangeLightDirection);
    BindButton(ArSwitchDeviceCamera, arGroup, "ButtonSwitchDeviceCamera", &MenuKigaeMain::OnClickArSwitchCameraDevice);
    BindButton(ArStopAnimation, arGroup, "ButtonStopAnimation", &MenuKigaeMain::OnClickArStopAnimation);
    BindButton(ArShot, arGroup, "ButtonShot", &MenuKigaeMain::OnClickArShot);

    // Despite its name, true means that the panels are visible: ApplyViewLayout passes the flag
    // straight on as the shown state. hidePortraitUIFlg below has the same sense.
    hideUIFlg = true;
    hideUIList = {profile ? profile->GetGameObject() : Ref<GameObject>{},
                  itemList ? itemList->GetGameObject() : Ref<GameObject>{}};
    // These three belong to the viewing layout and start hidden, matching hideUIFlg being true.
    showViewOnlyList = {BG, Light, Stop};
    for (const BtnGroup slot : showViewOnlyList) {
        if (const Ref<ButtonController> button = Button(slot))
            button->GetGameObject()->SetActive(false);
    }
    hidePortraitUIFlg = true;
    hidePortraitUIList = {Button(ShowBack) ? Button(ShowBack)->GetGameObject() : Ref<GameObject>{}, panelUIInfo};
}

Ref<ButtonController> MenuKigaeMain::Button(BtnGroup slot) const
{
    return buttons[static_cast<std::size_t>(slot)];
}

// Start-up

Task MenuKigaeMain::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, true);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, true);
    // Remembered before the switch below, so that CleanUp can make that scene active again.
    previousActiveScene = Scenes::Active();
    Scenes::SetActive(GetGameObject()->GetScene());
    FillBgList();
    // What is worn is reset first, because ReadEquipment returns early without a record and would
    // otherwise leave earlier values standing.
    useCostumeData = nullptr;
    useAccessory = {};

    // The first argument is the character's id. Without one, no model or voice is loaded and the
    // item list is filled with null lists.
    if (const EncString* id = ArgAt<EncString>(arguments, 0); id && !id->empty()) {
        useCharId = *id;
        useCharIndex = GetIdNoToID(useCharId.value());
        // ReadEquipment must come first: LoadMode builds the model codes from the costume and
        // accessories it finds. LoadMode in turn fills the owned lists that FillItemList hands
        // over.
        ReadEquipment();
        co_await LoadMode();
        co_await LoadVoiceBank();
    }
    FillItemList();
    InitBG();
    if (const Ref<SoundManager> sound = SoundManager::Instanse())
        sound->SetAnalyzer(VoiceChannel, true);
    InitModelPosition();
    co_await MenuTitleAnimation::inAnim(rotRootMain);
}

void MenuKigaeMain::FillBgList()
{
    // Rebuilt from the table each time. Without a background controller or table, the window
    // receives an empty list.
    bgList.clear();
    const Asset<KigaeBgTable>& table = bgCtrl ? bgCtrl->bgTable : Asset<KigaeBgTable>{};
    if (table) {
        for (const KigaeBgTable::BgInfo& row : table->bgInfoList)
            bgList.push_back({.id = row.imageId, .name = row.bg_name, .thumbnailId = row.thumbnailId});
    }
    selBgWindow->SetData(bgList);
}

// A record that is missing, or an id that is no whole number, means nothing worn.
void MenuKigaeMain::ReadEquipment()
{
    UserData& user = GameManager::GetUserData();
    const auto equip = user.GetUserData_CharacterEquip_ById(useCharId.value());
    if (!equip)
        return;
    // Turns the text id of one slot into the player's accessory record, or null when the text is
    // not a whole number.
    const auto owned = [&user](const std::string& text) {
        const std::optional<int> id = Strings::ParseInt(text);
        return id ? user.GetUserData_Accessory_ById(*id) : nullptr;
    };
    if (const std::optional<int> costumeId = Strings::ParseInt(equip->EquipBodyUserCostumeID()))
        useCostumeData = user.CostumeSack().GetDataById(*costumeId);
    useAccessory = {owned(equip->EquipAccUserCostumeID01()), owned(equip->EquipAccUserCostumeID02()),
                    owned(equip->EquipAccUserCostumeID03())};
}

Task MenuKigaeMain::LoadMode()
{
    std::string costumeModel = _GetCostumeModelId(useCostumeData);
    // Without a model id from the worn costume, the code is built from the character's own number:
    // for number 7 the fallback is CST_0007.
    if (costumeModel.empty())
        costumeModel = fmt::format("CST_{:04}", GetIdNoToID(useCharId.value()));
    UserData& user = GameManager::GetUserData();
    ownCostumes = user.CostumeSack().GetDatasByCharacterMasterId(useCharId.value());
    ownAccessories = user.AccessorySack().GetDatasByCharacterMasterId(useCharId.value());

    const std::string unitCode = fmt::format("OVRA_{:04}", GetIdNoToID(useCharId.value()));
    std::array<std::string, ACCESSORY_MAX> acsCodes;
    for (std::size_t slot = 0; slot < acsCodes.size(); ++slot) {
        // An empty slot, or a model id that gives a negative number, leaves its code as an empty
        // string. Number 12 becomes ACS_0012. The slot order is kept, so a gap in the middle stays
        // a gap.
        const int number = useAccessory[slot] ? GetIdNoToID(_GetAccessoryModelId(useAccessory[slot])) : -1;
        if (number >= 0)
            acsCodes[slot] = fmt::format("ACS_{:04}", number);
    }
    if (profile) {
        profile->SetActive(true);
        profile->SetData(unitCode);
    }
    // The owned lists and the profile are already filled here, so the panels have their data even
    // when there is no model controller.
    if (!modelCtrl)
        co_return;
    co_await modelCtrl->LoadModel(unitCode, fmt::format("CST_{:04}", GetIdNoToID(costumeModel)),
                                  fmt::format("cc_{:04}_anim", useCharIndex), acsCodes[0], acsCodes[1], acsCodes[2]);
}

Task MenuKigaeMain::LoadVoiceBank()
{
    // Both names are kept in members because CleanUp needs them to release the bank and its
    // bundle.
    voiceBankName = useCharId.value() + "_CHANGE_CLOTH";
    voiceBundleName = SoundDefine::CreateBundleName(voiceBankName);
    co_await SoundManager::RegisterBankAssetBundle(voiceBundleName, voiceBankName, false, false);
}

void MenuKigaeMain::FillItemList()
{
    if (!itemList)
        return;
    const bool hasCharacter = !useCharId.empty();
    // The list receives pointers to this screen's own members, and null for both when no character
    // was given.
    itemList->SetData(hasCharacter ? &ownCostumes : nullptr, hasCharacter ? &ownAccessories : nullptr);
    itemList->IsAllChange(isAllChange);
    itemList->SetSelectCostume(useCostumeData);
    // The list takes a vector, so the fixed array is copied with its empty slots; a position in
    // the vector is still the slot number.
    const std::vector<std::shared_ptr<UserAccessoryData>> worn(useAccessory.begin(), useAccessory.end());
    itemList->SetWearingAccessory(&worn);
    itemList->SetSelectAccessoryFrame(0);
}

void MenuKigaeMain::InitModelPosition()
{
    if (!cameraCtrl)
        return;
    cameraCtrl->SetCameraZoom(cameraCtrl->InitFieldView());
    cameraCtrl->SetCameraMove(KigaeCameraOrbit::init_pos);
    cameraCtrl->SetCameraRot(KigaeCameraOrbit::init_rot);
    cameraCtrl->SetTargetRot(0);
}

void MenuKigaeMain::InitPosePosition()
{
    // Turns her back to the front angle and leaves zoom, camera position and camera rotation as
    // the player set them, unlike InitModelPosition.
    if (cameraCtrl)
        cameraCtrl->SetTargetRot(0);
}

// Per frame

bool MenuKigaeMain::IsBusy() const
{
    // Any one of three things counts as busy: a motion playing, the model being changed, or a load
    // marked by isLoadModel. An absent controller counts as idle.
    return (motionCtrl && motionCtrl->IsMotionPlay()) || (modelCtrl && modelCtrl->IsChange()) || isLoadModel;
}

void MenuKigaeMain::OnUpdate()
{
    MenuScene::OnUpdate();
    const bool busy = IsBusy();
    // While paused these buttons are left alone, so the state set by SetPause is not overwritten
    // in the next frame. The item list below still follows the busy state.
    if (!isStop)
        UpdateBusyButtons(busy);
    if (itemList)
        itemList->SetButtonEnable(!busy);
    UpdateButtonFade();
    ForgetEndedVoice();
}

void MenuKigaeMain::UpdateBusyButtons(bool busy)
{
    for (const BtnGroup slot : checkBtnList) {
        const Ref<ButtonController> button = Button(slot);
        // Enabled while busy, or disabled while idle, is the wrong state, and SetEnable is called
        // just for a button that is in it. The others are not touched every frame.
        if (button && button->IsEnable() == busy)
            button->SetEnable(!busy);
    }
}

void MenuKigaeMain::UpdateButtonFade()
{
    // The normal landscape layout does not fade. The code below runs in the landscape viewing
    // layout and in the upright one.
    if (hideUIFlg && screenOrientation == ScreenOrientation::Landscape)
        return;
    // A held pointer keeps the idle time at zero. The upper limit stops it from growing for as
    // long as the screen is left alone.
    btnHideTime = Input::PointerHeld() ? 0 : std::min(btnHideTime + Time::Delta(), btnHideWaitTime);
    // Clamping keeps alpha at 1 up to the start of the fade. At 6.75 seconds the product is 0.25 *
    // 2 = 0.5, so alpha is 0.5.
    const float alpha = 1 - std::clamp((btnHideTime - BtnFadeStart) * BtnFadeSpeed, 0.0f, 1.0f);
    if (btnGroupCanvas)
        btnGroupCanvas->SetAlpha(alpha);
    if (portraitGroup)
        portraitGroup->SetAlpha(alpha);
}

void MenuKigaeMain::ForgetEndedVoice()
{
    // A paused voice keeps its id, because SetPause needs it to resume the voice. Once the voice
    // is neither playing nor paused the id becomes -1, which means none.
    if (nowPlayVoiceId >= 0 && !SoundManager::IsPlay(nowPlayVoiceId) && !SoundManager::IsPause(nowPlayVoiceId))
        nowPlayVoiceId = -1;
}

// Layouts

void MenuKigaeMain::OnView()
{
    hideUIFlg = !hideUIFlg;
    ApplyViewLayout();
}

// The normal layout shows the panels, the title and the status bar; the viewing layout the stage buttons instead.
void MenuKigaeMain::ApplyViewLayout()
{
    for (const Ref<GameObject>& panel : hideUIList)
        SetShown(panel, hideUIFlg);
    for (const BtnGroup slot : showViewOnlyList) {
        if (const Ref<ButtonController> button = Button(slot))
            button->GetGameObject()->SetActive(!hideUIFlg);
    }
    SetShown(sceneTitle, hideUIFlg);
    SetStatusBarFor(hideUIFlg);
    // Restarts the idle time and restores full alpha. The normal layout no longer updates the
    // fade, so buttons that had faded out in the viewing layout would otherwise stay invisible
    // there.
    btnHideTime = 0;
    if (btnGroupCanvas)
        btnGroupCanvas->SetAlpha(1);
}

void MenuKigaeMain::SetStatusBarFor(bool full)
{
    if (!ctrl)
        return;
    // Both parts and the right button change together: the viewing layout loses the return and
    // home buttons, and the normal layout gets them back.
    ctrl->SetIsVisibleStatusBarInfo(full);
    ctrl->SetIsVisibleStatusBarReturnButton(full);
    ctrl->SetStatusBarRightButtonType(full ? ERightButtonType::Home : ERightButtonType::None);
}

Task MenuKigaeMain::OnClickShow()
{
    // The layout is switched after the fade to opaque has ended, so the change of anchors and
    // scale happens behind the fade image.
    co_await FadeStart(FadeColor.WithAlpha(1));
    SwitchScreenOrientation(ScreenOrientation::Portrait);
    SetShown(showGroup, true);
    SetShown(arGroup, false);
    co_await FadeStart(FadeColor.WithAlpha(0));
}

Task MenuKigaeMain::OnClickShowBack()
{
    co_await FadeStart(Color::Black());
    SwitchScreenOrientation(ScreenOrientation::Landscape);
    // Leaving the show layout also goes back to background 0. InitBG uses no fade of its own,
    // because this task already holds the image black and a second fade would work on the same
    // image.
    InitBG();
    co_await FadeStart(Color::Black().WithAlpha(0));
}

void MenuKigaeMain::OnUIHide()
{
    hidePortraitUIFlg = !hidePortraitUIFlg;
    for (const Ref<GameObject>& part : hidePortraitUIList)
        SetShown(part, hidePortraitUIFlg);
    // The label names what the next press does: hide while the parts are shown, show while they
    // are hidden. This button is not in hidePortraitUIList, since it has to stay to bring them
    // back.
    if (const Ref<ButtonController> button = Button(BtnGroup::UIHide))
        button->SetText(hidePortraitUIFlg ? MenuHideText : MenuShowText);
}

void MenuKigaeMain::SwitchScreenOrientation(ScreenOrientation orientation)
{
    // Asking for the present orientation does nothing, so the title animation and the idle time
    // are not restarted.
    if (orientation == screenOrientation)
        return;
    screenOrientation = orientation;
    const bool landscape = orientation == ScreenOrientation::Landscape;
    SetStatusBarFor(landscape);
    SetShown(anchorMain, landscape);
    SetShown(anchorPortrait, !landscape);
    if (cameraCtrl)
        cameraCtrl->IsScreenChange(!landscape);
    btnHideTime = 0;
    if (portraitGroup)
        portraitGroup->SetAlpha(1);
    // The scale is worked out again on each switch to upright, so it follows the canvas size of
    // that moment.
    if (anchorPortrait && !landscape)
        anchorPortrait->GetTransform()->SetLocalScale(Vector3{UprightFit(*anchorPortrait, *top_GO)});
    // Must follow the scaling above, because the column's width in pixels is computed from the
    // anchor's local scale.
    FitCameraColumn(!landscape);
    if (!landscape)
        return;
    Start(MenuTitleAnimation::inAnim(rotRootMain));
    // Paused, she always comes back in the viewing layout.
    if (isStop)
        hideUIFlg = false;
    // The landscape layout is applied again from hideUIFlg, as its panels and the status bar
    // depend on that flag as well as on the orientation. While paused the View button is disabled,
    // so the viewing layout stays until play resumes.
    ApplyViewLayout();
}

// Upright, the device camera's picture is drawn in the column between the bars alone, and a little beyond it on either
// side, under the bars, so that no rounding of the column to whole pixels shows the background camera's clear
// colour at its edges; the rest of the picture would be drawn under the bars every frame, for nobody to see.
void MenuKigaeMain::FitCameraColumn(bool upright)
{
    if (!cameraColumn)
        return;
    const Ref<Canvas> screen = top_GO ? top_GO->GetComponent<Canvas>() : Ref<Canvas>{};
    const Ref<Canvas> stage = rotRootBG ? rotRootBG->GetComponent<Canvas>() : Ref<Canvas>{};
    const Ref<RectTransform> column =
        anchorPortrait ? anchorPortrait->GetComponent<RectTransform>() : Ref<RectTransform>{};
    // In landscape, or when a part needed for the calculation is absent, the column is stretched
    // over the whole canvas. The scale factor test also guards the division below.
    if (!upright || !screen || !stage || !column || stage->ScaleFactor() <= 0) {
        cameraColumn->SetAnchors({0, 0}, {1, 1});
        cameraColumn->SetSizeDelta({0, 0});
        return;
    }
    // The two canvases may have different scale factors, so the width goes through real pixels. A
    // 1080 wide column at scale 0.5625 and screen factor 1 is 607.5 pixels; with 2 more on either
    // side it is 611.5, which at stage factor 2 makes 305.75 units.
    const float pixels = column->Size().x * anchorPortrait->GetTransform()->LocalScale().x * screen->ScaleFactor();
    // With both horizontal anchors at the middle, the size delta's x is the width itself. The
    // vertical anchors span the canvas, so a y of 0 means full height.
    cameraColumn->SetAnchors({0.5f, 0}, {0.5f, 1});
    cameraColumn->SetSizeDelta({(pixels + 2 * ColumnMarginPixels) / stage->ScaleFactor(), 0});
}

// Fades of this screen's own image, from its present colour to the target.
Task MenuKigaeMain::FadeStart(Color target)
{
    // Without an image the task ends at once, so callers still carry out the switch that they
    // wanted to cover.
    if (!fadeImage)
        co_return;
    SetShown(fadeObject, true);
    const Color from = fadeImage->GetColor();
    float elapsed = 0;
    while (elapsed < FadeTime) {
        // Capping the time at FadeTime makes the last step exactly 1, so a long frame cannot carry
        // the colour past the target.
        elapsed = std::min(elapsed + Time::Delta(), FadeTime);
        fadeImage->SetColor(Lerp(from, target, elapsed / FadeTime));
        co_await NextFrame();
    }
    // A fully transparent image is switched off, while an opaque one stays up until a later fade
    // clears it.
    SetShown(fadeObject, target.a > 0);
}

// Backgrounds and lights

void MenuKigaeMain::OnBG()
{
    // Presses are ignored while a change is running, so two tasks of ChangeBgByIndex do not fade
    // and load against each other.
    if (isBgChange || !bgCtrl)
        return;
    const int count = bgCtrl->BgNum();
    // Steps around the list: with three backgrounds the index goes 0, 1, 2, 0. The test for zero
    // avoids a modulo by zero.
    bgIndex = count > 0 ? (bgIndex + 1) % count : bgIndex + 1;
    Start(ChangeBgByIndex(bgIndex, true));
}

void MenuKigaeMain::InitBG()
{
    if (isBgChange || !bgCtrl)
        return;
    bgIndex = 0;
    Start(ChangeBgByIndex(0, false));
}

Task MenuKigaeMain::ChangeBgByIndex(int index, bool withFade)
{
    // The flag stays set through the load and both fades, and is cleared at the very end. An early
    // return added in between would have to clear it, or OnBG and InitBG would ignore every later
    // call.
    isBgChange = true;
    if (withFade)
        co_await FadeStart(Color::Black());
    bgCtrl->ChangeBG(index);
    // The controller is tested again on each check, so the wait also ends if the reference becomes
    // empty meanwhile.
    co_await WaitWhile([this] { return bgCtrl && bgCtrl->IsBGLoading(); });
    if (withFade)
        co_await FadeStart(Color::Black().WithAlpha(0));
    isBgChange = false;
}

void MenuKigaeMain::BGChangeWindowOpen()
{
    if (bgCtrl)
        selBgWindow->Open(bgCtrl->nowBgId);
}

void MenuKigaeMain::OnBgItem(std::optional<BgData> data)
{
    // An empty value starts nothing and keeps the present background.
    if (data)
        Start(ChangeBgItem(std::move(*data)));
}

// A background that does not load leads to the title.
Task MenuKigaeMain::ChangeBgItem(BgData data)
{
    co_await FadeStart(Color::Black());
    if (bgCtrl) {
        // Chosen by id here, not by position. bgIndex is not changed, so the next press of the BG
        // button steps on from its own last position.
        bgCtrl->ChangeBG(data.id);
        co_await WaitWhile([this] { return bgCtrl && bgCtrl->IsBGLoading(); });
    }
    if (bgCtrl && bgCtrl->IsBGLoadErr()) {
        // The game's own fade has to finish before the title is requested, so that the change of
        // screen happens behind it.
        co_await GameManager::FadeOut(0);
        co_await WaitWhile(&GameManager::IsFadeRunning);
        RequestReturnTitle();
    }
    // Reached after a failed load as well, so this screen's own image does not stay black.
    co_await FadeStart(Color::Black().WithAlpha(0));
}

void MenuKigaeMain::OnLight()
{
    if (!bgCtrl)
        return;
    const int count = bgCtrl->LightNum();
    // Wraps like the backgrounds: with four lights, index 3 is followed by 0.
    lightIndex = count > 0 ? (lightIndex + 1) % count : lightIndex + 1;
    bgCtrl->ChangeLightRot(lightIndex);
}

// Pause: one routine for every Stop button, landscape, show and AR alike.

namespace {

// A paused button offers to play: its text and its glyph both say so.
void ShowPauseGlyph(ButtonController& button, bool paused)
{
    button.SetText(paused ? PlayText : StopText);
    const Ref<GameObject> top = button.GetGameObject();
    // Each glyph is looked up under the button and skipped if absent, so a button with text alone
    // works too.
    if (const Ref<GameObject> pauseGlyph = top->Find(PauseGlyphPath))
        pauseGlyph->SetActive(!paused);
    if (const Ref<GameObject> playGlyph = top->Find(PlayGlyphPath))
        playGlyph->SetActive(paused);
}

} // namespace

void MenuKigaeMain::OnStop()
{
    SetPause(!isStop);
}

void MenuKigaeMain::SetPause(bool pause)
{
    // Stored first, since the glyphs, the buttons and the voice below are all set from it. The
    // three stop buttons change together, so a pause made in one layout shows correctly in the
    // others.
    isStop = pause;
    if (modelCtrl)
        modelCtrl->SetStop(isStop);
    for (const BtnGroup slot : {BtnGroup::Stop, BtnGroup::StopH, BtnGroup::ArStopAnimation}) {
        if (const Ref<ButtonController> button = Button(slot))
            ShowPauseGlyph(*button, isStop);
    }
    // Resuming is not enough to enable these: if a motion or a load is still under way they stay
    // disabled. Pausing always disables them.
    const bool usable = !isStop && !IsBusy();
    for (const BtnGroup slot : {BtnGroup::View, BtnGroup::Pose, BtnGroup::PoseH}) {
        if (const Ref<ButtonController> button = Button(slot))
            button->SetEnable(usable);
    }
    // Pauses or resumes the voice along with the model; an id of -1 means that there is none.
    if (nowPlayVoiceId >= 0)
        SoundManager::Pause(nowPlayVoiceId, isStop);
}

void MenuKigaeMain::RequestReturnTitle()
{
    GameManager::ReturnTitleThroughMenus();
}

// Leaving

Task MenuKigaeMain::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    MenuTitleAnimation::outAnim(rotRootMain);
    if (previousActiveScene)
        Scenes::SetActive(previousActiveScene);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, false);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, false);
    if (const Ref<SoundManager> sound = SoundManager::Instanse())
        sound->SetAnalyzer(VoiceChannel, false);
    // The name is empty when no character was loaded. Clearing it after the release makes a second
    // call skip this block. The bank is unregistered before the bundle it came from is unloaded.
    if (!voiceBankName.empty()) {
        SoundManager::UnRegisterBank(voiceBankName);
        AssetBundleManager::UnloadAssetBundle(voiceBundleName);
        voiceBankName.clear();
    }
}

void MenuKigaeMain::OnDestroy()
{
    MenuScene::OnDestroy();
    oldCostume.Clear();
    // Costume and accessory ids go into one list. Everything this character owns loses its new
    // mark when the screen is destroyed, whether or not the player tried it on.
    std::vector<int> seen;
    for (const auto& costume : ownCostumes)
        seen.push_back(costume->UserCostumeID());
    for (const auto& accessory : ownAccessories)
        seen.push_back(accessory->UserAccessoryID());
    // With nothing owned there is no mark to remove, so the save is skipped.
    if (seen.empty())
        return;
    GameManager::RemoveNewItem(seen);
    GameManager::SaveNewItem();
}

} // namespace VQX::Menu
