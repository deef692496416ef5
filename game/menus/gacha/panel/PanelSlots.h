#pragma once

#include "engine/scene/GameObject.h"
#include "game/data/records/gacha/UserGachaPanelData.h"

#include <algorithm>
#include <vector>

// The nine cells that every view of a panel sheet has. Slot i shows the cell whose `PanelIndex` is i.
namespace VQX::Menu::PanelSlots {

inline constexpr int ITEM_MAX = 9;

// Hides the pattern and puts nine emptied copies of it under `content`.
template <class Cell>
std::vector<Ref<Cell>> Build(const Ref<GameObject>& content, const Ref<GameObject>& pattern)
{
    pattern->SetActive(false);
    std::vector<Ref<Cell>> slots;
    for (int slot = 0; slot < ITEM_MAX; ++slot) {
        const Ref<GameObject> copy = pattern->Clone(content);
        copy->SetName(pattern->Name() + std::to_string(slot));
        copy->SetActive(true);
        slots.push_back(copy->GetOrAddComponent<Cell>());
        slots.back()->SetData(nullptr);
    }
    return slots;
}

// A sheet of fewer cells hides the slots past its last; one of more than nine shows its first nine. A reused view
// thus never keeps the cells of the sheet it showed before.
template <class Cell>
void Fill(const std::vector<Ref<Cell>>& slots, const UserGachaPanelData* sheet)
{
    const int shown = sheet ? std::min<int>(sheet->ItemNum(), static_cast<int>(slots.size())) : 0;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        const auto cell = slot < shown ? sheet->GetItemData_ByPanelIndex(slot) : nullptr;
        slots[slot]->SetData(cell.get());
    }
}

} // namespace VQX::Menu::PanelSlots
