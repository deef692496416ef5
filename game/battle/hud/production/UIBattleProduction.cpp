/*
 * Starts and hides the battle's banners and cut-ins and answers whether one is still running. Init
 * looks the banners up by path and must come before the other calls, which reach a banner through
 * Show, Hide and IsPlaying; these take a banner that was not found as nothing to do. The cut-ins
 * live in scenes of their own: the first show starts a load, the Init method of that cut-in fills
 * its holder when the scene arrives, and the waiting load task then starts the effect. Later shows
 * go straight to the holder. The break combines a banner with a separately timed pool effect.
 */
#include "game/battle/hud/production/UIBattleProduction.h"

#include "engine/assets/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/cutins/UIBattleOhgiAndSupportCutin.h"
#include "game/battle/hud/production/UIBattleProChainCutin.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/units/BattleNavi.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/run/Cameras.h"
#include "game/core/util/FindOrAdd.h"
#include "game/core/util/SceneUtil.h"

namespace VQX::Battle {

VQX_COMPONENT(UIBattleProduction, "VQX.Battle.UI.UIBattleProduction");

namespace {

using EInfo = UIBattleProSimple::EInfo;
using EAnimType = UIBattleProSimple::EAnimType;

constexpr const char* SecondCanvasName = "Canvas_pro_upper2";
constexpr const char* BreakEffectCode = "PS_BREAKEFFECT";
constexpr const char* BreakSeBank = "SE_CMN_BTL";
constexpr const char* BreakSeCue = "SE_SYS_0039";
constexpr float BreakWithoutEffectSeconds = 1;
constexpr float BreakEffectLongestSeconds = 2;
constexpr float BreakEffectBeyondNearClip = 10;
constexpr float BreakEffectPixelsPerUnit = 20;
constexpr int BossWaveImage = 1;
constexpr int LastWaveImage = 0;
constexpr int ChainUnitsMin = 2;
constexpr int ChainUnitsMax = 4;

constexpr const char* ChainCutinScene = "Battle_Pro_Collabo";
constexpr const char* OhgiCutinScene = "Battle_Pro_OhgiCutIn";
constexpr const char* SupportCutinScene = "Battle_Pro_SupportCutIn";

} // namespace

void UIBattleProduction::Init(const HudBattle& inBattle, BattleResourceLoader* inLoader, BattleUICtrl* inHud)
{
    battle = inBattle;
    loader = inLoader;
    hud = inHud;
    // In the order of the table, each banner with its row.
    const struct {
        // Points at the member itself, so that the loop below can fill it. A new banner needs a
        // row here and a place in the lists of DispOffAll and Banner.
        Ref<UIBattleProSimple>* banner;
        const char* path;
        EInfo info;
    } banners[] = {
        {&victoryObj, "panel/anchor_PRO_victory/anim_PRO_victory", EInfo::Victory},
        {&victoryPvEObj, "panel/anchor_PRO_victory_PvE/anim_PRO_victory", EInfo::VictoryPvE},
        {&waveNormalObj, "panel/anchor_PRO_weve_normal/anim_weve_normal", EInfo::WaveNormal},
        {&waveFinalObj, "panel/anchor_PRO_weve_final/anim_weve_normal", EInfo::WaveFinal},
        {&startActObj, "panel/anchor_PRO_start/anim_PRO_start", EInfo::StartAct},
        {&startMatchObj, "panel/anchor_PRO_start_Match/anim_PRO_start", EInfo::StartMatch},
        {&loseObj, "panel/anchor_PRO_lose/anim_PRO_lose", EInfo::Lose},
        {&losePvEObj, "panel/anchor_PRO_lose_PvE/anim_PRO_lose", EInfo::LosePvE},
        {&friendIncObj, "panel/anchor_PRO_FriendIncrease/anim_main", EInfo::Reinforce},
        {&supCostChargeObj, "panel/anchor_PRO_supCost_charge/anim_PRO_supCost_charge", EInfo::SupCostCharge},
        {&zenemetsuObj, "panel/anchor_PRO_Zenmetsu/anim_turn_normal", EInfo::Zenmetsu},
        {&skillNameObj, "panel/anchor_skillName/anim_skillName", EInfo::SkillName},
        {&breakObj, "panel/anchor_PRO_Break/anim", EInfo::Break},
        {&victoryRaidObj, "panel/anchor_PRO_victory_raid/anim_PRO_victory", EInfo::VictoryRaid},
        {&pulloutObj, "panel/anchor_PRO_pullout/anim_PRO_pullout", EInfo::Pullout},
    };
    const Ref<GameObject> secondCanvas = Util::FindDeepInScene(GetGameObject()->GetScene(), SecondCanvasName);
    for (const auto& entry : banners) {
        // Only the break banner hangs under the second canvas. Without that canvas its member
        // stays null, and the break then plays its sound and effect with no banner.
        const bool isOnSecond = entry.info == EInfo::Break;
        if (isOnSecond && !secondCanvas) {
            Log::Error("not exist child.{0}", entry.path);
            continue;
        }
        *entry.banner = FindOrAdd<UIBattleProSimple>(isOnSecond ? *secondCanvas : *GetGameObject(), entry.path);
        if (*entry.banner)
            (*entry.banner)->Init(entry.info);
    }
    // Hides whatever the scene had left active, so nothing shows before the battle asks for it.
    DispOffAll();
}

void UIBattleProduction::DispOffAll()
{
    // The same fifteen members as in Banner. One left out here would stay visible after a general
    // hide.
    for (const Ref<UIBattleProSimple>& banner :
         {victoryObj, victoryPvEObj, waveNormalObj, waveFinalObj, startActObj, startMatchObj, loseObj, losePvEObj,
          friendIncObj, supCostChargeObj, zenemetsuObj, skillNameObj, pulloutObj, victoryRaidObj, breakObj})
        Hide(banner);
}

Ref<UIBattleProSimple> UIBattleProduction::Banner(EInfo info) const
{
    // The kind was given to each banner by Init. Kinds with no row in its table, such as Turn or
    // AutoSkill, give null, as does a banner that was not found.
    for (const Ref<UIBattleProSimple>& banner :
         {victoryObj, victoryPvEObj, waveNormalObj, waveFinalObj, startActObj, startMatchObj, loseObj, losePvEObj,
          friendIncObj, supCostChargeObj, zenemetsuObj, skillNameObj, pulloutObj, victoryRaidObj, breakObj}) {
        if (banner && banner->InfoType() == info)
            return banner;
    }
    return nullptr;
}

// Starts the in-animation. A missing banner starts nothing and IsPlaying then answers false, so a
// caller that polls does not wait for it.
void UIBattleProduction::Show(const Ref<UIBattleProSimple>& banner, float holdSeconds)
{
    if (banner)
        banner->StartEffect(EAnimType::In, holdSeconds);
}

void UIBattleProduction::Hide(const Ref<UIBattleProSimple>& banner)
{
    if (banner)
        banner->SetActive(false);
}

bool UIBattleProduction::IsPlaying(const Ref<UIBattleProSimple>& banner)
{
    return banner && banner->IsPlaying();
}

// Start of match, start of action, wipe-out, friend increase, withdrawal.

void UIBattleProduction::DispOnStartMatch()
{
    Show(startMatchObj);
}
void UIBattleProduction::DispOffStartMatch()
{
    Hide(startMatchObj);
}
bool UIBattleProduction::IsDispStartMatch() const
{
    return IsPlaying(startMatchObj);
}

void UIBattleProduction::DispOnStartAct()
{
    Show(startActObj);
}
void UIBattleProduction::DispOffStartAct()
{
    Hide(startActObj);
}
bool UIBattleProduction::IsDispStartAct() const
{
    return IsPlaying(startActObj);
}

void UIBattleProduction::DispOnZemetsu()
{
    Show(zenemetsuObj);
}
void UIBattleProduction::DispOffZenmetsu()
{
    Hide(zenemetsuObj);
}
bool UIBattleProduction::IsDispZenmetsu() const
{
    return IsPlaying(zenemetsuObj);
}

void UIBattleProduction::DispOnFriendInc()
{
    Show(friendIncObj);
}
void UIBattleProduction::DispOffFriendInc()
{
    Hide(friendIncObj);
}
bool UIBattleProduction::IsDispFriendInc() const
{
    return IsPlaying(friendIncObj);
}

void UIBattleProduction::DispOnPullout()
{
    Show(pulloutObj);
}
void UIBattleProduction::DispOffPullout()
{
    Hide(pulloutObj);
}
bool UIBattleProduction::IsDispPullout() const
{
    return IsPlaying(pulloutObj);
}

// Waves.

void UIBattleProduction::DispOnWave()
{
    // The wave index counts from 0 and the banner from 1: index 0 of 3 waves asks for wave 1 of 3.
    DispOnWave(HudLinks::WaveIndex() + 1, battle.waveMax);
}

void UIBattleProduction::DispOnWave(int waveCur, int waveMax)
{
    // A boss battle comes first, whatever the wave numbers are, and uses the final banner with its
    // boss picture.
    if (battle.IsBossBattle()) {
        if (waveFinalObj)
            waveFinalObj->SetWaveFinalImage(BossWaveImage);
        Show(waveFinalObj);
        return;
    }
    // Wave 2 of 3 shows the normal banner with a 2, and wave 3 of 3 falls through to the final
    // one. A battle of a single wave also takes the normal banner, showing a 1, although that wave
    // is its last.
    if (waveCur < waveMax || waveMax == 1) {
        if (waveNormalObj)
            waveNormalObj->SetWaveNormalNumber(waveCur);
        Show(waveNormalObj);
        return;
    }
    if (waveFinalObj)
        waveFinalObj->SetWaveFinalImage(LastWaveImage);
    Show(waveFinalObj);
}

void UIBattleProduction::DispOffWave()
{
    // Hides both, since the off call does not know which of the two the wave numbers had chosen.
    Hide(waveNormalObj);
    Hide(waveFinalObj);
}

bool UIBattleProduction::IsDispWave() const
{
    return IsPlaying(waveNormalObj);
}

// Victory and defeat.

const Ref<UIBattleProSimple>& UIBattleProduction::VictoryObjOf(EMode inMode) const
{
    // Showing, hiding and querying a victory all choose the banner here, so a caller must pass the
    // same mode to each of them. A mode that is neither MultiRaid nor PvE gets the plain banner.
    return inMode == EMode::MultiRaid ? victoryRaidObj : inMode == EMode::PvE ? victoryPvEObj : victoryObj;
}

const Ref<UIBattleProSimple>& UIBattleProduction::LoseObjOf(EMode inMode) const
{
    // A lost raid shares the pull-out banner, so DispOffPullout hides it too and IsDispPullout
    // answers true while it plays.
    return inMode == EMode::MultiRaid ? pulloutObj : inMode == EMode::PvE ? losePvEObj : loseObj;
}

void UIBattleProduction::DispOnVictory(EMode inMode)
{
    Show(VictoryObjOf(inMode));
}

void UIBattleProduction::DispOffVictory(EMode inMode)
{
    // Unlike the other off calls this one starts an effect instead of hiding at once. StartEffect
    // ignores it while the in-animation's effect still runs, so the caller has to let that end
    // first.
    if (const Ref<UIBattleProSimple>& banner = VictoryObjOf(inMode))
        banner->StartEffect(EAnimType::Out, 0);
}

bool UIBattleProduction::IsDispVictory(EMode inMode) const
{
    return IsPlaying(VictoryObjOf(inMode));
}

void UIBattleProduction::DispOnLose(EMode inMode)
{
    Show(LoseObjOf(inMode));
}
void UIBattleProduction::DispOffLose(EMode inMode)
{
    Hide(LoseObjOf(inMode));
}
bool UIBattleProduction::IsDispLose(EMode inMode) const
{
    return IsPlaying(LoseObjOf(inMode));
}

// Support cost and skill name.

void UIBattleProduction::DispOnSupCostCharge(int num, bool isUser, SupCostCallback callBack)
{
    if (!supCostChargeObj) {
        if (callBack)
            callBack(0); // nobody may wait for a banner that cannot show
        return;
    }
    // The number and the callback go in before the start. If the banner is still playing, Show is
    // ignored, but the new callback has already replaced the old one, which is called at once.
    supCostChargeObj->SetSupCostCharge(num, isUser, std::move(callBack));
    Show(supCostChargeObj, -1);
}

void UIBattleProduction::DispOnSupCostSub(int num, bool isUser, SupCostCallback callBack)
{
    // A loss uses the same banner, since the sign of the number carries the difference: a cost of
    // 3 has to arrive as -3.
    DispOnSupCostCharge(num, isUser, std::move(callBack));
}

void UIBattleProduction::DispOffSupCostCharge()
{
    Hide(supCostChargeObj);
}
bool UIBattleProduction::IsDispSupCostCharge() const
{
    return IsPlaying(supCostChargeObj);
}

void UIBattleProduction::DispOnSkillName(std::string s, float t)
{
    if (!skillNameObj)
        return;
    // The name is set even when the banner is still playing, in which case the start below is
    // ignored and the running effect keeps its own hold time.
    skillNameObj->SetSkillName(std::move(s));
    Show(skillNameObj, t);
}

void UIBattleProduction::DispOffSkillName()
{
    Hide(skillNameObj);
}
bool UIBattleProduction::IsDispSkillName() const
{
    return IsPlaying(skillNameObj);
}

// The raid break.

void UIBattleProduction::DispOnBreak()
{
    Show(breakObj);
    // The effect runs as a task of its own. DispOffBreak hides only the banner and IsDispBreak
    // asks only the banner, so neither of them stops the effect or waits for it.
    Start(_breakEffect());
}

void UIBattleProduction::DispOffBreak()
{
    Hide(breakObj);
}
bool UIBattleProduction::IsDispBreak() const
{
    return IsPlaying(breakObj);
}

Task UIBattleProduction::_breakEffect()
{
    HudLinks::PlaySE(BreakSeBank, BreakSeCue);
    const Ref<Camera> effectCamera = GameManager::UIEffectCamera();
    if (effectCamera)
        effectCamera->GetGameObject()->SetActive(true);
    // Switches the effect camera off on each way out of this task, the early return below
    // included. The guard holds its own reference to the camera.
    const ScopeExit cameraOff([effectCamera] {
        if (effectCamera)
            effectCamera->GetGameObject()->SetActive(false);
    });

    const int effect = SpawnBreakEffect();
    const Ref<OstrelEffectManager> effMan = HudLinks::EffectPool();
    // With nothing to play, the task still keeps the camera on for one second before it ends.
    if (effect < 0 || !effMan) {
        co_await WaitSeconds(BreakWithoutEffectSeconds);
        co_return;
    }
    // A long effect is asked to stop every frame from two seconds on; a short one once it has ended.
    float elapsed = 0;
    while (effMan && effMan->IsPlayingByCtrlNo(effect)) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // With frames of 0.5 seconds the fourth pass brings the time to 2 and asks for the first
        // stop. The loop goes on until the pool reports the effect as ended, so the camera stays
        // on until then.
        if (elapsed >= BreakEffectLongestSeconds && effMan)
            effMan->StopEffectByCtrlNo(effect, true);
    }
    // An effect that ended after 1.2 seconds left the loop without a stop, so it gets one here.
    // From two seconds on the loop has already asked.
    if (elapsed < BreakEffectLongestSeconds && effMan)
        effMan->StopEffectByCtrlNo(effect, true);
}

