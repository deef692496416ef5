#pragma once

#include <string_view>

// The vocabulary of rewards, currencies, tickets and titles.
namespace VQX::GameDefine {

// What a reward is.
enum class EPresentType {
    None = -1,
    ZelvoMoney,
    GameMoney,
    Weapon,
    Item,
    UnitCard,
    SupportCard,
    Amulet,
    Formation,
    Costume,
    Title,
    Accessory,
    RaidEventPoint,
    ZelvoMoney_Paid,
    PoseItem,
};

// Where a reward comes from.
enum class ERewardType {
    None = -1,
    Discover,
    Ranking,
    Clear,
    Treasure,
    Mission,
    Present,
    Gacha,
};

enum class ECurrencyType {
    GameMoney,
    ZelvoMoney_All,
    ZelvoMoney_Pay,
    FriendPoint,
    VSPoint,
    Num,
};

// The tickets that pay for a draw, named by their item ids.
enum class ItemGachaType {
    OITEM_GC_0000,
    OITEM_GC_0001,
    OITEM_GC_0002,
    OITEM_GC_0004,
    OITEM_GC_0005,
    OITEM_GC_0006,
    OITEM_GC_0007,
};

// Every ticket, named by its item id.
enum class TicketItem {
    OITEM_GC_0000,
    OITEM_GC_0001,
    OITEM_GC_0002,
    OITEM_GC_0003,
    OITEM_GC_0004,
    OITEM_GC_0005,
    OITEM_GC_0006,
    OITEM_GC_0007,
};

enum class ETitleType {
    None = -1,
    Front,
    Back,
    Standalone,
};

// A title is worn as a front and a back half together, or alone.
enum class ETitleEquipType {
    Invalid = -1,
    Combo,
    Standalone,
};

// An unknown keyword is `None`.
EPresentType ConvPresentTypeFromString(std::string_view keyword);

// The id's first two letters tell the type.
ETitleType ConvTitleTypeFromTitleMasterID(std::string_view titleMasterId);
ETitleEquipType ConvTitleEquipTypeFromTitleType(ETitleType type);

} // namespace VQX::GameDefine
