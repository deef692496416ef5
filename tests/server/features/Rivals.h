#pragma once

#include "engine/base/JsonValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VQX::Testing {

class MasterData;

// Invented players, who stand beside the player in rankings, as the leagues' opponents and as raid hosts and helpers.
// No table holds them: each is made from its place in the list, so that every call and every restart sees the same.
namespace Rivals {

struct Rival {
    std::int64_t userId = 0;
    int place = 0; // in the list, from 0
    std::string name;
    int rank = 0;     // the player rank
    int strength = 0; // the first is the strongest; rankings take it as points
    std::string leaderCard;
    int leaderLevel = 0;
    // The equipped titles, whole as a player equips them: a front half and its back half, or one that stands alone in
    // the first; both empty for none.
    std::string firstTitle;
    std::string secondTitle;
};

inline constexpr std::int64_t FirstUserId = 91001;

// All of them, the strongest first.
const std::vector<Rival>& All();
// The one with this id; null for any other.
const Rival* Find(std::int64_t userId);

// One of the four places of the rival's party: its card (none for an empty place) at its level, and whether it leads
// or stands at the back.
struct PartyMember {
    std::string cardId;
    int level = 0;
    bool isLeader = false;
    bool isBack = false;
};
// The party's places in order, as `Party` fills them; the weakest rivals leave the last one empty.
std::vector<PartyMember> PartyMembers(const Rival& rival);

// The public summary that replies carry (`user_mixed_data`): id, name, rank, comment and titles.
Engine::JsonValue MixedData(const MasterData& master, const Rival& rival);

// The rival's stored party in the deep form of the league and raid replies (`user_battle_data`), with the master rows
// nested: four members, the leader first, each with a sword and most with an amulet; eight support slots; a formation.
// Weaker rivals leave gaps, as players do: a support slot here and there, and the weakest fight with three members.
Engine::JsonValue Party(const MasterData& master, const Rival& rival);

// The same as a reply carries it: written once for every reply, since it never changes. It reads as nothing.
Engine::JsonValue WrittenParty(const MasterData& master, const Rival& rival);

// The combat power that the client reckons for the rival's party, the figure that her offers show too.
int CombatPower(const MasterData& master, const Rival& rival);

} // namespace Rivals
} // namespace VQX::Testing
