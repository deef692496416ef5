/*
 * Makes the display texts for a mail's attachment, time left and date, without keeping any state.
 * KeepTimeLimit and RestTime both tell only the largest unit that is at least 1, but the first
 * takes its wording from the menu texts and the second has it fixed here.
 */
#include "game/menus/presents/PresentTexts.h"

#include "engine/base/Format.h"
#include "game/data/master/FormattedTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"

#include <fmt/format.h>

namespace VQX::Menu::PresentTexts {
namespace {

// Past this the time left is not worth telling.
constexpr int KeepTimeLimitDaysMax = 1000;

constexpr std::string_view DetailDatePattern = "yyyy年MM月dd日";

} // namespace

std::string AttachmentName(const UserRecvMailData& mail, std::string_view signTextID)
{
    if (!mail.IsAttachPresent() || !mail.attachmentData->Reward())
        return {};
    const UserRewardData& reward = *mail.attachmentData->Reward();
    constexpr bool ConvertsName = true;
    std::string name =
        GameManager::GetAttachmentItemName(reward.ActualPresentType(), reward.ActualPresentContent(), ConvertsName);
    // One piece shows the bare name; three show the name, the sign text and "3".
    if (reward.ActualPresentNum() > 1)
        name += MenuText(signTextID) + std::to_string(reward.ActualPresentNum());
    return name;
}

std::string KeepTimeLimit(TimeSpan rest)
{
    // Strictly greater, so exactly 1000 days still shows as a number and 1001 becomes the dash.
    if (rest.Days() > KeepTimeLimitDaysMax)
        return "-";
    if (rest.Days() >= 1)
        return Format(MenuText("PRESENT_KEEP_TIMELIMIT_DAY"), rest.Days());
    if (rest.Hours() >= 1)
        return Format(MenuText("PRESENT_KEEP_TIMELIMIT_HOURS"), rest.Hours());
    return Format(MenuText("PRESENT_KEEP_TIMELIMIT_MINUTES"), rest.Minutes());
}

std::string RestTime(const UserRecvMailData& mail)
{
    // Tested first, because the steps below would word a span that has run out as minutes.
    if (!mail.IsEffective())
        return "期限切れ";
    const TimeSpan rest = mail.restEffective_Span();
    // Smaller units are dropped, not rounded: 1 day and 23 hours reads "あと1日".
    if (rest.Days() >= 1)
        return fmt::format("あと{}日", rest.Days());
    if (rest.Hours() >= 1)
        return fmt::format("あと{}時間", rest.Hours());
    return fmt::format("あと{}分", rest.Minutes());
}

std::string DetailDate(const UserRecvMailData& mail)
{
    return (mail.IsReceipted() ? mail.receipted_Date : mail.cteated_Date).ToString(DetailDatePattern);
}

} // namespace VQX::Menu::PresentTexts
