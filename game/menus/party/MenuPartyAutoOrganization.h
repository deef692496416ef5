#pragma once

#include "game/data/player/PlayerFwd.h"

#include <array>
#include <memory>
#include <vector>

namespace VQX::Menu {

struct SMenuPartySettings;

// Fills a party preset from the player's own collections: the strongest main units within the player's narrowing,
// their leader, swords, amulets and auxiliary units, and a support deck built by effect. One change event at the end.
class MenuPartyAutoOrganization {
public:
    static constexpr int NARROWING_TAG_RARITY = 0;
    static constexpr int NARROWING_TAG_ATTRIBUTE_SPECIAL = 1;
    static constexpr int NARROWING_TAG_TYPE = 1;
    static constexpr int NARROWING_TAG_SUPPORT = 2;

    static constexpr int NARROWING_BIT_RARITY_1 = 1;
    static constexpr int NARROWING_BIT_RARITY_2 = 2;
    static constexpr int NARROWING_BIT_RARITY_3 = 4;
    static constexpr int NARROWING_BIT_RARITY_4 = 8;
    static constexpr int NARROWING_BIT_RARITY_ALL_BIT = 15;
    static constexpr int NARROWING_BIT_ATTRIBUTE_ZAN = 16;
    static constexpr int NARROWING_BIT_ATTRIBUTE_TOTU = 32;
    static constexpr int NARROWING_BIT_ATTRIBUTE_KAI = 64;
    static constexpr int NARROWING_BIT_ATTRIBUTE_TEN = 128;
    static constexpr int NARROWING_BIT_ATTRIBUTE_JIN = 256;
    static constexpr int NARROWING_BIT_ATTRIBUTE_CHI = 512;
    static constexpr int NARROWING_BIT_ATTRIBUTE_ALL_BIT = 1008;
    static constexpr int NARROWING_BIT_SPECIAL_TYPE_POW = 32768;
    static constexpr int NARROWING_BIT_SPECIAL_TYPE_DEF = 65536;
    static constexpr int NARROWING_BIT_SPECIAL_TYPE_SUP = 131072;
    static constexpr int NARROWING_BIT_SPECIAL_TYPE_ALL_BIT = 229376;
    static constexpr int NARROWING_BIT_SUPPORT = 262144;

    static constexpr int COMPARE_ID_FRONT = -1;
    static constexpr int COMPARE_ID_SAME = 0;
    static constexpr int COMPARE_ID_BACK = 1;

    using BitFlags = std::array<int, 3>;
    using Units = std::vector<std::shared_ptr<UserUnitCardData>>;

    // `settings` gives the mode and, in the tower, the floor whose use count the units must still have.
    static void SetParty_Auto(const std::shared_ptr<UserPartyData>& outParty, const BitFlags& bitFlag,
                              const SMenuPartySettings& settings);

    static Units SetAttribute_Auto(UserPartyData& outParty, const BitFlags& bitFlag);
    static Units UnitTowerLimit(Units list, const SMenuPartySettings& settings);
    static void SetMainUnit_Auto(UserPartyData& outParty, Units list);
    static void SetLeader_Auto(UserPartyData& outParty);
    static void SetEquipWeapon_Auto(UserPartyData& inParty);
    static void SetEquipAmulet_Auto(UserPartyData& inParty);
    static void SetEquipUnit_Auto(UserPartyData& outParty);
    static void SetSupport_Auto(UserPartyData& inPartyData);

private:
    static void _OpenErrorWindow();
    static void _NotInTowerUnitWindow();
};

} // namespace VQX::Menu
