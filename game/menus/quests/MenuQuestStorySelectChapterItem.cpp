/*
 * Fills one chapter row from quest records, in three variants that start the same way: ClearData
 * hides the row and resets its marks, a null chapter ends the call there, and ShowTitle makes the
 * row visible again. The story and daily variants then pass their group to ShowGroup, which shows
 * the mission count, the reward and the progress marks; the character variant writes its own
 * counts. Since every fill clears the button label and the selection frame, SetButtonLabel and
 * SetSelect have to come after it.
 */
#include "game/menus/quests/MenuQuestStorySelectChapterItem.h"

#include "engine/base/Strings.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuQuestStorySelectChapterItem, "VQX.Menu.MenuQuestStorySelectChapterItem");

namespace {

constexpr const char* WidgetPath = "gfx/Img_Chapter_Widget/";
constexpr const char* NoCount = "-";

} // namespace

void MenuQuestStorySelectChapterItem::FindParts()
{
    const Ref<GameObject> widget = top_GO->Find(WidgetPath);
    title_Text = widget->Find<TextController>("Txt_ChapterTitle");
    missionClearTitle_GO = widget->Find("Img_MissionClearBG");
    missionClearCount_RectGroup = widget->Find<RectTransformGroup>("Img_MissionClearBG/ValueObj_WithImage");
    missionClearName_Text = widget->Find<TextController>("Img_MissionClearBG/Text_MissionClearTitle");
    clearReward_Item = widget->Find<UIRewardItem>("Img_RewardBG");
    lockIcon = widget->Find<UIIconLoader>("Asset_Lock/ObjectIcons");
    newIcon_GO = widget->Find("Anim_NEWIcon");
    selectFrame_GO = widget->Find("Img_SelectFrame");
    selectArrow_GO = widget->Find("Image");
    blackFilter_GO = widget->Find("Img_Chapter_Widget_black");
    clearIcon_GO = widget->Find("Img_Clear");
    completeIcon_GO = widget->Find("Img_Complete");
    lockObj = widget->Find("Asset_Lock");
    // The lock has a text of its own under the same name as the chapter title, so it is searched
    // from lockObj and not from the widget. Its wording does not depend on the chapter and is set
    // just once here.
    lockIconText = lockObj->Find<TextController>("Txt_ChapterTitle");
    lockIconText->SetText(GameManager::GetResidentText("QUEST_UNLOCK"));
    charaImage = widget->Find<ImageAssetController>("Image_IMG_CLA_03");
    // The receiver may be absent, which is why its uses test it first.
    advBtnReceiver = top_GO->GetComponent<AdventureButtonReceiver>();
}

Ref<UIIconLoader> MenuQuestStorySelectChapterItem::RewardIcon()
{
    Awake();
    return clearReward_Item->IconLoader();
}

// Leaves the row hidden and blank, which is also the final state for a null chapter. The filling
// methods rely on it: they mostly switch parts on and leave the others as they were reset here.
void MenuQuestStorySelectChapterItem::ClearData()
{
    Awake();
    top_GO->SetActive(false);
    top_Button->SetLabel({});
    title_Text->SetText({});
    clearReward_Item->SetData(nullptr, false);
    // The character picture is hidden along with the marks, so a row that showed a character
    // before does not keep the face when it is filled for a story chapter.
    for (const Ref<GameObject>& part : {missionClearTitle_GO, selectFrame_GO, selectArrow_GO, blackFilter_GO, lockObj,
                                        newIcon_GO, clearIcon_GO, completeIcon_GO, charaImage->GetGameObject()})
        part->SetActive(false);
    isLock = false;
    if (advBtnReceiver)
        advBtnReceiver->LabelID = {};
}

void MenuQuestStorySelectChapterItem::ShowTitle(const UserQuestClassificationData& chapter)
{
    top_GO->SetActive(true);
    title_Text->SetText(chapter.ClassName());
    if (advBtnReceiver)
        advBtnReceiver->LabelID = chapter.ClassMasterID();
}

