#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class ParticleSystem;
class Renderer;
class Template;
} // namespace Engine

namespace VQX::Battle {

class BattleObject;
class OstrelEffectInstance;

// One spawn of a pool's record. The record is handed out again once its effect has ended, so what is held across
// frames is this: a later effect in the same record is another spawn and never answers for it.
struct OstrelEffectSpawn {
    const OstrelEffectInstance* record = nullptr;
    unsigned generation = 0;
};

// One tracked effect of the pool. The pool owns every record; a holder drops its reference once `IsEnd` is true,
// since the record is handed out again. What must outlast the frame holds the record's `Spawn` instead.
class OstrelEffectInstance {
public:
    using DispRule = std::function<bool(const OstrelEffectInstance&)>;

    OstrelEffectInstance() { Reset(); }
    void Reset();

    bool IsEmpty() const { return !effectGO; }
    bool IsEnd() const { return IsEmpty() || isEnd; }
    OstrelEffectSpawn Spawn() const { return {this, generation}; }

    // The default rule: shown with its owning unit; always for other owners; never without an owner.
    static bool _isDispDefault(const OstrelEffectInstance& instance);

    Asset<Template> prefab;
    Ref<GameObject> effectGO;
    Ref<BattleObject> attached;
    bool isDisp = false;
    bool isEnd = false;
    bool isNoPause = false;
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<Renderer>> particleRenderers;
    std::vector<bool> particleRendererFlags;
    float duration = -1;
    bool isRestrictDuration = false;
    int ctrlNo = -1;
    DispRule cbIsDisp;

private:
    friend class OstrelEffectManager;
    unsigned generation = 0; // counts the record's spawns; a reset keeps it
};

// Every particle effect of a battle: spawned from a template under the effect root, placed once or following a bone,
// hidden with its unit, and freed once its particles have died. 128 can be tracked at once.
class OstrelEffectManager : public Component {
public:
    static constexpr int EffectWorkMax = 128;

    // None without a template, or when every record is in use (and then nothing is made).
    OstrelEffectInstance* AddEffect(const Asset<Template>& prefab, const Ref<BattleObject>& attached, bool isAttach,
                                    const Ref<Transform>& inBoneTr, Vector3 posOfs, Vector3 rotOfs, float scale);
    void StopEffect(const BattleObject* obj, bool isClear);
    void StopEffect(OstrelEffectInstance* effIns, bool isClear);
    void StopEffectByCtrlNo(int ctrlNo, bool isClear);
    bool IsPlayingByCtrlNo(int ctrlNo) const;
    // That spawn has neither ended nor been stopped; false once its record plays another effect.
    bool IsPlaying(const OstrelEffectSpawn& spawn) const;

    int PlayingCount() const { return static_cast<int>(effectPlayingList.size()); }
    // Where the pool puts its effects; the controller's effect root in a battle, else the pool's own object.
    void SetEffectRoot(Ref<Transform> root) { effectRoot = std::move(root); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void StopOne(OstrelEffectInstance& instance, bool isClear);
    void Free(OstrelEffectInstance& instance);
    // False when the record was freed.
    bool UpdateOne(OstrelEffectInstance& instance);
    void ApplyDisplayRule(OstrelEffectInstance& instance);
    static void Place(GameObject& effect, const Transform& bone, Vector3 posOfs, Vector3 rotOfs, float scale);
    static void Collect(OstrelEffectInstance& instance);

    std::vector<std::unique_ptr<OstrelEffectInstance>> records;
    std::vector<OstrelEffectInstance*> effectPlayingList;
    std::vector<OstrelEffectInstance*> effectWorkList;
    std::vector<Ref<ParticleSystem>> _workParticles;
    Ref<Transform> effectRoot;
};

// Marks a part of an effect template that appears only above the low battle quality.
class OstrelEffectQuality : public Component {
public:
    enum class EMode { Always, HighOnly };

    void ListFields(Fields& fields) override;
    void EnableEffects(bool isEnable);
    void UpdateQuality() { EnableEffects(_isConfigHighQuality()); }
    // The player's battle quality is anything but low.
    static bool _isConfigHighQuality();

    EMode quality = EMode::Always;
};

// Outside battle, destroys its object once its duration has run out.
class OstrelEffectParam : public Component {
public:
    void ListFields(Fields& fields) override;

    float duration = -1;

protected:
    void OnUpdate() override;
};

// Frees the material copies of the renderers under its object when the object goes.
class OstrelMaterialDestroy : public Component {
protected:
    void OnDestroy() override;
};

} // namespace VQX::Battle
