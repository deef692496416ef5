// The battle controller's voices and sound effects: who speaks, the pool, and sounds at most once a frame.
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/voices/BattleVoicePool.h"
#include "game/battle/units/BattleNavi.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/util/Util.h"
#include "game/resources/sound/SoundManager.h"

namespace VQX::Battle {
namespace {

using Voice = BattleDefine::EVoiceType;
using Units = std::vector<Ref<BattleUnit>>;

// An empty list gives null, so callers test the result to learn that nobody can speak.
Ref<BattleUnit> PickOne(const Units& units)
{
    return units.empty() ? nullptr : units[Util::GetRandomInt(0, static_cast<int>(units.size()))];
}

// A unit without data yields an empty string, so the character comparisons below can run on any
// unit without first checking its data.
std::string CharacterOf(const BattleUnit& unit)
{
    return unit.DataPtr() ? unit.Data().CharacterMasterID() : std::string();
}

// The death check runs before the caller's test, so the test never sees a dead unit. Party order
// is irrelevant to callers, since each passes the result to PickOne.
Units LivingMembers(const BattleParty& party, const std::function<bool(const BattleUnit&)>& test)
{
    Units found;
    party.GetUnitsBy(found, [&test](BattleUnit& unit) { return !unit.IsDead() && test(unit); });
    return found;
}

// A speaker, the type it speaks and a cue in place of its own.
struct Speech {
    // Held as a battle object rather than a unit, because win, enter and default requests may come
    // from something that is not a unit.
    Ref<BattleObject> speaker;
    Voice type;
    // Left empty when the resolver has no cue to impose; for the paired death talks it holds the
    // voice_id0 of the chosen talk.
    std::string cue;
};

} // namespace

// The pool is created on first use, so every voice method goes through here rather than touching
// voicePool directly. The pool gets a function instead of a pointer, which means the resident
// sound parameters are looked up when the pool asks for them, not fixed at creation.
BattleVoicePool& BattleCtrlNx::Voices()
{
    if (!voicePool) {
        voicePool =
            std::make_shared<BattleVoicePool>([] { return GameManager::GetBattleData().ResidentSoundParam().Get(); });
        voicePool->initVoice();
    }
    return *voicePool;
}

void BattleCtrlNx::initVoice()
{
    Voices().initVoice();
}

void BattleCtrlNx::resetAllVoice()
{
    Voices().resetAllVoice();
}

void BattleCtrlNx::ReqVoiceInst(BattleDefine::EVoiceType inVoiceType, Ref<BattleObject> source,
                                std::string inDirectCueName)
{
    Voices().ReqVoiceInst(inVoiceType, std::move(source), std::move(inDirectCueName));
}

void BattleCtrlNx::updateVoice()
{
    Voices().updateVoice();
}

bool BattleCtrlNx::IsPlayVoiceAny()
{
    return Voices().IsPlayVoiceAny();
}

// A death is answered by a partner of the dead unit's party when the talks pair them.
static std::optional<Speech> DeathExchange(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit)
{
    std::vector<const BattleSoundParam::TalkParam*> talks;
    if (!ctrl.Voices().GetSoundParam_Talk(&talks, Voice::Death_Kakeai, unit.Get(), nullptr) || !unit->Party())
        return std::nullopt;
    // Keeps living members whose character is the target of at least one talk. If the talks target
    // A and B and only B is alive in the party, B is the sole candidate.
    const Units candidates = LivingMembers(*unit->Party(), [&talks](const BattleUnit& member) {
        return std::ranges::any_of(talks, [&member](const auto* talk) { return talk->target == CharacterOf(member); });
    });
    const Ref<BattleUnit> partner = PickOne(candidates);
    if (!partner)
        return std::nullopt;
    // Talks are searched in the order the pool returned them, so when several name the same
    // partner the first one supplies the cue.
    for (const auto* talk : talks)
        if (talk->target == CharacterOf(*partner))
            return Speech{unit, Voice::Death_Kakeai, talk->voice_id0};
    return std::nullopt;
}

// The reverse of DeathExchange: here the dead unit is the talk's target and a living party member,
// matched as its source, does the speaking. Without a usable pair, a random living member gives
// the default response, and with nobody alive there is no response.
static std::optional<Speech> AllyResponse(BattleCtrlNx& ctrl, const Ref<BattleUnit>& dead)
{
    if (!dead->Party())
        return std::nullopt;
    std::vector<const BattleSoundParam::TalkParam*> talks;
    if (ctrl.Voices().GetSoundParam_Talk(&talks, Voice::Death_AllyResp_Kakeai, nullptr, dead.Get())) {
        const Units candidates = LivingMembers(*dead->Party(), [&talks](const BattleUnit& member) {
            return std::ranges::any_of(talks,
                                       [&member](const auto* talk) { return talk->source == CharacterOf(member); });
        });
        if (const Ref<BattleUnit> partner = PickOne(candidates))
            for (const auto* talk : talks)
                if (talk->source == CharacterOf(*partner))
                    return Speech{partner, Voice::Death_AllyResp_Kakeai, talk->voice_id0};
    }
    // The dead unit is kept out only by its IsDead state, so that state must already be set when
    // the response is requested.
    const Units living = LivingMembers(*dead->Party(), [](const BattleUnit&) { return true; });
    if (const Ref<BattleUnit> speaker = PickOne(living))
        return Speech{speaker, Voice::Death_AllyResp_Default, {}};
    return std::nullopt;
}

// Unlike LivingMembers this applies no death check, so a caller that wants living units must ask
// for them in its test. With no client party the list is empty.
static Units ClientUnits(const BattleCtrlNx& ctrl, const std::function<bool(const BattleUnit&)>& test)
{
    Units found;
    if (const auto party = ctrl.ClientParty())
        party->GetUnitsBy(found, [&test](BattleUnit& unit) { return test(unit); });
    return found;
}

// Turns a requested voice type into who really speaks, which type and which cue; nullopt means the
// request stays silent. The returned type can differ from the requested one, so callers must use
// the one in the Speech.
static std::optional<Speech> ResolveSpeaker(BattleCtrlNx& ctrl, Voice type, const Ref<BattleObject>& object,
                                            const std::string& cue)
{
    const Ref<BattleUnit> unit = object.As<BattleUnit>();
    // A non-empty season event code swaps the win and enter voices for their event versions; the
    // other types ignore it.
    const bool isSeason = !ctrl.Battle().terms.seasonEventCode.empty();
    switch (type) {
    case Voice::Death_Default:
        if (!unit)
            return std::nullopt;
        if (auto exchange = DeathExchange(ctrl, unit))
            return exchange;
        // The caller's cue is dropped for deaths: either the talk's cue is used or none at all.
        return Speech{unit, type, {}};
    case Voice::Death_AllyResp_Default:
        return unit ? AllyResponse(ctrl, unit) : std::nullopt;
    case Voice::Defeat_Enemy:
        return unit ? std::optional(Speech{unit, type, cue}) : std::nullopt;
    case Voice::Win_Default:
        return object ? std::optional(Speech{object, isSeason ? Voice::Win_Event : type, cue}) : std::nullopt;
    case Voice::Enter_Default:
        return object ? std::optional(Speech{object, isSeason ? Voice::Enter_Event : type, cue}) : std::nullopt;
    case Voice::Lose_RaidPullout:
    case Voice::Lose_Raid:
    case Voice::Navi_OpenEmergency:
    case Voice::Navi_Win:
        // The navi speaks these lines whatever object was passed in, and without a client party or
        // navi nothing is said.
        if (const auto party = ctrl.ClientParty(); party && party->GetNavi())
            return Speech{party->GetNavi(), type, cue};
        return std::nullopt;
    case Voice::Lose_Default:
        if (object)
            return Speech{object, type, cue};
        // Dead units stay eligible, since a lost battle may leave no one alive; only friend units
        // are ruled out.
        if (const auto speaker = PickOne(ClientUnits(ctrl, [](const BattleUnit& u) { return !u.IsFriend(); })))
            return Speech{speaker, type, cue};
        return std::nullopt;
    case Voice::WaveChange_Default:
        if (object)
            return Speech{object, type, cue};
        // Without a given speaker, one is drawn from the client's units that are alive and not on
        // the bench.
        if (const auto speaker =
                PickOne(ClientUnits(ctrl, [](const BattleUnit& u) { return !u.IsDead() && !u.IsBench(); })))
            return Speech{speaker, type, cue};
        return std::nullopt;
    case Voice::Reinforce_Resp: {
        if (!unit || !unit->Party())
            return std::nullopt;
        // Compares addresses, not characters, so another unit of the same character may still
        // answer the one passed in.
        const Units others = LivingMembers(*unit->Party(), [&unit](const BattleUnit& u) { return &u != unit.Get(); });
        if (const auto speaker = PickOne(others))
            return Speech{speaker, type, cue};
        return std::nullopt;
    }
    default:
        return object ? std::optional(Speech{object, type, cue}) : std::nullopt;
    }
}

bool BattleCtrlNx::PlayVoice(BattleDefine::EVoiceType inVoiceType, Ref<BattleObject> inUnit, std::string inCueName)
{
    // Resolving comes first because the request must carry the resolved type and speaker. A
    // Win_Default during a season event, for example, reaches the pool as Win_Event.
    if (const auto speech = ResolveSpeaker(*this, inVoiceType, inUnit, inCueName))
        ReqVoiceInst(speech->type, speech->speaker, speech->cue);
    return false;
}

// Returns 0 when nothing is started, either because a name is empty or because the pair was
// already requested.
int BattleCtrlNx::PlaySound(const std::string& bankName, const std::string& cueName, int ch)
{
    // The emplace both tests and records the pair. The channel is not part of the key, so the same
    // bank and cue asked for on a second channel is also dropped while the entry remains.
    if (!SoundPlayOneFrame().emplace(bankName, cueName).second)
        return 0;
    if (bankName.empty() || cueName.empty())
        return 0;
    return SoundManager::PlaySound(bankName, cueName, ch, false);
}

int BattleCtrlNx::PlaySE(const std::string& bankName, const std::string& cueName)
{
    return PlaySound(bankName, cueName, SoundManager::CH_SE);
}

// A cue with no name entry gives 0; otherwise it takes the string overload and so obeys the same
// repeat filter.
int BattleCtrlNx::PlaySE(BattleDefine::ESECue inSECue)
{
    std::string bank, cue;
    return BattleDefine::GetSECueName(bank, cue, inSECue) ? PlaySE(bank, cue) : 0;
}

} // namespace VQX::Battle
