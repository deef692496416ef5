/*
 * Draws a currency with the picture, base and frame that belong to it. The pack mode is a
 * variation on this: it fills the icon as the premium currency, then swaps the picture alone.
 */
#include "game/ui/icons/items/UIMoneyIcon.h"

#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIMoneyIcon, "VQX.UIMoneyIcon");

void UIMoneyIcon::SetData(GameDefine::ECurrencyType currency, int /*count*/)
{
    Awake();
    ShowImage(picture, GameManager::GetMoneyIconImage(currency));
    ShowFrame(GameManager::GetMoneyIconBaseImage(currency), GameManager::GetMoneyIconFrameImage(currency));
}

void UIMoneyIcon::SetPackIconMode(int packNumber)
{
    SetData(GameDefine::ECurrencyType::ZelvoMoney_All);
    // Has to follow SetData, which sets the picture too. The number is padded to two digits, so
    // pack 3 asks for ICN_04_CHARGEMONEY_PACK03.
    ShowImage(picture, GameManager::GetImageByID(fmt::format("ICN_04_CHARGEMONEY_PACK{:02}", packNumber)));
}

void UIMoneyIcon::BindParts()
{
    BindFrame("Mask/ICN_04_MONEY");
    FindHidden(*gfx, "TextImage", Part::Optional);
}

} // namespace VQX
