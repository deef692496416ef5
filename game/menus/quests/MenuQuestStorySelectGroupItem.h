#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>

namespace VQX {
class ButtonController;
class TextController;
class UserQuestGroupData;
} // namespace VQX

namespace VQX::Menu {

// One difficulty tab of the quest selection. A locked tab looks disabled but still takes presses.
class MenuQuestStorySelectGroupItem : public Component {
public:
    // Without a group the tab is hidden. A group without quests is locked unless the screen lists characters.
    void SetData(const UserQuestGroupData* group, int index, bool isCharacterList);
    void SetLock(bool isLocked);
    void SetSelect(bool isSelected);
    Ref<ButtonController> TopButton();

protected:
    void OnCreate() override;

private:
    void Awake();

    Ref<GameObject> top_GO;
    Ref<ButtonController> top_Button;
    Ref<TextController> text;
    Ref<GameObject> grayOut;
    Ref<GameObject> lockMark;
    Ref<GameObject> newObj;
    bool isAwake = false;
};

} // namespace VQX::Menu
