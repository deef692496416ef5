#pragma once

#include "engine/scene/GameObject.h"
#include "game/Prelude.h"
#include "game/core/define/RewardTypes.h"

#include <optional>
#include <string>

namespace VQX::Menu {

// What the player has of a currency or an item, as the cost dialogs show it.
struct Holding {
    static Holding OfGameMoney();
    static Holding OfZelvoMoney(GameDefine::ECurrencyType icon);
    static Holding OfPaidZelvoMoney();
    static Holding OfItem(const std::string& masterID);

    // Fills a viewer's icon and number. An item without a master row leaves the icon as it is.
    void Show(const GameObject& viewer, std::string_view iconPath = "ICN_04_CHARGEMONEY_S",
              std::string_view numberPath = "Text_Num00") const;

    int amount = 0;      // to compare with a cost
    int shownAmount = 0; // capped to what fits on the screen
    std::optional<GameDefine::ECurrencyType> currencyIcon;
    std::string itemMasterID;
};

} // namespace VQX::Menu
