#pragma once

#include "game/core/define/HomeTypes.h"
#include "game/data/master/MasterFwd.h"

#include <string>

namespace VQX::GameManager {

// A line for the character to speak at home: one drawn from the occasions of the highest priority that apply now.
// None where there is no such occasion, or she has no line for the one drawn.
std::shared_ptr<MASTER_DATA_VOICE> GetPlayVoiceMaster(const std::string& characterID,
                                                      GameDefine::EHomeVoiceEventTiming timing);

} // namespace VQX::GameManager
