#pragma once

#include "game/Prelude.h"

#include <string>
#include <vector>

namespace VQX {

// A party written out by hand for tests: four unit slots and the friend's, eight supports and a formation. An empty id
// leaves its slot or item empty.
struct DebugPartyInitDesc {
    int leader_no = 1; // unit slot 1 to 4

    std::string card_master_id01;
    std::string weapon_master_id01;
    std::string amulet_master_id01;
    std::vector<std::string> acc3_master_id01; // accessory slots 0 to 2
    int place01 = 0;                           // GameDefine::ELine
    std::string card_master_id02;
    std::string weapon_master_id02;
    std::string amulet_master_id02;
    std::vector<std::string> acc3_master_id02;
    int place02 = 0;
    std::string card_master_id03;
    std::string weapon_master_id03;
    std::string amulet_master_id03;
    std::vector<std::string> acc3_master_id03;
    int place03 = 0;
    std::string card_master_id04;
    std::string weapon_master_id04;
    std::string amulet_master_id04;
    std::vector<std::string> acc3_master_id04;
    int place04 = 0;

    std::string friend_card_master_id;
    std::string friend_weapon_master_id;
    std::string friend_amulet_master_id;
    std::vector<std::string> friend_acc3_master_id;
    int friend_place = 0;

    std::string support_master_id01;
    std::string support_master_id02;
    std::string support_master_id03;
    std::string support_master_id04;
    std::string support_master_id05;
    std::string support_master_id06;
    std::string support_master_id07;
    std::string support_master_id08;

    std::string formation_master_id;
    std::string formation_effect_master_id01;
    std::string formation_effect_master_id02;
    std::string formation_effect_master_id03;
    std::string formation_effect_master_id04;
    std::string formation_effect_master_id05;
    std::string formation_effect_master_id06;
    std::string formation_effect_master_id07;
    std::string formation_effect_master_id08;

    // Slots 1 to 4, then the friend's.
    std::vector<std::string> GetCardMasterIdArray() const;
    std::vector<std::string> GetWeaponIdArray() const;
    std::vector<std::string> GetAmuletIdArray() const;
    // The names of the lines.
    std::vector<std::string> GetPlacementArray() const;
    std::vector<std::vector<std::string>> GetAccessoryIdArray() const;
    // 01 to 08.
    std::vector<std::string> GetSupportIdArray() const;

    void ListFields(Fields& fields);
};

} // namespace VQX
