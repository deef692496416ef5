/*
 * Declares a list row for one chapter, with one filling method for each kind of chapter and small
 * setters for its label, selection, shading and lock. The fields are handles to parts of the row
 * that FindParts looks up once and the other methods then write to.
 */
#pragma once

#include "game/menus/quests/QuestListRow.h"

#include <memory>

namespace VQX {
class AdventureButtonReceiver;
class ButtonController;
class ImageAssetController;
class RectTransformGroup;
class TextController;
class UIIconLoader;
class UIRewardItem;
class UserQuestClassificationData;
class UserQuestGroupData;
} // namespace VQX

namespace VQX::Menu {

// A chapter in the quest selection's list, filled for the story, a daily quest or a character's episodes. The chapter
// list shows every chapter with the group of the selected tab.
class MenuQuestStorySelectChapterItem : public QuestListRow {
public:
    // Also hides the row; the SetData methods call it first and show the row again only for a
    // chapter that is not null.
    void ClearData();
    void SetData_Story(const std::shared_ptr<UserQuestClassificationData>& chapter,
                       const std::shared_ptr<UserQuestGroupData>& group);
    void SetData_DailyQuest(const std::shared_ptr<UserQuestClassificationData>& chapter,
                            const std::shared_ptr<UserQuestGroupData>& group);
    // Takes no group, because its counts come from the chapter as a whole.
    void SetData_Character(const std::shared_ptr<UserQuestClassificationData>& chapter);
    void SetButtonLabel(std::string label);
    void SetSelect(bool isSelected);
    void SetGrayOut(bool isGray);
    void SetLock(bool isLocked);
    Ref<UIIconLoader> RewardIcon();

private:
    void FindParts() override;
    void ShowTitle(const UserQuestClassificationData& chapter);
    // Takes a raw pointer since it only reads the group during the call, and null is allowed.
    void ShowGroup(const UserQuestGroupData* group);

    Ref<TextController> title_Text;
    Ref<GameObject> missionClearTitle_GO;
    Ref<RectTransformGroup> missionClearCount_RectGroup;
    Ref<TextController> missionClearName_Text;
    Ref<UIRewardItem> clearReward_Item;
    Ref<UIIconLoader> lockIcon;
    Ref<GameObject> newIcon_GO;
    Ref<GameObject> selectFrame_GO;
    Ref<GameObject> selectArrow_GO;
    Ref<GameObject> blackFilter_GO;
    Ref<GameObject> clearIcon_GO;
    Ref<GameObject> completeIcon_GO;
    Ref<GameObject> lockObj;
    Ref<TextController> lockIconText;
    Ref<ImageAssetController> charaImage;
    // Null if the row's object carries no such component.
    Ref<AdventureButtonReceiver> advBtnReceiver;
    bool isLock = false;
    bool isGlayOut = false;
};

} // namespace VQX::Menu