int UIBattleProduction::SpawnBreakEffect() const
{
    const Ref<OstrelEffectManager> pool = HudLinks::EffectPool();
    if (!pool || !loader)
        return -1;
    const Asset<Template> prefab = loader->GetPrefab<Template>(BreakEffectCode);
    const std::shared_ptr<BattleParty> party = HudLinks::Party(BattleState::ClientTeam);
    // The party may be missing or have no navi. The effect is then spawned with neither owner nor
    // parent transform, and PlaceBreakEffect still gives it its place.
    const Ref<BattleNavi> navi = party ? party->GetNavi() : nullptr;
    if (!prefab)
        return -1;
    OstrelEffectInstance* effect =
        pool->AddEffect(prefab, navi, false, navi ? navi->GetTransform() : nullptr, Vector3{}, Vector3{}, 1);
    if (!effect || !effect->effectGO)
        return -1;
    // Placed after the spawn, because the pool was given only zero vectors and the final place
    // depends on the camera.
    PlaceBreakEffect(*effect->effectGO);
    // The control number is what the waiting task uses to ask for the effect and to stop it. It
    // has to be 0 or more, since the caller takes a negative number as no effect.
    return effect->ctrlNo;
}

void UIBattleProduction::PlaceBreakEffect(GameObject& effect) const
{
    const Ref<Camera> camera = GameManager::UIEffectCamera();
    if (!camera)
        return;
    const Ref<Transform> cameraTr = camera->GetTransform();
    const Ref<Transform> effectTr = effect.GetTransform();
    const Vector3 forward = Normalized(cameraTr->Forward());
    // Ten units beyond the near plane keeps the effect from being clipped: with a near plane at
    // 0.3 it stands 10.3 units in front of the camera.
    effectTr->SetPosition(cameraTr->Position() + forward * (camera->NearClip() + BreakEffectBeyondNearClip));
    // Aims at a point one unit nearer the camera side than this object, with the camera's up
    // direction, so a rolled camera does not show the effect tilted.
    effectTr->LookAt(GetTransform()->Position() - forward, cameraTr->Up());
    const Vector2 screen = camera->ViewportInPixels().Size();
    // The scale follows the viewport: 1280 by 720 pixels give 64 by 36. It is set at each spawn,
    // so a changed screen size counts from the next break on.
    effectTr->SetLocalScale({screen.x / BreakEffectPixelsPerUnit, screen.y / BreakEffectPixelsPerUnit, 1});
}

