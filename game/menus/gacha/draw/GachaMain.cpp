#include "game/menus/gacha/draw/GachaMain.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Camera.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/sequencer/Cutscene.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/menus/gacha/GachaHandOver.h"
#include "game/menus/gacha/draw/GachaDrawRecording.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/title/flows/FlowGachaPanel.h"
#include "game/title/flows/FlowLimitBreakUnit.h"
#include "game/ui/icons/supports/UISupportCard2.h"
#include "game/ui/icons/units/UIUnitCard2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnOverlapItemDialogWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <charconv>
#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(GachaMain, "VQX.Menu.GachaMain");

EnumNames NamesOf(GachaMain::Step);
ENUM_NAMES(GachaMain::Step, None, Corridor_Ready, Corridor_Main, Corridor_Skip, Corridor_SkipAll, CardGet_Ready,
           CardGet_Main, CardResult_Ready, CardResult_Wait, CardResult_Main, Overlap_Ready, Overlap_Main, End_Ready,
           End, ReturnTitle_Ready, ReturnTitle_Main)

namespace {

using GameDefine::EPresentType;
using Step = GachaMain::Step;
namespace Rules = GachaDraw;

constexpr const char* CorridorMeshPath = "Map_ostrel_merge/SM_G_Corridor01";
constexpr const char* ShotTrack = "Director Group/Shot Track";
constexpr const char* CardGetSoundTrack = "Se Track Group/CardGet";
constexpr const char* CardGetTrigger = "Gacha_Anim_Get_Init";
constexpr const char* ScreenActor = "Screen";
constexpr const char* CameraRootActor = "CameraRoot";
constexpr const char* CardGetNextActor = "CardGetNext";
constexpr const char* ResultActor = "Result";
constexpr const char* PemmoActor = "Pemmo";
constexpr const char* DoorActor = "Door";
constexpr const char* DoorPath = "Map_ostrel_merge";
constexpr const char* UnitCategoryText = "メイン";
constexpr const char* SupportCategoryText = "サポート";
constexpr int SoundChannel = SoundManager::CH_BGM; // every cue of the draw, on purpose
constexpr float CorridorFadeSeconds = 0.3f;
constexpr float SkipSettleSeconds = 0.1f;
// The quaternion (0, −180, 0, 0), normalised: a half turn about the vertical.
constexpr Quaternion HalfTurnAboutY{0, 0, -1, 0}; // w, x, y, z

constexpr std::array CameraMoveNames = {"Bronze", "Silver", "Gold", "SilverSU", "GoldSU", "BronzeGold", "SilverGold"};
constexpr std::array EffectColorNames = {"White", "Gold", "Rainbow"};
constexpr std::array PropPaths = {"Prop/SM_G_Bridcage01", "Prop/SM_G_Drawer01", "Prop/SM_G_Picture01",
                                  "Prop/PEMMO/MDL_PEMMO_0000"};

template <class Enum>
int IndexOf(Enum value)
{
    return static_cast<int>(value);
}

// The first object of that name in the scene, in any root.
Ref<GameObject> FindInScene(const Scene& scene, std::string_view name)
{
    for (const Ref<GameObject>& root : scene.Roots()) {
        if (const Ref<GameObject> found = root->FindDeep(name))
            return found;
    }
    return {};
}

void SetActiveIf(const Ref<GameObject>& object, bool isActive)
{
    if (object)
        object->SetActive(isActive);
}

void SetAlphaIf(const Ref<CanvasGroup>& group, float alpha)
{
    if (group)
        group->SetAlpha(alpha);
}

bool IsShown(const Ref<GameObject>& object)
{
    return object && object->IsActiveSelf();
}

// A timeline's call gives its seconds as text, a clip's as a number.
float SecondsOf(const AnimationEvent& event)
{
    float seconds = event.number;
    if (!event.text.empty())
        std::from_chars(event.text.data(), event.text.data() + event.text.size(), seconds);
    return seconds;
}

// Until the window has ended, or is gone.
Task WaitForWindowEnd(Ref<SysWindow> window)
{
    while (window && !window->IsEnd())
        co_await NextFrame();
}

} // namespace

// --- Corridors and cards ---------------------------------------------------------------------------------------------

GachaMain::BgObject GachaMain::BgObject::Of(Ref<Scene> scene)
{
    BgObject corridor;
    corridor.scene = scene;
    if (!scene)
        return corridor;
    corridor.bgGO = FindInScene(*scene, "bg");
    if (!corridor.bgGO)
        return corridor;
    corridor.bgCamera = corridor.bgGO->Find<Camera>("Camera");
    if (const Ref<MeshRenderer> mesh = corridor.bgGO->Find<MeshRenderer>(CorridorMeshPath)) {
        for (const Asset<Material>& material : mesh->Materials()) {
            if (material && material->HasProperty(MatParamNameColorBlue)) {
                corridor.bgMaterial = material;
                break;
            }
        }
    }
    return corridor;
}

void GachaMain::BgObject::SetMaterialColor(FloorColor color) const
{
    if (!bgMaterial)
        return;
    const auto set = [this](int blue, int green) {
        bgMaterial->SetInt(MatParamNameColorBlue, blue);
        bgMaterial->SetInt(MatParamNameColorGreen, green);
    };
    switch (color) {
    case FloorColor::Red:
        set(0, 0);
        break;
    case FloorColor::Blue:
        set(1, 0);
        break;
    case FloorColor::Green:
        set(0, 1);
        break;
    default:
        break;
    }
}

