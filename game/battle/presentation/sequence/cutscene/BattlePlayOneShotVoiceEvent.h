#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/battle/handover/BattleMode.h"
#include "game/battle/units/BattleVoices.h"

namespace VQX::Battle {

class BattleObject;

// A line that a cutscene's timeline calls for ("Play"): in a battle the voice pool says the source's line of the
// event's kind, the kind that the mode of the source's battle chooses; outside a battle the preview cue of the preview
// bank plays.
class BattlePlayOneShotVoiceEvent : public Component, public AnimationEventReceiver {
public:
    // Which of the source's lines: "Enter" stands for any kind but the other two.
    enum class VoiceType { Enter, Win, Leader };

    void ListFields(Fields& fields) override;
    bool OnAnimationEvent(const AnimationEvent& event) override;

    // The voice a kind of event asks the pool for in a battle of that mode.
    static BattleDefine::EVoiceType VoiceOf(VoiceType type, EBattleMode mode);

    std::string PreviewBankName;
    std::string PreviewCueName;
    VoiceType voiceType = VoiceType::Enter;
    // The cutscene's acting unit, given as its scene is set up.
    Ref<BattleObject> source;

private:
    void Play() const;
};

Engine::EnumNames NamesOf(BattlePlayOneShotVoiceEvent::VoiceType);

} // namespace VQX::Battle