// The cut-ins.

// The special-move and support cut-ins play in holders of their own scenes. A scene that is not loaded yet is loaded
// first, and the cut-in counts as showing meanwhile.
void UIBattleProduction::DispOnOhgi(Ref<BattleUnit> unit)
{
    ShowCutin(ECutin::Ohgi, unit);
}

// A sequence may end a cut-in before it has played out: it goes at once, and a show still loading its scene is dropped.
void UIBattleProduction::DispOffOhgi()
{
    HideCutin(ECutin::Ohgi);
}

bool UIBattleProduction::IsDispOhgi() const
{
    return ohgiCutinLoad || (ohgiCutinObj && ohgiCutinObj->IsPlaying());
}

void UIBattleProduction::DispOnSupport(Ref<BattleSupport> support)
{
    // A null support shows nothing and loads nothing, and it leaves the hidden flag as it was.
    if (support)
        ShowCutin(ECutin::Support, support);
}

void UIBattleProduction::DispOffSupport()
{
    HideCutin(ECutin::Support);
}

bool UIBattleProduction::IsDispSupport() const
{
    return supCutinLoad || (supCutinObj && supCutinObj->IsPlaying());
}

void UIBattleProduction::ShowCutin(ECutin kind, Ref<BattleObject> source)
{
    // A reference to the member, not a copy, so each kind works on its own holder and its own load
    // handle.
    const Ref<UIBattleOhgiAndSupportCutin>& holder = kind == ECutin::Ohgi ? ohgiCutinObj : supCutinObj;
    TaskHandle& load = kind == ECutin::Ohgi ? ohgiCutinLoad : supCutinLoad;
    // Takes back an earlier hide. If a load is still under way, the cut-in that it carries may
    // show again once it is done.
    isCutinHidden[static_cast<std::size_t>(kind)] = false;
    // A show during a running load starts no second one, and the load shows the source it was
    // started with.
    if (holder)
        holder->StartEffect(source);
    else if (!load)
        load = Start(_loadCutin(kind, source));
}

