/*
 * Fills one quest row from its record. SetData starts from ClearData, then takes one of two ways:
 * a quest that is only shown gets a disabled button and the text of its opening condition, and any
 * other gets its marks, key, period, campaigns, stamina, reward and missions. The key may take
 * back marks and lock the button, so it is handled after the marks. Period and campaigns share a
 * fixed set of time rows, handed out by FreeTimeRow in the order they ask. Labels for the buttons
 * must be set after SetData, which clears them.
 */
#include "game/menus/quests/MenuQuestStorySelectDetailItem.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"
#include "game/core/define/QuestTypes.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/menus/quests/QuestSettings.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextExGroup.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuQuestStorySelectDetailItem, "VQX.Menu.MenuQuestStorySelectDetailItem");

namespace {

constexpr const char* WidgetPath = "gfx/Img_Chapter_Widget";
constexpr const char* PeriodLabel = "クエスト開催期間";
constexpr const char* NoOpenCondition = "No Data";
constexpr int TimeRowLayer = 0;

// Puts two spaces between the resident text and the value: sign "+", amount 20 and unit "%" give
// the text followed by "  +20%".
std::string Bonus(std::string_view textId, std::string_view sign, int amount, std::string_view unit)
{
    return fmt::format("{}  {}{}{}", GameManager::GetResidentText(textId), sign, amount, unit);
}

} // namespace

// Builds the label of a campaign row from the effect's id, its content and its amount. Content is
// used only by the item bonus, where it is the item's id.
std::string MenuQuestStorySelectDetailItem::mongon(const std::string& effectId, const std::string& content, int amount)
{
    using enum GameDefine::CampaignType;
    // An id that is no known enum name becomes Nothing, which falls to the default case and gives
    // an empty string instead of an error.
    const auto type = ParseEnum<GameDefine::CampaignType>(effectId).value_or(Nothing);
    switch (type) {
    case BST_RES_0000: {
        // An item missing from the master data leaves just its name out; the bonus text and the
        // amount still appear.
        const auto item = GameManager::GetMasterData_Item(content);
        return fmt::format("{}{}  +{}", item ? item->ItemName() : std::string(),
                           GameManager::GetResidentText("EVENT_BONUS_ITEM"), amount);
    }
    case BST_RES_0001:
        return Bonus("EVENT_BONUS_POINT", "+", amount, "%");
    case BST_RES_0002:
        return Bonus("EVENT_BONUS_COIN", "+", amount, "%");
    case BST_RES_0003:
        return Bonus("EVENT_BONUS_RANK", "+", amount, "%");
    case BST_QST_0000:
        return Bonus("EVENT_BONUS_STAMINA", "-", amount, "%");
    case BST_BTL_0000:
    case BST_BTL_0001:
    case BST_BTL_0002:
        return Bonus("EVENT_BONUS_STAMINA", "+", amount, "%");
    default:
        return {};
    }
}

// Switches off both the object and its entry in the fade controller, mirroring SetActive, so that
// the two agree on whether the row is in use.
void MenuQuestStorySelectDetailItem::TimeInfomationUI::SetInactive() const
{
    top_GO->SetActive(false);
    fadeCtrl->SetActiveFade(fadeHandler, false);
}

void MenuQuestStorySelectDetailItem::TimeInfomationUI::SetActive(std::string label, DateTime end) const
{
    top_GO->SetActive(true);
    fadeCtrl->SetActiveFade(fadeHandler, true);
    left_Text->SetText(std::move(label));
    right_Text->SetText(GameManager::GetRemainingTimeStrByLocalNowTime(end, true));
}

void MenuQuestStorySelectDetailItem::FindParts()
{
    const Ref<GameObject> widget = top_GO->Find(WidgetPath);
    title_Text = widget->Find<TextController>("Txt_ChapterTitle");
    stamina_Text = widget->Find<TextController>("Image_StaminaBG/Text_ItemNo");
    reward_Item = widget->Find<UIRewardItem>("Img_RewardBG");
    nonBattleIcon_GO = widget->Find("Image_BattleNoneBG");
    blackFilter_GO = widget->Find("Img_Chapter_Widget_black");
    newIcon_GO = widget->Find("Anim_NEWIcon");
    clearIcon_GO = widget->Find("Img_Clear");
    completeIcon_GO = widget->Find("Img_Complete");
    lockIcon_GO = widget->Find("Image_Lock");
    detail_Button = widget->Find<ButtonController>("Button_Detail");
    detail_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::OpenWindow);
    timeInfoTopBase_GO = widget->Find("Asset_Held");
    fadeSwitchCtrl = widget->GetOrAddComponent<FadeSwitchCanvasGroupController>();
    // Each time row is a copy of Asset_Held with its own handler, but all share one fade
    // controller and one layer. The copy is active while it is registered and searched, and is
    // switched off at the end until a fill needs it.
    for (TimeInfomationUI& row : timeInfoUIList) {
        row.top_GO = timeInfoTopBase_GO->Clone(widget);
        row.top_GO->SetActive(true);
        row.fadeCtrl = fadeSwitchCtrl;
        row.fadeHandler = fadeSwitchCtrl->AddCanvasGroup(TimeRowLayer, row.top_GO, false);
        row.left_Text = row.top_GO->Find<TextController>("Text_Label");
        row.right_Text = row.top_GO->Find<TextController>("Text_Text");
        row.top_GO->SetActive(false);
    }
    // The template itself never shows a time; it is hidden only after the copies have been made.
    timeInfoTopBase_GO->SetActive(false);
    clearMission_IconList.Bind(widget);
    advBtnReceiver = top_GO->GetComponent<AdventureButtonReceiver>();
    // The banner is optional: where the layout has none, notRelease stays unset and SetNotRelease
    // does nothing.
    if (const Ref<GameObject> banner = widget->Find("Asset_Notrelease")) {
        notRelease = NotRelease{banner, banner->Find<TextController>("Text")};
        banner->SetActive(false);
    }
    useItem_GO = widget->Find("Image_StaminaBG2");
    useItem_TextGroup = useItem_GO->Find<TextExGroup>("ValueObj");
    useItemIcon_Image = useItem_GO->Find<ImageAssetController>("Icon");
}

