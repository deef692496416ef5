/*
 * Shows the details of one nest invasion in a window with a status page and a ranking page.
 * Creation finds the parts, hides the row templates and wires the buttons; each opening then fills
 * the pages from the record in the settings and starts on the status page. Both pages build their
 * lists by cloning a hidden template, and they keep the clones so that the next filling can
 * destroy them first. The current view mode alone decides which page and which tab are active.
 */
#include "game/menus/nest/MenuNestInvasionDetailWindow.h"

#include "engine/base/Format.h"
#include "game/core/define/EffectType.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/player/UserData.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/nest/UserNestInvasionSack.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitMarks.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuNestInvasionDetailWindow, "VQX.Menu.MenuNestInvasionDetailWindow");

namespace {

using GameDefine::ENestInvasionMode;
using GameDefine::ENestInvasionStatus;
using GameDefine::ERewardType;

// Ends in a slash, so child paths are appended to it directly.
constexpr const char* MainPath = "anchor_main/anim_Main/";
constexpr const char* StatusLabel = "status";
constexpr const char* RankingLabel = "ranking";
constexpr const char* NoRank = "-";

// Every mode other than Single gets the multi label, Multi_Ranking included.
std::string ModeText(const UserNestInvasionData& record)
{
    return MenuText(record.Mode() == ENestInvasionMode::Single ? "NEST_INV_MODE_TYPE_LABEL_SINGLE"
                                                               : "NEST_INV_MODE_TYPE_LABEL_MULTI");
}

// Emptying the list as well keeps a second call from destroying the same rows again.
void DestroyAll(std::vector<Ref<GameObject>>& rows)
{
    for (const Ref<GameObject>& row : rows)
        row->Destroy();
    rows.clear();
}

// The copy goes under the template's own parent, so it lands in the same scroll content. It is
// switched on here because the templates are kept hidden.
Ref<GameObject> CloneShown(const Ref<GameObject>& pattern)
{
    const Ref<GameObject> clone = pattern->Clone(pattern->Parent());
    clone->SetActive(true);
    return clone;
}

} // namespace

// A single rank has a heading of its own, not the discoverer's.
std::string MenuNestInvasionDetailWindow::RewardTitle(const UserRewardData& reward)
{
    switch (reward.RewardType()) {
    case ERewardType::Clear:
        return MenuText("NEST_INV_REWARD_CLEAR_TITLE");
    case ERewardType::Discover:
        return MenuText("NEST_INV_REWARD_DISCOVER_TITLE");
    case ERewardType::Ranking:
        // A single rank fills one number into its text; a range such as 4 to 10 passes both, start
        // first.
        return reward.IsSameRanking() ? Format(MenuText("NEST_INV_REWARD_RANKING_TITLE"), reward.StartRanking())
                                      : Format(MenuText("NEST_INV_REWARD_RANKING_RANGE_TITLE"), reward.StartRanking(),
                                               reward.EndRanking());
    // Other reward types get an empty heading, but ShowRewards still gives them a row.
    default:
        return {};
    }
}

// The status page

void MenuNestInvasionDetailWindow::UIMenuNestInvasionDetailWindowDataItem::Bind(Ref<GameObject> page)
{
    // Binding has to come before SetData, which uses the parts found here without checking them.
    topGO = std::move(page);
    textMode = topGO->Find<TextController>("MissionData/Asset_Multi/Text00");
    rankingGO = topGO->Find("MissionData/Asset_Ranking");
    memberGO = topGO->Find("MissionData/Asset_Member");
    textMemo = topGO->Find<TextController>("Memo/Text_Memo");
    attributes = topGO->Find<UIEmergeAttributeList>("AttackType");
    textPower = topGO->Find<TextController>("Power/Text_Power_Num");
    // The icon names end in two digits counted from zero, so index 0 looks for
    // Prefab_Icon_SkillSet00.
    for (int index = 0; index < SpecialAttackNum; ++index) {
        const Ref<GameObject> icon =
            topGO->Find(fmt::format("SpecialAttack/Prefab_Icon_SkillSet/Prefab_Icon_SkillSet{:02}", index));
        skillIcons[index] = icon->GetOrAddComponent<UISkillIconSet>();
        icon->SetActive(false);
    }
    rewardTemplate = topGO->Find("MissionReward/Scroll View/Viewport/Content/Img_Window_004_00");
    // Hidden for good: it only serves as the pattern for the reward rows.
    rewardTemplate->SetActive(false);
    textBlank = topGO->Find<TextController>("MissionReward/Scroll View/Text_Blank");
    textBlank->GetGameObject()->SetActive(false);
}

