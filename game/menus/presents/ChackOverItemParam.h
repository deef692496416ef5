#pragma once

#include "game/data/player/rewards/UserMailSack.h"

namespace VQX::Menu {

// What one check of the holding limits found, for the presents that the player asked to receive.
class ChackOverItemParam {
public:
    enum class EActionType : std::uint8_t { GetOneItem, GetAllItem, Max };

    void Clear() { *this = {}; }

    // The kinds whose dialog also offers the shop, which sells more room.
    bool IsOverExtensionItem() const { return isOverSupportCard || isOverAmulet || isOverWeapon; }
    bool IsOverNonExtensionItem() const { return isOverItem || isOverZelvoMoney || isOverGameMoney; }
    bool IsAllOverItem() const { return requestGetMailList.size() == overMailList.size(); }

    EActionType actionType = EActionType::Max;
    bool isOverSupportCard = false;
    bool isOverAmulet = false;
    bool isOverWeapon = false;
    bool isOverZelvoMoney = false;
    bool isOverGameMoney = false;
    bool isOverItem = false;
    RecordList<UserRecvMailData> requestGetMailList;
    RecordList<UserRecvMailData> canRecvMailList; // those that fit
    RecordList<UserRecvMailData> overMailList;    // those that would pass a limit
};

// Adds to `result`, which it does not clear, what receiving these mails would do to the player's holdings. A present
// counts against its limit together with those before it, even those that were found over.
void CheckGetOverItem(const RecordList<UserRecvMailData>& mails, ChackOverItemParam& result, bool isGetOne);

} // namespace VQX::Menu