void GachaMain::BgObject::SetCameraParent(Transform& cameraRoot) const
{
    if (!bgCamera)
        return;
    bgCamera->GetGameObject()->SetParent(cameraRoot.GetGameObject());
    Transform& camera = *bgCamera->GetTransform();
    camera.SetLocalPosition(Vector3(0));
    camera.SetLocalScale(Vector3(1));
    camera.SetLocalRotation(HalfTurnAboutY);
}

void GachaMain::BgObject::SetActive(bool isActive) const
{
    SetActiveIf(bgGO, isActive);
    if (bgCamera)
        bgCamera->GetGameObject()->SetActive(isActive);
}

GachaMain::CardItem GachaMain::CardItem::Of(GameObject& top)
{
    CardItem item;
    item.topGO = Ref<GameObject>(&top);
    if (const Ref<GameObject> unit = top.Find("Asset_mainCard_new"))
        item.unitCard = unit->GetOrAddComponent<UIUnitCard2>();
    if (const Ref<GameObject> support = top.Find("Asset_supportCard_new 1"))
        item.supCard = support->GetOrAddComponent<UISupportCard2>();
    if (const Ref<GameObject> category = top.Find("Group_Category")) {
        item.textUnitNameGO = category->Find("Asset_Main");
        item.textSupNameGO = category->Find("Asset_Support");
        item.textUnitName = category->Find<TextController>("Asset_Main/Image_TextBase/Text");
        item.textSupName = category->Find<TextController>("Asset_Support/Image_TextBase/Text");
    }
    item.canvasGroup = top.GetOrAddComponent<CanvasGroup>();
    return item;
}

void GachaMain::CardItem::SetData(const std::shared_ptr<UserPresentData>& present, Ref<RawImage> frameEffect) const
{
    if (!present) {
        SetActiveIf(topGO, false);
        return;
    }
    const bool isUnit = Rules::IsUnitCard(*present);
    const bool isSupport = Rules::IsSupportCard(*present);
    SetActiveIf(topGO, isUnit || isSupport);
    if (unitCard)
        unitCard->GetGameObject()->SetActive(isUnit);
    if (supCard)
        supCard->GetGameObject()->SetActive(isSupport);
    if (isUnit && unitCard) {
        if (const auto master = GameManager::GetMasterData_UnitCard(present->PresentContent()))
            unitCard->SetData(master, frameEffect);
    }
    if (isSupport && supCard) {
        if (const auto master = GameManager::GetMasterData_Support(present->PresentContent()))
            supCard->SetData(master, frameEffect);
    }
    SetActiveIf(textUnitNameGO, isUnit);
    SetActiveIf(textSupNameGO, isSupport);
    if (isUnit && textUnitName)
        textUnitName->SetText(UnitCategoryText);
    if (isSupport && textSupName)
        textSupName->SetText(SupportCategoryText);
}

bool GachaMain::CardItem::IsCardLoading() const
{
    if (unitCard && unitCard->GetGameObject()->IsActiveSelf())
        return unitCard->IsCardLoading();
    if (supCard && supCard->GetGameObject()->IsActiveSelf())
        return supCard->IsCardLoading();
    return false;
}

void GachaMain::CardItem::SetAlpha(float alpha) const
{
    SetAlphaIf(canvasGroup, alpha);
}

// --- Finding the scene's parts ---------------------------------------------------------------------------------------

void GachaMain::OnCreate()
{
    MenuScene::OnCreate();
    FindParts();
}

void GachaMain::FindParts()
{
    const Ref<Scene> scene = GetGameObject()->GetScene();
    field3D = FindInScene(*scene, "3D");
    root2D = FindInScene(*scene, "2D");
    preview = FindInScene(*scene, "Preview");
    SetActiveIf(preview, false);
    fadeImage = Find<Image>("Fade/ImgFade");
    skipRoot = Find("Skip");
    skipButton = Find<ButtonController>("Skip/ButtonTap");
    skipAllButton = Find<ButtonController>("Skip/ButtonSkip");
    for (const auto& [button, handler] :
         {std::pair{skipButton, &GachaMain::_OnSkip}, std::pair{skipAllButton, &GachaMain::_OnSkipAll}}) {
        button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        button->SetPushCallback(Bind(this, handler));
    }
    if (field3D)
        FindFieldParts(*field3D);
    if (root2D) {
        camera2D = root2D->Find<Camera>("Camera_Card");
        // The cards draw over the corridor and under the screen's own layer and the windows.
        for (const Ref<Canvas>& canvas : root2D->GetComponentsInChildren<Canvas>(Inactive::Include))
            canvas->SetWorldCamera(camera2D);
        FindCardGetParts(*root2D);
        FindResultParts(*root2D);
    }
    if (const Ref<GameObject> cutScenes = FindInScene(*scene, "CutScene")) {
        cutSceneCardGet = cutScenes->Find<Cutscene>("Cutscene_CardGet");
        cutSceneResult = cutScenes->Find<Cutscene>("Cutscene_Result");
        for (int index = 0; index < IndexOf(CameraMoveType::Num); ++index)
            camMoveList[index].cutScene = cutScenes->Find<Cutscene>(fmt::format("Cutscene_{}", CameraMoveNames[index]));
    }
    BindActors();
    if (cutSceneCardGet)
        cardGetFinished = cutSceneCardGet->Finished().Subscribe(Bind(this, &GachaMain::CutSceneFinishCardGet));
    if (cutSceneResult)
        resultFinished = cutSceneResult->Finished().Subscribe(Bind(this, &GachaMain::CutSceneFinishResult));
}

