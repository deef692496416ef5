#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/resources/sound/SoundManager.h"

#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
class Template;
} // namespace Engine

namespace VQX::Battle {

class OstrelAnimEvent;

// What an animation event runs: an effect or a sound, at once or after its delay.
class OstrelAnimEvent_Base : public Resource {
public:
    virtual float DelaySeconds() const { return 0; }
    virtual void Process(OstrelAnimEvent& /*ev*/) const {}
};

// Spawns a battle effect on the unit that owns the receiver.
class OstrelAnimEvent_Effect : public OstrelAnimEvent_Base {
public:
    float DelaySeconds() const override { return delaySec; }
    void Process(OstrelAnimEvent& ev) const override;
    void ListFields(Fields& fields);

    Asset<Template> effectPrefab;
    std::string boneName; // empty: the unit's root
    Vector3 posOfs{0};
    Vector3 rotOfs{0};
    bool isAttach = false;
    float delaySec = 0;
};

// Plays a sound cue; in battle at most once a frame for the same cue.
class OstrelAnimEvent_Sound : public OstrelAnimEvent_Base {
public:
    void Process(OstrelAnimEvent& ev) const override;
    void ListFields(Fields& fields);

    std::string bankName;
    std::string cueName;
    SoundManager::ESoundCh ch = SoundManager::SE;
};

// Takes animation events whose argument is an event asset ("OnAnimEvent").
class OstrelAnimEvent : public Component, public AnimationEventReceiver {
public:
    bool OnAnimationEvent(const AnimationEvent& event) override;
    void OnAnimEvent(const Asset<Resource>& obj);

private:
    Task DelayedProcess(Asset<OstrelAnimEvent_Base> event);
};

// Plays named groups of particle systems inside the animated object, and moves their drawing order.
class OstrelAnimationEvent : public Component, public AnimationEventReceiver {
public:
    struct ParticleParam {
        std::string name;
        std::vector<Ref<ParticleSystem>> particles;

        void ListFields(Fields& fields);
    };

    void ListFields(Fields& fields) override;
    bool OnAnimationEvent(const AnimationEvent& event) override;
    void OnPlayEffect(const std::string& inName);
    void AddOrderInLayer(int inValue);

    std::vector<ParticleParam> partcieParams;
    std::string DebugPlayAnimName;
};

// On a state of an animator asset: how long the state has played, in unscaled time, with waits on it.
class AnimationTimeBehaviour : public StateBehaviour<AnimationTimeBehaviour> {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void ListFields(Fields& fields);

    // Each is tested once a frame. They hold the behaviour, which the animator keeps.
    Wait WaitNoticeTime() const;
    Wait WaitStateEnter() const;
    Wait WaitStateExit() const;
    Task WaitAnimationEnd() const;

    float noticeTime = 0;
    float playTime = 0;
    bool isStateExit = true;
};

} // namespace VQX::Battle
