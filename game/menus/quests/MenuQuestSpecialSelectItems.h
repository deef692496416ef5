#pragma once

#include "engine/base/DateTime.h"
#include "game/menus/quests/QuestListRow.h"

#include <array>
#include <memory>
#include <string>

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIIconLoader;
class UIRewardItem;
class UserQuestClassificationData;
class UserQuestDetailData;
} // namespace VQX

namespace VQX::Menu {

// A special quest line in the left list: its first quest's reward and marks, the key it takes, and how long the key
// keeps it open, which the row counts down itself.
class MenuQuestSpecalSelectParentItem : public QuestListRow {
public:
    // The key item with the count needed and the count held, in the shortage colour when too few are held.
    struct NeedItemDrawer {
        Ref<GameObject> top_GO;
        Ref<ImageAssetController> item_Icon;
        Ref<TextController> itemName_Text;
        Ref<TextController> haveNum_Text;
        Ref<TextController> needNum_Text;

        void Bind(Ref<GameObject> top);
        void Clear() const;
        void SetData(const std::string& itemId, int count) const;
    };

    // The time the key keeps the line open.
    struct ChallengeDrawer {
        Ref<GameObject> top_GO;
        Ref<TextController> time_Text;
        TimeSpan beforeTimeSpan;

        void Bind(Ref<GameObject> top);
        // With `onlyOnChange`, rewritten only when the leading unit of the span last shown has changed.
        void UpdateTime(DateTime end, bool onlyOnChange);
    };

    // Whether a countdown last showing `before` is written again at `now`.
    static bool IsLeadingUnitChanged(TimeSpan before, TimeSpan now);

    void SetData(const std::shared_ptr<UserQuestClassificationData>& parent);
    void SetSelect(bool isSelected);
    Ref<UIIconLoader> RewardIcon();
    const std::shared_ptr<UserQuestClassificationData>& ViewQuestClassData() const { return viewQuestClassData; }

protected:
    void OnUpdate() override;

private:
    void FindParts() override;
    void Clear();

    Ref<TextController> title_Text;
    Ref<UIRewardItem> clearReward_Item;
    NeedItemDrawer needItem_Drawer;
    ChallengeDrawer challenge_Drawer;
    Ref<GameObject> newIcon_GO;
    Ref<GameObject> clearIcon_GO;
    Ref<GameObject> completeIcon_GO;
    Ref<GameObject> lockIcon_GO;
    Ref<GameObject> lockBlackBoard_GO;
    Ref<GameObject> selectFrame_GO;
    Ref<GameObject> battleNone_GO;
    std::shared_ptr<UserQuestClassificationData> viewQuestClassData;
};

// A quest of the chosen line in the right list: its cost and marks, its missions from the right, and a detail button
// for a quest with a battle.
class MenuQuestSpecialSelectChildItem : public QuestListRow {
public:
    static constexpr int MISSION_ICON_MAX = QuestMissionMarks::Count;

    void SetData(const std::shared_ptr<UserQuestClassificationData>& parent,
                 const std::shared_ptr<UserQuestDetailData>& child);
    Ref<ButtonController> DetailButton();
    const std::string& ShownQuestId() const { return shownQuestId; }

private:
    void FindParts() override;
    void Clear();

    Ref<ButtonController> detail_Button;
    Ref<TextController> title_Text;
    Ref<GameObject> withoutBattle_GO;
    Ref<TextController> staminaNum_Text;
    Ref<GameObject> clearIcon_GO;
    Ref<GameObject> completeIcon_GO;
    Ref<GameObject> newIcon_GO;
    Ref<GameObject> lockIcon_GO;
    Ref<GameObject> blackBoard_GO;
    QuestMissionMarks clearMission_IconList;
    std::string shownQuestId;
};

} // namespace VQX::Menu
