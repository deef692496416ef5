#pragma once

#include "game/menus/quests/QuestListRow.h"

#include <string>

namespace VQX {
class ButtonController;
class TextController;
class UserQuestGroupData;
} // namespace VQX

namespace VQX::Menu {

// One difficulty tab of the quest selection. A locked tab looks disabled but still takes presses.
class MenuQuestStorySelectGroupItem : public QuestListRow {
public:
    // Without a group the tab is hidden. A group without quests is locked unless the screen lists characters.
    void SetData(const UserQuestGroupData* group, int index, bool isCharacterList);
    void SetLock(bool isLocked);
    void SetSelect(bool isSelected);

private:
    void FindParts() override;

    Ref<TextController> text;
    Ref<GameObject> grayOut;
    Ref<GameObject> lockMark;
    Ref<GameObject> newObj;
};

} // namespace VQX::Menu