// The cutscenes act on the screen (whose methods their events call), the camera rig and the card canvases.
void GachaMain::BindActors()
{
    for (const Ref<Cutscene>& cutscene : {cutSceneCardGet, cutSceneResult})
        if (cutscene)
            cutscene->SetActor(ScreenActor, GetGameObject());
    if (cutSceneCardGet && cardGetNextButton)
        cutSceneCardGet->SetActor(CardGetNextActor, cardGetNextButton->GetGameObject());
    if (cutSceneResult && resultCanvas)
        cutSceneResult->SetActor(ResultActor, resultCanvas->Find("anchor_main/anim_main_Result"));
    for (int index = 0; index < IndexOf(CameraMoveType::Num); ++index) {
        if (index < static_cast<int>(cameraMoveControllers.size()))
            camMoveList[index].animCtrl = cameraMoveControllers[index];
        if (!camMoveList[index].cutScene)
            continue;
        camMoveList[index].cutScene->SetActor(ScreenActor, GetGameObject());
        if (cameraRoot)
            camMoveList[index].cutScene->SetActor(CameraRootActor, cameraRoot);
        // Pemmo's holder stands only while a camera move plays; whether she is there is the prop's choice.
        if (pemmoHolder)
            camMoveList[index].cutScene->SetActor(PemmoActor, pemmoHolder);
    }
}

void GachaMain::FindFieldParts(GameObject& threeD)
{
    camera3D = threeD.Find("CameraBase0/CameraAnim0/Camera");
    SetActiveIf(camera3D, false);
    cameraRoot = threeD.Find("CameraBase0/CameraAnim0");
    if (cameraRoot)
        cameraRootAnimator = cameraRoot->GetOrAddComponent<Animator>();
    for (int index = 0; index < IndexOf(ProbabilityObject::None); ++index)
        props[index] = threeD.Find(PropPaths[index]);
    pemmoHolder = threeD.Find("Prop/PEMMO");
    SetActiveIf(pemmoHolder, false);
    for (int index = 0; index < IndexOf(DoorEffectColor::Num); ++index)
        doorEffects[index] = threeD.Find(fmt::format("Map_ostrel_merge/Effect/{}", EffectColorNames[index]));
}

void GachaMain::FindCardGetParts(GameObject& twoD)
{
    cardGetCanvas = twoD.Find("Canvas_Gacha_Anim_Get");
    if (!cardGetCanvas)
        return;
    cardGetRawFront = cardGetCanvas->Find("RawImageFront");
    cardGetRawBack = cardGetCanvas->Find("RawImageBack");
    cardGetNextButton = cardGetCanvas->Find<ButtonController>("ButtonNext");
    if (cardGetNextButton) {
        cardGetNextButton->SetPushCallback(Bind(this, &GachaMain::_OnCardGetNext));
        cardGetNextButton->SetEnabled(false);
        cardGetNextGroup = cardGetNextButton->GetGameObject()->GetOrAddComponent<CanvasGroup>();
        cardGetNextGroup->SetAlpha(0);
    }
    const Ref<GameObject> main = cardGetCanvas->Find("anchor_main/anim_main");
    cardGetAnimator = main->GetComponent<Animator>();
    if (cardGetAnimator)
        cardGetAnimator->SetEnabled(false);
    cardGetItem = CardItem::Of(*main->Find("ReSize_CharacterCards"));
    cardGetItem.SetAlpha(0);
    cardGetEffect1 = main->Find("Image_Effect")->GetOrAddComponent<CanvasGroup>();
    cardGetEffect2 = main->Find("Image_Effect2")->GetOrAddComponent<CanvasGroup>();
    cardGetOperation = main->Find("Asset_Operation")->GetOrAddComponent<CanvasGroup>();
    cardEffectFront = twoD.Find("GetCardEffectFront");
    cardEffectBack = twoD.Find("GetCardEffectBack");
    for (int index = 0; index < IndexOf(CardGetLightEffect::Num); ++index) {
        lightFront[index] = cardEffectFront ? cardEffectFront->Find(EffectColorNames[index]) : Ref<GameObject>();
        lightBack[index] = cardEffectBack ? cardEffectBack->Find(EffectColorNames[index]) : Ref<GameObject>();
    }
}

void GachaMain::FindResultParts(GameObject& twoD)
{
    resultCanvas = twoD.Find("Canvas_Gacha_Anim_Result");
    resultEffectFront = twoD.Find("GetCardResEffectFront");
    resultEffectBack = twoD.Find("GetCardResEffectBack");
    frameEffectImage = twoD.Find<RawImage>("CardFrameEffect/RawImageFrameEffect");
    if (!resultCanvas)
        return;
    resultEndButton = resultCanvas->Find<ButtonController>("ButtonEnd");
    if (resultEndButton)
        resultEndButton->SetPushCallback(Bind(this, &GachaMain::_OnCardResultEnd));
    resultOperation = resultCanvas->Find("anchor_main/anim_main_Result/Asset_Operation");
    resultRawFront = resultCanvas->Find("RawImageFront");
    resultRawBack = resultCanvas->Find("RawImageBack");
    const Ref<GameObject> slots = resultCanvas->Find("anchor_main/anim_main_Result");
    for (int index = 0; index < ResultSlotCount && index < slots->ChildCount(); ++index) {
        const Ref<GameObject> slot = slots->Child(index);
        resultSlots[index] = slot->GetTransform();
        if (slot->ChildCount() > 0)
            resultCards[index] = CardItem::Of(*slot->Child(0));
    }
}

void GachaMain::ListFields(Fields& fields)
{
    MenuScene::ListFields(fields);
    FIELDS(fields, cameraMoveControllers);
}

