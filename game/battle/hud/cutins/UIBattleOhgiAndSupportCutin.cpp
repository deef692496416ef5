/*
 * Plays the cut-in of a special move or a support card as one coroutine: load the picture, show
 * the panel and the acting side's particles, wait for the animation, then hide everything and let
 * the picture go. Create finds the canvas and camera in the loaded scene and Init binds the parts
 * that the later steps use. StartEffect keeps the coroutine's handle in a member, which doubles as
 * the busy flag. Hide stops that coroutine midway and does its cleanup in its place. What differs
 * between the two types comes from one layout table.
 */
#include "game/battle/hud/cutins/UIBattleOhgiAndSupportCutin.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/production/UIBattleProduction.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/core/util/SceneUtil.h"
#include "game/data/master/tables/Skill.h"
#include "game/resources/ResourceImage.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Battle {
namespace {

using EType = UIBattleOhgiAndSupportCutin::EType;
using Kind = EBtlNxEffKind;
using Voice = BattleDefine::EVoiceType;

constexpr const char* SceneCameraName = "UI Ohgi Camera";
// The trigger's name is also hashed and compared with the animator state's short name, so trigger
// and state must be named alike.
constexpr const char* OhgiTrigger = "BTL_PRO_OHGI00_00";
constexpr const char* SupportTrigger = "BTL_PRO_SUPPORT00_00";
constexpr float SkillNameSeconds = 1;
constexpr float WhiteBackSeconds = 0.2f;
constexpr Color White{1, 1, 1, 1};
// The colour of White at alpha 0, so fading to it changes the transparency and not the tint.
constexpr Color Clear{1, 1, 1, 0};

// The names are resolved at different places: the particle roots under the scene's camera, the top
// under the canvas, and the pictures under the top.
struct TypeLayout {
    const char* sceneName;
    const char* canvasName;
    std::array<const char*, 2> particleRoots; // by team
    const char* top;
    std::vector<const char*> pictures;
    const char* trigger;
    BattleDefine::ESECue cue;
};

// The layouts are static, so a reference to one stays valid while a coroutine holds it across its
// waits.
const TypeLayout& LayoutOf(EType type)
{
    static const TypeLayout ohgi{BattleDefine::SCENENAME_UI_OHGI,
                                 "Canvas_upperPop",
                                 {"cutIn_PS", "cutIn_ENE"},
                                 "panel/anchor_ohgi/anim_main",
                                 {"UNIT_CUT_afterimage2", "UNIT_CUT_afterimage", "UNIT_CUT"},
                                 OhgiTrigger,
                                 BattleDefine::ESECue::OHGI_CUTIN};
    static const TypeLayout support{BattleDefine::SCENENAME_UI_SUPPORT,
                                    "Canvas_Battle_Pro_SupportCutIn",
                                    {"supportCutIn_PS", "supportCutIn_ENE"},
                                    "panel/anchor_Support/anim_main",
                                    {"SUP_CUT"},
                                    SupportTrigger,
                                    BattleDefine::ESECue::SUPPORT_CUTIN};
    return type == EType::Ohgi ? ohgi : support;
}

// The base images of a support card's category, by its effect kind.
constexpr std::array<const char*, 7> SupportBaseImages = {
    nullptr,
    "Image_Base/Image_Base_Heal",
    "Image_Base/Image_Base_Buf",
    "Image_Base/Image_Base_Damage",
    "Image_Base/Image_Base_Dbuf",
    nullptr,
    nullptr,
};

// Indexed by the effect kind's numeric value, as the base images are, so both tables must keep the
// enum's order. A kind of 5 gets a text here but no base image, since that table holds null at 5.
constexpr std::array<const char*, 7> CategoryTexts = {
    nullptr,
    "BATTLE_SUPEXEC_HEAL",
    "BATTLE_SUPEXEC_BUFF",
    "BATTLE_SUPEXEC_DAMAGE",
    "BATTLE_SUPEXEC_DEBUFF",
    "BATTLE_SUPEXEC_SUPPORT",
    "BATTLE_SUPEXEC_SPECIAL",
};

// Null for an object that is no support card and for a card without data; KindOf then turns the
// null into Invalid.
std::shared_ptr<MASTER_DATA_SKILL> CardSkill(const BattleObject& object)
{
    const auto* card = dynamic_cast<const BattleSupport*>(&object);
    return card && card->DataPtr() ? card->Data().skill(0) : nullptr;
}

Kind KindOf(const std::shared_ptr<MASTER_DATA_SKILL>& skill)
{
    return skill ? skill->EffKind() : Kind::Invalid;
}

// No value means that the card plays without a voice.
std::optional<Voice> SupportVoiceOf(Kind kind)
{
    switch (kind) {
    case Kind::Heal:
    case Kind::Buff:
    case Kind::Support:
        return Voice::SupportExec_Buff;
    case Kind::Damage:
    case Kind::Debuff:
        return Voice::SupportExec_Attack;
    case Kind::Special:
        return Voice::SupportExec_Default;
    default:
        return std::nullopt;
    }
}

// An empty name stands for "no picture": EffectTask then skips the load and ShowPicture leaves the
// slots alone. Only a special move's image id gets the suffix.
std::string PictureNameOf(EType type, const BattleObject& object)
{
    if (type == EType::Ohgi) {
        const auto* unit = dynamic_cast<const BattleUnit*>(&object);
        const std::string card = unit ? unit->CardPictureMasterID() : std::string();
        return card.empty() ? std::string() : UIDefine::CreateUnitCutImageId(card) + "_C";
    }
    const auto* card = dynamic_cast<const BattleSupport*>(&object);
    const std::string picture = card ? card->CardPictureMasterID() : std::string();
    return picture.empty() ? std::string() : UIDefine::CreateSupportCutImageId(picture);
}

// Inactive canvases count too, and where several share the name the last one wins, unlike the
// camera search below, which stops at the first.
Ref<Canvas> LastCanvasNamed(const Scene& scene, std::string_view name)
{
    Ref<Canvas> found;
    for (const Ref<GameObject>& root : scene.Roots())
        for (const Ref<Canvas>& canvas : root->GetComponentsInChildren<Canvas>(Inactive::Include))
            if (canvas->GetGameObject()->Name() == name)
                found = canvas;
    return found;
}

Ref<Camera> FirstCameraNamed(const Scene& scene, std::string_view name)
{
    for (const Ref<GameObject>& root : scene.Roots())
        for (const Ref<Camera>& camera : root->GetComponentsInChildren<Camera>(Inactive::Include))
            if (camera->GetGameObject()->Name() == name)
                return camera;
    return nullptr;
}

} // namespace

