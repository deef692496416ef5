/*
 * Keeps a fixed pool of effect records that move between a free list and a playing list. A spawn
 * builds the object first, then takes a record from the free list and fills it; the frame update
 * hides, times and ends what plays. A stop that clears returns the record at once through `Free`,
 * while a stop that does not clear only marks it as ended and leaves the update to free it later.
 * The small components at the end act on the spawned objects: they switch parts by quality, end
 * effects outside battle and release material copies.
 */
#include "game/battle/presentation/effects/OstrelEffectManager.h"

#include "engine/assets/Template.h"
#include "engine/base/Fields.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/avatar/SceneHelpers.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/save/Config.h"
#include "game/core/util/SceneUtil.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

// Starting capacities, not limits: the vectors still grow when a template holds more systems or
// renderers.
constexpr int ScratchCapacity = 32;
constexpr int PerEffectCapacity = 8;

// The part of a template that is started by hand when it does not play by itself.
constexpr std::string_view AutoPlayRootName = "root";

// An effect spawned without an owner reads the same here as one whose owner has been destroyed.
bool IsGone(const Ref<BattleObject>& owner)
{
    return !owner;
}

// A particle system that still shows something, itself or below it.
bool IsSystemAlive(const Ref<ParticleSystem>& system)
{
    return system && system->IsAlive();
}

} // namespace

VQX_COMPONENT(OstrelEffectManager, "VQX.Battle.OstrelEffectManager");
VQX_COMPONENT(OstrelEffectQuality, "VQX.Battle.OstrelEffectQuality");
VQX_COMPONENT(OstrelEffectParam, "VQX.Battle.OstrelEffectParam");
VQX_COMPONENT(OstrelMaterialDestroy, "VQX.Battle.OstrelMaterialDestroy");

// Also run by the constructor, so a new record and a returned one start out alike. The vectors are
// cleared rather than replaced, which keeps their reserved memory for the next effect, and the
// display rule goes back to the default so that a custom one does not carry over.
void OstrelEffectInstance::Reset()
{
    prefab = {};
    effectGO = nullptr;
    attached = nullptr;
    isDisp = false;
    isEnd = false;
    isNoPause = false;
    particleSystems.clear();
    particleRenderers.clear();
    particleRendererFlags.clear();
    isRestrictDuration = false;
    duration = -1;
    ctrlNo = -1;
    cbIsDisp = &_isDispDefault;
}

bool OstrelEffectInstance::_isDispDefault(const OstrelEffectInstance& instance)
{
    const BattleObject* owner = instance.attached.Get();
    if (!owner)
        return false;
    if (const auto* unit = dynamic_cast<const BattleUnit*>(owner))
        return unit->IsDisp();
    return true;
}

// Both lists hold plain pointers into `records`, which owns the instances. Each instance is
// allocated by itself, so its address stays valid for the life of the pool, and every record
// begins in the free list.
void OstrelEffectManager::OnCreate()
{
    _workParticles.reserve(ScratchCapacity);
    records.reserve(EffectWorkMax);
    effectWorkList.reserve(EffectWorkMax);
    effectPlayingList.reserve(EffectWorkMax);
    for (int i = 0; i < EffectWorkMax; ++i) {
        records.push_back(std::make_unique<OstrelEffectInstance>());
        records.back()->particleSystems.reserve(PerEffectCapacity);
        records.back()->particleRenderers.reserve(PerEffectCapacity);
        records.back()->particleRendererFlags.reserve(PerEffectCapacity);
        effectWorkList.push_back(records.back().get());
    }
}

OstrelEffectInstance* OstrelEffectManager::AddEffect(const Asset<Template>& prefab, const Ref<BattleObject>& attached,
                                                     bool isAttach, const Ref<Transform>& inBoneTr, Vector3 posOfs,
                                                     Vector3 rotOfs, float scale)
{
    // With every record in use nothing is made: an effect made then would stay on screen, untracked, for ever.
    if (!prefab || effectWorkList.empty())
        return nullptr;
    // No record has been taken yet, so a failed instantiation leaves the pool as it was.
    const Ref<GameObject> effect = prefab->Instantiate();
    if (!effect)
        return nullptr;

    if (const auto root = effect->FindDeep(AutoPlayRootName)) {
        if (const auto system = root->GetComponent<ParticleSystem>(); system && !system->PlaysAutomatically())
            system->Play();
    }
    // Put on the object itself so that its materials are released whichever path destroys it.
    effect->GetOrAddComponent<OstrelMaterialDestroy>();
    // The setting is read once per spawn and applied to every marker of the new object.
    const bool isHigh = OstrelEffectQuality::_isConfigHighQuality();
    for (const auto& marker : effect->GetComponentsInChildren<OstrelEffectQuality>())
        marker->EnableEffects(isHigh);

    // A caller gives an owner or a bone.
    const Ref<Transform> bone = inBoneTr ? inBoneTr : (attached ? attached->GetTransform() : nullptr);
    const Ref<Transform> root = effectRoot ? effectRoot : GetTransform();
    // Parented before it is placed, because `Place` writes local angles and a local scale, which
    // count relative to the parent.
    effect->SetParent(root->GetGameObject(), Engine::Placement::Local);
    // With `isAttach` a connector is given the bone and the offsets; otherwise the effect is
    // placed once and stays there. Without a bone neither happens, and the offsets and the scale
    // go unused.
    if (isAttach) {
        if (bone)
            effect->AddComponent<EffectUtil::TransformConnector>()->Init(bone, posOfs, rotOfs, scale);
    } else if (bone) {
        Place(*effect, *bone, posOfs, rotOfs, scale);
    }

    // Taken from the front while `Free` appends at the back, so the record that has been free the
    // longest is reused first.
    OstrelEffectInstance* instance = effectWorkList.front();
    effectWorkList.erase(effectWorkList.begin());
    effectPlayingList.push_back(instance);
    // Makes every `OstrelEffectSpawn` taken from an earlier use of this record stop matching.
    ++instance->generation;
    // Free records hold -1. A playing effect has 0 until something gives it another number, so
    // stopping by number 0 reaches all effects that were not numbered.
    instance->ctrlNo = 0;
    instance->isDisp = true;
    instance->prefab = prefab;
    instance->effectGO = effect;
    instance->attached = attached;
    Collect(*instance);
    return instance;
}

