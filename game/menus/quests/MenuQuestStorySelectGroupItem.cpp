/*
 * Fills one tab of the quest selection from a quest group, calling Awake before each change so
 * that a tab which the list fills before its creation has found its parts.
 */
#include "game/menus/quests/MenuQuestStorySelectGroupItem.h"

#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuQuestStorySelectGroupItem, "VQX.Menu.MenuQuestStorySelectGroupItem");

void MenuQuestStorySelectGroupItem::FindParts()
{
    text = top_GO->Find<TextController>("gfx/Text00");
    grayOut = top_GO->Find("gfx/Image_Dark");
    lockMark = top_GO->Find("gfx/Image_Lock");
    // The lock mark starts hidden; SetLock shows it later.
    lockMark->SetActive(false);
    newObj = top_GO->Find("gfx/Anim_NEWIcon");
}

void MenuQuestStorySelectGroupItem::SetData(const UserQuestGroupData* group, int index, bool isCharacterList)
{
    Awake();
    top_Button->SetVisible(group != nullptr);
    if (!group)
        return;
    text->SetText(group->GroupName());
    // A group with a DetailDataNum of 0 locks the tab, but with isCharacterList true the same
    // group stays open.
    SetLock(!isCharacterList && group->DetailDataNum() == 0);
    top_Button->SetLabel(std::to_string(index));
    newObj->SetActive(group->IsLockReleasedCondition());
}

void MenuQuestStorySelectGroupItem::SetLock(bool isLocked)
{
    Awake();
    top_Button->SetSurfaceDisable(isLocked);
    lockMark->SetActive(isLocked);
}

void MenuQuestStorySelectGroupItem::SetSelect(bool isSelected)
{
    Awake();
    top_Button->SetSelect(isSelected);
}

} // namespace VQX::Menu
