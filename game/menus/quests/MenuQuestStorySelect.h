/*
 * Holds the state of a screen that lists chapters, up to three group tabs and the quests of the
 * chosen group, with QuestStorySelectStep naming the steps it moves through. Three indices, for
 * chapter, tab and quest, are the selection that its methods share. SelectClassData resolves the
 * chapter index through GetClassData, and SelectedQuest hands the base class whatever
 * SelectDetailData finds. MasterIds carries the same selection as ids for the methods that place
 * it in a list.
 */
#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/menus/quests/MenuQuestSelectBase.h"
#include "game/menus/quests/QuestSettings.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
class Text;
} // namespace Engine

namespace VQX {
class ImageAssetController;
class TextController;
class UIScrollSet;
class UserQuestClassificationData;
class UserQuestClassificationSack;
class UserQuestDetailData;
class UserQuestGroupData;
} // namespace VQX

namespace VQX::Menu {

class MenuQuestDetailWindow;
class MenuQuestStorySelectGroupItem;

// The story list's steps.
enum class QuestStorySelectStep {
    // None is -1 and the rest count up from StartUp at 0, so SelectList_Ready is 1 and
    // UpdateSack_Main is 16. A step put in the middle moves the number of every step after it.
    None = -1,
    StartUp,
    SelectList_Ready,
    SelectList_Main,
    ReturnTitle_Ready,
    ReturnTitle_Main,
    ChangeMenu_Ready,
    ChangeMenu_Main,
    RecvWithoutBattleQuest_Ready,
    RecvWithoutBattleQuest_Main,
    ShotageStamina_Ready,
    ShotageStamina_Main,
    Unlock_Ready,
    Unlock_Main,
    TimeOutQuest_Ready,
    TimeOutQuest_Main,
    UpdateSack_Ready,
    UpdateSack_Main,
};

// The quests of the story, of a character or of the day: chapters, up to three difficulty tabs, and the chosen
// difficulty's quests. A quest is checked for its time and stamina and then handed to the party screen, directly or
// through the friend selection; a chapter that a lapsed key keeps shut offers the key.
class MenuQuestStorySelect : public QuestSelectSteps<QuestStorySelectStep> {
public:
    using Settings = QuestStorySelectSettings;
    using MenuType = Settings::MenuType;

    using EStep = QuestStorySelectStep;

    // Sets the length of groupItemList, whose valid indices are therefore 0 to 2.
    static constexpr int GROUP_BUTTON_MAX = 3;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    int ClassSelectIndex() const { return _classSelectIndex; }
    int GroupSelectIndex() const { return groupSelectIndex; }
    int DetailSelectIndex() const { return detailSelectIndex; }

    // The three lookups return shared ownership, so a record that a caller holds stays alive even
    // after classDataList lets go of it.
    std::shared_ptr<UserQuestClassificationData> GetClassData(int classIndex) const;
    std::shared_ptr<UserQuestGroupData> GetGroupData(int classIndex, int groupIndex) const;
    std::shared_ptr<UserQuestDetailData> GetDetailData(int classIndex, int groupIndex, int detailIndex) const;
    // Passes the stored index on unchecked, which is -1 until a chapter has been chosen.
    std::shared_ptr<UserQuestClassificationData> SelectClassData() const { return GetClassData(_classSelectIndex); }
    std::shared_ptr<UserQuestGroupData> SelectGroupData() const;
    std::shared_ptr<UserQuestDetailData> SelectDetailData() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Names a chapter, group and quest by id. An index only means something for the list it was
    // taken from, whereas an id can be looked up again after the list has been filled anew.
    struct MasterIds {
        std::string classId;
        std::string groupId;
        std::string detailId;
    };

    void SetClassSelectIndex(int index);
    void OnBack();
    void OnClass(const std::string& label);
    void OnGroup(const std::string& label);
    void OnDetail(const std::string& label);
    void OnDetailInfo(const std::string& label);
    EStep NextStepOf(const UserQuestDetailData& quest) const;

    Task LoadQuestList(Outcome<ContactResult> result);
    void RebuildClassList();
    void SelectByIds(const MasterIds& ids);
    void MoveCursor(const MasterIds& ids);
    void PickUp();
    void ReportStoryAchievements() const;
    void CheckTutorial();

    void RefreshTitle();
    void RefreshInformation();
    void BuildClassList();
    void RefillClassList();
    void BuildGroupTabs();
    void BuildDetailList();
    void FillClass(int index, Ref<GameObject> item);
    void FillDetail(int index, Ref<GameObject> item);
    void SetVerticalScroll(bool scrolls);

    void StartSelectedQuest();
    // The base class's steps thus work on the quest under the current three indices; changing an
    // index between two steps changes the quest they see.
    std::shared_ptr<UserQuestDetailData> SelectedQuest() const override { return SelectDetailData(); }
    void RecordSelectedQuest() const override;
    // Any refusal of the report ends at the title.
    bool RefusalEndsAtTitle(const ContactResult&) const override { return true; }
    Task _unlock();
    Task _timeOutQuest();
    Task _updateSack();

    Settings currentSetting;
    std::vector<std::shared_ptr<UserQuestClassificationData>> classDataList;
    // -1 stands for no chapter chosen, and detailSelectIndex uses the same value for no quest.
    int _classSelectIndex = -1;
    // Starts at the first tab and not at -1, so a tab counts as chosen from the beginning.
    int groupSelectIndex = 0;
    int detailSelectIndex = -1;

    Ref<ScrollRect> classScrollRect;
    Ref<GameObject> classItemBase_GO;
    Ref<UIScrollSet> classScrollSet;
    Ref<GameObject> groupButtonContent_Trans;
    Ref<GameObject> groupButtonBase_GO;
    std::array<Ref<MenuQuestStorySelectGroupItem>, GROUP_BUTTON_MAX> groupItemList;
    Ref<ScrollRect> detailScrollRect;
    Ref<GameObject> detailItemBase_GO;
    Ref<UIScrollSet> detailScrollSet;
    Ref<ImageAssetController> title_Image;
    Ref<TextController> questPleaseTouch;
    Ref<GameObject> questInfomationText_GO;
    Ref<TextController> questInfomationText;
    Ref<Text> blankText;
    Ref<GameObject> questDifficultyTitle_GO;
    ContactResult contactResult;
};

} // namespace VQX::Menu
