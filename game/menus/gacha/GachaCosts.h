#pragma once

namespace VQX {
struct UserGachaData;
}

// What one press of a gacha costs and draws, as its button and its confirmation both say it.
namespace VQX::Menu::GachaCosts {

// A box gacha's press draws up to `MaxLotteryNum` at once, at the price of one draw times that count; a count of 0
// is one draw. Any other gacha draws `LottryNum` for `NeedNum`. Never more than an int can show.
int PressCost(const UserGachaData& gacha);
int PressDraws(const UserGachaData& gacha);

} // namespace VQX::Menu::GachaCosts