// The offset turns with the bone but is not scaled by it: for a bone at (5,0,0) turned 180 degrees
// about Y, an offset of (0,0,1) puts the effect at (5,0,-1).
void OstrelEffectManager::Place(GameObject& effect, const Transform& bone, Vector3 posOfs, Vector3 rotOfs, float scale)
{
    const Ref<Transform> transform = effect.GetTransform();
    transform->SetPosition(bone.Position() + bone.Rotation() * posOfs);
    transform->SetRotation(bone.Rotation());
    // The offset is added to each Euler angle separately; it is not composed as a second rotation.
    transform->SetLocalEulerAngles(transform->LocalEulerAngles() + rotOfs);
    transform->SetLocalScale({scale, scale, scale});
}

// Expects the lists to be empty, as `Reset` leaves them. The order matters: `UpdateOne` may judge
// the whole effect by the first system collected. The renderer flags are filled only when the
// effect is hidden.
void OstrelEffectManager::Collect(OstrelEffectInstance& instance)
{
    for (const auto& system : instance.effectGO->GetComponentsInChildren<ParticleSystem>())
        instance.particleSystems.push_back(system);
    for (const auto& renderer : instance.effectGO->GetComponentsInChildren<Renderer>())
        instance.particleRenderers.push_back(renderer);
}

// A null `obj` stops nothing, although effects without an owner would compare equal to it.
void OstrelEffectManager::StopEffect(const BattleObject* obj, bool isClear)
{
    // Runs from the back because a clearing stop erases the entry from this list; the entries
    // still to be visited keep their indices.
    for (int i = PlayingCount() - 1; i >= 0; --i) {
        if (i >= PlayingCount())
            continue;
        OstrelEffectInstance& instance = *effectPlayingList[i];
        if (instance.effectGO && instance.attached.Get() == obj && obj)
            StopOne(instance, isClear);
    }
}

void OstrelEffectManager::StopEffect(OstrelEffectInstance* effIns, bool isClear)
{
    if (effIns)
        StopOne(*effIns, isClear);
}

void OstrelEffectManager::StopEffectByCtrlNo(int ctrlNo, bool isClear)
{
    for (int i = PlayingCount() - 1; i >= 0; --i) {
        if (i < PlayingCount() && effectPlayingList[i]->ctrlNo == ctrlNo)
            StopOne(*effectPlayingList[i], isClear);
    }
}

bool OstrelEffectManager::IsPlayingByCtrlNo(int ctrlNo) const
{
    return std::ranges::any_of(effectPlayingList,
                               [ctrlNo](const OstrelEffectInstance* instance) { return instance->ctrlNo == ctrlNo; });
}

// The record is looked up in the playing list before it is read, so a null or returned record
// simply gives false. A spawn held with generation 3 also gives false once the record plays
// generation 4.
bool OstrelEffectManager::IsPlaying(const OstrelEffectSpawn& spawn) const
{
    const bool isPlayingRecord = std::ranges::find(effectPlayingList, spawn.record) != effectPlayingList.end();
    return isPlayingRecord && spawn.record->generation == spawn.generation && !spawn.record->IsEnd();
}

// Gathers the systems from the object as it is now, not from the record's list. Without `isClear`
// the record stays in the playing list with `isEnd` set: holders already see it as ended while its
// last particles may still show.
void OstrelEffectManager::StopOne(OstrelEffectInstance& instance, bool isClear)
{
    _workParticles.clear();
    if (instance.effectGO) {
        for (const auto& system : instance.effectGO->GetComponentsInChildren<ParticleSystem>())
            _workParticles.push_back(system);
    }
    for (const auto& system : _workParticles) {
        system->Stop();
        if (isClear)
            system->Clear();
    }
    _workParticles.clear();
    if (isClear)
        Free(instance);
    else
        instance.isEnd = true;
}

