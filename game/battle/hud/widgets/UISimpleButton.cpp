/*
 * Turns a given object into an enabled button, or its own object if none was given before
 * OnCreate.
 */
#include "game/battle/hud/widgets/UISimpleButton.h"

#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Battle {

VQX_COMPONENT(UISimpleButton, "VQX.Battle.UI.UISimpleButton");

void UISimpleButton::OnCreate()
{
    // An object that an owner has already passed to Init is kept.
    if (!topGO)
        Init(GetGameObject());
}

void UISimpleButton::Init(Ref<GameObject> inTopGO)
{
    topGO = inTopGO;
    if (!topGO)
        return;
    buttonCtrl = topGO->GetOrAddComponent<ButtonController>();
    buttonCtrl->SetEnable(true);
}

void UISimpleButton::SetActive(bool isDisp)
{
    if (topGO)
        topGO->SetActive(isDisp);
}

} // namespace VQX::Battle
