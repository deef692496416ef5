/*
 * Turns offers, rewards and times into the short texts of the exchange screens; the functions keep
 * no state.
 */
#include "game/menus/exchange/ExchangeTexts.h"

#include "game/data/master/FormattedTexts.h"
#include "game/data/records/exchange/UserItemExchangeData.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"

#include <fmt/format.h>

namespace VQX::Menu::ExchangeTexts {

std::string RewardName(const UserPresentData& present)
{
    // The amount is added only above 1: three of an item end in "×3", while a single one shows the
    // bare name.
    std::string name = GameManager::GetAttachmentItemName(present.PresentType(), present.PresentContent(), false);
    if (present.PresentNum() > 1)
        name += fmt::format("×{}", present.PresentNum());
    return name;
}

void ShowRemaining(RectTransformGroup& counter, const UserItemExchangeData& entry)
{
    // A limit of 0 or less means no limit, and then both sides show a dash. With a limit of 5 and
    // 3 left, the counter reads 3 and 5.
    const bool unlimited = entry.LimitNum() < 1;
    counter.SetText("leftValue", unlimited ? "-" : std::to_string(entry.NowNum()));
    counter.SetText("rightValue", unlimited ? "-" : std::to_string(entry.LimitNum()));
}

// The minute keeps two digits: "18:0" would read as a misprint, and "9:5" as 9:50.
std::string ShortDate(DateTime date)
{
    return fmt::format("{}/{} {}:{:02}", date.Month(), date.Day(), date.Hour(), date.Minute());
}

bool IsOver(TimeSpan left)
{
    // Exactly zero seconds left is not over yet, so CountDown still shows "残り0分" at that moment.
    return left.TotalSeconds() < 0;
}

// Rounds down to one unit: 47 hours give "残り1日", 6 hours 20 minutes "残り6時間", and 40 seconds
// "残り0分". The day test comes first, so the hours in the last line are between 1 and 23.
std::string CountDown(TimeSpan left)
{
    if (IsOver(left))
        return "終了";
    if (left.TotalDays() >= 1)
        return fmt::format("残り{}日", left.Days());
    if (left.TotalHours() < 1)
        return fmt::format("残り{}分", left.Minutes());
    return fmt::format("残り{}時間", static_cast<int>(left.TotalHours()));
}

} // namespace VQX::Menu::ExchangeTexts
