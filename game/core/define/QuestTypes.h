#pragma once

#include "engine/base/EnumNames.h"
#include "game/Prelude.h"

#include <string_view>

// The vocabulary of quests, their campaigns and the nest invasion.
namespace VQX::GameDefine {

enum class EQuestKindType {
    None = -1,
    Story,
    Character,
    Event,
    DailyQuest,
    SpecialQuest,
    Tower,
    Raid,
};

enum class EQuestClearStatus {
    None = -1,
    New = 0,
    Know = 1000,
    Clear = 2000,
};

// How far a started quest has come.
enum class EQuestProgressStatus {
    None = -1,
    StartQuest = 0,
    StartAdvBeforeBtl = 1000,
    StartBtl = 2000,
    StartAdvAfterBtl = 3000,
    RaidBossAlive = StartAdvAfterBtl,
    EndQuest = 4000,
    FailureQuest = 5000,
};

// Where the player goes when a quest has ended.
enum class EQuestEndAfterType {
    None = -1,
    Quest,
    Menu,
};

enum class ENestInvasionStatus {
    SearchNest = 0,
    Boss = 10,
    WaitRankingAggregation = 20,
    ReceiveReward = 30,
};

enum class ENestInvasionMode {
    Single,
    Multi_Ranking,
    Multi_Invasion,
};

enum class CampaignType {
    Nothing,
    BST_BTL_0000,
    BST_BTL_0001,
    BST_BTL_0002,
    BST_BTL_0003,
    BST_BTL_0004,
    BST_BTL_0005,
    BST_BTL_0006,
    BST_RES_0000,
    BST_RES_0001,
    BST_RES_0002,
    BST_RES_0003,
    BST_QST_0000,
    BST_QST_0001,
};
EnumNames NamesOf(CampaignType);

enum class CampaignTypeGroup {
    None = -1,
    BST_RES,
    BST_QST,
    BST_BTL,
};

enum class CampaignTarget {
    Nothing,
    unit_card,
    support_chara,
    weapon,
    amulet,
};
EnumNames NamesOf(CampaignTarget);

// The features that the player has to unlock.
enum class EFunctionAllowType {
    None = -1,
    Expedition,
    NestInvasion,
    PvE,
    Event,
};

// An unknown keyword is `None`.
EQuestKindType ConvQuestKindTypeFromStr(std::string_view keyword);
EQuestEndAfterType ConvQuestEndAfterTypeFromStr(std::string_view keyword);
EFunctionAllowType ConvFunctionAllowTypeFromStr(std::string_view keyword);

} // namespace VQX::GameDefine
