#pragma once

#include "game/Prelude.h"
#include "game/core/define/RewardTypes.h"

#include <optional>
#include <string>

namespace VQX {
class ImageAssetController;
}

namespace VQX::Menu {

// What the player has of a currency or an item, as the cost dialogs show it.
struct Holding {
    static Holding OfGameMoney();
    static Holding OfZelvoMoney(GameDefine::ECurrencyType icon);
    static Holding OfPaidZelvoMoney();
    static Holding OfItem(const std::string& masterID);

    // An item without a master row leaves the picture as it is.
    void ShowIcon(ImageAssetController& picture) const;

    int amount = 0;      // to compare with a cost
    int shownAmount = 0; // capped to what fits on the screen
    std::optional<GameDefine::ECurrencyType> currencyIcon;
    std::string itemMasterID;
};

} // namespace VQX::Menu
