/*
 * Fills the rows of the special quest screen's two lists: the quest lines on the left and the
 * chosen line's quests on the right. FindParts looks the widgets up by path, and the public
 * setters call Awake first so that the widgets are there to use. SetData then clears the row and
 * switches on just what the new data calls for, because a row keeps its widgets from one use to
 * the next. A left row also counts its key's time down in OnUpdate, against the span it last
 * wrote.
 */
#include "game/menus/quests/MenuQuestSpecialSelectItems.h"

#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuQuestSpecalSelectParentItem, "VQX.Menu.MenuQuestSpecalSelectParentItem");
VQX_COMPONENT(MenuQuestSpecialSelectChildItem, "VQX.Menu.MenuQuestSpecialSelectChildItem");

namespace {

constexpr const char* WidgetPath = "gfx/Img_Chapter_Widget";

// This quest stands for the whole line on its left row. A line without a group gives null, so the
// result is tested before its reward or marks are read.
std::shared_ptr<UserQuestDetailData> FirstQuestOf(const UserQuestClassificationData& parent)
{
    const auto group = parent.GetGroupData_ByIndex(0);
    return group ? group->GetDetailData_ByIndex(0) : nullptr;
}

} // namespace

// Parent rows

void MenuQuestSpecalSelectParentItem::NeedItemDrawer::Bind(Ref<GameObject> top)
{
    top_GO = top;
    item_Icon = top->Find<ImageAssetController>("Icon");
    itemName_Text = top->Find<TextController>("Text_MissionClearTitle");
    haveNum_Text = top->Find<TextController>("ValueObj_WithImage/rightValue");
    needNum_Text = top->Find<TextController>("ValueObj_WithImage/leftValue");
}

void MenuQuestSpecalSelectParentItem::NeedItemDrawer::Clear() const
{
    item_Icon->GetGameObject()->SetActive(false);
    itemName_Text->SetText({});
    haveNum_Text->SetText("0");
    needNum_Text->SetText("0");
    haveNum_Text->SetTextColor(UIDefine::DEFAULT_FONT_COLOR);
}

void MenuQuestSpecalSelectParentItem::NeedItemDrawer::SetData(const std::string& itemId, int count) const
{
    const auto item = GameManager::GetMasterData_Item(itemId);
    // An id the master data does not know blanks the drawer, so the previous item does not stay on
    // show.
    if (!item) {
        Clear();
        return;
    }
    const std::string picture = item->IconPictureMasterID();
    item_Icon->GetGameObject()->SetActive(true);
    item_Icon->LoadImage(UIDefine::CreateItemIconBundleName(picture), picture);
    itemName_Text->SetText(item->ItemName());
    const int have = GameManager::GetUserData().GetItemHaveNum_ByMasterID(itemId);
    haveNum_Text->SetText(std::to_string(have));
    needNum_Text->SetText(std::to_string(count));
    // Holding exactly the needed count is enough: 5 of 5 keeps the default colour, 4 of 5 takes
    // the shortage colour.
    haveNum_Text->SetTextColor(have < count ? UIDefine::SHORTAGE_FONT_COLOR : UIDefine::DEFAULT_FONT_COLOR);
}

void MenuQuestSpecalSelectParentItem::ChallengeDrawer::Bind(Ref<GameObject> top)
{
    top_GO = top;
    time_Text = top->Find<TextController>("Img_Challenge/Text_Text");
}

// The largest unit above zero in the earlier span decides, and smaller ones are ignored. From 2
// days 5 hours to 2 days 4 hours the days stay at 2, so nothing is rewritten; from 1 day 0 hours
// to 23 hours they go from 1 to 0, so the text is written again.
bool MenuQuestSpecalSelectParentItem::IsLeadingUnitChanged(TimeSpan before, TimeSpan now)
{
    if (before.Days() >= 1)
        return before.Days() != now.Days();
    if (before.Hours() >= 1)
        return before.Hours() != now.Hours();
    if (before.Minutes() >= 1)
        return before.Minutes() != now.Minutes();
    if (before.Seconds() >= 1)
        return before.Seconds() != now.Seconds();
    // Under a second, which includes the zero an ended countdown is held at, the text stays until
    // SetData forces a new one.
    return false;
}

