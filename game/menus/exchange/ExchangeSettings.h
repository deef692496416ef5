#pragma once

#include "game/data/records/exchange/UserItemExchangeSack.h"

namespace VQX::Menu {

// The start argument of the exchange screen.
struct ExchangeSettings {
    using EExchangeGroupType = UserItemExchangeGroupData::EExchangeGroupType;

    enum class EHierarchy { Top, List, None };

    EHierarchy startHierarchy = EHierarchy::Top;
    std::string exchangeGroupMasterID; // the group to open, if any
    EExchangeGroupType exchangeGroupType = EExchangeGroupType::ExchangeMenu;
};

} // namespace VQX::Menu
