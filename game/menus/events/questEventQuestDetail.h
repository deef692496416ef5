#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/data/wire/quests/QuestRecords.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

class questEvent;

// The right half of an event's page: a tab for each of the first three quest groups, and the chosen group's quests.
// Once the event has ended it shows only that it has.
class questEventQuestDetail : public Component {
public:
    static constexpr int maxGroup = 3;
    static constexpr float FadeTime = 0.3f;

    // Chooses the group (the one selected, else the first of the first three that has quests) and builds the panel.
    void set(Ref<questEvent> page);
    Task CoroutineChangeList(int groupIndex, std::vector<ResponseQuestDetailData> quests);

    int NowGroupIdx() const { return nowGroupIdx; }
    // The row that the list starts at: the top when a sudden quest is there, else the row before the later of the
    // first quest that can be played and the last new one.
    static int ScrollRowOf(const std::vector<ResponseQuestDetailData>& quests);

protected:
    void OnCreate() override;

private:
    void getUIInfo();
    void Preselect();
    void setUIAct();
    void setQuest();
    void createQuestGroup(const std::vector<ResponseQuestGroupData>& groups);
    Ref<ButtonController> AddGroupTab(const ResponseQuestGroupData& group, int index);
    void createQuestDetail(const std::vector<ResponseQuestDetailData>& quests);
    void contactListClear();
    void ShowBlank(const std::string& text) const;
    void OnTab(const std::string& label);

    Ref<questEvent> top;
    Ref<GameObject> groupButtonBase;
    Ref<GameObject> groupButtonContent;
    Ref<GameObject> detailItemBase;
    Ref<TextController> blankText;
    Ref<ScrollRect> detailScrollRect;
    Ref<CanvasGroup> cg;
    int nowGroupIdx = 0;
    int firstSelectGroupIdx = 0;
    std::vector<Ref<ButtonController>> groupBtn;
    std::vector<Ref<GameObject>> detailObj;
    bool isAwake = false;
};

} // namespace VQX::Menu
