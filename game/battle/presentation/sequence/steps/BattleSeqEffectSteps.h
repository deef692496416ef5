/*
 * Declares the steps for particle effects, trails, blur and fades, with their settings as public
 * fields. ctrlNo links three of them: the effect step sets it, and the stop and wait steps look it
 * up. Fades are linked by the game's single fade state instead, so the fade wait has no settings.
 */
#pragma once

#include "game/battle/presentation/BattleSeq_Base.h"

namespace Engine {
// Named here only as the argument of Asset, so a forward declaration is enough; the .cpp includes
// the full type.
class Template;
}

// The steps that put effects into an action: particle effects, sword trails, camera motion blur and screen fades.
namespace VQX::Battle {

class BattleUnit;

class BattleSeq_Effect : public BattleSeq_Base {
public:
    // The first two spawn an effect on units, one for each; the last two spawn a single effect at
    // a point on the targets' side.
    enum class ETarget { Source = 0, Target = 1, TargetPartyCenter = 102, TargetLineCenter = 103 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    void Process(const Ref<BattleObject>& source, const Ref<BattleUnit>& unit) const;
    // The rotation is in Euler angles; scale, prefab and control number still come from the step.
    void ProcessLocation(const Ref<BattleObject>& source, Vector3 inPosition, Vector3 inRotation) const;

    ETarget targetType = ETarget::Target;
    Asset<Template> prefab;
    // Empty means the unit's own transform.
    std::string boneName;
    // An offset from the bone for unit targets. For TargetLineCenter only x counts, and for
    // TargetPartyCenter none of it.
    Vector3 position{0};
    Vector3 rotation{0};
    float scale = 1;
    bool isAttach = false;
    bool isCheckDispChara = true;
    int ctrlNo = 0;
    bool isRestrictDuration = false;

private:
    // Does nothing if there are no targets, the first is null or its team has no known place.
    void PlaceAtCenter(const Ref<BattleObject>& source) const;
};

// A hit effect, built by the hits step.
class BattleSeqImpl_Effect : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;

    Asset<Template> prefab;
    Ref<BattleObject> target;
    // Chosen by whoever builds the step; no lookup by name happens here.
    Ref<Transform> boneTr;
    Vector3 position{0};
    Vector3 rotation{0};
    float scale = 1;
    bool isAttach = false;
    int effType = 0; // not read in play
};

class BattleSeq_StopEffect : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    int ctrlNo = 0;
};

class BattleSeq_WaitEffect : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    int ctrlNo = 0;
};

class BattleSeq_Trail : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    bool isOn = true;
};

class BattleSeq_Blur : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    bool isOn = false;
};

class BattleSeq_Fade : public BattleSeq_Base {
public:
    enum class FadeType { FadeIn = 0, FadeOut = 1 };
    // Not the pattern numbers themselves; MaskIndex translates them.
    enum class FadeMask { Default = 0, RLOut = 1, LROut = 2 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    // The screen fade's pattern of a mask.
    static int MaskIndex(FadeMask mask);

    FadeType fadeType = FadeType::FadeIn;
    FadeMask fadeMask = FadeMask::Default;
    // Only red, green and blue are used; the alpha comes from fadeType.
    Color fadeColor = Color::Black();
    int fadeFrame = 30;
};

// A fade that a battle skipping its performances leaves out.
class BattleSeq_FadeEx : public BattleSeq_Fade {
public:
    // Inherits ListFields, so its settings are those of BattleSeq_Fade.
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
};

class BattleSeq_WaitFade : public BattleSeq_Base {
public:
    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
};

Engine::EnumNames NamesOf(BattleSeq_Effect::ETarget);
Engine::EnumNames NamesOf(BattleSeq_Fade::FadeType);
Engine::EnumNames NamesOf(BattleSeq_Fade::FadeMask);

} // namespace VQX::Battle
