/*
 * Declares the two sound steps, whose fields name what to play and, for a voice, who speaks. For
 * voices the fields starting with `direct` take precedence over the listed targetType and
 * voiceType.
 */
#pragma once

#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/battle/units/BattleVoices.h"

#include <string>

// The steps that play sound effects and voices.
namespace VQX::Battle {

class BattleSeq_SE : public BattleSeq_Base {
public:
    // FromBankName isn't a channel but a request to derive one; the other values are the channel
    // numbers themselves.
    enum class ECh { FromBankName = -1, BGM = 0, SE = 1, VOICE = 2 };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    // The channel the cue plays on.
    int Channel() const;

    std::string bankName = "SE_CMN_BTL";
    std::string cueName = "SE_MIN_0006";
    ECh ch = ECh::FromBankName;
};

class BattleSeq_Voice : public BattleSeq_Base {
public:
    enum class ETarget { Source = 0, Target = 1 };
    // The numbers are explicit and skip 1 to 3, so a new entry needs its own number.
    enum class EVoiceType {
        Invalid = -1,
        Attack = 0,
        Win = 4,
        Leader = 5,
        Enter = 6,
        __07 = 7,
        Lose = 8,
        LosePullout = 9,
        LoseRaid = 10,
    };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    void ListFields(Fields& fields) override;

    void Process(const Ref<BattleObject>& source, const Ref<BattleObject>& target) const;

    ETarget targetType = ETarget::Target;
    // Read only while directVoiceType is Invalid.
    EVoiceType voiceType = EVoiceType::Invalid;
    // Set when the hits step builds a voice.
    BattleDefine::EVoiceType directVoiceType = BattleDefine::EVoiceType::Invalid;
    // Null means that targetType picks the speaker.
    Ref<BattleObject> directTarget;
    // Empty unless a particular cue is wanted.
    std::string directCueName;
};

Engine::EnumNames NamesOf(BattleSeq_SE::ECh);
Engine::EnumNames NamesOf(BattleSeq_Voice::ETarget);
Engine::EnumNames NamesOf(BattleSeq_Voice::EVoiceType);

} // namespace VQX::Battle
