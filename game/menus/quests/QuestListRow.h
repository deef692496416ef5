#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>

namespace VQX {
class ButtonController;
class UserQuestDetailData;
} // namespace VQX

namespace VQX::Menu {

// A row of the quest lists. It finds its parts once: when it is created, or at the first call that needs them, since
// a list may fill a row before the row has been created.
class QuestListRow : public Component {
public:
    Ref<ButtonController> TopButton();

protected:
    void OnCreate() override;
    void Awake();
    // Finds the row's own parts, after its object and button.
    virtual void FindParts() = 0;

    Ref<GameObject> top_GO;
    Ref<ButtonController> top_Button;

private:
    bool isAwake = false;
};

// A quest's three mission marks. The first mission takes the last mark, so that the marks fill from the right; each is
// lit once its mission is complete.
class QuestMissionMarks {
public:
    static constexpr int Count = 3;

    void Bind(const Ref<GameObject>& widget);
    void Clear() const;
    void Show(const UserQuestDetailData& quest) const;

    struct ClearMissionIconItem {
        Ref<GameObject> top_GO;
        Ref<GameObject> on_GO;
    };

private:
    std::array<ClearMissionIconItem, Count> marks;
};

} // namespace VQX::Menu
