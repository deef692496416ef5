/*
 * Supplies the names of the EMenuType values, so that a menu can be told by name as well as by
 * number.
 */
#include "game/core/define/MenuType.h"

namespace VQX::MenuDefine {

// Holds all the enumerators, None included, so a new menu belongs here too. A place in the list is
// not a value: Member is fourth here but has the number 5.
ENUM_NAMES(EMenuType, None, Home, Party, Member, CardList, Strengthening, FriendSelect, FriendList, Gacha, Shop,
           WeaponCreate, QuestKindSelect, Mission, Mail, Option, NestInvationList, ExpeditionSetting,
           QuestStoryDetailSelect, SchoolInstitution, FormationList, Exchange, SellItem, WeaponMenu, WeaponList,
           WeaponStrengthen, Relief, ProfileSetting, GofuList, Episode, Favorite, ItemList, Reinforce_Unit,
           Kigae_Select, Kigae, PvEMatchMenu, Other, QuestMissionDetailSelect, GachaEffect, QuestEvent, WeaponRefine,
           QuestSpecialDetailSelect, Tower, WeaponLimitBreak, Serial, MultiRaid, HomeBgChange, KigaePose, MovieList,
           MovieViewing, GetNewItemPack, OneTimeInformation, NewPvEMatchMenu, Quest_Move, Title)

} // namespace VQX::MenuDefine
