/*
 * Declares a component that wraps a button controller, on an object handed in by an owner or on
 * its own.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {
class ButtonController;
}

namespace VQX::Battle {

// Makes its object a working button.
class UISimpleButton : public Component {
public:
    void Init(Ref<GameObject> inTopGO);
    // Null until Init has run with an object.
    Ref<ButtonController> ButtonCtrl() const { return buttonCtrl; }
    void SetActive(bool isDisp);

protected:
    void OnCreate() override;

private:
    Ref<GameObject> topGO;
    Ref<ButtonController> buttonCtrl;
};

} // namespace VQX::Battle