void MenuNestInvasionDetailWindow::UIMenuNestInvasionDetailWindowDataItem::SetData(const UserNestInvasionData& record)
{
    textMode->SetText(ModeText(record));
    rankingGO->SetActive(record.Mode() == ENestInvasionMode::Multi_Ranking);
    memberGO->SetActive(false);
    textMemo->SetText(record.NestInvasionQuestComment());
    // Cleared first, so that no count of the record shown before remains.
    attributes->ClearDispAll();
    for (int index = 0; index < attributes->SupportAttributeNum(); ++index) {
        // Each entry names its own attribute type, and the count is looked up by that type, not by
        // the index. An index without an entry is skipped.
        if (const auto* entry = attributes->GetSupportAtrributeItem_ByIndex(index))
            entry->SetNum(record.BattleData().GetAttibuteCount(entry->SupportAttriType()));
    }
    textPower->SetText(std::to_string(record.BattleData().CombatPower()));
    constexpr int NoStrength = -1;
    for (int index = 0; index < SpecialAttackNum; ++index) {
        // Kind 0 means the slot is empty: its icon is hidden and gets no data. With kinds 5, 0 and
        // so on, the first icon shows and the second stays hidden, without the later ones moving
        // up.
        const int kind = record.GetSpecialAttackType(index);
        skillIcons[index]->SetActive(kind != 0);
        if (kind != 0)
            skillIcons[index]->SetData(static_cast<Battle::EBtlEffectType>(kind), NoStrength);
    }
    ShowRewards(record);
}

void MenuNestInvasionDetailWindow::UIMenuNestInvasionDetailWindowDataItem::ShowRewards(
    const UserNestInvasionData& record)
{
    // The old rows go before the empty check, so a record without rewards does not keep those of
    // the previous one.
    DestroyAll(rewardRows);
    const bool isEmpty = record.RewardList().empty();
    textBlank->GetGameObject()->SetActive(isEmpty);
    if (isEmpty) {
        // Without a menu controller the same key is read from the resident texts.
        textBlank->SetText(MenuSceneCtrl::Instance() ? MenuText("NEST_INV_DETAIL_NO_REWARD")
                                                     : GameManager::GetResidentText("NEST_INV_DETAIL_NO_REWARD"));
        return;
    }
    for (const auto& reward : record.RewardList()) {
        const Ref<GameObject> row = CloneShown(rewardTemplate);
        row->Find<TextController>("Img_TextBG_006/Text_Mission")->SetText(RewardTitle(*reward));
        row->Find<TextController>("Text_QuestUnlock")
            ->SetText(GameManager::GetAttachmentItemName(reward->ActualPresentType(), reward->ActualPresentContent()));
        row->Find<UIRewardItem>("Img_RewardBG")->SetData(reward, false);
        rewardRows.push_back(row);
    }
}

// The ranking page

void MenuNestInvasionDetailWindow::UIMenuNestInvasionDetailWindowRankingItem::Bind(Ref<GameObject> page)
{
    topGO = std::move(page);
    rowTemplate = topGO->Find("Scroll View/Viewport/Content/Group_PlayerRank");
    rowTemplate->SetActive(false);
    textMyRank = topGO->Find<TextController>("Asset_UserData/Text_Num");
    textTime = topGO->Find<TextController>("Asset_UserData/Text_Time");
}

void MenuNestInvasionDetailWindow::UIMenuNestInvasionDetailWindowRankingItem::SetData(
    const UserNestInvasionData& record)
{
    const auto mine = record.GetMyUserData();
    // A player with no entry in this ranking sees a dash in place of the rank.
    textMyRank->SetText(mine ? std::to_string(mine->Ranking()) : NoRank);
    // Taken once while filling, so the time shown stays at the moment the page was filled.
    const DateTime now = GameManager::GetUserData().LocalNowTime();
    // Only the minute is padded: 9 hours 5 minutes passes 9 and "05".
    textTime->SetText(Format(MenuText("NEST_INV_RANKING_TIME_FORMAT"), now.Year(), now.Month(), now.Day(), now.Hour(),
                             fmt::format("{:02}", now.Minute())));
    DestroyAll(rows);
    const int myId = GameManager::GetUserData().UserID();
    for (int index = 0; index < record.UserNum(); ++index) {
        const auto user = record.GetUserData(index);
        // A user without data or without a profile gets no row, so the list can be shorter than
        // UserNum.
        const auto& profile = user ? user->ProfileData() : nullptr;
        if (!profile)
            continue;
        const Ref<GameObject> row = CloneShown(rowTemplate);
        row->Find<TextController>("Text_Runk_Num")
            ->SetText(std::to_string(user->Ranking()) + MenuText("NEST_INV_RANKING_LIST_RANKING_TAIL"));
        // The profile may lack this part; the name and player rank then show a dash, while power
        // and points are still written.
        const auto& player = profile->PlayerMixiedData();
        row->Find<TextController>("Text_friendName")->SetText(player ? std::string(player->UserName()) : NoRank);
        row->Find<TextController>("Text_PLv_Num")->SetText(player ? std::to_string(player->Rank()) : NoRank);
        row->Find<TextController>("Asset_Power/Text_power")->SetText(std::to_string(profile->CalcCombatPower()));
        row->Find<TextController>("Asset_Point/Text_power")
            ->SetText(std::to_string(user->Damage()) + MenuText("NEST_INV_RANKING_LIST_POINT_TAIL"));
        row->Find<UIUnitIcon2>("Asset_mainIcon2")->SetData(profile->UnitCardData());
        row->Find<UITitlePlate>("resize_Title/Title")->SetData(player);
        // Marks the player's own row, found by comparing user ids.
        row->Find("Image_MyselfFrame")->SetActive(profile->UserID() == myId);
        rows.push_back(row);
    }
}

