/*
 * Numbers the top-level menus and declares the overload of NamesOf that belongs to them.
 */
#pragma once

#include "engine/base/EnumNames.h"
#include "game/Prelude.h"

namespace VQX::MenuDefine {

// The top-level menus. The menu table and the jump menu store these numbers.
enum class EMenuType {
    None = -1,
    // The values are written out because they are stored outside this enum: renumbering one, or
    // giving its number to another menu, would make a stored entry point to the wrong menu. Gaps
    // such as 1, 3 and 4 do no harm.
    Home = 0,
    Party = 2,
    Member = 5,
    CardList = 6,
    Strengthening = 8,
    FriendSelect = 9,
    FriendList = 10,
    Gacha = 11,
    Shop = 13,
    WeaponCreate = 16,
    QuestKindSelect = 18,
    Mission = 21,
    Mail = 22,
    Option = 23,
    NestInvationList = 24,
    ExpeditionSetting = 25,
    QuestStoryDetailSelect = 27,
    SchoolInstitution = 28,
    FormationList = 30,
    Exchange = 33,
    SellItem = 37,
    WeaponMenu = 38,
    WeaponList = 39,
    WeaponStrengthen = 40,
    Relief = 44,
    ProfileSetting = 45,
    GofuList = 46,
    Episode = 47,
    Favorite = 48,
    ItemList = 52,
    Reinforce_Unit = 53,
    Kigae_Select = 54,
    Kigae = 55,
    PvEMatchMenu = 56,
    Other = 57,
    QuestMissionDetailSelect = 58,
    GachaEffect = 59,
    QuestEvent = 60,
    WeaponRefine = 61,
    QuestSpecialDetailSelect = 62,
    Tower = 63,
    WeaponLimitBreak = 64,
    Serial = 65,
    MultiRaid = 66,
    HomeBgChange = 67,
    KigaePose = 68,
    MovieList = 69,
    MovieViewing = 70,
    GetNewItemPack = 71,
    OneTimeInformation = 72,
    NewPvEMatchMenu = 73,
    Quest_Move = 74,
    // The highest number in use; a new menu can take 76 without disturbing the stored ones.
    Title = 75,
};
EnumNames NamesOf(EMenuType);

} // namespace VQX::MenuDefine
