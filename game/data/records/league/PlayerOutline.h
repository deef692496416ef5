#pragma once

#include "game/data/player/PlayerFwd.h"

#include <array>
#include <string>

namespace VQX {

// The little that rankings and battle logs say of another player, and the records that icons need, made from it.
struct PlayerOutline {
    // From any row with these keys.
    template <class Row>
    static PlayerOutline Of(const Row& row)
    {
        return {row.user_id, row.user_name, row.user_rank, {row.title_master_id01, row.title_master_id02}};
    }

    // A profile that shows the card, and no equipment.
    std::shared_ptr<UserProfileData> CreateProfile(const std::string& cardMasterID, int cardLevel) const;
    std::shared_ptr<UserUnitCardData> CreateCard(const std::string& cardMasterID, int cardLevel) const;

    int userID = 0;
    std::string name;
    int rank = 0;
    std::array<std::string, 2> titleMasterIDs;
};

} // namespace VQX