// A load under way finishes, since the scene is wanted for the next show, but shows nothing.
void UIBattleProduction::HideCutin(ECutin kind)
{
    // Needed besides the hide below, because during a load there is no holder to hide yet.
    // _loadCutin reads the flag when the scene is there.
    isCutinHidden[static_cast<std::size_t>(kind)] = true;
    if (const Ref<UIBattleOhgiAndSupportCutin>& holder = kind == ECutin::Ohgi ? ohgiCutinObj : supCutinObj)
        holder->Hide();
}

Task UIBattleProduction::_loadCutin(ECutin kind, Ref<BattleObject> source)
{
    // The battle's load callback sets the loaded scene's part up, which gives us its holder.
    const char* scene = kind == ECutin::Ohgi ? OhgiCutinScene : SupportCutinScene;
    // Without a loader there is no wait, the holder stays empty and the request ends here.
    if (loader)
        co_await loader->LoadResourceCoroutineSingle(scene, BattleLoadKind::SceneFromBuiltIn,
                                                     HudLinks::SceneLoadedCallback());
    // A load that made no holder drops the request, as a hide meanwhile does.
    const Ref<UIBattleOhgiAndSupportCutin>& holder = kind == ECutin::Ohgi ? ohgiCutinObj : supCutinObj;
    // Holder and flag are read only after the wait, as both can change during it: InitOhgiCutin or
    // InitSupCutin fills the one, and a show or hide sets the other.
    if (holder && !isCutinHidden[static_cast<std::size_t>(kind)])
        holder->StartEffect(source);
}

