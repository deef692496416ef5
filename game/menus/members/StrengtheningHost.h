#pragma once

#include "game/ui/menu/MenuHierarchyCtrl.h"

namespace VQX::Menu {

// The tabs of the card list.
enum class MemberTabType { MainUnit, Support, Num };
EnumNames NamesOf(MemberTabType);

// What the sub-screens of the strengthening hub share. The hub derives from this.
class StrengtheningHost : public MenuHierarchyCtrl {
public:
    enum class EStrengthenMenuHierarchy { None = -1, List, StrengthenSelect, MaterialSelect };

    MemberTabType listTabType = MemberTabType::MainUnit; // to which the card list returns
    int baseUserId = 0;                                  // the support card to strengthen
    std::vector<int> materialUserIdList;                 // in the order of choosing
};

} // namespace VQX::Menu
