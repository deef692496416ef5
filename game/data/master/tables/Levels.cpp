/*
 * Copies experience curve and player rank rows into records, and builds the text key for formation
 * levels.
 */
#include "game/data/master/tables/Levels.h"

#include "game/data/master/rows/ProgressRows.h"

#include <fmt/format.h>

namespace VQX {

void LevelRecord::SetData(const LevelRow& row)
{
    Rarity = row.rarity;
    Level = row.level;
    Exp = row.exp;
}

std::string MASTER_DATA_FORMATION_LEVEL::CreateDicFormationLevelKey(int rarity, int level)
{
    // The width of 2 is a minimum: rarity 3 with level 100 gives "03100", five characters.
    return fmt::format("{:02}{:02}", rarity, level);
}

void MASTER_DATA_RANK::SetData(const ResponseMasterDataRank& row)
{
    Id = row.id;
    Rank = row.rank;
    Exp = row.exp;
    MaxStamina = row.max_stamina;
    MaxFriend = row.max_friend;
    MaxExpedition = row.max_expedition;
}

} // namespace VQX
