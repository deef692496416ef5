/*
 * Draws one cell of the small sheet from its record, with no amount, flash or animation. SetData
 * runs Awake itself, so the parts are found on first use, whatever the order with OnCreate.
 */
#include "game/menus/gacha/panel/UIGachaPanelItemSimple.h"

#include "game/data/records/gacha/UserGachaPanelData.h"
#include "game/ui/icons/UIIconLoader.h"

namespace VQX::Menu {

VQX_COMPONENT(UIGachaPanelItemSimple, "VQX.Menu.UIGachaPanelItemSimple");

void UIGachaPanelItemSimple::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    special_GO = Find("Image_SpTag");
    getStamp_GO = Find("Image_Stamp");
    icon_Loader = Find<UIIconLoader>("UI_Icon_Loader");
}

void UIGachaPanelItemSimple::SetData(const UserGachaPanelItemData* cell)
{
    Awake();
    // Null hides the whole cell and leaves its icon as it was; the next record shows the cell
    // again.
    GetGameObject()->SetActive(cell != nullptr);
    if (!cell)
        return;
    special_GO->SetActive(cell->IsSpecial());
    getStamp_GO->SetActive(cell->IsComplete());
    const UserPresentData& prize = *cell->RewardData()->ActualPresentData();
    icon_Loader->CreateIcon_ByPresentData(prize.PresentContent(), prize.PresentType());
}

} // namespace VQX::Menu