VQX_COMPONENT(UIBattleOhgiAndSupportCutin, "VQX.Battle.UIBattleOhgiAndSupportCutin");

Ref<UIBattleOhgiAndSupportCutin> UIBattleOhgiAndSupportCutin::Create(EType type, const Ref<Scene>& scene,
                                                                     BattleResourceLoader* loader, BattleUICtrl* hud)
{
    if (!scene)
        return nullptr;
    const Ref<Canvas> canvas = LastCanvasNamed(*scene, LayoutOf(type).canvasName);
    if (!canvas)
        return nullptr;
    // A component already on the canvas is reused, so one canvas carries one cut-in.
    const auto cutin = canvas->GetGameObject()->GetOrAddComponent<UIBattleOhgiAndSupportCutin>();
    cutin->Init(type, canvas, FirstCameraNamed(*scene, SceneCameraName), loader, hud);
    return cutin;
}

void UIBattleOhgiAndSupportCutin::Init(EType inType, const Ref<Canvas>& canvas, const Ref<Camera>& camera,
                                       BattleResourceLoader* inLoader, BattleUICtrl* inHud)
{
    // Without a camera nothing gets bound; a new component then has no top, and StartEffect
    // ignores its calls.
    if (!canvas || !camera)
        return;
    type = inType;
    loader = inLoader;
    hud = inHud;
    const TypeLayout& layout = LayoutOf(type);
    SetCanvasOrder(canvas, GameDefine::RENDER_SORT_ORDER_BTL_UPPER_POP);
    uiSceneCamera = camera;
    const Ref<GameObject> cameraObject = camera->GetGameObject();
    for (std::size_t team = 0; team < effectRootGOs.size(); ++team) {
        effectRootGOs[team] = cameraObject->Find(layout.particleRoots[team]);
        if (!effectRootGOs[team])
            continue;
        for (const Ref<Drawable>& renderer :
             effectRootGOs[team]->GetComponentsInChildren<Drawable>(Inactive::Include)) {
            // The offset is added to the renderer's own order, so layers within the effect keep
            // their sequence: orders 1 and 3 stay two apart.
            renderer->SetSortingOrder(renderer->SortingOrder() + GameDefine::RENDER_SORT_ORDER_BTL_UPPER_POP);
            particleRendererList.push_back(renderer);
        }
    }
    // The particles follow the HUD's camera unless it is the scene's own.
    const Ref<Camera> uiCamera = GameManager::UICamera();
    // The roots were looked up beneath this camera above, so they have to move out or they would
    // stay hidden with it. With no UI camera at all, the scene's camera is still switched off and
    // the roots remain under it.
    if (uiCamera != camera) {
        cameraObject->SetActive(false);
        for (const Ref<GameObject>& root : effectRootGOs)
            if (root && uiCamera)
                root->SetParent(uiCamera->GetGameObject(), Engine::Placement::Local);
    }
    top = canvas->GetGameObject()->Find(layout.top);
    // A picture that the scene lacks is left out of the list, so the slots in it were all found.
    for (const char* picture : layout.pictures)
        if (const auto slot = top ? top->Find<ImageAssetController>(picture) : nullptr)
            imageAssetCtrls.push_back(slot);
    seCue = layout.cue;
    if (type == EType::Support && top) {
        // Each object is stored at its kind's index, which ShowSupportCategory compares with the
        // card's kind.
        for (std::size_t kind = 0; kind < SupportBaseImages.size(); ++kind)
            if (SupportBaseImages[kind])
                supportImageBaseGOs[kind] = top->Find(SupportBaseImages[kind]);
        supportTextCategory = top->Find<TextController>("Text_Category");
        supportDefenceImage = top->Find("ImageDefence");
        if (supportDefenceImage)
            supportDefenceImage->SetActive(false);
    }
    for (const Ref<GameObject>& root : effectRootGOs)
        if (root)
            root->SetActive(false);
    animator = top ? top->GetComponent<Animator>() : nullptr;
    // Comes last because it works on the top, the animator and the camera bound above.
    SetActive(false);
}

