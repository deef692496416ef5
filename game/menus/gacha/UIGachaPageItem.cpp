/*
 * Writes the current page into the left value and the number of groups into the right one, finding
 * both texts on creation or on the first DataSet, whichever comes first.
 */
#include "game/menus/gacha/UIGachaPageItem.h"

#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Menu {

VQX_COMPONENT(UIGachaPageItem, "VQX.Menu.UIGachaPageItem");

void UIGachaPageItem::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    top_GO = GetGameObject();
    nowPageText = Find<TextEx>("ValueObj_WithImage/leftValue");
    ListPageText = Find<TextEx>("ValueObj_WithImage/rightValue");
}

// The total comes first although it is shown on the right: page 2 of 5 is DataSet(5, 2). Both
// numbers are printed as given.
void UIGachaPageItem::DataSet(int groupCount, int nowPage)
{
    Awake();
    nowPageText->SetBodyText(std::to_string(nowPage));
    nowPageText->RefreshText();
    ListPageText->SetBodyText(std::to_string(groupCount));
    ListPageText->RefreshText();
}

} // namespace VQX::Menu
