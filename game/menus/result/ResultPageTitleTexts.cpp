/*
 * Maps a result page's title to a text ID and asks the screen for the text under that ID.
 */
#include "game/menus/result/ResultPageTitleTexts.h"

#include "game/menus/result/BattleResultQuest.h"

namespace VQX::Menu {
namespace {

const char* TextIdOf(ResultPageTitle title)
{
    // There is no default label, so a compiler that checks enum switches can point out a title
    // added without a case.
    switch (title) {
    case ResultPageTitle::UserRank:
        return BattleResultQuest::TITLE_USER_RANK;
    case ResultPageTitle::QuestMission:
        return BattleResultQuest::TITLE_QUEST_MISSION;
    case ResultPageTitle::GetItem:
        return BattleResultQuest::TITLE_GET_ITEM;
    case ResultPageTitle::BossDamage:
        return BattleResultQuest::TITLE_BOSS_DAMAGE;
    case ResultPageTitle::RaidBossDamage:
        return BattleResultQuest::TITLE_RAID_BOSS_DAMAGE;
    case ResultPageTitle::EventPoint:
        return BattleResultQuest::TITLE_EVENT_POINT;
    case ResultPageTitle::Promotion:
        return BattleResultQuest::TITLE_PROMOTION;
    case ResultPageTitle::Formation:
        return BattleResultQuest::TITLE_FORMATION;
    case ResultPageTitle::FriendlyRate:
        return BattleResultQuest::TITLE_FRIENDLY_RATE;
    }
    // Reached by a value without a case; the caller then returns an empty string instead of
    // looking up a null ID.
    return nullptr;
}

} // namespace

std::string ResultPageTitleTextOf(const BattleResultQuest& screen, ResultPageTitle title)
{
    const char* id = TextIdOf(title);
    return id ? screen.GetText(id) : std::string();
}

} // namespace VQX::Menu
