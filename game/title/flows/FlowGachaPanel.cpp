/*
 * Ends at once with a contact error, as the panel gacha's board is not built, and reports it to
 * the callback through ReportAtEnd.
 */
#include "game/title/flows/FlowGachaPanel.h"

#include "game/title/flows/FlowEnd.h"

namespace VQX::Flow::FlowGachaPanel {

Task Execute(Settings, EndCallback callback)
{
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);

    NotBuilt("the panel gacha's board (MenuGachaPanelResultAnimation)");
    result = {.state = EResultState::Contact_Error,
              .contactResult = {.errorCode = GameDefine::VQXErrorCode::Error_AssetBundle_Level}};
    co_return;
}

} // namespace VQX::Flow::FlowGachaPanel