void UIBattleOhgiAndSupportCutin::StartEffect(Ref<BattleObject> object, std::function<void()> /*endCallback*/)
{
    // A set handle means that a cut-in is running. An ignored call starts nothing, so a caller
    // that polls IsPlaying without a running cut-in sees false at once.
    if (task || !object || !top)
        return;
    task = Start(EffectTask(std::move(object)));
}

void UIBattleOhgiAndSupportCutin::Hide()
{
    SetActive(false);
    if (!task)
        return;
    // The handle is cleared before the stop, so IsPlaying turns false immediately. The stopped
    // coroutine never reaches its own closing steps; the particles and the picture are therefore
    // dealt with here.
    std::exchange(task, {}).Stop();
    // The acting side is known only inside the stopped coroutine, so both sides are switched off.
    for (int team = 0; team < static_cast<int>(effectRootGOs.size()); ++team)
        ShowParticles(team, false);
    // Unloading takes time, so it runs under a handle of its own and does not count as playing.
    release = Start(ResetResourceImagesCoroutine(true));
}

void UIBattleOhgiAndSupportCutin::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn);
    if (animator)
        animator->SetEnabled(isOn);
    // The scene's camera is switched along with the cut-in only where it serves as the UI camera;
    // otherwise Init has turned it off for good.
    if (uiSceneCamera && uiSceneCamera == GameManager::UICamera())
        uiSceneCamera->GetGameObject()->SetActive(isOn);
}