// --- Start-up and clean-up -------------------------------------------------------------------------------------------

Task GachaMain::StartUp(SceneArgs inArg)
{
    co_await MenuScene::StartUp(inArg);
    HideForStart();
    co_await LoadWindows();
    for (const auto& [scene, bundle] : {std::pair{GachaBgNoonSceneName, GachaBgNoonBundleName},
                                        std::pair{GachaBgNightSceneName, GachaBgNightBundleName}}) {
        co_await LoadCorridor(scene, bundle);
        if (contactResult.IsError()) {
            SetStep(Step::ReturnTitle_Ready);
            co_return;
        }
    }
    co_await NextFrame();
    bgObjList[IndexOf(CorridorType::Noon)] = BgObject::Of(Scenes::Find(GachaBgNoonSceneName));
    bgObjList[IndexOf(CorridorType::Night)] = BgObject::Of(Scenes::Find(GachaBgNightSceneName));
    hasCorridors = true;
    for (const BgObject& corridor : bgObjList)
        if (cameraRoot)
            corridor.SetCameraParent(*cameraRoot->GetTransform());
    co_await RegisterSound();

    if (const auto* recorded = inArg.empty() ? nullptr : std::any_cast<RecordedGachaDraw>(&inArg[0])) {
        const Outcome<UserGachaSack> sack;
        co_await ReadRecordedDraw(recorded->name, sack);
        if (!sack) {
            SetStep(Step::ReturnTitle_Ready);
            co_return;
        }
        ReadDraw(*sack);
    } else if (const auto* sack = inArg.empty() ? nullptr : std::any_cast<GachaDrawArgument>(&inArg[0])) {
        if (*sack)
            ReadDraw(**sack);
    }
    co_await LoadCardBundles();
    if (contactResult.IsError()) {
        SetStep(Step::ReturnTitle_Ready);
        co_return;
    }
    PrepareResultSlots();
    // With nothing to show, the draw goes straight to the windows that report it.
    SetStep(gachaList.empty() ? Step::Overlap_Ready : Step::Corridor_Ready);
}

void GachaMain::HideForStart()
{
    contactResult = {};
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, true);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, true);
    if (const Ref<Camera> main = GameManager::MainCamera()) {
        mainCamEnable = main->IsEnabled();
        main->SetEnabled(false);
    }
    // The UI camera has no lens-flare layer here, so there is no such state to keep.
    SetFade(Color::Black());
    oldActiveScene = Scenes::Active();
    Scenes::SetActive(GetGameObject()->GetScene());
    SetActiveIf(field3D, false);
    SetActiveIf(root2D, false);
    SetActiveIf(skipRoot, false);
}

// Both are loaded as windows of this screen; a failed load of either leaves for the title.
Task GachaMain::LoadWindows()
{
    const auto overlap =
        GameManager::LoadSysWindow(ESysWindowType::OverlapItem, this, GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW);
    const auto items = GameManager::LoadSysWindow(ESysWindowType::ItemList_WithComment, this, -1);
    co_await overlap;
    co_await items;
    overlapWindow = overlap->LoadedWindow().As<SysCmnOverlapItemDialogWindow>();
    costumeListWindow = items->LoadedWindow().As<SysCmnItemListWithCommentDialogWindow>();
}

Task GachaMain::LoadCorridor(std::string sceneName, std::string bundleName)
{
    const Outcome<ContactResult> failure;
    if (ctrl)
        co_await ctrl->LoadChildScene({.assetName = sceneName, .bundleName = bundleName}, false, failure.Setter());
    if (failure && failure->IsError())
        contactResult = *failure;
}

Task GachaMain::RegisterSound()
{
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BankName), SE_BankName, false,
                                                   false);
    isBankRegistered = true;
}

Task GachaMain::ReadRecordedDraw(std::string name, Outcome<UserGachaSack> sack)
{
    const auto load = GameManager::LoadAssetBundleAssetWithUI(RecordedGachaDrawBundle(), RecordedGachaDrawAsset(name),
                                                              AssetType::Of<TextAsset>());
    co_await load;
    AssetBundleManager::UnloadAssetBundle(RecordedGachaDrawBundle());
    const Asset<TextAsset> text = load->GetAsset<TextAsset>();
    GachaDrawRecording recording;
    if (text && Json::Read(text->Text(), recording))
        sack.Set(recording.ToSack());
    else
        Log::Error("GachaMain: no recorded draw \"{}\"", name);
}

void GachaMain::ReadDraw(const UserGachaSack& sack)
{
    gachaSack = sack;
    gachaList = gachaSack.GetExecuteRewardExpectBulkList();
    if (const auto gacha = gachaSack.GetExecuteGachaData()) {
        if (const auto group = gacha->BelongGroup())
            returnGachaGroupMasterID = group->GachaGroupMasterId();
    }
    // A present of more than one is shown once more at the end, whatever its count.
    const int drawn = static_cast<int>(gachaList.size());
    for (int index = 0; index < drawn; ++index) {
        if (gachaList[index]->PresentNum() > 1)
            gachaList.push_back(gachaList[index]->Clone());
    }
}

Task GachaMain::LoadCardBundles()
{
    cardBundleNameList.clear();
    for (const std::shared_ptr<UserPresentData>& present : gachaList) {
        // Only a card with its record has a picture to load.
        std::string bundle = Rules::CardBundleName(*present);
        if (bundle.empty())
            continue;
        cardBundleNameList.push_back(std::move(bundle));
        const auto load = GameManager::LoadAssetBundleWithUI(cardBundleNameList.back());
        co_await load;
        if (load->IsError()) {
            contactResult = load->Result();
            co_return;
        }
    }
}

