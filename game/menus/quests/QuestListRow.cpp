/*
 * Finds a list row's object and button once and then lets the derived row find its parts, and
 * shows a quest's missions on a fixed set of marks.
 */
#include "game/menus/quests/QuestListRow.h"

#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <fmt/format.h>

namespace VQX::Menu {

void QuestListRow::OnCreate()
{
    Awake();
}

void QuestListRow::Awake()
{
    // The flag is set before FindParts runs, so an Awake reached from inside it returns at once.
    if (std::exchange(isAwake, true))
        return;
    top_GO = GetGameObject();
    top_Button = top_GO->GetComponent<ButtonController>();
    FindParts();
}

Ref<ButtonController> QuestListRow::TopButton()
{
    Awake();
    return top_Button;
}

void QuestMissionMarks::Bind(const Ref<GameObject>& widget)
{
    for (int slot = 0; slot < Count; ++slot) {
        ClearMissionIconItem& mark = marks[slot];
        mark.top_GO = widget->Find(fmt::format("Image_MissionSymbol/Image_MissionSymbolBG_{:03}", slot));
        mark.on_GO = mark.top_GO->Find("Image_MissionSymbol");
    }
    Clear();
}

void QuestMissionMarks::Clear() const
{
    for (const ClearMissionIconItem& mark : marks)
        mark.top_GO->SetActive(false);
}

void QuestMissionMarks::Show(const UserQuestDetailData& quest) const
{
    const int count = std::min(quest.MissionNum(), Count);
    for (int mission = 0; mission < count; ++mission) {
        // With two missions, mission 0 takes mark 2 and mission 1 takes mark 1, while mark 0 stays
        // as it was. Show turns no mark's top object off, so a reused row needs Clear first.
        const ClearMissionIconItem& mark = marks[Count - 1 - mission];
        mark.top_GO->SetActive(true);
        mark.on_GO->SetActive(quest.GetMissionData_ByIndex(mission)->IsComplete());
    }
}

} // namespace VQX::Menu