Ref<ButtonController> MenuQuestStorySelectDetailItem::DetailButton()
{
    Awake();
    return detail_Button;
}

Ref<UIIconLoader> MenuQuestStorySelectDetailItem::RewardIcon()
{
    Awake();
    return reward_Item->IconLoader();
}

// Leaves the row hidden with nothing of the last quest in it. It does not touch the button's
// SetEnable state or the banner, so both ways through SetData set these themselves.
void MenuQuestStorySelectDetailItem::ClearData()
{
    Awake();
    top_GO->SetActive(false);
    top_Button->SetLabel({});
    detail_Button->SetLabel({});
    detail_Button->SetVisible(false);
    title_Text->SetText({});
    stamina_Text->SetText({});
    reward_Item->SetData(nullptr, false);
    for (const Ref<GameObject>& part :
         {nonBattleIcon_GO, blackFilter_GO, lockIcon_GO, newIcon_GO, clearIcon_GO, completeIcon_GO, useItem_GO})
        part->SetActive(false);
    // Undoes the push lock that ShowKey sets for a missing key, which would otherwise stay on when
    // the row is used for another quest.
    top_Button->SetPushEnable(true);
    clearMission_IconList.Clear();
    // All time rows are given back here, so ShowPeriod and ShowCampaigns start with the full set
    // on every fill.
    for (const TimeInfomationUI& row : timeInfoUIList)
        row.SetInactive();
    if (advBtnReceiver)
        advBtnReceiver->LabelID = {};
}

// An empty text hides the banner, any other shows it.
void MenuQuestStorySelectDetailItem::SetNotRelease(const std::string& text) const
{
    if (!notRelease)
        return;
    notRelease->topGO->SetActive(!text.empty());
    notRelease->text->SetText(text);
}

void MenuQuestStorySelectDetailItem::SetData(const std::shared_ptr<UserQuestDetailData>& quest,
                                             const std::shared_ptr<UserQuestClassificationData>& chapter,
                                             const std::shared_ptr<UserQuestGroupData>& group,
                                             const QuestStorySelectSettings& settings)
{
    ClearData();
    if (!quest)
        return;
    top_GO->SetActive(true);
    // Returns before the title, stamina and reward are written, so those keep the blanks from
    // ClearData and the banner is the row's only message.
    if (quest->IsOnlyShow()) {
        top_Button->SetEnable(false);
        const std::string condition = quest->QuestOpenConditionText();
        SetNotRelease(condition.empty() ? NoOpenCondition : condition);
        return;
    }
    // Needed when the row last showed a quest that was only for show, since that fill disabled the
    // button.
    top_Button->SetEnable(true);
    SetNotRelease({});
    newIcon_GO->SetActive(quest->IsNew());
    // Both marks require a cleared quest, and the missions decide which one: cleared with missions
    // open shows clear, cleared with all done shows complete.
    clearIcon_GO->SetActive(quest->IsClear() && !quest->IsMissionComplete());
    completeIcon_GO->SetActive(quest->IsClear() && quest->IsMissionComplete());
    // Has to follow the three marks above, because it switches them off when the key is short; in
    // the other order they would come back on over the lock.
    ShowKey(*quest);
    detail_Button->SetVisible(!quest->IsWithoutBattle());
    if (advBtnReceiver)
        advBtnReceiver->LabelID = quest->DetailMasterID();
    // Quests without a battle get no time rows at all, neither period nor campaign, and no detail
    // button. The period is placed first, so it has its row even if the campaigns use up the rest.
    if (!quest->IsWithoutBattle()) {
        ShowPeriod(*quest, chapter.get(), settings);
        if (group)
            ShowCampaigns(*group);
    }
    title_Text->SetText(quest->DetailName());
    stamina_Text->SetText(std::to_string(quest->ConsumptionStamina()));
    nonBattleIcon_GO->SetActive(quest->IsWithoutBattle());
    reward_Item->SetData(quest->ClearRewardData(), quest->IsClear());
    clearMission_IconList.Show(*quest);
}

