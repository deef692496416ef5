/*
 * Finds the screen's bars once at creation and then switches them one by one by direction.
 */
#include "game/ui/overlays/SysLetterBox.h"

namespace VQX::Menu {

VQX_COMPONENT(SysLetterBox, "VQX.Menu.SysLetterBox");

void SysLetterBox::OnCreate()
{
    MenuScene::OnCreate();
    // The order must follow the values of ELetterBoxDir, which SetActiveDir uses as indices.
    letterBox_GOList = {
        Find("panel/Anchor_LetterBox_Upper"),     Find("panel/Anchor_LetterBox_Down"),
        Find("panel/Anchor_LetterBox_Left"),      Find("panel/Anchor_LetterBox_Right"),
        Find("panel/Anchor_LetterBox_Left_Wide"), Find("panel/Anchor_LetterBox_Right_Wide"),
    };
}

void SysLetterBox::SetActiveDir(ELetterBoxDir dir, bool active)
{
    const auto index = static_cast<std::size_t>(dir);
    // Directions outside the list and bars that were not found are ignored.
    if (index < letterBox_GOList.size() && letterBox_GOList[index])
        letterBox_GOList[index]->SetActive(active);
}

} // namespace VQX::Menu
