#pragma once

#include "game/data/records/gacha/UserGachaBoxData.h"
#include "game/data/records/gacha/UserGachaPanelData.h"

namespace VQX {

struct UserGachaGroupData;

// One draw button.
struct UserGachaData {
    enum class EGachaType { Normal, StepUp, Box, StepUp_A, StepUp_B, StepUp_C, Panel_Gacha = 10 };
    enum class EPayType { Money, Item, None };
    enum class ELimitType { None, Daily, Newbie };
    enum class EUnfeasibleErrorType {
        None = -1,
        SHORTAGE_WEAPON,
        SHORTAGE_SUPPORT_CHARA,
        SHORTAGE_AMULET,
        SHORTAGE_MONEY,
        SHORTAGE_ZELVO_MONEY,
        SHORTAGE_ZELVO_MONEY_PAY,
        SHORTAGE_FRIEND_POINT,
        SHORTAGE_PVP_POINT,
        SHORTAGE_ITEM,
        SHORTAGE_BOX_ITEM,
    };

    // The item category of the tickets.
    static constexpr std::string_view TicketCategoryID = "OITEM_CAT_GC_0000";

    bool IsBoxGacha() const { return GachaType() == EGachaType::Box; }
    bool IsPanelGacha() const { return GachaType() == EGachaType::Panel_Gacha; }
    // The three lettered types, and not `StepUp` itself.
    bool IsStepUpGacha() const { return GachaType() >= EGachaType::StepUp_A && GachaType() <= EGachaType::StepUp_C; }
    int StepUpLevel() const { return IsStepUpGacha() ? stepUpLevel.value() : 0; }
    int StepUpMaxLevel() const { return IsStepUpGacha() ? stepUpMaxLevel.value() : 0; }

    bool IsPayItemTicket() const;
    bool IsPayZelvoMoney() const;
    bool IsPayGameMoney() const;
    bool IsExistReward() const;

    // Why the button cannot be pressed now.
    EUnfeasibleErrorType GetUnfeasibleErrorType() const;
    // One press would empty the box.
    bool BoxItemLack() const { return IsBoxGacha() && MaxLotteryNum() == PrizesInBox(); }

    std::shared_ptr<UserGachaGroupData> BelongGroup() const { return belongGroup.lock(); }

    PlayerInt InnerID; // counts the buttons of all groups
    PlayerText MasterID;
    PlayerValue<EGachaType> GachaType;
    PlayerValue<EPayType> PayType;
    PlayerValue<GameDefine::ECurrencyType> CurrencyType;
    PlayerText PayItemMasterID;
    PlayerInt NeedNum; // the price of one press
    PlayerValue<ELimitType> LimitType;
    PlayerInt LimitNum;
    PlayerInt LottryNum;  // the draws of one press
    PlayerFlag IsMaxDraw; // a press draws as often as it can, up to `MaxLotteryNum`
    PlayerInt MaxLotteryNum;
    PlayerFlag IsSupportCharaPossibility;
    PlayerInt BoxGachaResetLimitNum = -1; // no limit
    PlayerInt BoxGachaNowResetNum;
    PlayerInt PanelGachaChangeSheetMax;
    std::array<EncString, 4> gacha_reward_masterIDs;
    EncInt stepUpLevel;
    EncInt stepUpMaxLevel;
    std::weak_ptr<UserGachaGroupData> belongGroup;

private:
    EUnfeasibleErrorType CheckCurrency() const;
    EUnfeasibleErrorType CheckItem() const;
    int PrizesInBox() const;
};

// One banner, with its buttons.
struct UserGachaGroupData {
    int GachaDataNum() const { return CountOf(gachaDataList); }
    std::shared_ptr<UserGachaData> GetGachaData(int index) const { return ElementOrEmpty(gachaDataList, index); }

    // Those of the first button.
    UserGachaData::EGachaType GroupGachaType() const;
    std::string GroupBoxGachaMasterID() const { return gachaDataList.empty() ? "" : gachaDataList.front()->MasterID(); }

    const std::shared_ptr<UserGachaBoxData>& BoxData() const { return boxData; }
    const std::shared_ptr<UserGachaPanelData>& PanelData() const { return panelData; }
    bool IsEvent() const { return !eventMasterId.empty(); }

    int PayItemTicketDataNum() const { return CountOf(gachaDataList, &UserGachaData::IsPayItemTicket); }
    bool IsExistPayZelvoMoneyData() const
    {
        return std::ranges::any_of(gachaDataList, &UserGachaData::IsPayZelvoMoney);
    }
    bool IsExistPayGameMoneyData() const { return std::ranges::any_of(gachaDataList, &UserGachaData::IsPayGameMoney); }
    // Each item that pays for a button, once.
    std::vector<std::string> GetPayItemMasterIDList() const;

    // `payType` chooses the test, and is not compared with the buttons' own: `Money` compares their currency, `Item`
    // the category of their item. An empty category, and an unknown item, pass.
    RecordList<UserGachaData> FindGachaDatas(UserGachaData::EPayType payType, GameDefine::ECurrencyType currencyType,
                                             std::string_view itemCategory) const;

    PlayerText GachaGroupMasterId;
    PlayerInt InnerID; // its position in the sack
    PlayerDate EndDate;
    PlayerText Detail_URL;
    PlayerText Intromovie_URL;
    PlayerText Image_URL;
    PlayerText Banner_URL;
    RecordList<UserGachaData> gachaDataList;
    std::shared_ptr<UserGachaBoxData> boxData;     // of a box gacha only
    std::shared_ptr<UserGachaPanelData> panelData; // of a panel gacha only
    EncString eventMasterId;
    PlayerFlag EventIsActive;
    PlayerDate EventEndDate;
};

} // namespace VQX