void GachaMain::PrepareResultSlots()
{
    SetActiveIf(skipAllButton ? skipAllButton->GetGameObject() : Ref<GameObject>(), gachaList.size() > 1);
    resultShowIndex = 0;
    SetActiveIf(preview, false);
    if (gachaList.size() <= 1)
        return;
    for (int index = 0; index < ResultSlotCount; ++index) {
        const CardItem& card = resultCards[index];
        card.SetData(index < static_cast<int>(gachaList.size()) ? gachaList[index] : nullptr, frameEffectImage);
        card.SetAlpha(0);
    }
}

Task GachaMain::CleanUp(SceneArgs inArg)
{
    co_await MenuScene::CleanUp(inArg);
    for (const std::string& bundle : cardBundleNameList)
        AssetBundleManager::UnloadAssetBundle(bundle);
    cardBundleNameList.clear();
    Scenes::SetActive(oldActiveScene);
    if (isBankRegistered) {
        SoundManager::UnRegisterBank(SE_BankName);
        AssetBundleManager::UnloadAssetBundle(SoundDefine::CreateBundleName(SE_BankName));
        isBankRegistered = false;
    }
    if (ctrl) {
        co_await ctrl->UnLoadChildScene(GachaBgNoonSceneName, GachaBgNoonBundleName);
        co_await ctrl->UnLoadChildScene(GachaBgNightSceneName, GachaBgNightBundleName);
    }
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Left, false);
    GameManager::SetLetterBoxActiveDir(ELetterBoxDir::Right, false);
}

void GachaMain::OnDestroy()
{
    if (cutSceneCardGet)
        cutSceneCardGet->Finished().Unsubscribe(cardGetFinished);
    if (cutSceneResult)
        cutSceneResult->Finished().Unsubscribe(resultFinished);
    if (const Ref<Camera> main = GameManager::MainCamera())
        main->SetEnabled(mainCamEnable);
    MenuScene::OnDestroy();
}

// --- The step
// ---------------------------------------------------------------------------------------------------------

void GachaMain::SetStep(Step newStep)
{
    step = newStep;
}

void GachaMain::OnUpdate()
{
    if (step != oldStep) {
        Log::Info("Step:{}", NameOf(step));
        oldStep = step;
    }
    switch (step) {
    case Step::Corridor_Ready:
        Start(CorridorRoutine());
        break;
    case Step::Corridor_Skip:
        if (const Ref<Cutscene> scene = CurrentScene())
            scene->Skip();
        SetStep(Step::CardGet_Ready);
        break;
    case Step::Corridor_SkipAll:
        if (const Ref<Cutscene> scene = CurrentScene())
            scene->Stop();
        SetStep(Step::CardResult_Ready);
        break;
    case Step::CardGet_Ready:
        Start(CardGetRoutine());
        break;
    case Step::CardResult_Ready:
        Start(CardResultRoutine());
        break;
    case Step::Overlap_Ready:
        Start(OverlapRoutine());
        break;
    case Step::End_Ready:
        SceneEnd();
        SetStep(Step::End);
        break;
    case Step::ReturnTitle_Ready:
        if (ctrl)
            ctrl->RequestReturnTitle();
        SetStep(Step::ReturnTitle_Main);
        break;
    default:
        break;
    }
}

Ref<Cutscene> GachaMain::CurrentScene() const
{
    return camMoveList[camMoveindex].cutScene;
}

// --- One card in the corridor ----------------------------------------------------------------------------------------

void GachaMain::ShowOnly(std::span<const Ref<GameObject>> objects, int index) const
{
    for (int member = 0; member < static_cast<int>(objects.size()); ++member)
        SetActiveIf(objects[member], member == index);
}

void GachaMain::SetUpField(const UserPresentData& present)
{
    field = Rules::ChooseField(Rules::RankOf(present));
    if (hasCorridors) {
        SetActiveIf(camera3D, false);
        for (int index = 0; index < IndexOf(CorridorType::Num); ++index)
            bgObjList[index].SetActive(index == IndexOf(field.effCorridor));
        const BgObject& chosen = bgObjList[IndexOf(field.effCorridor)];
        if (chosen.scene)
            Scenes::SetActive(chosen.scene);
        chosen.SetMaterialColor(field.effFloorColor);
    }
    ShowOnly(props, IndexOf(field.effProbabilityObj));
    camMoveindex = IndexOf(field.effCameraMove);
    const CameraMoveCtrl& move = camMoveList[camMoveindex];
    if (cameraRootAnimator && move.animCtrl)
        cameraRootAnimator->SetController(move.animCtrl);
    for (int index = 0; index < IndexOf(CameraMoveType::Num); ++index) {
        if (camMoveList[index].cutScene)
            camMoveList[index].cutScene->GetGameObject()->SetActive(index == camMoveindex);
    }
    if (hasCorridors && move.cutScene) {
        const BgObject& corridor = bgObjList[IndexOf(field.effCorridor)];
        move.cutScene->SetShotCamera(ShotTrack, corridor.bgCamera);
        if (corridor.bgGO)
            move.cutScene->SetActor(DoorActor, corridor.bgGO->Find(DoorPath));
    }
    ShowOnly(doorEffects, IndexOf(field.effDoorCol));
}

