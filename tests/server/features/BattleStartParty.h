#pragma once

#include "engine/base/JsonValue.h"

#include <string>

namespace VQX::Testing {

struct CallContext;

// The party that a battle's start sends: the preset chosen on the party screen, in the form of a preset's save
// (`user_card_ids`, `user_weapon_ids`, ... one entry a slot, 0 where it is empty). The client keeps its presets to
// itself, so the start is the only place where the server learns which party fights.
//
// Reads the body's `user_party_data`, checks that the player owns everything in it, and keeps it as the player's
// sortie party, which later starts without one (a retry) fight with again. A body without a party fights with the
// kept one, or, before any sortie, with the party that the server made for the new player.
Engine::JsonValue SortieParty(CallContext& context);

// The party as a battle's reply carries it (`user_battle_data`): every owned thing with its master rows nested, and
// the characters with their costumes and accessories, so that the battle finds every parameter, skill, sequence,
// motion and sound id in the reply.
Engine::JsonValue BattleParty(const CallContext& context, const Engine::JsonValue& preset);

// What a ranking shows of the player's own party, the one that she fights with when a start sends none: its leader
// and the combat power that the game reckons for it, as a rival's row shows her offered party.
struct OwnRankedParty {
    std::string leaderCard; // empty for a party without a leader
    int leaderLevel = 0;
    int power = 0;
};
OwnRankedParty RankedPartyOfPlayer(const CallContext& context);

} // namespace VQX::Testing
