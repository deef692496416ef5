/*
 * Turns the separately numbered fields of a hand-written party into lists that can be walked by
 * index. The card, weapon, amulet, accessory and placement lists share one order, slots 1 to 4 and
 * then the friend's, so one index means the same unit in all five. The support list has an order
 * of its own and no entry for the friend. The leader number and the formation ids are in none of
 * the lists and are reached as fields.
 */
#include "game/data/player/party/DebugPartyInitDesc.h"

#include "engine/base/Fields.h"
#include "game/core/define/UnitTypes.h"

namespace VQX {
namespace {

// The number is cast without a range check; one that matches no enumerator ends as "Invalid".
std::string LineName(int place)
{
    switch (static_cast<GameDefine::ELine>(place)) {
    case GameDefine::ELine::Front:
        return "Front";
    case GameDefine::ELine::Back:
        return "Back";
    case GameDefine::ELine::Num:
        return "Num";
    default:
        return "Invalid";
    }
}

} // namespace

// Index 2 is card_master_id03 and index 4 the friend's. An empty id keeps its place as an empty
// string, since dropping it would shift the later slots against the other lists.
std::vector<std::string> DebugPartyInitDesc::GetCardMasterIdArray() const
{
    return {card_master_id01, card_master_id02, card_master_id03, card_master_id04, friend_card_master_id};
}

std::vector<std::string> DebugPartyInitDesc::GetWeaponIdArray() const
{
    return {weapon_master_id01, weapon_master_id02, weapon_master_id03, weapon_master_id04, friend_weapon_master_id};
}

std::vector<std::string> DebugPartyInitDesc::GetAmuletIdArray() const
{
    return {amulet_master_id01, amulet_master_id02, amulet_master_id03, amulet_master_id04, friend_amulet_master_id};
}

std::vector<std::string> DebugPartyInitDesc::GetPlacementArray() const
{
    return {LineName(place01), LineName(place02), LineName(place03), LineName(place04), LineName(friend_place)};
}

// Each inner list keeps the length it was given, which may be less than three, so check its size
// before reading an accessory slot.
std::vector<std::vector<std::string>> DebugPartyInitDesc::GetAccessoryIdArray() const
{
    return {acc3_master_id01, acc3_master_id02, acc3_master_id03, acc3_master_id04, friend_acc3_master_id};
}

std::vector<std::string> DebugPartyInitDesc::GetSupportIdArray() const
{
    return {support_master_id01, support_master_id02, support_master_id03, support_master_id04,
            support_master_id05, support_master_id06, support_master_id07, support_master_id08};
}

// The list is written by hand: a field added to the struct has to be added here too.
void DebugPartyInitDesc::ListFields(Fields& fields)
{
    FIELDS(fields, leader_no, card_master_id01, weapon_master_id01, amulet_master_id01, acc3_master_id01, place01,
           card_master_id02, weapon_master_id02, amulet_master_id02, acc3_master_id02, place02, card_master_id03,
           weapon_master_id03, amulet_master_id03, acc3_master_id03, place03, card_master_id04, weapon_master_id04,
           amulet_master_id04, acc3_master_id04, place04, friend_card_master_id, friend_weapon_master_id,
           friend_amulet_master_id, friend_acc3_master_id, friend_place, support_master_id01, support_master_id02,
           support_master_id03, support_master_id04, support_master_id05, support_master_id06, support_master_id07,
           support_master_id08, formation_master_id, formation_effect_master_id01, formation_effect_master_id02,
           formation_effect_master_id03, formation_effect_master_id04, formation_effect_master_id05,
           formation_effect_master_id06, formation_effect_master_id07, formation_effect_master_id08);
}

} // namespace VQX
