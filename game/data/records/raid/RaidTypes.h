#pragma once

#include "game/Prelude.h"

// `UserMultiRaidEvent` also has these as `CategoryType`, `QuestKindType` and `RankingType`.
namespace VQX {

// The tabs of the raid list: the event's own quests, those that others ask for help with, finished ones, and stories.
enum class EMultiRaidCategory { None = -1, Normal, Reliefed, Complete, Story };

enum class EMultiRaidQuestKind {
    Story = 0,
    Quest = 1,
    AttrMu = 10,
    AttrZan,
    AttrTotu,
    AttrKai,
    AttrTen,
    AttrJin,
    AttrChi,
    QuestZan = 51,
    QuestTotu,
    QuestKai,
    QuestTen,
    QuestJin,
    QuestChi,
    Emergency = 90,
    EmergencyZan,
    EmergencyTotu,
    EmergencyKai,
    EmergencyTen,
    EmergencyJin,
    EmergencyChi,
    KindAll = 1000,
};

// By the total of a player's scores, or by the highest.
enum class EMultiRaidRankingType { Total = 1, High };

} // namespace VQX
