/*
 * Binds a view's parts once, on demand, and lets a record view be seen only while it is both
 * wanted and filled.
 */
#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

void BoundView::Awake()
{
    // The flag is set before BindParts runs, so a setter called while binding returns from here at
    // once instead of binding again.
    if (!std::exchange(isAwake, true))
        BindParts();
}

void RecordView::SetActive(bool active)
{
    // Stored before Awake, since binding may call SetFilled, which reads it.
    isActive = active;
    Awake();
    RefreshActive();
}

void RecordView::SetFilled(bool filled)
{
    isSetData = filled;
    RefreshActive();
}

void RecordView::RefreshActive()
{
    GetGameObject()->SetActive(isActive && isSetData);
}

} // namespace VQX