// The group's clear mission and its reward, and the marks of how far the group has come.
void MenuQuestStorySelectChapterItem::ShowGroup(const UserQuestGroupData* group)
{
    // Without a group the counts read "-" and the reward is empty. The new, clear and complete
    // marks are not touched, so they stay off from ClearData.
    if (!group) {
        missionClearTitle_GO->SetActive(false);
        clearReward_Item->SetData(nullptr, false);
        missionClearCount_RectGroup->SetText("leftValue", NoCount);
        missionClearCount_RectGroup->SetText("rightValue", NoCount);
        missionClearName_Text->SetText(NoCount);
        return;
    }
    const auto& mission = group->ClearMissionData();
    // Tests for a missing mission before the else branch dereferences it. A group without a
    // mission still passes its completion state to the reward item.
    if (UserQuestMissionData::IsNullOrNotMission(mission)) {
        missionClearTitle_GO->SetActive(false);
        clearReward_Item->SetData(nullptr, group->IsMissionComplete());
    } else {
        missionClearTitle_GO->SetActive(true);
        clearReward_Item->SetData(mission->RewardData(), group->IsMissionComplete());
        missionClearCount_RectGroup->SetText("leftValue", std::to_string(mission->NowNum()));
        missionClearCount_RectGroup->SetText("rightValue", std::to_string(mission->CompNum()));
        missionClearName_Text->SetText(mission->MissionName());
    }
    const bool isNew = group->IsLockReleasedCondition();
    newIcon_GO->SetActive(isNew);
    // Clear and complete exclude each other: a group that is cleared but not cleared in full shows
    // clear, and one cleared in full shows complete. The new mark holds back only the complete
    // mark, so new and clear can appear together.
    clearIcon_GO->SetActive(group->IsClear() && !group->IsClearAll());
    completeIcon_GO->SetActive(group->IsClearAll() && !isNew);
}

void MenuQuestStorySelectChapterItem::SetData_Story(const std::shared_ptr<UserQuestClassificationData>& chapter,
                                                    const std::shared_ptr<UserQuestGroupData>& group)
{
    ClearData();
    if (!chapter)
        return;
    ShowTitle(*chapter);
    ShowGroup(group.get());
}

void MenuQuestStorySelectChapterItem::SetData_DailyQuest(const std::shared_ptr<UserQuestClassificationData>& chapter,
                                                         const std::shared_ptr<UserQuestGroupData>& group)
{
    ClearData();
    if (!chapter)
        return;
    ShowTitle(*chapter);
    // A null group does not count as empty, so the row is neither darkened nor locked; only a
    // group that exists and has 0 quests is.
    const bool isEmpty = group && group->DetailDataNum() == 0;
    SetGrayOut(isEmpty);
    // An empty chapter is darkened in any case, but the lock appears only if the chapter also
    // names an item as its condition. With 0 quests and no such item the row is dark without a
    // lock.
    SetLock(isEmpty && !chapter->ConditionItemMasterID().empty());
    // The icon is created only when the item is found in the master data, independent of whether
    // the lock is showing.
    if (const auto key = GameManager::GetMasterData_Item(chapter->ConditionItemMasterID()))
        lockIcon->CreateIcon_Item(key);
    ShowGroup(group.get());
}

// A character's episodes count the quests that are cleared with every mission.
void MenuQuestStorySelectChapterItem::SetData_Character(const std::shared_ptr<UserQuestClassificationData>& chapter)
{
    ClearData();
    if (!chapter)
        return;
    ShowTitle(*chapter);
    const std::string character = chapter->CharacterMasterID();
    // A chapter without a character id keeps the picture hidden and loads nothing. The id is
    // lowered for the path but kept as it is in the image name: "CH_A" loads
    // "quest_main_char_icon/ch_a" and "IMG_CLA_03_CH_A".
    charaImage->SetActive(!character.empty());
    if (!character.empty())
        charaImage->LoadImage("quest_main_char_icon/" + Strings::ToLower(character), "IMG_CLA_03_" + character);
    newIcon_GO->SetActive(chapter->IsLockReleasedCondition());
    missionClearTitle_GO->SetActive(true);
    // With 8 quests of which 5 are cleared in full, the row reads 5 on the left and 8 on the
    // right. The reward, clear and complete parts stay as ClearData left them.
    missionClearCount_RectGroup->SetText("leftValue", std::to_string(chapter->DetailClearAllNum()));
    missionClearCount_RectGroup->SetText("rightValue", std::to_string(chapter->DetailDataNum()));
    missionClearName_Text->SetText(GameManager::GetResidentText("QUEST_EPISODE_COMPLETE_NUM"));
}

void MenuQuestStorySelectChapterItem::SetButtonLabel(std::string label)
{
    Awake();
    top_Button->SetLabel(std::move(label));
}

void MenuQuestStorySelectChapterItem::SetSelect(bool isSelected)
{
    Awake();
    selectFrame_GO->SetActive(isSelected);
    selectArrow_GO->SetActive(isSelected);
}

// Does not call Awake, as SetSelect does, so the parts must already be bound; SetData_DailyQuest
// ensures this by calling ClearData first. The same holds for SetLock.
void MenuQuestStorySelectChapterItem::SetGrayOut(bool isGray)
{
    isGlayOut = isGray;
    blackFilter_GO->SetActive(isGray);
}

void MenuQuestStorySelectChapterItem::SetLock(bool isLocked)
{
    isLock = isLocked;
    lockObj->SetActive(isLocked);
}

} // namespace VQX::Menu
