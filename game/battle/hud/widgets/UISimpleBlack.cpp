/*
 * Shows, hides and fades a panel; the setters run Init first, so they work before OnCreate too.
 */
#include "game/battle/hud/widgets/UISimpleBlack.h"

#include "engine/animation/Animator.h"
#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX::Battle {

VQX_COMPONENT(UISimpleBlack, "VQX.Battle.UI.UISimpleBlack");

void UISimpleBlack::OnCreate()
{
    Init();
}

void UISimpleBlack::Init()
{
    if (topGO)
        return;
    topGO = GetGameObject();
    topAnimator = topGO->GetOrAddComponent<Animator>();
    imageCtrl = FindOrAdd<ImageAssetController>(*topGO, "Image");
}

void UISimpleBlack::SetActive(bool isOn)
{
    Init();
    topGO->SetActive(isOn);
}

void UISimpleBlack::SetActiveAnim(bool isOn)
{
    Init();
    // Switches the animator alone and leaves the object shown or hidden as it was. Init gets or
    // adds the animator, whereas the image may be missing.
    topAnimator->SetEnabled(isOn);
}

void UISimpleBlack::SetAlplha(float alpha)
{
    Init();
    if (imageCtrl)
        imageCtrl->SetAlpha(alpha);
}

} // namespace VQX::Battle
