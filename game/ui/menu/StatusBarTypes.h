#pragma once

#include "engine/base/EnumNames.h"
#include "game/Prelude.h"

namespace VQX::Menu {

// The layouts of the status bar.
enum class StatusType { normal, Formation, PvE_EnemyPlayer, onlyButton, MultiRaid, Home };

enum class ERightButtonType { None = -1, Home, Menu };
EnumNames NamesOf(ERightButtonType);

// Which parts of the status bar a screen shows.
struct StatusBarParam {
    using EButtonType = ERightButtonType;

    bool activStatusBar = true;
    EButtonType buttonType = EButtonType::Menu;
    bool activReturnButton = true;
    bool activUserName = true;

    // Hides everything.
    void Clear();
    void ListFields(Fields& fields);
};

} // namespace VQX::Menu
