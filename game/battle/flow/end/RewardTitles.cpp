/*
 * Gives the result pages their titles without tying the battle to the menu that owns the texts. A
 * record's GetTitle override only picks a ResultPageTitle; TitleText passes it, together with the
 * screen, to the one function installed through InstallResultPageTitleText. That installation has
 * to come before the first title is asked for.
 */
#include "engine/base/Fault.h"
#include "game/battle/flow/end/BattleResultSetting.h"
#include "game/battle/flow/end/ResultPageTitles.h"

namespace VQX::Menu {
namespace {

// Set once as the library loads, never changed after: no state of a run.
ResultPageTitleText installedText = nullptr;

std::string TitleText(const BattleResultQuest& screen, ResultPageTitle title)
{
    // Without an installed function the fault is reported and the page gets an empty title, so the
    // null pointer is not called.
    if (installedText)
        return installedText(screen, title);
    Engine::ReportFault("The result screen's page titles are not installed");
    return {};
}

} // namespace

void InstallResultPageTitleText(ResultPageTitleText text)
{
    installedText = text;
}

// A record kind without an override gets an empty title here; it bypasses TitleText, so no fault
// is reported.
std::string RewardBaseData::GetTitle(const BattleResultQuest&) const
{
    return {};
}

std::string RewardRankPointData::GetTitle(const BattleResultQuest& parent) const
{
    return TitleText(parent, ResultPageTitle::UserRank);
}
// Uses the same key as RewardRankPointData, so both rank records show one title.
std::string RewardRankData::GetTitle(const BattleResultQuest& parent) const
{
    return TitleText(parent, ResultPageTitle::UserRank);
}
std::string RewardFormationData::GetTitle(const BattleResultQuest& parent) const
{
    return TitleText(parent, ResultPageTitle::Formation);
}
std::string RewardPvpLagueData::GetTitle(const BattleResultQuest& parent) const
{
    return TitleText(parent, ResultPageTitle::Promotion);
}
std::string RewardBattleClearData::GetTitle(const BattleResultQuest& parent) const
{
    return TitleText(parent, ResultPageTitle::QuestMission);
}
std::string RewardGetItemData::GetTitle(const BattleResultQuest& parent) const
{
    return TitleText(parent, ResultPageTitle::GetItem);
}
std::string RewardNestBossDamageData::GetTitle(const BattleResultQuest& parent) const
{
    return TitleText(parent, ResultPageTitle::BossDamage);
}
std::string RewardRaidBossDamageData::GetTitle(const BattleResultQuest& parent) const
{
    return TitleText(parent, ResultPageTitle::RaidBossDamage);
}
std::string RewardEventPointData::GetTitle(const BattleResultQuest& parent) const
{
    return TitleText(parent, ResultPageTitle::EventPoint);
}
std::string RewardFriendlyRateData::GetTitle(const BattleResultQuest& parent) const
{
    return TitleText(parent, ResultPageTitle::FriendlyRate);
}

} // namespace VQX::Menu
