/*
 * Switches between child buttons by type: the chosen one is made active and the others inactive.
 * The choice is kept in a listed field and applied again on creation.
 */
#include "game/ui/toolkit/buttons/UICommonButton.h"

#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX {

VQX_COMPONENT(UICommonButton, "VQX.UICommonButton");
ENUM_NAMES(UICommonButton::EButtonType, Decide, Normal, ZelvoMoney)

void UICommonButton::SetActiveButtonTypes(EButtonType type)
{
    activeBtnType = type;
    for (const EButtonType each : {EButtonType::Decide, EButtonType::Normal, EButtonType::ZelvoMoney}) {
        if (const Ref<ButtonController> button = GetButton(each))
            button->SetActive(each == type);
    }
}

Ref<ButtonController> UICommonButton::GetButton(EButtonType type) const
{
    // Num is 3 and there are three names, so it yields null, as does a negative value, which
    // becomes huge when cast to an unsigned type.
    const auto index = static_cast<std::size_t>(type);
    return index < BUTTON_OBJ_NAMES.size() ? FindOrAdd<ButtonController>(*this, BUTTON_OBJ_NAMES[index]) : nullptr;
}

void UICommonButton::SetMoney(std::string text) const
{
    // The price goes to the ZelvoMoney button even while another type is active.
    const auto price = FindOrAdd<TextController>(GetButton(EButtonType::ZelvoMoney), "gfx/Asset_moneySet/Text_Money");
    ExtTextController::SetText_Safe(price, std::move(text));
}

void UICommonButton::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, activeBtnType);
}

void UICommonButton::OnCreate()
{
    SetActiveButtonTypes(activeBtnType);
}

} // namespace VQX