// A team outside 0 and 1, or one whose root was not found, is ignored.
void UIBattleOhgiAndSupportCutin::ShowParticles(int team, bool isOn)
{
    if (team >= 0 && team < static_cast<int>(effectRootGOs.size()) && effectRootGOs[team])
        effectRootGOs[team]->SetActive(isOn);
}

void UIBattleOhgiAndSupportCutin::ShowSupportCategory(const BattleObject& card)
{
    const auto skill = CardSkill(card);
    const Kind kind = KindOf(skill);
    const int index = static_cast<int>(kind);
    // A line change replaces the category text only; the base image still follows the effect kind.
    const bool isLineChange = skill && skill->EffMain() == EBtlEffectType::LineChange;
    std::string category;
    if (isLineChange)
        category = HudLinks::Text("BATTLE_SUPEXEC_CHGLN");
    else if (index >= 0 && index < static_cast<int>(CategoryTexts.size()) && CategoryTexts[index])
        category = HudLinks::Text(CategoryTexts[index]);
    // Set even when empty, so that the previous card's category does not stay on show.
    if (supportTextCategory)
        supportTextCategory->SetText(category);
    // At most the one image at the kind's index is on. A kind without an image, such as 5, turns
    // all of them off.
    for (std::size_t i = 0; i < supportImageBaseGOs.size(); ++i)
        if (supportImageBaseGOs[i])
            supportImageBaseGOs[i]->SetActive(static_cast<int>(i) == index);
    // Marks a card of the side that is not the client's.
    if (supportDefenceImage)
        supportDefenceImage->SetActive(!card.IsClientTeam());
}

Task UIBattleOhgiAndSupportCutin::EffectTask(Ref<BattleObject> object)
{
    const std::string name = PictureNameOf(type, *object);
    const BattleLoadKind kind = type == EType::Ohgi ? BattleLoadKind::UIOvraCut : BattleLoadKind::UISupCut;
    // The load is finished before anything is shown; the particles and the panel stay off until
    // then.
    if (loader && !name.empty())
        co_await loader->LoadResourceCoroutineSingle(name, kind, {});
    std::optional<Voice> voice;
    if (type == EType::Support) {
        voice = SupportVoiceOf(KindOf(CardSkill(*object)));
        ShowSupportCategory(*object);
    }
    // The picture goes in before the panel is switched on, so the previous one is not seen first.
    ShowPicture(name);

    const int team = object->Team();
    ShowParticles(team, true);
    // The panel and its animator must be on before PlayCutin, which waits for the animator to
    // enter its state.
    SetActive(true);
    co_await PlayCutin(object, voice);
    // A fade of zero seconds puts the white up before the panel is taken down. It stays up when
    // this task ends, except with the performance skipped, where ShowSkippedOhgi fades it out.
    if (type == EType::Ohgi)
        co_await GameManager::FadeStart(0, White);
    ShowParticles(team, false);
    SetActive(false);
    // Awaited within the task, so IsPlaying stays true until the picture has been unloaded.
    co_await ResetResourceImagesCoroutine(true);

    if (type == EType::Ohgi && HudLinks::IsPerfSkip())
        co_await ShowSkippedOhgi(object);
}

// Every picture slot takes the loaded cut-in picture; without one the slots keep theirs.
void UIBattleOhgiAndSupportCutin::ShowPicture(const std::string& name)
{
    const Asset<ResourceImage> picture =
        loader && !name.empty() && loader->ExistsResourceImage(name) ? loader->GetResourceImagePrefab(name) : nullptr;
    if (!picture)
        Log::Warning("not exist:{0}", name);
    else
        for (const auto& slot : imageAssetCtrls)
            slot->SetImage(picture);
    // Remembers what ResetResourceImagesCoroutine has to unload; empty where no picture was put
    // into the slots.
    loadedPicture = picture ? name : std::string();
}

