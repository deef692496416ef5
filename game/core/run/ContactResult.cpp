#include "game/core/run/ContactResult.h"

namespace VQX::GameManager {

using GameDefine::VQXErrorCode;

bool ContactResult::IsTransportFailure() const
{
    return errorCode >= VQXErrorCode::Error_WebRequest_StartCode && errorCode <= VQXErrorCode::Error_WebRequest_EndCode;
}

void ContactResult::SetResultErrorFromArguments(VQXErrorCode inErrorCode, GameDefine::VQXErrorAction inErrorAction)
{
    *this = {.errorCode = inErrorCode, .errorAction = inErrorAction};
}

} // namespace VQX::GameManager
