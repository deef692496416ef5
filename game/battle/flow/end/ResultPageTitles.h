#pragma once

#include <string>

// The titles of the result screen's pages. Each page record names its title; the texts belong to the screen, a menu
// above the battle, which installs how they read (game/app/Seams.cpp).
namespace VQX::Menu {

class BattleResultQuest;

enum class ResultPageTitle {
    UserRank,
    QuestMission,
    GetItem,
    BossDamage,
    RaidBossDamage,
    EventPoint,
    Promotion,
    Formation,
    FriendlyRate,
};

using ResultPageTitleText = std::string (*)(const BattleResultQuest& screen, ResultPageTitle title);

void InstallResultPageTitleText(ResultPageTitleText text);

} // namespace VQX::Menu