// The cut-in's state from its first frame to its end: the sound and a player's card's voice as it begins, and a
// special move's pop-ups off.
Task UIBattleOhgiAndSupportCutin::PlayCutin(Ref<BattleObject> object, std::optional<Voice> voice)
{
    const TypeLayout& layout = LayoutOf(type);
    // The predicates below run on later frames, so they capture this copy by value and do not
    // reach through the component.
    const Ref<Animator> cutAnimator = animator;
    const int stateHash = Animator::StringToHash(layout.trigger);
    if (cutAnimator)
        cutAnimator->SetTrigger(layout.trigger);
    // The trigger does not put the animator into the state at once. Without this wait the sound
    // would come early, and the wait for the end would see another state's hash and finish
    // immediately. With no animator both waits pass straight away and the sound still plays.
    co_await WaitUntil([cutAnimator, stateHash] {
        return !cutAnimator || cutAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash == stateHash;
    });
    HudLinks::PlaySE(seCue);
    if (voice && object && object->IsClientTeam())
        HudLinks::PlayVoice(*voice, object);
    if (type == EType::Ohgi)
        if (BattleUICtrl* facade = hud.Get())
            facade->SetDispOffAllPop(true, false, false);
    co_await WaitUntil([cutAnimator, stateHash] {
        if (!cutAnimator)
            return true;
        const AnimatorStateInfo state = cutAnimator->GetCurrentAnimatorStateInfo(0);
        // Normalized time runs from 0 to 1 over one pass: at 0.98 the wait goes on, at 1 it ends.
        // The hash check covers an animator that has left the state before a frame saw it reach 1.
        return state.shortNameHash != stateHash || state.normalizedTime >= 1;
    });
}

// With the performance skipped no cutscene follows: the skill's name shows here, a player's own, and the white fades.
Task UIBattleOhgiAndSupportCutin::ShowSkippedOhgi(Ref<BattleObject> object)
{
    const auto unit = object.As<BattleUnit>();
    const BattleFCMDWork* work = unit ? unit->FCMDWork() : nullptr;
    // Work without a skill description does not count as an enemy's, so its name is shown.
    const bool isEnemyOhgi = work && work->skillDesc && work->skillDesc->SkillType() == EBtlSkillType::OhgiEn;
    if (work && !isEnemyOhgi)
        if (BattleUICtrl* facade = hud.Get(); facade && facade->Production())
            facade->Production()->DispOnSkillName(work->SkillName(), SkillNameSeconds);
    // Starts from the full white that EffectTask put up before it hid the panel.
    co_await GameManager::FadeStart(WhiteBackSeconds, Clear);
}

Task UIBattleOhgiAndSupportCutin::ResetResourceImagesCoroutine(bool isUnload)
{
    // The name is taken before the first wait, so a second call finds it empty. If Hide stops
    // EffectTask during the unload below, its own release does not unload the same picture again.
    const std::string name = std::exchange(loadedPicture, {});
    // The slots let go of the image before the loader unloads it.
    for (const auto& slot : imageAssetCtrls)
        if (slot && slot->IsRefernceAsset())
            slot->UnLoadImage();
    // Must be the same kind that EffectTask loaded the picture under.
    const BattleLoadKind kind = type == EType::Ohgi ? BattleLoadKind::UIOvraCut : BattleLoadKind::UISupCut;
    if (isUnload && loader && !name.empty())
        co_await loader->UnloadResourceCoroutineSingle(name, kind);
}

void UIBattleOhgiAndSupportCutin::Term()
{
    // Init may have moved these roots under the HUD's camera, outside the cut-in's own scene, so
    // they are destroyed here explicitly.
    for (Ref<GameObject>& root : effectRootGOs)
        if (root) {
            // Has to precede Destroy, as it finds the materials through the object's renderers.
            Util::DestroyRendererMaterials(*root);
            root->Destroy();
            // Cleared through the reference, so a second Term skips this root and ShowParticles
            // ignores it.
            root = nullptr;
        }
}

} // namespace VQX::Battle
