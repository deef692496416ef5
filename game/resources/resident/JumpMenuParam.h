/*
 * Declares the asset that sets the order of the jump menu's buttons.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/EnumNames.h"
#include "game/Prelude.h"

#include <vector>

namespace VQX {

// Which buttons the jump menu shows, in order.
struct JumpMenuParam : Resource {
    enum class JumpMenu {
        Home,
        Favorite,
        HomeBgChange,
        Infomation,
        ProfileSetting,
        ItemList,
        FormationList,
        Other,
        None3, // the options
        Title,
        // The count of the values above, 10; `None` stands behind it and is not counted.
        Num,
        None,
    };

    void ListFields(Fields& fields);

    // Ten entries by default, all of them `Home`, the zero value.
    std::vector<JumpMenu> jumpMenuOrderList = std::vector<JumpMenu>(static_cast<int>(JumpMenu::Num));
};

EnumNames NamesOf(JumpMenuParam::JumpMenu);

} // namespace VQX
