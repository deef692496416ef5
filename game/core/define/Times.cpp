/*
 * Turns a time span into a clock-like text with two digits for each part.
 */
#include "game/core/define/Times.h"

#include "engine/base/Format.h"

namespace VQX::GameDefine {

std::string CreateRemainingTimeStr_FromTimeSpan(TimeSpan span)
{
    return Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

} // namespace VQX::GameDefine