Task GachaMain::CorridorRoutine()
{
    SetStep(Step::Corridor_Main);
    SetActiveIf(field3D, true);
    SetActiveIf(root2D, false);
    SetActiveIf(skipRoot, true);
    effSkip = false;

    const std::shared_ptr<UserPresentData>& present = gachaList[resultShowIndex];
    SetUpField(*present);
    cardGetItem.SetData(present);

    SetFade(Color::Black());
    FadeIn(CorridorFadeSeconds);
    if (cardGetAnimator)
        cardGetAnimator->SetEnabled(false);
    cardGetItem.SetAlpha(0);
    SetAlphaIf(cardGetNextGroup, 0);
    SetAlphaIf(cardGetEffect1, 0);
    SetAlphaIf(cardGetEffect2, 0);
    for (const Ref<Cutscene>& cutscene : {cutSceneCardGet, cutSceneResult})
        if (cutscene)
            cutscene->GetGameObject()->SetActive(false);

    if (const Ref<Cutscene> scene = CurrentScene()) {
        moveFinished = scene->Finished().Subscribe(Bind(this, &GachaMain::CutSceneFinish));
        scene->Prepare();
        scene->SetRunningTime(0);
        scene->Play();
    } else {
        CutSceneFinish();
    }

    while (isFadeRunning)
        co_await NextFrame();
    isSkipReady = step == Step::Corridor_Main;
    co_await NextFrame();
}

void GachaMain::CutSceneFinish()
{
    if (const Ref<Cutscene> scene = CurrentScene())
        scene->Finished().Unsubscribe(moveFinished);
    isSkipReady = false;
    if (effSkip)
        return;
    SetStep(Step::CardGet_Ready);
    SetFade(Color::White());
}

void GachaMain::_OnSkip()
{
    if (!isSkipReady)
        return;
    SetStep(Step::Corridor_Skip);
    effSkip = true;
    isSkipReady = false;
}

void GachaMain::_OnSkipAll()
{
    if (!isSkipReady)
        return;
    SetStep(Step::Corridor_SkipAll);
    effSkip = true;
    isSkipReady = false;
}

// --- The card --------------------------------------------------------------------------------------------------------

Task GachaMain::CardGetRoutine()
{
    SetStep(Step::CardGet_Main);
    const std::shared_ptr<UserPresentData> present = gachaList.empty() ? nullptr : gachaList[resultShowIndex];
    for (const Ref<GameObject>& holder : {cardEffectFront, cardEffectBack, resultEffectFront, resultEffectBack})
        SetActiveIf(holder, false);
    SetActiveIf(field3D, false);
    SetActiveIf(resultCanvas, false);
    SetActiveIf(skipRoot, false);
    SetActiveIf(root2D, true);
    SetActiveIf(cardGetCanvas, true);
    SetActiveIf(cardEffectFront, IsShown(cardGetRawFront));
    SetActiveIf(cardEffectBack, IsShown(cardGetRawBack));
    cardGetItem.SetAlpha(0);

    // A white fade-out that a skip cut short would drop the fade-in below, and leave the card under white.
    while (cardGetItem.IsCardLoading() || isFadeRunning)
        co_await NextFrame();

    cardGetItem.SetAlpha(0);
    SetAlphaIf(cardGetNextGroup, 0);
    SetAlphaIf(cardGetOperation, 0);
    SetAlphaIf(cardGetEffect1, 0);
    SetAlphaIf(cardGetEffect2, 0);
    if (cardGetAnimator) {
        cardGetAnimator->SetEnabled(true);
        cardGetAnimator->SetTrigger(CardGetTrigger);
    }
    const int rarity = present ? Rules::RankOf(*present).rarity : Rules::RarityMin;
    const int soundID = present ? Rules::CardGetSoundID(*present) : Rules::CardGetSoundID(UserPresentData{});
    if (cutSceneCardGet)
        cutSceneCardGet->SetCueName(CardGetSoundTrack, Rules::CueName(soundID));
    const int light = IndexOf(Rules::LightEffectOf(rarity));
    ShowOnly(lightFront, light);
    ShowOnly(lightBack, light);

    FadeWhiteIn(CorridorFadeSeconds);
    for (const CameraMoveCtrl& move : camMoveList)
        if (move.cutScene)
            move.cutScene->GetGameObject()->SetActive(false);
    SetActiveIf(cutSceneResult ? cutSceneResult->GetGameObject() : Ref<GameObject>(), false);
    if (cutSceneCardGet) {
        cutSceneCardGet->GetGameObject()->SetActive(true);
        cutSceneCardGet->SetRunningTime(0);
        cutSceneCardGet->Play();
    }
    isCardGetRun = cutSceneCardGet != nullptr;
    if (cardGetNextButton)
        cardGetNextButton->SetEnabled(true);

    co_await NextFrame();
    if (effSkip) {
        effSkip = false;
        co_await WaitSeconds(SkipSettleSeconds);
        _OnCardGetNext();
    }
}

void GachaMain::_OnCardGetNext()
{
    if (effSkip)
        return;
    if (isCardGetRun) {
        if (cutSceneCardGet)
            cutSceneCardGet->Skip();
        if (cardGetAnimator)
            cardGetAnimator->SetEnabled(false);
        cardGetItem.SetAlpha(1);
        SetAlphaIf(cardGetNextGroup, 1);
        SetAlphaIf(cardGetOperation, 1);
        SetAlphaIf(cardGetEffect1, 0);
        SetAlphaIf(cardGetEffect2, 0);
        return;
    }
    _CutSceneCardGetNext();
    if (cardGetNextButton)
        cardGetNextButton->SetEnabled(false);
}

void GachaMain::_CutSceneCardGetNext()
{
    SetFade(Color::Black());
    ++resultShowIndex;
    if (resultShowIndex < static_cast<int>(gachaList.size()))
        SetStep(Step::Corridor_Ready);
    else
        SetStep(gachaList.size() == 1 ? Step::Overlap_Ready : Step::CardResult_Ready);
}

