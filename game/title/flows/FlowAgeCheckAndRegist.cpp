/*
 * Ends at once with a contact error, because the age registration is not built, and leaves it to
 * ReportAtEnd to pass that result to the callback.
 */
#include "game/title/flows/FlowAgeCheckAndRegist.h"

#include "game/title/flows/FlowEnd.h"

namespace VQX::Flow::FlowAgeCheckAndRegist {

Task Execute(Settings, EndCallback callback)
{
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);
    NotBuilt("the age registration at the payment service");
    result = {.state = EResultState::Contact_Error,
              .contactResult = {.errorCode = GameDefine::VQXErrorCode::Error_WebRequest_SystemError}};
    co_return;
}

} // namespace VQX::Flow::FlowAgeCheckAndRegist