// The key that the quest takes: the count needed against the count held, red while short, and then locked.
void MenuQuestStorySelectDetailItem::ShowKey(const UserQuestDetailData& quest)
{
    if (!quest.IsExistUseItem())
        return;
    useItem_GO->SetActive(true);
    // Needing 3 and holding 2 colours the held count red, hides the marks, shows the lock and
    // blocks the push. Holding exactly 3 is enough, as only a smaller count is short.
    const int need = quest.QuestUseItemNum();
    const int have = GameManager::GetUserData().GetItemHaveNum_ByMasterID(quest.QuestUseItemID());
    useItem_TextGroup->SetText("leftValue", std::to_string(need));
    useItem_TextGroup->SetText("rightValue", std::to_string(have));
    useItem_TextGroup->SetTextColor("rightValue",
                                    have < need ? UIDefine::SHORTAGE_FONT_COLOR : UIDefine::DEFAULT_FONT_COLOR);
    // An unknown item unloads the picture, so the icon of an earlier quest does not remain beside
    // the new counts.
    if (const auto item = GameManager::GetMasterData_Item(quest.QuestUseItemID()))
        useItemIcon_Image->LoadImage("itemicon/" + Strings::ToLower(item->IconPictureMasterID()),
                                     item->IconPictureMasterID());
    else
        useItemIcon_Image->UnLoadImage();
    const bool isShort = have < need;
    if (isShort) {
        newIcon_GO->SetActive(false);
        clearIcon_GO->SetActive(false);
        completeIcon_GO->SetActive(false);
    }
    lockIcon_GO->SetActive(isShort);
    top_Button->SetPushEnable(!isShort);
}

// While the chapter's key outlasts the quest the row counts to the quest's end; a quest without an end of its own
// counts to the key's end, not to a time long past.
void MenuQuestStorySelectDetailItem::ShowPeriod(const UserQuestDetailData& quest,
                                                const UserQuestClassificationData* chapter,
                                                const QuestStorySelectSettings& settings)
{
    const DateTime now = GameManager::GetUserData().LocalNowTime();
    const DateTime questEnd = quest.QuestEndDate();
    // True only while the chapter is of the kind in the settings and its key ends after both now
    // and the quest's end. The null test comes first, so a true result also guarantees that
    // chapter can be dereferenced below.
    const bool isKeyPeriod = chapter && chapter->BelongKindMasterID() == settings.kindID &&
                             chapter->keyDateEnd() > now && chapter->keyDateEnd() > questEnd;
    // A quest whose end has passed, or is exactly now, gets no row unless the key period applies.
    if (questEnd <= now && !isKeyPeriod)
        return;
    // The whole "or" is the condition of the choice. With a key until 18:00 and a quest end of
    // 15:00, a quest with a set end counts to 15:00; one without a set end counts to 18:00.
    // Without a key period it is the quest's end in both cases.
    if (const TimeInfomationUI* row = FreeTimeRow())
        row->SetActive(PeriodLabel, quest.IsSetEndDate() || !isKeyPeriod ? questEnd : chapter->keyDateEnd());
}

// Gives one row to each running boost of the group's campaigns, in list order, so a campaign with
// two matching boosts takes two rows.
void MenuQuestStorySelectDetailItem::ShowCampaigns(const UserQuestGroupData& group)
{
    const DateTime now = GameManager::GetUserData().LocalNowTime();
    for (const campaignData& campaign : group.campaignList()) {
        for (const auto& boost : GameManager::GetMasterData_CampaginBoost(campaign.campaign_boost_group_master_id)) {
            // A boost counts only if it belongs to the group's chapter and now lies strictly
            // between its start and end; at the very start or end moment it is skipped.
            if (boost->VariousMasterId() != group.BelongClassMasterID() || !(boost->StartDate() < now) ||
                !(boost->EndDate() > now))
                continue;
            // Once the rows run out the whole search ends, and later boosts are not shown.
            const TimeInfomationUI* row = FreeTimeRow();
            if (!row)
                return;
            row->SetActive(
                mongon(campaign.boost_effect_master_id, campaign.boost_effect_content01, campaign.boost_effect_amount),
                boost->EndDate());
        }
    }
}

// Hands out the first free row in list order without marking it as taken; the caller does that
// with SetActive before asking again. Null means that every row is in use.
const MenuQuestStorySelectDetailItem::TimeInfomationUI* MenuQuestStorySelectDetailItem::FreeTimeRow() const
{
    for (const TimeInfomationUI& row : timeInfoUIList) {
        if (row.IsFree())
            return &row;
    }
    return nullptr;
}

// Can be called at any time after SetData, but not before it, since ClearData empties the label;
// the same goes for the detail button's label.
void MenuQuestStorySelectDetailItem::SetTopButtonLabel(std::string label)
{
    Awake();
    top_Button->SetLabel(std::move(label));
}

void MenuQuestStorySelectDetailItem::SetDetailButtonLabel(std::string label)
{
    Awake();
    detail_Button->SetLabel(std::move(label));
}

} // namespace VQX::Menu