// The window

void MenuNestInvasionDetailWindow::OnCreate()
{
    MenuScene::OnCreate();
    const std::string main = MainPath;
    close_Button = Find<ButtonController>(main + "Asset_QuestBase/Button_Close");
    close_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::CloseWindow);
    close_Button->SetPushCallback(Bind(this, [](MenuNestInvasionDetailWindow& window, auto&&...) { window.Close(); }));
    questTitle_Text = Find<TextController>(main + "Asset_QuestBase/Text_QuestTitle");
    statusTab_Button = Find<ButtonController>(main + "Asset_CMNButtonTab2/Content/BUTTON_TAB_Status");
    rankingTab_Button = Find<ButtonController>(main + "Asset_CMNButtonTab2/Content/BUTTON_TAB_Comment");
    // The label comes back in the push callback, where OnTab uses it to tell the tabs apart.
    statusTab_Button->SetLabel(StatusLabel);
    rankingTab_Button->SetLabel(RankingLabel);
    for (const Ref<ButtonController>& tab : {statusTab_Button, rankingTab_Button}) {
        tab->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
        tab->SetPushCallback(Bind(this, [](MenuNestInvasionDetailWindow& window, const std::string&,
                                           const std::string& label) { window.OnTab(label); }));
    }
    // Both pages are bound here, before Open can fill them.
    ditailDataItem.Bind(Find(main + "Asset_Data"));
    ditailRankingItem.Bind(Find(main + "Asset_Ranking"));
}

// Shows the window for the given settings. The record is dereferenced at once, so the settings
// must carry one. Opening again with another record is fine, since the pages replace their old
// rows.
void MenuNestInvasionDetailWindow::Open(Settings newSettings)
{
    settings = std::move(newSettings);
    isOpen = true;
    SetMenuActive(true);
    nowMode = EViewMode::Status;
    const UserNestInvasionData& record = *settings.data;
    questTitle_Text->SetText(record.NestInvasionQuestName());
    ditailDataItem.SetData(record);
    // Both conditions are needed: a ranking invasion still in SearchNest has no ranking tab, nor
    // has a Single one in any status.
    const bool hasRanking =
        record.Mode() == ENestInvasionMode::Multi_Ranking && record.Status() != ENestInvasionStatus::SearchNest;
    rankingTab_Button->GetGameObject()->SetActive(hasRanking);
    // When this is skipped the ranking page keeps its former rows, but they stay out of sight: the
    // mode is Status and the tab that leads there is hidden.
    if (hasRanking)
        ditailRankingItem.SetData(record);
    // Comes after the mode is set, because the pages and tabs are switched from it.
    RefreshTabs();
}

// Only hides the window. The rows stay in place until a later filling replaces them.
void MenuNestInvasionDetailWindow::Close()
{
    isOpen = false;
    SetMenuActive(false);
}

void MenuNestInvasionDetailWindow::OnTab(const std::string& label)
{
    // Any label other than the status one selects the ranking page.
    nowMode = label == StatusLabel ? EViewMode::Status : EViewMode::Ranking;
    RefreshTabs();
}

// Brings tabs and pages in line with the current mode. The selected tab is disabled and the other
// enabled, so only a press that changes the page is possible.
void MenuNestInvasionDetailWindow::RefreshTabs()
{
    const bool isStatus = nowMode == EViewMode::Status;
    statusTab_Button->SetSelect(isStatus);
    statusTab_Button->SetEnable(!isStatus);
    rankingTab_Button->SetSelect(!isStatus);
    rankingTab_Button->SetEnable(isStatus);
    ditailDataItem.topGO->SetActive(isStatus);
    ditailRankingItem.topGO->SetActive(!isStatus);
}

} // namespace VQX::Menu
