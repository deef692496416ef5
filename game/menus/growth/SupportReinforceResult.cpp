/*
 * Turns the outcome of a support card reinforcement into sound names: a voice line number chosen
 * by comparing the card before and after, with the bank and cue built around the character's id,
 * and a separate cue for the success rank.
 */
#include "game/menus/growth/SupportReinforceResult.h"

#include "game/data/player/cards/UserSupportCardData.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu {

namespace {

constexpr int VOICE_LEVEL_CAP = 1;
constexpr int VOICE_LEVEL_UP = 0;
constexpr int VOICE_BASE_UP_FIRST = 2;
constexpr int VOICE_BASE_UP_LAST = 5;
constexpr int SUCCESS_CUE_FIRST = 7;

} // namespace

std::optional<int> SupportResultVoiceNumber(const UserSupportCardData& before, const UserSupportCardData& after)
{
    // Tested first, so a card at its cap gets this line even if its limit break count rose too.
    if (after.Level() == after.LevelMax())
        return VOICE_LEVEL_CAP;
    // A count that went from 0 to 1 still gives 2, because the clamp lifts it.
    if (after.LimitBreakCount() > before.LimitBreakCount())
        return std::clamp(after.LimitBreakCount(), VOICE_BASE_UP_FIRST, VOICE_BASE_UP_LAST);
    if (after.Level() > before.Level())
        return VOICE_LEVEL_UP;
    return std::nullopt;
}

std::string SupportResultVoiceBank(const std::string& subCharacterMasterID)
{
    return subCharacterMasterID + "_SUP_REINFORCE";
}

std::string SupportResultVoiceCue(const std::string& subCharacterMasterID, int number)
{
    return fmt::format("OGV_{}_SUP_REINFORCE_{:04}", subCharacterMasterID, number);
}

std::string SupportSuccessCue(int successType)
{
    return fmt::format("SE_OUI_STRENGTHENING_{:04}", successType + SUCCESS_CUE_FIRST);
}

} // namespace VQX::Menu
