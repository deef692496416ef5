/*
 * Makes owned cards, weapons, amulets and items straight from a master id, without a server or a
 * player file. Units and swords are filled from a row such as the wire data has, the others field
 * by field with their master record attached. The master data must be loaded first, since most of
 * these look their record up while they are made. Those that carry an id of their own take it from
 * one shared counter.
 */
#include "tests/driver/SampleRecords.h"

#include "engine/base/PerRun.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/wire/player/OwnedRecords.h"

namespace Journey::Sample {

using namespace VQX;

namespace {

constexpr int OwnerId = 1;

// Far above the ids of the sample player's own records.
int NextOwnedId()
{
    // The count goes up before it is added, so the first id is 700,001 and the next 700,002. The
    // kinds share the count, so a unit and a sword of one run do not get the same id.
    constexpr int FirstId = 700'000;
    static PerRun<int> made;
    return FirstId + ++*made;
}

} // namespace

// The level goes in as the board level, while the ohgi level stays at 1 whatever is asked for.
std::shared_ptr<UserUnitCardData> Unit(const std::string& masterId, int level, int limitBreaks, int baseUps)
{
    auto card = std::make_shared<UserUnitCardData>();
    card->SetData_Shallow({.user_card_id = NextOwnedId(),
                           .user_id = OwnerId,
                           .card_master_id = masterId,
                           .board_level = level,
                           .ohgi_level = 1,
                           .base_up_count = baseUps,
                           .limit_break_count = limitBreaks});
    return card;
}

std::shared_ptr<UserSupportCardData> Support(const std::string& masterId, int level, int limitBreaks)
{
    auto card = std::make_shared<UserSupportCardData>();
    card->UserCardID = NextOwnedId();
    card->UserID = OwnerId;
    card->MasterCardID = masterId;
    card->readMasterSupCard = GameManager::GetMasterData_Support(masterId);
    card->Level = level;
    // Experience is derived from the level, so that the two agree on a card that never earned any.
    card->Exp = card->GetLevelExp(level);
    card->LimitBreakCount = limitBreaks;
    return card;
}

std::shared_ptr<UserWeaponData> Sword(const std::string& masterId, int level)
{
    const auto master = GameManager::GetMasterData_Weapon(masterId);
    ResponseUserWeaponData_Shallow row;
    row.user_weapon_id = NextOwnedId();
    row.user_id = OwnerId;
    row.weapon_master_id = masterId;
    row.level = level;
    // An unknown master id gives 0 experience instead of a call through null.
    row.exp = master ? master->GetNeedLevelUpExp_FromLevelTable(level) : 0;
    auto sword = std::make_shared<UserWeaponData>();
    sword->SetData_Shallow(row);
    return sword;
}

std::shared_ptr<UserAmuletData> Amulet(const std::string& masterId)
{
    auto amulet = std::make_shared<UserAmuletData>();
    amulet->UserAmuletID = NextOwnedId();
    amulet->AmuletMasterID = masterId;
    amulet->readMasterAmulet = GameManager::GetMasterData_Amulet(masterId);
    return amulet;
}

// An item gets no id or owner here: it is a count under its master id.
std::shared_ptr<UserItemData> Item(const std::string& masterId, int count)
{
    auto item = std::make_shared<UserItemData>();
    item->MasterItemID = masterId;
    item->Num = count;
    item->readMasterItem = GameManager::GetMasterData_Item(masterId);
    return item;
}

} // namespace Journey::Sample
