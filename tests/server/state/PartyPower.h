#pragma once

#include "engine/base/JsonValue.h"

#include <memory>
#include <string>
#include <string_view>

namespace VQX {
class MasterSack;
namespace Battle {
class SkillEffectDetailData;
}
} // namespace VQX

namespace VQX::Testing {

// The combat power that the game shows for a party of another player, reckoned by the game's own records and
// calculator from the packed content that the game reads too, so that a ranking's figure is the one that the party's
// screens show. The tables are the server's own: the game that may run in the same process keeps its own untouched,
// and any number of the server's threads may reckon at once.
class PartyPower {
public:
    // Reads the master data's text and the skill effects' details from the packed content; throws when they are not
    // there.
    PartyPower(const std::string& contentFolder, std::string_view masterText);
    ~PartyPower();

    // Of a party in the deep form of the leagues' replies (`user_battle_data`); 0 for one that does not read as such,
    // or that has no leader.
    int Of(const Engine::JsonValue& party) const;

private:
    struct Tables;
    std::unique_ptr<Tables> tables;
};

} // namespace VQX::Testing