// The one way back to the free list. A record that is not playing is ignored, so a second call
// neither destroys anything nor enters the record twice.
void OstrelEffectManager::Free(OstrelEffectInstance& instance)
{
    const auto playing = std::ranges::find(effectPlayingList, &instance);
    if (playing == effectPlayingList.end())
        return;
    if (instance.effectGO)
        instance.effectGO->Destroy();
    instance.Reset();
    if (std::ranges::find(effectWorkList, &instance) == effectWorkList.end())
        effectWorkList.push_back(&instance);
    effectPlayingList.erase(std::ranges::find(effectPlayingList, &instance));
}

// Goes backwards since `UpdateOne` may remove the entry it is given.
void OstrelEffectManager::OnUpdate()
{
    for (int i = PlayingCount() - 1; i >= 0; --i) {
        if (i < PlayingCount())
            UpdateOne(*effectPlayingList[i]);
    }
}

bool OstrelEffectManager::UpdateOne(OstrelEffectInstance& instance)
{
    // An effect whose object was destroyed elsewhere would stay in use for ever, and waits on its number never end.
    if (!instance.effectGO) {
        Free(instance);
        return false;
    }
    // Repeated each frame until the record is freed. Under the default rule an effect without an
    // owner is hidden just below and, being marked as ended, freed in the same pass; with
    // `isNoPause` it stays visible until its duration or its particles run out.
    if (IsGone(instance.attached))
        StopOne(instance, false);
    if (!instance.isNoPause)
        ApplyDisplayRule(instance);

    if (!instance.isDisp) {
        // A hidden effect whose particles have died is over too: nothing would ever free it.
        const bool isDead = std::ranges::none_of(instance.particleSystems, IsSystemAlive);
        if (instance.isEnd || isDead) {
            Free(instance);
            return false;
        }
        // The duration is not counted down while the effect is hidden.
        return true;
    }
    // A positive duration outranks the particle test: the effect is kept until the time is up even
    // if its particles died earlier. With 0.5 left and frames of 0.2 it goes to 0.3, 0.1, then
    // below zero, and is cleared.
    if (instance.duration > 0) {
        instance.duration -= Time::Delta();
        if (instance.duration > 0)
            return true;
        instance.duration = -1;
        StopOne(instance, true);
        return false;
    }
    // With the flag set, any living system keeps the effect; without it only the first collected
    // one counts. An effect with no systems and no duration is not live and is freed on its first
    // visible update.
    const bool isLive = instance.isRestrictDuration
                            ? std::ranges::any_of(instance.particleSystems, IsSystemAlive)
                            : !instance.particleSystems.empty() && IsSystemAlive(instance.particleSystems.front());
    if (isLive)
        return true;
    StopOne(instance, true);
    return false;
}

// Acts only when the answer changes. Hiding stores the enabled state of each renderer and showing
// puts it back: with states on and off before hiding, the second renderer is still off afterwards.
void OstrelEffectManager::ApplyDisplayRule(OstrelEffectInstance& instance)
{
    const bool isShown =
        instance.cbIsDisp ? instance.cbIsDisp(instance) : OstrelEffectInstance::_isDispDefault(instance);
    if (isShown && !instance.isDisp) {
        const std::size_t count = std::min(instance.particleRenderers.size(), instance.particleRendererFlags.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (instance.particleRenderers[i])
                instance.particleRenderers[i]->SetEnabled(instance.particleRendererFlags[i]);
        }
        instance.particleRendererFlags.clear();
        instance.isDisp = true;
    } else if (!isShown && instance.isDisp) {
        instance.isDisp = false;
        instance.particleRendererFlags.clear();
        for (const auto& renderer : instance.particleRenderers) {
            // A destroyed renderer still gets an entry, so that flags and renderers keep matching
            // by index.
            instance.particleRendererFlags.push_back(renderer && renderer->IsEnabled());
            if (renderer)
                renderer->SetEnabled(false);
        }
    }
}

void OstrelEffectQuality::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, quality);
}

// A part marked `Always` stays active at any quality; with `HighOnly` it follows `isEnable`.
void OstrelEffectQuality::EnableEffects(bool isEnable)
{
    GetGameObject()->SetActive(isEnable || quality == EMode::Always);
}

bool OstrelEffectQuality::_isConfigHighQuality()
{
    return GameManager::ConfigData().BattleQuality() != EBattleQuality::Low;
}

void OstrelEffectParam::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, duration);
}

void OstrelEffectParam::OnUpdate()
{
    // In a battle the pool decides when an effect ends.
    if (ShowLinks::InBattle() || duration <= 0)
        return;
    duration -= Time::Delta();
    if (duration <= 0) {
        // Back to the value for no limit, so a further update before the object is gone does not
        // destroy it again.
        duration = -1;
        GetGameObject()->Destroy();
    }
}

void OstrelMaterialDestroy::OnDestroy()
{
    Util::DestroyRendererMaterials(*GetGameObject());
}

} // namespace VQX::Battle
