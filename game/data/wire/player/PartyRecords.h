#pragma once

#include "game/core/define/Limits.h"
#include "game/data/master/rows/BoardRows.h"
#include "game/data/master/rows/BoostRows.h"
#include "game/data/master/rows/DeepUnitCardRows.h"
#include "game/data/master/rows/FormationRows.h"
#include "game/data/master/rows/SkillRows.h"
#include "game/data/master/rows/SupportRows.h"
#include "game/data/master/rows/WeaponRows.h"
#include "game/data/wire/ApiBase.h"
#include "game/data/wire/player/CharacterRecords.h"
#include "game/data/wire/player/ProfileRecords.h"

// Parties, and owned things with their master rows nested: the form for a receiver that may lack the rows.
namespace VQX {

class UserPartyData;

// Saves a party preset. The lists have one entry for each slot, 0 where it is empty.
struct RequestUpdateUserPartyData : HttpDefine::RequestData {
    using PerUnit = std::array<int, GameDefine::PARTY_USER_UNIT_MAX>;

    int userOrganizationPresetId = 0;
    PerUnit is_leaders{};
    PerUnit places{};
    PerUnit user_card_ids{};
    PerUnit user_weapon_ids{};
    PerUnit append01_user_card_ids{};
    PerUnit user_amulet_ids{};
    std::array<int, GameDefine::PARTY_SUPPORT_MAX> user_support_chara_ids{};
    int user_formation_id = 0;

    RequestUpdateUserPartyData() = default;
    explicit RequestUpdateUserPartyData(const UserPartyData& preset);

    void ListFields(Fields& fields) override;
};

// An opened cell with its parameter row nested.
struct ResponseUserCardBoardData_Deep {
    int user_card_board_id = 0;
    int user_card_id = 0;
    std::string card_board_master_id;
    std::string card_board_landmas_master_id;
    Nested<ResponseMasterDataUnitCardBoardParameter> card_board_parameter_master_id;

    void ListFields(Fields& fields);
};

// An owned unit card with its master rows nested; the leagues nest the card's row in a form of their own.
template <class MasterCard>
struct UserCardData_Deep {
    int user_card_id = 0;
    int user_id = 0;
    Nested<MasterCard> card_master_id;
    int is_lock = 0;
    int board_level = 0;
    int ohgi_level = 0;
    int base_up_count = 0;
    int is_favorite = 0;
    int is_awakening = 0;
    int limit_break_count = 0;
    std::vector<ResponseUserCardBoardData_Deep> board_list;
    std::string created;

    void ListFields(Fields& fields);
};

struct ResponseUserCardData_Deep : UserCardData_Deep<ResponseMasterDataUnitCard_Deep> {};

// An owned support card with its master row nested.
struct ResponseUserSupportCard_Deep {
    int user_support_chara_id = 0;
    int user_id = 0;
    Nested<ResponseMasterDataSupportCard_Deep> support_chara_master_id;
    int level = 0;
    int exp = 0;
    int remainin_exp = 0; // still needed for the next level
    int is_lock = 0;
    int status = 0;
    int limit_break_count = 0;
    std::string created;

    void ListFields(Fields& fields);
};

// An owned sword with its master row nested.
struct ResponseUserWeaponData_Deep {
    int user_weapon_id = 0;
    int user_id = 0;
    Nested<ResponseMasterDataWeapon> weapon_master_id;
    int level = 0;
    int exp = 0;
    int remainin_exp = 0; // still needed for the next level
    int is_lock = 0;
    int status = 0;
    int is_relief = 0;
    std::string created;

    void ListFields(Fields& fields);
};

// An owned amulet with its master row nested.
struct ResponseUserAmuletData_Deep {
    int user_amulet_id = 0;
    int user_id = 0;
    Nested<ResponseMasterDataAmulet> amulet_master_id;
    int is_lock = 0;
    int status = 0;
    int is_relief = 0;
    std::string created;

    void ListFields(Fields& fields);
};

// An owned formation with its master row nested.
struct ResponseUserFormationData_Deep {
    int user_formation_id = 0;
    int user_id = 0;
    Nested<ResponseMasterDataFormation_Deep> formation_master_id;
    int rarity = 0;
    int level = 0;
    int exp = 0;
    int remainin_exp = 0; // still needed for the next level
    int is_lock = 0;
    std::string created;

