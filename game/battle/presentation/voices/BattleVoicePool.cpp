/*
 * Holds a fixed set of voice slots and starts at most one new voice per update. ReqVoiceInst only
 * files a request in an empty slot; updateVoice then picks a winner among the requests, starts it
 * and frees the slots that have finished. initVoice has to run first, because without slots a
 * request is dropped. Priorities and talk lines come from sound parameters fetched through a
 * callback, which may give none.
 */
#include "game/battle/presentation/voices/BattleVoicePool.h"

#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/units/BattleObject.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/util/Util.h"
#include "game/resources/sound/SoundManager.h"

namespace VQX::Battle {
namespace {

using Group = BattleDefine::EVoiceGroup;

// A talk's source or target is tested only against a unit.
bool IsCharacter(const BattleObject* object, const std::string& characterId)
{
    // The cast gives null for a null object too, so a missing object matches any character id,
    // just like one that isn't a unit.
    const auto* unit = dynamic_cast<const BattleUnit*>(object);
    return !unit || unit->Data().CharacterMasterID() == characterId;
}

} // namespace

int VoiceChannelOf(BattleDefine::EVoiceGroup group)
{
    // These groups use the second voice channel, so the stop that a CmdInput request makes on
    // CH_VOICE isn't aimed at them.
    switch (group) {
    case Group::Positive:
    case Group::SupportDraw:
    case Group::Wave:
    case Group::Continue:
        return SoundManager::CH_VOICE2;
    default:
        return SoundManager::CH_VOICE;
    }
}

int PlayVoiceCue(const std::string& bank, const std::string& cue, int channel)
{
    const int playback = ShowLinks::PlaySound(bank, cue, channel);
    // A playback number of 0 means that nothing started; it isn't logged, but it is still
    // returned.
    if (playback != 0)
        Log::Info("Battle voice: {0} of {1} on channel {2}", cue, bank, channel);
    return playback;
}

// One slot

void VoiceInstance::Reset()
{
    // Only forgets the voice: a sound still playing isn't stopped here.
    source = nullptr;
    directCueName.clear();
    isRequest = false;
    type = EVoiceType::Invalid;
    playbackNo = 0;
    prio = 0;
}

bool VoiceInstance::IsPlay() const
{
    // A request counts as playing before it has any sound, so updateVoice doesn't free it as
    // finished.
    if (isRequest)
        return true;
    return playbackNo != 0 && SoundManager::IsPlay(playbackNo);
}

void VoiceInstance::Request(EVoiceType inType, Ref<BattleObject> inSource, std::string inCueName, int priority)
{
    // playbackNo isn't cleared here, so the slot must come in with 0; PlayStart does nothing for a
    // slot that already has a number.
    type = inType;
    source = std::move(inSource);
    directCueName = std::move(inCueName);
    prio = priority;
    isRequest = true;
}

void VoiceInstance::PlayStart()
{
    if (playbackNo != 0)
        return;
    VoiceCue cue;
    // Without a source, or a cue from it for this type, the request is given up and the slot is
    // free again.
    if (!source || !source->GetVoiceCue(cue, type)) {
        Reset();
        return;
    }
    // Replaces the cue name only; the bank is still the one the source gave.
    if (!directCueName.empty())
        cue.cue = directCueName;
    // A request for an unregistered bank is dropped, not kept until the bank is there.
    if (!SoundManager::IsRegisteredBank(cue.bank)) {
        Reset();
        return;
    }
    // This may be 0 if nothing started. With the request mark cleared as well, the slot no longer
    // counts as playing and updateVoice frees it in the same pass.
    playbackNo = PlayVoiceCue(cue.bank, cue.cue, VoiceChannelOf(VoiceGroup()));
    isRequest = false;
}

// The pool

BattleVoicePool::BattleVoicePool(std::function<const BattleSoundParam*()> soundParam)
    : soundParam(std::move(soundParam))
{}

const BattleSoundParam* BattleVoicePool::SoundParam() const
{
    // Fetched anew for every question, and null when no callback was given.
    return soundParam ? soundParam() : nullptr;
}

void BattleVoicePool::initVoice()
{
    voiceInstList.clear();
    for (int i = 0; i < VOICEINST_MAX; ++i)
        voiceInstList.push_back(std::make_shared<VoiceInstance>());
}

void BattleVoicePool::resetAllVoice()
{
    for (const auto& slot : voiceInstList)
        slot->Reset();
}

// A playing voice of the same speaker and group takes a lower type in its place instead of a second voice.
void BattleVoicePool::ReqVoiceInst(EVoiceType inVoiceType, Ref<BattleObject> source, std::string inDirectCueName)
{
    const Group group = BattleDefine::GetVoiceGroup(inVoiceType);
    for (const auto& slot : voiceInstList)
        if (!slot->IsEmpty() && !slot->IsRequest() && slot->Source() == source && slot->VoiceGroup() == group &&
            static_cast<int>(slot->VoiceType()) > static_cast<int>(inVoiceType)) {
            // Only the label changes and the sound runs on. With type 12 playing, a request for 9
            // relabels the slot, while one for 12 or 14 goes on to look for an empty slot.
            slot->SetVoiceType(inVoiceType);
            return;
        }
    const auto free = std::ranges::find_if(voiceInstList, [](const auto& slot) { return slot->IsEmpty(); });
    // The empty slot was looked for before this stop, so a voice cut off here doesn't make room
    // for this request. The stop happens even if the pool is full and the request is dropped.
    if (group == Group::CmdInput)
        SoundManager::StopSound(SoundManager::CH_VOICE);
    if (free == voiceInstList.end())
        return;
    // A type without parameters gets priority 0.
    const BattleSoundParam::VoiceParam* param = GetSoundParam_Voice(inVoiceType);
    (*free)->Request(inVoiceType, std::move(source), std::move(inDirectCueName), param ? param->prio : 0);
}

void BattleVoicePool::PickFrameRequest()
{
    std::vector<std::shared_ptr<VoiceInstance>> requests;
    for (const auto& slot : voiceInstList)
        if (slot->IsRequest())
            requests.push_back(slot);
    if (requests.size() > 1) {
        // The highest priority comes first, which makes the front the measure for the rest.
        StableSort(requests, [](const auto& a, const auto& b) { return a->VoicePrio() > b->VoicePrio(); });
        const int best = requests.front()->VoicePrio();
        // Runs from the back so that an erase doesn't shift the entries still to be checked.
        // Priorities 5, 5 and 2 lose the 2, and the two 5s go on to the draw.
        for (auto at = requests.size(); at-- > 0;)
            if (requests[at]->VoicePrio() != best) {
                requests[at]->Reset();
                requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(at));
            }
    }
    while (requests.size() > 1) {
        // Ties are settled by dropping random losers until one request is left. The upper bound is
        // taken as exclusive: with two requests the index must be 0 or 1.
        const int loser = Util::GetRandomInt(0, static_cast<int>(requests.size()));
        requests[loser]->Reset();
        requests.erase(requests.begin() + loser);
    }
}