void GachaMain::CutSceneFinishCardGet()
{
    if (camera2D)
        camera2D->GetGameObject()->SetActive(true);
    isCardGetRun = false;
}

void GachaMain::CutSceneFinishResult()
{
    if (camera2D)
        camera2D->GetGameObject()->SetActive(true);
    isCardResultRun = false;
}

// --- All cards -------------------------------------------------------------------------------------------------------

Task GachaMain::CardResultRoutine()
{
    SetStep(Step::CardResult_Wait);
    SetActiveIf(field3D, false);
    SetActiveIf(cardGetCanvas, false);
    SetActiveIf(skipRoot, false);
    SetActiveIf(root2D, true);
    SetActiveIf(resultCanvas, true);
    SetActiveIf(resultEffectFront, IsShown(resultRawFront));
    SetActiveIf(resultEffectBack, IsShown(resultRawBack));
    SetActiveIf(cardEffectFront, false);
    SetActiveIf(cardEffectBack, false);
    for (const CardItem& card : resultCards)
        card.SetAlpha(0);

    for (const CardItem& card : resultCards) {
        while (card.IsCardLoading())
            co_await NextFrame();
    }
    while (isFadeRunning)
        co_await NextFrame();

    CalCardPos();
    FadeWhiteIn(CorridorFadeSeconds);
    for (const CameraMoveCtrl& move : camMoveList)
        if (move.cutScene)
            move.cutScene->GetGameObject()->SetActive(false);
    SetActiveIf(cutSceneCardGet ? cutSceneCardGet->GetGameObject() : Ref<GameObject>(), false);
    if (cutSceneResult) {
        cutSceneResult->GetGameObject()->SetActive(true);
        cutSceneResult->SetRunningTime(0);
        cutSceneResult->Play();
    }
    isCardResultRun = cutSceneResult != nullptr;
    SetStep(Step::CardResult_Main);
    co_await NextFrame();
}

void GachaMain::CalCardPos() const
{
    const std::optional<std::vector<Vector2>> positions = Rules::CardPositions(static_cast<int>(gachaList.size()));
    if (!positions)
        return;
    for (int index = 0; index < static_cast<int>(positions->size()) && index < ResultSlotCount; ++index) {
        if (resultSlots[index])
            resultSlots[index]->SetLocalPosition(Vector3((*positions)[index], 0));
    }
}

void GachaMain::_OnCardResultEnd()
{
    if (isCardResultRun) {
        if (cutSceneResult)
            cutSceneResult->Skip();
        PlaySE_Result();
        return;
    }
    if (step == Step::CardResult_Main)
        SetStep(Step::Overlap_Ready);
}

// --- The windows that report the draw --------------------------------------------------------------------------------

Task GachaMain::OverlapRoutine()
{
    SetStep(Step::Overlap_Main);
    // Gone rather than only disabled, so that it does not catch the windows' touches either.
    if (resultEndButton)
        resultEndButton->GetGameObject()->SetActive(false);
    for (const Ref<GameObject>& object : {cardGetCanvas, cardEffectFront, cardEffectBack, resultOperation})
        SetActiveIf(object, false);

    const Outcome<bool> success;
    const ScopeExit finish(Bind(this, [success](GachaMain& screen) {
        screen.gachaSack.ClearExecuteData();
        screen.SetStep(success.ValueOr(false) ? Step::End_Ready : Step::ReturnTitle_Ready);
    }));
    co_await RunResultWindows(success);
}

Task GachaMain::RunResultWindows(Outcome<bool> success)
{
    using Flow::FlowGachaPanel::EResultState;
    success.Set(false);
    const RecordList<UserRewardData> converted = gachaSack.GetExecuteRewardConvertDataList();
    const std::vector<std::string> costumes = gachaSack.GetExecuteCosutumeList();
    const auto limitBreaks = gachaSack.GetUnitLimitBreakInfoList();
    const auto gacha = gachaSack.GetExecuteGachaData();

    if (!converted.empty() && overlapWindow) {
        overlapWindow->DialogOpen(converted);
        co_await WaitForWindowEnd(overlapWindow);
    }
    if (!limitBreaks.empty()) {
        const Outcome<bool> broke;
        co_await Flow::FlowLimitBreakUnit::Execute(
            {.unitLimitBreakInfoList = limitBreaks, .parentMenu = Ref<MenuScene>(this), .isGachaMode = true},
            [broke](const Flow::FlowLimitBreakUnit::Result& result) {
                broke.Set(result.state == Flow::FlowLimitBreakUnit::EResultState::Success);
            });
        success.Set(broke.ValueOr(false));
        if (!*success)
            co_return;
    }
    if (gachaSack.IsExecuteExistBonusItem()) {
        const Outcome<bool> closed;
        co_await GameManager::CreateDecideWindow({.title = "",
                                                  .text = ctrl ? ctrl->GetText("GACHA_REWARD_DECIDE_WINDOW") : "",
                                                  .endCallback = closed.SetterOf(true)});
    }
    if (gacha && gacha->IsPanelGacha()) {
        const auto group = gacha->BelongGroup();
        const Outcome<bool> shown;
        co_await Flow::FlowGachaPanel::Execute(
            {.panelData = group ? group->PanelData() : nullptr,
             .getPanelItemData = gachaSack.GetExecutePanelGachaGetPanelItemData(),
             .parentMenu = Ref<MenuScene>(this),
             .isNextSheet = gachaSack.IsGachaExecBoxReset(),
             .isAllComplete = gachaSack.IsExecteEndAllPanelSheet()},
            [shown](const Flow::FlowGachaPanel::Result& result) { shown.Set(result.state == EResultState::Success); });
        success.Set(shown.ValueOr(false));
        if (!*success)
            co_return;
    }
    if (gachaSack.IsSupportOverLimit()) {
        co_await GameManager::CreateDecideWindow(
            {.title = GameManager::GetResidentText("CMN_WINDOW_SUPPORT_OVER_LIMIT_TITLE"),
             .text = GameManager::GetResidentText("CMN_WINDOW_SUPPORT_OVER_LIMIT_MESSAGE")});
    }
    if (!costumes.empty() && costumeListWindow) {
        std::vector<SysCmnItemListWithCommentDialogWindow::ItemParam> rows;
        for (const std::string& id : costumes) {
            const bool isAccessory = id.find("ACS_") != std::string::npos;
            rows.push_back({.presentType = isAccessory ? EPresentType::Accessory : EPresentType::Costume,
                            .num = 1,
                            .masterID = id});
        }
        costumeListWindow->Open(std::move(rows),
                                {.dialogType = SysCmnItemListWithCommentDialogWindow::EDialogType::Costume,
                                 .dialogTitle = ctrl ? ctrl->GetText("DIALOG_TITLE_GETCOSTUME") : "",
                                 .dialogComment = ctrl ? ctrl->GetText("DIALOG_COMMENT_GETCOSTUME") : ""});
        co_await WaitForWindowEnd(costumeListWindow);
    }
}

