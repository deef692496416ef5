#include "game/core/run/ContactResult.h"

namespace VQX::GameManager {

using GameDefine::VQXErrorCode;

void ContactResult::SetResultErrorFromArguments(VQXErrorCode inErrorCode, GameDefine::VQXErrorAction inErrorAction)
{
    *this = {.errorCode = inErrorCode, .errorAction = inErrorAction};
}

} // namespace VQX::GameManager