void BattleVoicePool::updateVoice()
{
    // Must come before the starts, or every request of the frame would be played.
    PickFrameRequest();
    for (const auto& slot : voiceInstList)
        if (slot->IsRequest())
            slot->PlayStart();
    // Runs after the starts, so it frees both voices that have ended and one that just failed to
    // start.
    for (const auto& slot : voiceInstList)
        if (!slot->IsEmpty() && !slot->IsPlay())
            slot->Reset();
}

bool BattleVoicePool::IsPlayVoiceAny() const
{
    // Also true for a request that hasn't started yet.
    return std::ranges::any_of(voiceInstList, [](const auto& slot) { return slot->IsPlay(); });
}

const BattleSoundParam::VoiceParam* BattleVoicePool::GetSoundParam_Voice(EVoiceType inVoiceType) const
{
    const BattleSoundParam* param = SoundParam();
    if (!param)
        return nullptr;
    // The first entry of the type wins. The pointer leads into the parameters and is good only as
    // long as they are.
    for (const auto& voice : param->voices)
        if (voice.voice_type == inVoiceType)
            return &voice;
    return nullptr;
}

bool BattleVoicePool::GetSoundParam_Talk(std::vector<const BattleSoundParam::TalkParam*>* ret, EVoiceType inVoiceType,
                                         const BattleObject* inSource, const BattleObject* inTarget) const
{
    // This early exit leaves `ret` as it was; past it the list is cleared, so old entries don't
    // mix with new ones.
    if (!ret || (!inSource && !inTarget))
        return false;
    ret->clear();
    // With only one of the two objects given, the talk's other side isn't restricted, as
    // IsCharacter accepts null.
    if (const BattleSoundParam* param = SoundParam())
        for (const auto& talk : param->talks)
            if (talk.voiceType == inVoiceType && IsCharacter(inSource, talk.source) &&
                IsCharacter(inTarget, talk.target))
                ret->push_back(&talk);
    return !ret->empty();
}

const BattleSoundParam::TalkParam* BattleVoicePool::GetSoundParam_Talk(EVoiceType inVoiceType,
                                                                       const BattleObject* inSource,
                                                                       const BattleObject* inTarget) const
{
    std::vector<const BattleSoundParam::TalkParam*> found;
    // When several talks match, the first in the table's order is taken.
    return GetSoundParam_Talk(&found, inVoiceType, inSource, inTarget) ? found.front() : nullptr;
}

} // namespace VQX::Battle
