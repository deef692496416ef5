#pragma once

#include "game/core/define/UnitTypes.h"

#include <optional>
#include <string>

namespace VQX {
class UserSupportCardData;
}

namespace VQX::Menu {

// The parameters of a support card in the order that the screens show them: 心, 技, 体.
inline constexpr GameDefine::ESupportParameterType SupportParameterOrder[] = {GameDefine::ESupportParameterType::Sin,
                                                                              GameDefine::ESupportParameterType::Gi,
                                                                              GameDefine::ESupportParameterType::Tai};

// Which of the character's lines the result of a support reinforcement plays: 1 when the card reached its level cap,
// else its new base-up count (2 to 5) when base-ups were added, else 0 when the level rose, and none otherwise.
std::optional<int> SupportResultVoiceNumber(const UserSupportCardData& before, const UserSupportCardData& after);

// The cue of that line, "OGV_<character>_SUP_REINFORCE_000n", from the bank "<character>_SUP_REINFORCE".
std::string SupportResultVoiceBank(const std::string& subCharacterMasterID);
std::string SupportResultVoiceCue(const std::string& subCharacterMasterID, int number);

// The sound of the success rank (0 success, 1 great, 2 super): "SE_OUI_STRENGTHENING_0007" to "_0009".
std::string SupportSuccessCue(int successType);

} // namespace VQX::Menu