    void ListFields(Fields& fields);
};

// An owned unit card whose master row is in the league form.
struct PVEResponseUserCardData_Deep : UserCardData_Deep<PVEResponseMasterDataUnitCard_Deep> {};

// A party preset with every member nested. The leagues' parties differ in the form of their append cards.
template <class AppendCard>
struct PartyData_Deep {
    // Its keys end in the slot's number, "01" to "04". An empty place holds a record whose ids are 0.
    struct UnitSlot {
        int is_leader = 0;
        int place = 0; // a `GameDefine::ELine`
        Nested<ResponseUserCardData_Deep> user_card_id;
        Nested<ResponseUserWeaponData_Deep> user_weapon_id;
        Nested<ResponseUserAmuletData_Deep> user_amulet_id;
        Nested<AppendCard> append01_user_card_id;
    };

    int user_organization_preset_id = 0;
    int user_id = 0;
    std::array<UnitSlot, GameDefine::PARTY_USER_UNIT_MAX> units;
    std::array<Nested<ResponseUserSupportCard_Deep>, GameDefine::PARTY_SUPPORT_MAX> user_support_chara_id;
    Nested<ResponseUserFormationData_Deep> user_formation_id;
    int is_selected = 0;

    void ListFields(Fields& fields);
};

// A party preset with its owner's name.
struct ResponseUserPartyData_Deep : PartyData_Deep<ResponseUserCardData_Deep> {
    std::string user_name;

    void ListFields(Fields& fields);
};

// A party preset in the league form.
struct PVEResponseUserPartyData_Deep : PartyData_Deep<PVEResponseUserCardData_Deep> {};

// A profile with the master rows nested.
struct ResponseUserProfileData_Deep {
    int user_id = 0;
    int place = 0;
    Nested<ResponseUserCardData_Deep> card_data;
    Nested<ResponseUserCardData_Deep> append_card_id01;
    Nested<ResponseUserWeaponData_Deep> weapon_data;
    Nested<ResponseUserCharacterData_Deep> character_data;
    Nested<ResponseUserCharacterData_Deep> append01_character_data;
    Nested<ResponseUserAmuletData_Deep> amulet_data;
    Nested<ResponseUserMixedData> user_mixed_data;

    void ListFields(Fields& fields);
};

} // namespace VQX

namespace VQX::Network::HttpDefine {

// Selects a party preset.
struct RequestUpdateSelectPartyPreset : RequestData {
    int user_organization_preset_id = 0;

    void ListFields(Fields& fields) override;
};

// Asks for the player's party as a battle needs it.
struct RequestBattleOrganization : RequestData {
    int select_friend_user_id = 0;
    int combat_power = 0;

    void ListFields(Fields& fields) override;
};

// The friend's leader unit lent by another player: its card, sword, place in the party, attached card and amulet.
struct ResponseFriendLeaderData {
    Nested<ResponseUserCardData_Deep> card_data;
    Nested<ResponseUserWeaponData_Deep> weapon_data;
    int place = 0;
    Nested<ResponseUserCardData_Deep> append_card_id01;
    Nested<ResponseUserAmuletData_Deep> amulet_data;

    void ListFields(Fields& fields);
};

// Reply of the battle organisation.
struct ResponseBattleOrganization : ResponseRootData {
    // The player's party and the friend's leader, with the master rows that the battle needs.
    struct Data {
        Nested<ResponseUserPartyData_Deep> user_battle_data;
        Nested<ResponseFriendLeaderData> friend_leader_data;
        std::vector<ResponseMasterDataSkill> skill_list;
        std::vector<ResponseMasterDataSkillEffect> skill_effect_list;
        std::vector<ResponseMasterDataEventBoostEffect> event_boost_effect_list;

        void ListFields(Fields& fields);
    };

    Nested<Data> battle_organization_data;

    void ListFields(Fields& fields);
};

} // namespace VQX::Network::HttpDefine

namespace VQX {

// Holds the league form of a battle organisation.
struct PVEResponseBattleOrganization {
    // The battle organisation of a league battle: the party, the friend leader and the skills it needs.
    struct Data {
        Nested<PVEResponseUserPartyData_Deep> user_battle_data;
        Nested<HttpDefine::ResponseFriendLeaderData> friend_leader_data;
        std::vector<ResponseMasterDataSkill> skill_list;
        std::vector<ResponseMasterDataSkillEffect> skill_effect_list;

        void ListFields(Fields& fields);
    };
};

} // namespace VQX
