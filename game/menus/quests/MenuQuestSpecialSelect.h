#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/menus/quests/MenuQuestSelectBase.h"
#include "game/menus/quests/QuestSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
} // namespace Engine

namespace VQX {
class TextController;
class UIScrollSet;
class UserPresentData;
class UserQuestDetailData;
} // namespace VQX

namespace VQX::Menu {

class MenuQuestDetailWindow;

// The special quest list's steps.
enum class QuestSpecialSelectStep {
    None = -1,
    StartUp,
    SelectList_Ready,
    SelectList_Main,
    ReturnTitle_Ready,
    ReturnTitle_Main,
    RecvWithoutBattleQuest_Ready,
    RecvWithoutBattleQuest_Main,
    ShotageStamina_Ready,
    ShotageStamina_Main,
    Unlock_Ready,
    Unlock_Main,
    ChangeMenu_Ready,
    ChangeMenu_Main,
    OpenQuestDetailWindow_Ready,
    OpenQuestDetailWindow_Main,
    OpenClearRewardItemDetailWindow_Ready,
    OpenClearRewardItemDetailWindow_Main,
};

// The special quests of one kind: each line on the left with its reward and the key that keeps it open, the chosen
// line's quests on the right. A quest is checked for the line's key and the stamina and then handed to the party
// screen, directly or through the friend selection; a quest without battle goes to the quest report.
class MenuQuestSpecialSelect : public QuestSelectSteps<QuestSpecialSelectStep> {
public:
    using Settings = QuestSpecialSelectSettings;

    using EStep = QuestSpecialSelectStep;

    Task StartUp(SceneArgs arguments) override;

    int SelectParentIndex() const { return selectParentIndex; }
    const std::vector<std::shared_ptr<UserQuestClassificationData>>& ParentDataList() const { return parentDataList; }

    // The step a pressed quest of the line leads to.
    static EStep NextStepOf(const UserQuestClassificationData& parent, const UserQuestDetailData& child);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    using ConditionType = UserQuestClassificationData::ECheckConditionEventType;

    Task LoadClassList(Outcome<ContactResult> result);
    void BuildParentData();
    void BuildParentList();
    void FillParent(int index, Ref<GameObject> row);
    void BuildChildList();
    void FillChild(int index, Ref<GameObject> row);
    void RefreshRightDesc();
    void _callbackChangeClassficationCondition(UserQuestClassificationData& parent, ConditionType type);

    void _pushParentItemButton(const std::string& label);
    void _holdStartParentCrearRewardIconButton(const std::string& label);
    void _pushChildItemButton(const std::string& label);
    void _pushChildItemDetailButton(const std::string& label);

    std::shared_ptr<UserQuestClassificationData> SelectParent() const;
    std::shared_ptr<UserQuestDetailData> ChildAt(int index) const;
    std::shared_ptr<UserQuestDetailData> SelectedQuest() const override;
    void RecordSelectedQuest() const override;
    bool RefusalEndsAtTitle(const ContactResult& report) const override;
    void EndTask(const ContactResult& result);

    Task _procUnlock();
    void _procChangeMenu();
    Task _procOpenQuestDetailWindow();
    Task _procOpenClearRewardItemDetailWindow();

    Settings nowSettings;
    std::shared_ptr<UserPresentData> requestOpenDetailWindowClearRewardItemData;
    Ref<TextController> leftUpDesc_Text;
    Ref<TextController> rightDesc_Text;

    std::vector<std::shared_ptr<UserQuestClassificationData>> parentDataList;
    Ref<ScrollRect> parentScrollRect;
    Ref<UIScrollSet> parentScrollSet;
    Ref<GameObject> parentItemBase_GO;
    int selectParentIndex = -1;

    std::vector<std::shared_ptr<UserQuestDetailData>> childDataList;
    Ref<ScrollRect> childScrollRect;
    Ref<UIScrollSet> childScrollSet;
    Ref<GameObject> childItemBase_GO;
    int selectChildIndex = -1;
    int detailWindowChildIndex = -1;
};

} // namespace VQX::Menu
