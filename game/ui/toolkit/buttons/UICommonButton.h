#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>

namespace VQX {

class ButtonController;

// Three buttons in one place, of which one is shown.
class UICommonButton : public Component {
public:
    enum class EButtonType { Decide, Normal, ZelvoMoney, Num };

    // The children, in the order of the types.
    static constexpr std::array BUTTON_OBJ_NAMES = {"BUTTON_CMN_01_0", "BUTTON_CMN_00_0", "BUTTON_CMN_01_1"};

    void SetActiveButtonTypes(EButtonType type);
    Ref<ButtonController> GetButton(EButtonType type) const;
    Ref<ButtonController> ActiveButton() const { return GetButton(activeBtnType); }
    // The price on the button that pays with the premium currency.
    void SetMoney(std::string text) const;

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    EButtonType activeBtnType = EButtonType::Normal;
};

EnumNames NamesOf(UICommonButton::EButtonType);

} // namespace VQX
