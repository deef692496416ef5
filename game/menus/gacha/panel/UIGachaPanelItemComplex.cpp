/*
 * Draws one prize cell from its record and plays the roulette's flash and win animation on it. The
 * setters call Awake first, which looks up the parts once, so a cell can be filled whether or not
 * its OnCreate has run.
 */
#include "game/menus/gacha/panel/UIGachaPanelItemComplex.h"

#include "engine/animation/Animator.h"
#include "game/data/records/gacha/UserGachaPanelData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(UIGachaPanelItemComplex, "VQX.Menu.UIGachaPanelItemComplex");

void UIGachaPanelItemComplex::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    frame_Image = Find<ImageAssetController>("Image_Frame");
    icon_Loader = Find<UIIconLoader>("UI_Icon_Loader");
    getStamp_GO = Find("Image_Stamp");
    spTag_GO = Find("Image_SpTag");
    num_Text = Find<TextController>("Text_Reward/Text_Num");
    // The flash and the animator are optional and are tested before each use; the other parts are
    // used untested, so the cell's layout must contain them.
    flash_Image = Find("Image_Flash");
    if (flash_Image)
        flash_Image->SetActive(false);
    top_Animator = GetComponent<Animator>();
}

void UIGachaPanelItemComplex::SetData(const UserGachaPanelItemData* cell)
{
    Awake();
    // This stands before the null check so that null hides the cell, and a later record shows a
    // reused cell again.
    GetGameObject()->SetActive(cell != nullptr);
    if (!cell)
        return;
    frame_Image->SetImage(static_cast<int>(cell->FrameType()));
    getStamp_GO->SetActive(cell->IsComplete());
    spTag_GO->SetActive(cell->IsSpecial());
    const UserPresentData& prize = *cell->RewardData()->ActualPresentData();
    icon_Loader->CreateIcon_ByPresentData(prize.PresentContent(), prize.PresentType());
    num_Text->SetText(std::to_string(prize.PresentNum()));
}

void UIGachaPanelItemComplex::SetActiveFlashImage(bool on)
{
    Awake();
    if (flash_Image)
        flash_Image->SetActive(on);
}

bool UIGachaPanelItemComplex::IsFlashing() const
{
    return flash_Image && flash_Image->IsActiveSelf();
}

void UIGachaPanelItemComplex::SetDecideAnimActive(bool on)
{
    Awake();
    if (top_Animator)
        top_Animator->SetTrigger(on ? "Gacha_Anim_Panel02_Loop" : "Gacha_Anim_Panel02_Init");
}

} // namespace VQX::Menu