void UIBattleProduction::DispOnChain(std::vector<Ref<BattleUnit>> units)
{
    // When performances are skipped not even the scene is loaded. IsDispChain tests the same
    // switch, so nobody waits for a cut-in that was not started.
    if (HudLinks::IsPerfSkip())
        return;
    if (!chainCutinObjAr.empty()) {
        ShowChain(units);
        return;
    }
    // While the first load runs, a further request is dropped, and the units of the first one are
    // shown.
    if (!chainCutinLoad)
        chainCutinLoad = Start(_loadChainCutin(std::move(units)));
}

void UIBattleProduction::ShowChain(const std::vector<Ref<BattleUnit>>& units)
{
    const int count = static_cast<int>(units.size());
    if (count < ChainUnitsMin || count > ChainUnitsMax)
        return;
    // Two units give type 0, three give 1 and four give 2, so the values of EType have to follow
    // the number of units in that order. The range test above keeps other counts out of the cast.
    const auto type = static_cast<UIBattleProChainCutin::EType>(count - ChainUnitsMin);
    for (const Ref<UIBattleProChainCutin>& variant : chainCutinObjAr) {
        if (variant && variant->ChainType() == type) {
            variant->StartEffect(units, nullptr);
            return;
        }
    }
}

bool UIBattleProduction::IsDispChain() const
{
    if (HudLinks::IsPerfSkip())
        return false;
    // Counts as showing while the scene loads, otherwise a caller that polls would go on before
    // the cut-in has begun.
    if (chainCutinLoad)
        return true;
    for (const Ref<UIBattleProChainCutin>& variant : chainCutinObjAr) {
        if (variant && variant->IsPlaying())
            return true;
    }
    return false;
}

