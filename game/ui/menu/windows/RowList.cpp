/*
 * Clones one hidden pattern per row and keeps the clones for Clear. The scroll view is looked up
 * from the pattern at each use, so the pattern must outlive the list, and a default-made list
 * needs a real one assigned before Add.
 */
#include "game/ui/menu/windows/RowList.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

RowList::RowList(Ref<GameObject> pattern) : pattern(pattern)
{
    pattern->SetActive(false);
}

Ref<GameObject> RowList::Add()
{
    const Ref<ScrollRect> view = pattern->GetComponentInParent<ScrollRect>();
    const Ref<GameObject> row =
        view ? ExtScrollRect::VQX_AddCloneContent(view, pattern) : pattern->Clone(pattern->Parent());
    // The pattern is inactive, so its copy has to be switched on.
    row->SetActive(true);
    rows.push_back(row);
    return row;
}

void RowList::Clear()
{
    for (const Ref<GameObject>& row : std::exchange(rows, {})) {
        // It lasts until the end of the frame, and must not take up room beside its successors.
        row->SetActive(false);
        row->Destroy();
    }
}

void RowList::ScrollToTop() const
{
    // Position 1 is the top, and 0 the bottom.
    if (const Ref<ScrollRect> view = pattern->GetComponentInParent<ScrollRect>())
        view->SetVerticalNormalizedPosition(1);
}

void RowList::PassDragsOn() const
{
    ExtScrollRect::VQX_RegistButtonControll(pattern->GetComponentInParent<ScrollRect>());
}

void SetRowText(const GameObject& row, std::string_view path, const std::string& text)
{
    row.Find<TextController>(path)->SetText(text);
}

} // namespace VQX::Menu