void GachaMain::SceneEnd()
{
    if (ctrl)
        RequestChangeMenu_Gacha(*ctrl, returnGachaGroupMasterID);
}

// --- Sounds ----------------------------------------------------------------------------------------------------------

int GachaMain::ShownRarity() const
{
    if (gachaList.empty() || resultShowIndex >= static_cast<int>(gachaList.size()))
        return Rules::RarityMin;
    return Rules::RankOf(*gachaList[resultShowIndex]).rarity;
}

void GachaMain::PlayCue(int soundID)
{
    playedCues.push_back(Rules::CueName(soundID));
    SoundManager::PlaySound(SE_BankName, playedCues.back(), SoundChannel);
}

void GachaMain::PlaySE_DoorOpen()
{
    PlayCue(Rules::DoorOpenSoundID);
}

void GachaMain::PlaySE_DoorFlash()
{
    PlayCue(Rules::DoorFlashSoundID(ShownRarity()));
}

void GachaMain::PlaySE_Pemmo()
{
    if (field.effProbabilityObj == ProbabilityObject::Pemmo)
        PlayCue(Rules::PemmoSoundID);
}

void GachaMain::PlaySE_Result()
{
    if (isPlaySEResult)
        return;
    isPlaySEResult = true;
    PlayCue(Rules::ResultSoundID(gachaList));
}

bool GachaMain::OnAnimationEvent(const AnimationEvent& event)
{
    using Call = void (GachaMain::*)();
    using TimedCall = void (GachaMain::*)(float);
    static const std::pair<std::string_view, Call> Calls[] = {{"PlaySE_DoorOpen", &GachaMain::PlaySE_DoorOpen},
                                                              {"PlaySE_DoorFlash", &GachaMain::PlaySE_DoorFlash},
                                                              {"PlaySE_Pemmo", &GachaMain::PlaySE_Pemmo},
                                                              {"PlaySE_Result", &GachaMain::PlaySE_Result}};
    static const std::pair<std::string_view, TimedCall> TimedCalls[] = {{"FadeOut", &GachaMain::FadeOut},
                                                                        {"FadeWhiteOut", &GachaMain::FadeWhiteOut}};
    for (const auto& [name, call] : Calls) {
        if (event.call == name) {
            (this->*call)();
            return true;
        }
    }
    for (const auto& [name, call] : TimedCalls) {
        if (event.call == name) {
            (this->*call)(SecondsOf(event));
            return true;
        }
    }
    return false;
}

// --- Fades -----------------------------------------------------------------------------------------------------------

void GachaMain::SetFade(Color color)
{
    ApplyFade(color);
}

void GachaMain::ApplyFade(Color color)
{
    fadeColor = color;
    if (!fadeImage)
        return;
    fadeImage->SetColor(color);
    fadeImage->GetGameObject()->SetActive(color.a > 0);
}

void GachaMain::FadeIn(float time)
{
    StartFade(Color::Clear(), time);
}

void GachaMain::FadeOut(float time)
{
    StartFade(Color::Black(), time);
}

void GachaMain::FadeWhiteIn(float time)
{
    StartFade({1, 1, 1, 0}, time);
}

void GachaMain::FadeWhiteOut(float time)
{
    StartFade(Color::White(), time);
}

void GachaMain::StartFade(Color target, float time)
{
    if (isFadeRunning || fadeColor == target)
        return;
    isFadeRunning = true;
    Start(FadeRoutine(target, time));
}

Task GachaMain::FadeRoutine(Color target, float time)
{
    const Color from = fadeColor;
    const double startTime = Time::Elapsed();
    const ScopeExit done(Bind(this, [target](GachaMain& screen) {
        screen.ApplyFade(target);
        screen.isFadeRunning = false;
    }));
    do {
        const float share = time > 0 ? static_cast<float>((Time::Elapsed() - startTime) / time) : 1.0f;
        ApplyFade(Lerp(from, target, std::clamp(share, 0.0f, 1.0f)));
        co_await EndOfFrame();
    } while (Time::Elapsed() <= startTime + time);
}

} // namespace VQX::Menu
