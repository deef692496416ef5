/*
 * Fills the small sheet of a panel gacha and hands out its two buttons; no push callback is set
 * here, so that is left to the caller. The public methods that need the parts run Awake first,
 * which finds them and builds the cells only once.
 */
#include "game/menus/gacha/panel/UIGachaPanelView.h"

#include "game/menus/gacha/panel/PanelSlots.h"
#include "game/menus/gacha/panel/UIGachaPanelItemSimple.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

namespace VQX::Menu {

VQX_COMPONENT(UIGachaPanelView, "VQX.Menu.UIGachaPanelView");

void UIGachaPanelView::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    next_Button = Find<ButtonController>("Button_Next");
    detail_Button = Find<ButtonController>("Button_Panel");
    sheetNow_Num = Find("Asset_Page")->GetOrAddComponent<UINumberTexture>();
    panelContent_Trans = Find("Contents");
    panel_GO = panelContent_Trans->Find("Asset_ItemIcon");
    panel_ItemList = PanelSlots::Build<UIGachaPanelItemSimple>(panelContent_Trans, panel_GO);
}

// Running Awake here lets a caller take the button before OnCreate has run, when the field would
// still be empty.
Ref<ButtonController> UIGachaPanelView::NextButton()
{
    Awake();
    return next_Button;
}

Ref<ButtonController> UIGachaPanelView::DetailButton()
{
    Awake();
    return detail_Button;
}

void UIGachaPanelView::SetActive(bool active)
{
    GetGameObject()->SetActive(active);
}

void UIGachaPanelView::SetData(const UserGachaPanelData& sheet)
{
    Awake();
    PanelSlots::Fill(panel_ItemList, &sheet);
    sheetNow_Num->SetNum(sheet.SheetChangeNow(), 0, 0);
    // The sheet itself decides whether the player may move on, so this must be set again with each
    // new sheet.
    next_Button->SetEnable(sheet.IsPossibleNextSheet(), true);
}

} // namespace VQX::Menu
