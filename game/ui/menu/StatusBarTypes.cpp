/*
 * A StatusBarParam shows everything by default, so Clear names each of its four fields: one left
 * out would fall back to being shown.
 */
#include "game/ui/menu/StatusBarTypes.h"

#include "engine/base/Fields.h"

namespace VQX::Menu {

ENUM_NAMES(ERightButtonType, None, Home, Menu)

void StatusBarParam::Clear()
{
    *this = {
        .activStatusBar = false, .buttonType = EButtonType::None, .activReturnButton = false, .activUserName = false};
}

void StatusBarParam::ListFields(Fields& fields)
{
    FIELDS(fields, activStatusBar, buttonType, activReturnButton, activUserName);
}

} // namespace VQX::Menu
