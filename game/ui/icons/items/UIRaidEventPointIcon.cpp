/*
 * Shows the one fixed picture of event points, with a new mark that stays hidden from binding
 * until SetNew asks for it. SetData picks no base or frame.
 */
#include "game/ui/icons/items/UIRaidEventPointIcon.h"

#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIRaidEventPointIcon, "VQX.UIRaidEventPointIcon");

void UIRaidEventPointIcon::SetData()
{
    Awake();
    ShowImage(picture, GameManager::GetImageByID("ICN_04_EVENTPOINT"));
}

void UIRaidEventPointIcon::SetNew(bool isShown)
{
    Awake();
    Show(newMark, isShown);
}

void UIRaidEventPointIcon::BindParts()
{
    BindFrame("ICN_04_OITEM");
    newMark = FindHidden(*gfx, "Asset_state_new");
}

} // namespace VQX
