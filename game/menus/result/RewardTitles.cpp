/*
 * Gives each kind of battle reward its heading. The reward data holds no heading text here:
 * GetTitle asks the BattleResultQuest passed to it for the text behind one of its TITLE_
 * constants. Which heading appears therefore depends on the type of the reward and not on its
 * values.
 */
#include "game/battle/flow/end/BattleResultSetting.h"
#include "game/menus/result/BattleResultQuest.h"

namespace VQX::Menu {

// The base ignores the parent and answers with an empty string, so a reward type that doesn't
// define its own GetTitle has no heading.
std::string RewardBaseData::GetTitle(const BattleResultQuest&) const
{
    return {};
}

std::string RewardRankPointData::GetTitle(const BattleResultQuest& parent) const
{
    return parent.GetText(BattleResultQuest::TITLE_USER_RANK);
}
// Uses the same constant as RewardRankPointData, so both rewards carry one heading.
std::string RewardRankData::GetTitle(const BattleResultQuest& parent) const
{
    return parent.GetText(BattleResultQuest::TITLE_USER_RANK);
}
std::string RewardFormationData::GetTitle(const BattleResultQuest& parent) const
{
    return parent.GetText(BattleResultQuest::TITLE_FORMATION);
}
std::string RewardPvpLagueData::GetTitle(const BattleResultQuest& parent) const
{
    return parent.GetText(BattleResultQuest::TITLE_PROMOTION);
}
std::string RewardBattleClearData::GetTitle(const BattleResultQuest& parent) const
{
    return parent.GetText(BattleResultQuest::TITLE_QUEST_MISSION);
}
std::string RewardGetItemData::GetTitle(const BattleResultQuest& parent) const
{
    return parent.GetText(BattleResultQuest::TITLE_GET_ITEM);
}
std::string RewardNestBossDamageData::GetTitle(const BattleResultQuest& parent) const
{
    return parent.GetText(BattleResultQuest::TITLE_BOSS_DAMAGE);
}
std::string RewardRaidBossDamageData::GetTitle(const BattleResultQuest& parent) const
{
    return parent.GetText(BattleResultQuest::TITLE_RAID_BOSS_DAMAGE);
}
std::string RewardEventPointData::GetTitle(const BattleResultQuest& parent) const
{
    return parent.GetText(BattleResultQuest::TITLE_EVENT_POINT);
}
std::string RewardFriendlyRateData::GetTitle(const BattleResultQuest& parent) const
{
    return parent.GetText(BattleResultQuest::TITLE_FRIENDLY_RATE);
}

} // namespace VQX::Menu
