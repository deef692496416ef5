/*
 * Fills one row of the mission list from a mission's data. SetData first resets what an earlier
 * mission may have left on the row, shows the reward, and then takes one of two ways: reward
 * already taken, or still open. The public setters call Awake themselves, so the child objects are
 * looked up before their first use, whichever call comes first.
 */
#include "game/menus/missions/UIItem.h"

#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "game/data/master/FormattedTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Menu {
namespace {

using ETabType = UserMissionData::ETabType;

// These never end, so they tell no time.
bool IsEndless(ETabType tab)
{
    return tab == ETabType::Trophy || tab == ETabType::Challenge;
}

} // namespace

VQX_COMPONENT(UIItem, "VQX.Menu.UIItem");

void UIItem::Awake()
{
    // exchange returns the former value, so the first call goes on to the lookups and later ones
    // return at once.
    if (std::exchange(isAwake, true))
        return;
    top_GO = GetGameObject();
    itemName_Text = top_GO->Find<TextController>("Text_Name");
    object_Icon = top_GO->Find<UIIconLoader>("Prefab_Icon_Item");
    condition_Text = top_GO->Find<TextController>("Text_Comment");
    day_Text = top_GO->Find<TextController>("Text_Remaining");
    compleat_Button = top_GO->Find<ButtonController>("Button_Clear");
    compButtonImage_GO = compleat_Button->GetGameObject();
    compBtnGlayOut = compButtonImage_GO->Find("gfx/Dark");
    clearStamp = top_GO->Find("ClearStamp");
    glayOut = top_GO->Find("AlreadyGet");
    baseImage = top_GO->Find<Image>("Image");
    leftValue_Text = top_GO->Find<TextEx>("Asset_ChangeNum/ValueObj/leftValue");
    rightValue_Text = top_GO->Find<TextEx>("Asset_ChangeNum/ValueObj/rightValue");
    top_GO->Find("Announce_Upper")->SetActive(false);
}

void UIItem::SetParentScrollRect(Ref<Component> scrollView)
{
    Awake();
    object_Icon->SetParentScrollRect(std::move(scrollView));
}

void UIItem::SetData(const UserMissionData& mission)
{
    Awake();
    // The row may have shown another mission before. ShowOpen tints the ground only for a complete
    // mission, so without this reset the tint would stay on an incomplete one.
    baseImage->SetColor(Color::White());
    clearStamp->SetActive(false);
    glayOut->SetActive(false);
    ShowReward(*mission.Reward());
    compleat_Button->SetLabel(std::to_string(mission.UserMissionID()));
    compleat_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    condition_Text->SetText(mission.MissionName());

    if (mission.IsRewardEnd())
        ShowTaken(mission);
    else
        ShowOpen(mission);
}

void UIItem::ShowReward(const UserRewardData& reward) const
{
    object_Icon->CreateIcon_ByPresentData(reward.ExpectPresentData());
    constexpr bool ConvertsName = true;
    std::string name =
        GameManager::GetAttachmentItemName(reward.ExpectPresentType(), reward.ExpectPresentContent(), ConvertsName);
    // A single item shows its name alone. Three of them show the name, the sign text and "3".
    if (reward.ExpectPresentNum() > 1)
        name += MenuText("MISSION_LIST_ITEMSIGN") + std::to_string(reward.ExpectPresentNum());
    itemName_Text->SetText(name);
}

void UIItem::ShowTaken(const UserMissionData& mission) const
{
    compleat_Button->SetSelect(true);
    compleat_Button->SetEnable(false);
    compButtonImage_GO->SetActive(false);
    glayOut->SetActive(true);
    day_Text->SetText("-");
    // Both sides show the goal, so a taken mission with a goal of 10 reads 10 and 10 whatever its
    // counted progress.
    leftValue_Text->SetBodyText(std::to_string(mission.CompNum()));
    rightValue_Text->SetBodyText(std::to_string(mission.CompNum()));
}

void UIItem::ShowOpen(const UserMissionData& mission) const
{
    // Undoes what ShowTaken does to the button, in case the row held a taken mission before.
    compleat_Button->SetSelect(false);
    compButtonImage_GO->SetActive(true);
    // Decides the whole look of an open row. With a goal of 10, an incomplete mission at 4 shows 4
    // and 10 under a dark button, while a complete one at 12 shows 10 and 10 with the stamp and a
    // working button.
    const bool isComplete = mission.IsComplete();
    compleat_Button->SetEnable(isComplete);
    clearStamp->SetActive(isComplete);
    compBtnGlayOut->SetActive(!isComplete);
    if (isComplete)
        baseImage->SetColor(COMP_IMAGE_BASE_COLOR);
    // Past the goal, the goal is what counts.
    leftValue_Text->SetBodyText(std::to_string(isComplete ? mission.CompNum() : mission.NowNum()));
    rightValue_Text->SetBodyText(std::to_string(mission.CompNum()));
    day_Text->SetText(IsEndless(mission.TabType()) ? "-" : RestTimeText(mission.RestSpan()));
}

std::string UIItem::RestTimeText(TimeSpan rest)
{
    // Only a span below zero gives the zero text. The tests then run from the largest unit down
    // and the first match wins, so 1 day and 5 hours is told as 1 day.
    if (rest < TimeSpan{})
        return MenuText("MISSION_LIST_TIME_REST_ZERO");
    if (rest.Days() >= 1)
        return Format(MenuText("MISSION_LIST_TIME_REST_DAY"), rest.Days());
    if (rest.Hours() >= 1)
        return Format(MenuText("MISSION_LIST_TIME_REST_HOUR"), rest.Hours());
    // Less than a minute also ends here, so 30 seconds are told as 0 minutes.
    return Format(MenuText("MISSION_LIST_TIME_REST_MINUTE"), rest.Minutes());
}

} // namespace VQX::Menu