void MenuQuestSpecalSelectParentItem::ChallengeDrawer::UpdateTime(DateTime end, bool onlyOnChange)
{
    TimeSpan span = end - GameManager::GetUserData().LocalNowTime();
    // A key that has run out gives a negative span, which is shown as zero.
    if (span < TimeSpan())
        span = TimeSpan();
    if (onlyOnChange && !IsLeadingUnitChanged(beforeTimeSpan, span))
        return;
    time_Text->SetText(GameManager::GetRemainingTimeStrByTimeSpan(span, true));
    // The baseline is the span on display, not the last one looked at; the early return above
    // leaves it untouched.
    beforeTimeSpan = span;
}

void MenuQuestSpecalSelectParentItem::FindParts()
{
    const Ref<GameObject> widget = Find(WidgetPath);
    title_Text = widget->Find<TextController>("Txt_ChapterTitle");
    clearReward_Item = widget->Find<UIRewardItem>("Img_RewardBG");
    needItem_Drawer.Bind(widget->Find("Img_MissionClearBG"));
    challenge_Drawer.Bind(widget->Find("Asset_Challenge"));
    newIcon_GO = widget->Find("Anim_NEWIcon");
    clearIcon_GO = widget->Find("Img_Clear");
    completeIcon_GO = widget->Find("Img_Complete");
    lockIcon_GO = widget->Find("Img_Lock");
    lockBlackBoard_GO = widget->Find("Img_Chapter_Widget_black");
    selectFrame_GO = widget->Find("Img_SelectFrame");
    // Clear leaves this frame alone, so refilling a row does not drop its selection; SetSelect
    // alone changes it after this.
    selectFrame_GO->SetActive(false);
    battleNone_GO = widget->Find("Image_BattleNoneBG");
}

// The key's time ticks on the row, rewritten only as its leading unit changes.
void MenuQuestSpecalSelectParentItem::OnUpdate()
{
    // The data is tested first: it is null until SetData has called Awake, so the drawer is not
    // touched before its widgets are bound.
    if (viewQuestClassData && challenge_Drawer.top_GO->IsActiveSelf())
        challenge_Drawer.UpdateTime(viewQuestClassData->keyDateEnd(), true);
}

void MenuQuestSpecalSelectParentItem::Clear()
{
    title_Text->SetText({});
    clearReward_Item->SetData(nullptr, false);
    needItem_Drawer.Clear();
    needItem_Drawer.top_GO->SetActive(false);
    challenge_Drawer.top_GO->SetActive(false);
    for (const Ref<GameObject>& mark :
         {newIcon_GO, clearIcon_GO, completeIcon_GO, lockIcon_GO, lockBlackBoard_GO, battleNone_GO})
        mark->SetActive(false);
}

void MenuQuestSpecalSelectParentItem::SetData(const std::shared_ptr<UserQuestClassificationData>& parent)
{
    // Awake has to come before Clear, which already uses the widgets. The data is stored ahead of
    // the null test, so an emptied row lets go of its old line too.
    Awake();
    Clear();
    viewQuestClassData = parent;
    if (!parent)
        return;
    title_Text->SetText(parent->ClassName());
    const bool hasKey = parent->IsSetConditionItem();
    const bool isLocked = parent->IsLockItemCondition();
    needItem_Drawer.top_GO->SetActive(hasKey);
    if (hasKey)
        needItem_Drawer.SetData(parent->ConditionItemMasterID(), parent->ConditionItemNum());
    // Without groups there is no quest to show, and the marks, the lock and the countdown stay
    // hidden as Clear left them.
    if (parent->GroupDataNum() == 0)
        return;
    if (const auto quest = FirstQuestOf(*parent)) {
        clearReward_Item->SetData(quest->ClearRewardData(), quest->IsClear());
        // The lock outranks the new mark, and the clear mark gives way once the quest's missions
        // are complete.
        newIcon_GO->SetActive(quest->IsNew() && !isLocked);
        clearIcon_GO->SetActive(quest->IsClear() && !quest->IsMissionComplete());
        completeIcon_GO->SetActive(quest->IsClearAll());
        battleNone_GO->SetActive(quest->IsWithoutBattle());
    }
    lockIcon_GO->SetActive(isLocked);
    challenge_Drawer.top_GO->SetActive(hasKey && !isLocked);
    // Written without the change test, because beforeTimeSpan may still belong to the line this
    // row showed before: with 3 days left on both, the test would see no change and keep the old
    // text.
    if (hasKey && !isLocked)
        challenge_Drawer.UpdateTime(parent->keyDateEnd(), false);
}

