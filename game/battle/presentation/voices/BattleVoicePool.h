#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/battle/presentation/BattleSoundParam.h"
#include "game/battle/units/BattleVoices.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VQX::Battle {

class BattleObject;
class BattleUnit;

// Plays a line of a voice bank on a voice channel, and logs it; 0 when nothing plays.
int PlayVoiceCue(const std::string& bank, const std::string& cue, int channel);

// One of the pool's slots: a voice that is queued or playing.
class VoiceInstance {
public:
    using EVoiceType = BattleDefine::EVoiceType;
    using PriorityOf = std::function<int(EVoiceType)>;

    void Reset();
    bool IsPlay() const;
    void Request(EVoiceType inType, Ref<BattleObject> inSource, std::string inCueName, int priority);
    void PlayStart();

    bool IsEmpty() const { return type == EVoiceType::Invalid; }
    bool IsRequest() const { return isRequest; }
    const Ref<BattleObject>& Source() const { return source; }
    EVoiceType VoiceType() const { return type; }
    void SetVoiceType(EVoiceType value) { type = value; }
    int VoicePrio() const { return prio; }
    BattleDefine::EVoiceGroup VoiceGroup() const { return BattleDefine::GetVoiceGroup(type); }
    int PlaybackNo() const { return playbackNo; }

private:
    Ref<BattleObject> source;
    EVoiceType type = EVoiceType::Invalid;
    int playbackNo = 0;
    int prio = 0;
    bool isRequest = false;
    std::string directCueName;
};

// The battle's 32 voice slots. Requests of one frame compete: the highest priority wins, equals by lot, and the others
// are dropped. The lot is the engine's, never the battle's seeded generator.
class BattleVoicePool {
public:
    using EVoiceType = BattleDefine::EVoiceType;
    static constexpr int VOICEINST_MAX = 32;

    // Asks that for the sound parameters as it needs them (the battle hands it the resident ones); none while it gives
    // none.
    explicit BattleVoicePool(std::function<const BattleSoundParam*()> soundParam);

    void initVoice();
    void resetAllVoice();
    void ReqVoiceInst(EVoiceType inVoiceType, Ref<BattleObject> source, std::string inDirectCueName);
    void updateVoice();
    bool IsPlayVoiceAny() const;

    // Lets exactly one of the frame's requests through; the others are emptied.
    void PickFrameRequest();

    const BattleSoundParam::VoiceParam* GetSoundParam_Voice(EVoiceType inVoiceType) const;
    const BattleSoundParam::TalkParam* GetSoundParam_Talk(EVoiceType inVoiceType, const BattleObject* inSource,
                                                          const BattleObject* inTarget) const;
    bool GetSoundParam_Talk(std::vector<const BattleSoundParam::TalkParam*>* ret, EVoiceType inVoiceType,
                            const BattleObject* inSource, const BattleObject* inTarget) const;

    const std::vector<std::shared_ptr<VoiceInstance>>& Slots() const { return voiceInstList; }

private:
    const BattleSoundParam* SoundParam() const;

    std::function<const BattleSoundParam*()> soundParam;
    std::vector<std::shared_ptr<VoiceInstance>> voiceInstList;
};

// The channel a voice of that group plays on.
int VoiceChannelOf(BattleDefine::EVoiceGroup group);

} // namespace VQX::Battle
