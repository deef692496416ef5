/*
 * Shows a check button for each filter flag and edits one word of flags per layer. Set copies the
 * caller's words into selectRefinementIDsBit and builds the buttons, and from then on that array
 * is the one source of truth. Toggle, SelectAll and Reset change the array first and then call
 * RefreshCheckMarks, which derives the marks from it. Finish passes the words on.
 */
#include "game/menus/lists/SysCmnSortRefineDialogWindow.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(SysCmnSortRefineDialogWindow, "VQX.Menu.SysCmnSortRefineDialogWindow");

void SysCmnSortRefineDialogWindow::OnCreate()
{
    using Self = SysCmnSortRefineDialogWindow;

    SysCmnDialogWindow::OnCreate();
    refinement_ScrollRect = FindPart<ScrollRect>("Dialog_Widget/Dialog_Sort_Refine_000/Scroll View");
    refinementItem_GO = refinement_ScrollRect->Find("Viewport/Content")->Children().front();
    refinementItem_GO->SetActive(false);
    BindButton("ButtonView/Button_Cancel", Bind(this, &Self::Finish, true), SoundDefine::ESECommonUI::Cancel);
    BindButton("ButtonView/Button_Decision", Bind(this, &Self::Finish, false));
    BindButton("Dialog_Widget/Dialog_Sort_Refine_000/Button_AllSelect", Bind(this, &Self::SelectAll));
    BindButton("Dialog_Widget/Dialog_Sort_Refine_000/Button_AllRemove", Bind(this, &Self::Reset));
}

void SysCmnSortRefineDialogWindow::Set(Settings inSettings)
{
    // Flags that no button offers are kept as well: Toggle leaves them alone, while SelectAll and
    // Reset drop them.
    selectRefinementIDsBit = inSettings.initSelectRefinementIDsBitList;
    endCallBack = std::move(inSettings.endCallback);
    for (int layer = 0; layer < REFINEMENT_LAYER_MAX; ++layer) {
        for (const RefinementParameter& entry : inSettings.refinementLists[layer])
            AddCheckButton(layer, entry);
    }
    RefreshCheckMarks();
    Open();
}

void SysCmnSortRefineDialogWindow::AddCheckButton(int layer, const RefinementParameter& entry)
{
    // The layer is part of the label because two layers may use the same flag: flag 4 gives "0_4"
    // in layer 0 and "1_4" in layer 1.
    const std::string label = fmt::format("{}_{}", layer, entry.bit);
    const Ref<GameObject> item = ExtScrollRect::VQX_AddCloneContent(refinement_ScrollRect, refinementItem_GO);
    item->SetName("Check_" + label);

    const Ref<ButtonController> button = item->GetComponent<ButtonController>();
    button->Set(entry.name, label, Bind(this, &SysCmnSortRefineDialogWindow::Toggle, layer, entry.bit));
    const Ref<GameObject> mark = item->Find("gfx/Asset_button_CheckMark/BUTTON_CMN_04/gfx/Icon_CheckMark");
    refinementItemList.push_back({.imgCheck = mark, .layer = layer, .bit = entry.bit});
}

void SysCmnSortRefineDialogWindow::Toggle(int layer, int bit)
{
    int& word = selectRefinementIDsBit[layer];
    // Flips one entry's flag and keeps the others: word 6 with flag 2 becomes 4, and a second
    // press makes it 6 again. For an entry of several bits, one set bit is enough to clear them
    // all, which matches the test in RefreshCheckMarks.
    word = (word & bit) != 0 ? word & ~bit : word | bit;
    RefreshCheckMarks();
}

void SysCmnSortRefineDialogWindow::SelectAll()
{
    // Starts from zero so that the result holds just the offered flags: buttons 1, 2 and 4 in a
    // layer give 7.
    selectRefinementIDsBit = {};
    for (const RefineButton& item : refinementItemList)
        selectRefinementIDsBit[item.layer] |= item.bit;
    RefreshCheckMarks();
}

void SysCmnSortRefineDialogWindow::Reset()
{
    selectRefinementIDsBit = {};
    RefreshCheckMarks();
}

void SysCmnSortRefineDialogWindow::RefreshCheckMarks() const
{
    for (const RefineButton& item : refinementItemList)
        item.imgCheck->SetActive((selectRefinementIDsBit[item.layer] & item.bit) != 0);
}

void SysCmnSortRefineDialogWindow::Finish(bool isCancelled)
{
    // The words hold the player's changes even on a cancel, so the receiver has to look at the
    // flag before using them.
    Answer(endCallBack, isCancelled, selectRefinementIDsBit);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnSortRefineWindow(Menu::SysCmnSortRefineDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnSortRefineDialogWindow>(Menu::ESysWindowType::CmnSortRefine, std::move(settings));
}

} // namespace VQX::GameManager