Task UIBattleProduction::_loadChainCutin(std::vector<Ref<BattleUnit>> units)
{
    // The battle's load callback sets the HUD part of the loaded scene up, which gives us its holder.
    if (loader)
        co_await loader->LoadResourceCoroutineSingle(ChainCutinScene, BattleLoadKind::SceneFromBuiltIn,
                                                     HudLinks::SceneLoadedCallback());
    ShowChain(units); // a load that made no variants shows nothing
}

void UIBattleProduction::InitChainCutin(Ref<Scene> scene)
{
    // The variants are collected once. A second call would initialise them again, perhaps in the
    // middle of an effect.
    if (!chainCutinObjAr.empty())
        return;
    // Inactive objects are included, because a variant that is switched off in the scene would
    // otherwise be missed and its number of units would show nothing.
    chainCutinObjAr = Util::GetComponentsInScene<UIBattleProChainCutin>(scene, Inactive::Include);
    for (const Ref<UIBattleProChainCutin>& variant : chainCutinObjAr)
        variant->Init(loader);
}

void UIBattleProduction::InitOhgiCutin(Ref<Scene> scene)
{
    if (!ohgiCutinObj)
        ohgiCutinObj =
            UIBattleOhgiAndSupportCutin::Create(UIBattleOhgiAndSupportCutin::EType::Ohgi, scene, loader, hud.Get());
}

void UIBattleProduction::InitSupCutin(Ref<Scene> scene)
{
    if (!supCutinObj)
        supCutinObj =
            UIBattleOhgiAndSupportCutin::Create(UIBattleOhgiAndSupportCutin::EType::Support, scene, loader, hud.Get());
}

void UIBattleProduction::TermChainCutin()
{
    // The variants were all collected from one scene, so the first of them is enough to find it.
    if (!chainCutinObjAr.empty() && chainCutinObjAr.front())
        Util::DestroyRendererMaterials(chainCutinObjAr.front()->GetGameObject()->GetScene());
}

void UIBattleProduction::TermOhgiCutin()
{
    TermCutin(ohgiCutinObj);
}

void UIBattleProduction::TermSupCutin()
{
    TermCutin(supCutinObj);
}

// Takes the member by reference so that it can be emptied here. After that the query sees no
// holder, and a later Init call may create a new one.
void UIBattleProduction::TermCutin(Ref<UIBattleOhgiAndSupportCutin>& cutin)
{
    if (!cutin)
        return;
    cutin->Term();
    // Comes after Term, so the cut-in ends its own work while its materials still exist, and
    // before the reset, because the scene is reached through the holder.
    Util::DestroyRendererMaterials(cutin->GetGameObject()->GetScene());
    cutin = nullptr;
}

} // namespace VQX::Battle