void MenuQuestSpecalSelectParentItem::SetSelect(bool isSelected)
{
    Awake();
    selectFrame_GO->SetActive(isSelected);
}

Ref<UIIconLoader> MenuQuestSpecalSelectParentItem::RewardIcon()
{
    Awake();
    return clearReward_Item->IconLoader();
}

// Child rows

void MenuQuestSpecialSelectChildItem::FindParts()
{
    const Ref<GameObject> widget = Find(WidgetPath);
    detail_Button = widget->Find<ButtonController>("Button_Detail");
    detail_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::OpenWindow);
    title_Text = widget->Find<TextController>("Txt_ChapterTitle");
    withoutBattle_GO = widget->Find("Image_BattleNoneBG");
    staminaNum_Text = widget->Find<TextController>("Image_StaminaBG/Text_ItemNo");
    clearIcon_GO = widget->Find("Img_Clear");
    completeIcon_GO = widget->Find("Img_Complete");
    newIcon_GO = widget->Find("Anim_NEWIcon");
    lockIcon_GO = widget->Find("Img_Lock");
    blackBoard_GO = widget->Find("Img_Chapter_Widget_black");
    blackBoard_GO->SetActive(false);
    clearMission_IconList.Bind(widget);
}

void MenuQuestSpecialSelectChildItem::Clear()
{
    detail_Button->GetGameObject()->SetActive(false);
    title_Text->SetText({});
    staminaNum_Text->SetText({});
    for (const Ref<GameObject>& mark : {withoutBattle_GO, clearIcon_GO, completeIcon_GO, newIcon_GO, lockIcon_GO})
        mark->SetActive(false);
    clearMission_IconList.Clear();
    // An emptied row reports an empty id, not the quest it last showed.
    shownQuestId.clear();
}

void MenuQuestSpecialSelectChildItem::SetData(const std::shared_ptr<UserQuestClassificationData>& parent,
                                              const std::shared_ptr<UserQuestDetailData>& child)
{
    Awake();
    Clear();
    if (!child)
        return;
    shownQuestId = child->DetailMasterID();
    // Without a line the lock state is not known, so both the new mark and the lock stay hidden.
    if (parent) {
        const bool isLocked = parent->IsLockItemCondition();
        newIcon_GO->SetActive(!isLocked && child->IsNew());
        lockIcon_GO->SetActive(isLocked);
    }
    clearIcon_GO->SetActive(child->IsClear() && !child->IsMissionComplete());
    completeIcon_GO->SetActive(child->IsClearAll());
    detail_Button->GetGameObject()->SetActive(!child->IsWithoutBattle());
    title_Text->SetText(child->DetailName());
    staminaNum_Text->SetText(std::to_string(child->ConsumptionStamina()));
    withoutBattle_GO->SetActive(child->IsWithoutBattle());
    clearMission_IconList.Show(*child);
}

Ref<ButtonController> MenuQuestSpecialSelectChildItem::DetailButton()
{
    Awake();
    return detail_Button;
}

} // namespace VQX::Menu
