/*
 * Works out the draws and the price of one press, where a box gacha's price is built on its draw
 * count.
 */
#include "game/menus/gacha/GachaCosts.h"

#include "game/data/records/gacha/UserGachaGroupData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace VQX::Menu::GachaCosts {

int PressDraws(const UserGachaData& gacha)
{
    if (!gacha.IsBoxGacha())
        return gacha.LottryNum();
    return std::max(gacha.MaxLotteryNum(), 1);
}

int PressCost(const UserGachaData& gacha)
{
    if (!gacha.IsBoxGacha() || gacha.LottryNum() < 1)
        return gacha.NeedNum();
    // A price of 1500 for 10 draws is 150 each, so a press of 7 costs 1050; the product is 64-bit
    // and clamped afterwards.
    const std::int64_t perDraw = gacha.NeedNum() / gacha.LottryNum();
    return static_cast<int>(std::clamp<std::int64_t>(perDraw * PressDraws(gacha), INT_MIN, INT_MAX));
}

} // namespace VQX::Menu::GachaCosts
