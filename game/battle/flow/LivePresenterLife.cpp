#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/meshes/DevicePreparation.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/LivePresenter.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/presentation/loading/BattleCommonResource.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/stage/BattleBackground.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/stage/BattleCharaRender.h"
#include "game/battle/stage/BattleCmdInputParam.h"
#include "game/battle/units/BattleUnitAssets.h"
#include "game/core/run/Cameras.h"
#include "game/resources/ResourceTextBank.h"
#include "game/resources/bundles/LoadOperations.h"
#include "game/ui/scenes/SceneLoading.h"

#include <algorithm>
#include <array>
#include <vector>

// The life of the battle's own show, which its controller drives whichever presenter is installed: the stage made
// with the controller, the effect pool found with the scene's roots, the HUD opened and closed with the scene, the
// cameras and the HUD stepped every frame, the assets loaded wave by wave, the common resource kept, and the command
// phase's picture window.
namespace VQX::Battle {
namespace {

constexpr const char* CommonResourceCode = "btlcmnres";
constexpr const char* StageCameraName = "DefCam";

// The HUD's scenes that are loaded with the battle and drawn from its first frames.
constexpr std::array HudScenesShownAtOnce = {BattleDefine::SCENENAME_UI_MAIN, BattleDefine::SCENENAME_UI_POP};

Task UnloadEveryAsset(BattleResourceLoader* loader)
{
    if (!loader)
        co_return;
    co_await loader->UnloadResourceCoroutine(0);
    co_await loader->UnprefetchAssetBundleCoroutine();
}

// Gives the device what the root draws with, and has the camera, if one is given, draw it once (see
// PrepareStageForDevice).
void PrepareRootForDevice(const GameObject& root, const Camera* camera)
{
    PrepareForDevice(root);
    if (camera)
        Graphics::RehearseDrawing(*camera, root);
}

void PrepareSceneForDevice(const Ref<Scene>& scene, const Camera* camera)
{
    if (!scene)
        return;
    for (const Ref<GameObject>& root : scene->Roots())
        PrepareRootForDevice(*root, camera);
}

} // namespace

// The battle is handed the registry that the hand-over record keeps, and the show asks that one from here on.
void LivePresenter::MakeStage()
{
    ctrl->registry = BattleResourceLoader::Instance();
    ctrl->cameraCtrl = std::make_shared<BattleCameraCtrl>();
    ctrl->bgCtrl = std::make_shared<BattleBackground>();
    ctrl->charaRender = std::make_shared<BattleCharaRender>();
}

// The effect pool sits beside the controller and puts its effects under the effect root.
void LivePresenter::FindEffectPool()
{
    ctrl->effMan = ctrl->GetComponent<OstrelEffectManager>();
    if (ctrl->effMan && ctrl->btlEffRootGO)
        ctrl->effMan->SetEffectRoot(ctrl->btlEffRootGO->GetTransform());
}

void LivePresenter::Open()
{
    ctrl->battleUICtrl = std::make_shared<BattleUICtrl>(HudBattle::Of(GameManager::GetBattleData()), ctrl->registry);
    ctrl->cameraCtrl->Init(ctrl->GetGameObject()->GetTransform(), ctrl->cutRetRootGO);
}

void LivePresenter::Close()
{
    ctrl->charaRender->Release();
    ctrl->isInitializedRender3D = false;
    if (ctrl->battleUICtrl) {
        ctrl->battleUICtrl->Term();
        ctrl->battleUICtrl.reset();
    }
    if (ctrl->registry)
        ctrl->registry->TermSequencePrefab();
}

void LivePresenter::Update()
{
    ctrl->cameraCtrl->Update();
    if (BattleUICtrl* hud = Hud())
        hud->UpdateSelf();
}

void LivePresenter::LateUpdate()
{
    ctrl->cameraCtrl->LateUpdate();
    if (BattleUICtrl* hud = Hud())
        hud->LateUpdateSelf();
}

// Without the registry (a battle run headless) there is nothing to load, and the wait ends at once.
Task LivePresenter::UnloadWave(int waveBits)
{
    BattleResourceLoader* loader = ctrl->registry;
    return loader ? loader->UnloadResourceCoroutine(waveBits) : Task{};
}

Task LivePresenter::LoadWave(int waveBits)
{
    BattleResourceLoader* loader = ctrl->registry;
    return loader ? loader->LoadResourceCoroutine(ctrl->LoadCallback(), BattleLoadKind::Invalid, waveBits) : Task{};
}

Task LivePresenter::UnloadAll()
{
    return UnloadEveryAsset(ctrl->registry);
}

// The scene's camera films the stage unless one is set up already; the character view is made only with the HUD.
void LivePresenter::SetUpStage(const std::string& systemCameraId)
{
    if (!ctrl->cameraCtrl->CameraMain())
        if (const Ref<Camera> camera = ctrl->Find<Camera>(StageCameraName))
            ctrl->cameraCtrl->SetupCameraInstance(camera);
    createCamSysAnimatorCotroller(ctrl->cameraCtrl.get(), ctrl->registry, systemCameraId);
    if (ctrl->Presenter().Exists()) {
        ctrl->charaRender->_InitRender3D(ctrl->GetGameObject(), ctrl->cameraCtrl->CameraMain(),
                                         GameManager::UICamera());
        ctrl->isInitializedRender3D = ctrl->charaRender->IsInitialized();
    }
}

void LivePresenter::PrepareSequences()
{
    if (ctrl->registry)
        ctrl->registry->InitSequencePrefab();
}

// A software device makes a mesh's buffers and a picture's reductions, and decodes a picture, on the main thread where
// they are first drawn: the first close shot of the wardens, which also turned to the hall behind them, made all of
// theirs in one frame, and the first banner decoded its band there. It compiles the programs of the draws there too,
// unless the stage's camera has drawn them once before: its first frame those of the hall, the first close
// shot those of the wardens.
void LivePresenter::PrepareStageForDevice()
{
    const Camera* camera = ctrl->cameraCtrl->CameraMain().Get();
    if (ctrl->btlChrRootGO)
        PrepareRootForDevice(*ctrl->btlChrRootGO, camera);
    if (ctrl->bgCtrl)
        PrepareSceneForDevice(ctrl->bgCtrl->BackgroundScene(), camera);
    for (const char* hud : HudScenesShownAtOnce)
        PrepareSceneForDevice(Scenes::Find(hud), nullptr);
}

void LivePresenter::PrepareEnemyModels(const std::vector<std::string>& modelIds)
{
    for (const std::string& modelId : modelIds) {
        if (const Asset<Template> model = BattleUnitAssets::LoadedTemplate(modelId))
            PrepareReducedTriangles(*model->Original());
    }
}

void LivePresenter::SetUpCommandCamera(const std::string& defaultCameraId, const std::string& inputCameraId)
{
    const std::optional<CameraPose> pose = SetupCmdInputCamera(ctrl->cameraCtrl.get(), ctrl->registry,
                                                               ctrl->cmdCamParam(), defaultCameraId, inputCameraId);
    if (!pose)
        return;
    ctrl->cmdInputCameraPos = pose->position;
    ctrl->cmdInputCameraRot = pose->eulerDegrees;
}

void LivePresenter::ForgetSequences()
{
    BattleSequencePlayer::ForgetNowPlaying();
    if (ctrl && ctrl->CameraCtrl())
        ctrl->CameraCtrl()->ForgetCutscene();
}

// Keeps the common resource, hands the HUD its scenes and the background its own.
int LivePresenter::TakeLoaded(BattleLoadElem& elem)
{
    if (elem.code == CommonResourceCode)
        TakeCommonResource(elem);
    if (!elem.IsScene())
        return 0;
    if (ctrl->battleUICtrl && ctrl->battleUICtrl->Init(elem.code))
        return 0;
    std::string bundleName;
    std::string sceneName;
    if (!BattleDefine::CreateBackgroundBundle(GameManager::GetBattleData().BackGround(), bundleName, sceneName))
        return 0;
    if (elem.code != sceneName)
        return 0;
    if (const Ref<Scene> scene = GameManager::GetLoadedScene_ByName(elem.assetName))
        ctrl->bgCtrl->Setup(scene, *ctrl->cameraCtrl, ctrl->Find<Camera>(StageCameraName));
    return 0;
}

void LivePresenter::TakeCommonResource(const BattleLoadElem& elem)
{
    const Asset<BattleCommonResource> resource =
        elem.opLoadDefault ? elem.opLoadDefault->GetAsset<BattleCommonResource>() : nullptr;
    if (!resource) {
        Log::Error("BattleCommonResource is Null");
        return;
    }
    if (ctrl->registry)
        resource->Setup(*ctrl->registry);
    Log::Warning("{}", elem.assetName);
    ctrl->btlcmnres = resource;
    // The rules class the effects by the battle's own skill parameters.
    ctrl->Battle().SetSkillParam(resource->skillParam);
}

const BattleSkillParam* LivePresenter::SkillParam() const
{
    return ctrl->btlcmnres ? ctrl->btlcmnres->skillParam.Get() : nullptr;
}

const BattleSeqParam::Data* LivePresenter::SeqParam() const
{
    return ctrl->btlcmnres ? ctrl->btlcmnres->seqParam.Get() : nullptr;
}

const Resource* LivePresenter::CmdCamParam() const
{
    return ctrl->btlcmnres ? ctrl->btlcmnres->cmdCamParam.Get() : nullptr;
}

std::string LivePresenter::CommonText(int hash) const
{
    if (!ctrl->btlcmnres || !ctrl->btlcmnres->textBankAsset)
        return {};
    return ctrl->btlcmnres->textBankAsset->FindText(hash).value_or(std::string());
}

Ref<Camera> LivePresenter::StageCamera() const
{
    return ctrl->cameraCtrl ? ctrl->cameraCtrl->CameraMain() : nullptr;
}

// The character camera frames the unit by the command phase's parameters for her.
void LivePresenter::FrameInWipe(const Ref<BattleUnit>& unit)
{
    if (ctrl->charaRender && ctrl->charaRender->renderCharaCameraCtrl)
        ctrl->charaRender->renderCharaCameraCtrl->UpdateCharaCmeraTransform(
            unit, dynamic_cast<const BattleCmdInputParam*>(CmdCamParam()));
}

void LivePresenter::SetWipeShown(bool isOn)
{
    if (ctrl->charaRender)
        ctrl->charaRender->SetShown(isOn);
}

Task LivePresenter::WaitForEffects(const std::vector<OstrelEffectInstance*>& effects, float timeout)
{
    std::vector<OstrelEffectSpawn> spawns;
    for (const OstrelEffectInstance* effect : effects) {
        if (effect)
            spawns.push_back(effect->Spawn());
    }
    const Ref<BattleCtrlNx> controller = BattleCtrlNx::Instance();
    return WaitForSpawns(controller ? controller->EffMan() : Ref<OstrelEffectManager>(), std::move(spawns), timeout);
}

Task LivePresenter::WaitForSpawns(Ref<OstrelEffectManager> pool, std::vector<OstrelEffectSpawn> spawns, float timeout)
{
    if (spawns.empty())
        co_return;
    float remaining = timeout;
    while (true) {
        if (remaining > 0)
            remaining -= Time::Delta();
        if (remaining <= 0)
            co_return;
        const bool isRunning = pool && std::ranges::any_of(spawns, [&pool](const OstrelEffectSpawn& spawn) {
                                   return pool->IsPlaying(spawn);
                               });
        if (!isRunning)
            co_return;
        co_await NextFrame();
    }
}

} // namespace VQX::Battle
