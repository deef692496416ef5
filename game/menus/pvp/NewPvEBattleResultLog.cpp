/*
 * Shows the player's logged league battles as a scrolling list, and one battle in detail with both
 * teams. Opening the log fetches the records through NewPvEMenuController; the dialog then fills a
 * limited set of row objects and refills them as the list scrolls. A press on a row's detail
 * button travels from the row through the log to the controller, which loads the detail window
 * with that battle as its start-up argument. Both dialogs expect the controller as their parent
 * node and block touches through it under their own sender names.
 */
#include "game/menus/pvp/NewPvEBattleResultLog.h"

#include "engine/animation/Animator.h"
#include "engine/base/Outcome.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/Limits.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/UserData.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/records/league/UserNewPvEBattleResultLogSack.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pvp/NewPvEMenuController.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(NewPvEBattleLogScrollParts, "VQX.Menu.NewPvEBattleLogScrollParts");
VQX_COMPONENT(NewPvEBattleResultLog, "VQX.Menu.NewPvEBattleResultLog");
VQX_COMPONENT(NewPvEBattleResultDetail, "VQX.Menu.NewPvEBattleResultDetail");

namespace {

using PVE_MODE = NewPvEMenuController::PVE_MODE;

constexpr const char* TabsPath = "anchor_main/anim_Main/Asset_CMNButtonTab/Content/";
constexpr const char* FloatingTitlePath = "anchor_main/anim_Main/Asset_QuestBase/Image_LineUp/FloatingTitle_Text";
constexpr const char* PowerLabel = "PVE_RANKING_CONBAT_POINT";
// Result and ornament images: the first marks a won battle, or the winning side.
constexpr int WonImage = 0;
constexpr int LostImage = 1;

template <class T>
Ref<T> FindIn(const Ref<GameObject>& parent, std::string_view path)
{
    return parent ? parent->Find<T>(path) : Ref<T>();
}

// A player's name, rank, power and titles, as a log row and a detail side show them.
void ShowPlayer(const Ref<GameObject>& place, const UserNewPvEBattleResultLogTeamData& team)
{
    const auto& profile = team.ProfileData();
    // Either record may be missing: the name is then blank and the rank line reads "Rank.0", while
    // the power below still shows because it comes from the team itself.
    const auto& player = profile ? profile->PlayerMixiedData() : nullptr;
    ExtTextController::SetText_Safe(FindIn<TextController>(place, "Text_PLv_Name"), player ? player->UserName() : "");
    ExtTextController::SetText_Safe(FindIn<TextController>(place, "Text_PLv_Label"),
                                    fmt::format("Rank.{}", player ? player->Rank() : 0));
    ExtTextController::SetText_Safe(FindIn<TextController>(place, "Asset_Power/Text_Label"),
                                    GameManager::GetResidentText(PowerLabel) +
                                        std::to_string(team.MatchingBaseCombatPower()));
    if (const Ref<UITitlePlate> plate = FindIn<UITitlePlate>(place, "resize_Title/Title"); plate && player)
        plate->SetData(player);
}

} // namespace

std::string BattleLogElapsedText(DateTime now, DateTime battleTime)
{
    const TimeSpan since = now - battleTime;
    if (since.Ticks() <= 0)
        return "0分";
    // The tests run from the largest unit down, so a smaller one counts only when the larger ones
    // are zero, and the remainder is dropped: 49 hours gives "2日", 3 hours 59 minutes "3時間", and
    // 30 seconds falls through to "0分".
    if (since.Days() >= 1)
        return fmt::format("{}日", since.Days());
    if (since.Hours() >= 1)
        return fmt::format("{}時間", since.Hours());
    return fmt::format("{}分", since.Minutes());
}

void NewPvEBattleLogScrollParts::setPlayerData(std::shared_ptr<UserNewPvEBattleResultLogData> data,
                                               PushCallback push_event)
{
    if (!data)
        return;
    // Stored before anything is drawn, because UpdateTimeText reads logData and the detail button
    // hands it on.
    logData = std::move(data);
    pushEvent = std::move(push_event);
    const Ref<GameObject> row = GetGameObject();
    if (const auto result = row->Find<ImageAssetController>("Result/PvE_Result"))
        result->SetImage(logData->isWin() ? WonImage : LostImage);
    timeText = row->Find<TextController>("Result/Text_Time");
    UpdateTimeText();
    const auto& opponent = logData->OpponentTeam();
    if (opponent) {
        ShowPlayer(row, *opponent);
        if (const Ref<UIUnitIcon2> icon = row->Find<UIUnitIcon2>("Asset_mainIcon2")) {
            icon->GetGameObject()->SetActive(true);
            icon->SetData(opponent->ProfileData() ? opponent->ProfileData()->UnitCardData() : nullptr);
        }
    }
    // The handler reads logData when pressed, not when bound, so a row that scrolling has refilled
    // passes on the battle it shows now.
    if (const Ref<ButtonController> detail = row->Find<ButtonController>("Button_Detail"))
        detail->SetPushCallback(
            Bind(this, [](NewPvEBattleLogScrollParts& self, const std::string& text, const std::string& label) {
                if (self.pushEvent)
                    self.pushEvent(text, label, self.logData);
            }));
}

void NewPvEBattleLogScrollParts::UpdateTimeText()
{
    if (logData)
        ExtTextController::SetText_Safe(
            timeText, BattleLogElapsedText(GameManager::GetUserData().LocalNowTime(), logData->BattleTime()));
}

Ref<NewPvEMenuController> NewPvEBattleResultLog::Controller() const
{
    return ParentNode().As<NewPvEMenuController>();
}

void NewPvEBattleResultLog::Block(bool isBlocked)
{
    // rayCast takes "enabled", the reverse of "blocked". The sender name keeps this dialog's block
    // apart from the controller's own, so releasing one does not lift the other.
    Controller()->rayCast(SenderName(), !isBlocked);
}

void NewPvEBattleResultLog::OnCreate()
{
    LeagueDialog::OnCreate();
    scrollRect = Find<ScrollRect>(ScrollRectPath);
    if (scrollRect)
        scrollSet = scrollRect->GetGameObject()->GetOrAddComponent<UIScrollSet>();
    LogItemBase = Find(std::string(ScrollRectPath) + BattleResultLogItemPath);
    if (LogItemBase)
        LogItemBase->SetActive(false);
    // The defence log has no way in: both tabs stay hidden and take no press.
    attackTab = Find<ButtonController>(std::string(TabsPath) + "BUTTON_TAB1");
    defenseTab = Find<ButtonController>(std::string(TabsPath) + "BUTTON_TAB2");
    for (const Ref<ButtonController>& tab : {attackTab, defenseTab}) {
        if (tab)
            tab->GetGameObject()->SetActive(false);
    }
    title = Find<ImageAssetController>(FloatingTitlePath);
    if (title)
        title->GetGameObject()->SetActive(false);
    noText = Find<TextController>(std::string(ScrollRectPath) + "/Text_Info_00");
    ExtTextController::SetText_Safe(noText, "");
    if (noText)
        noText->GetGameObject()->SetActive(false);
}

Task NewPvEBattleResultLog::StartUp(SceneArgs arguments)
{
    // Blocked before the first wait, so that no press gets in while the log is still being
    // fetched.
    Block(true);
    co_await LeagueDialog::StartUp(arguments);
    Outcome<bool> fetched;
    co_await Controller()->getNewPveBattleResultLogContact(fetched.Setter());
    if (!fetched.ValueOr(false)) {
        Start(GiveUp());
        co_return;
    }
    logSack = Controller()->newPveBattleResultLogSack();
    if (title)
        title->GetGameObject()->SetActive(true);
    BindButton("Asset_QuestBase/Button_Close", Bind(this, &NewPvEBattleResultLog::PushClose),
               SoundDefine::ESECommonUI::Cancel);
    // tTab starts as defense, so this first call counts as a change; starting on attack would make
    // changeTab return before any row is built.
    changeTab(logTypeTab::attack);
    co_await OpenWhenShown();
}

void NewPvEBattleResultLog::changeTab(logTypeTab nextTab)
{
    if (nextTab == tTab)
        return;
    if (scrollRect) {
        scrollRect->SetVerticalNormalizedPosition(1);
        scrollRect->StopMovement();
    }
    if (nextTab == logTypeTab::attack) {
        if (attackTab)
            attackTab->SetSelect(true);
        if (defenseTab)
            defenseTab->SetSelect(false);
        setupLogItem(true);
    }
    tTab = nextTab;
}

void NewPvEBattleResultLog::setupLogItem(bool isAttack)
{
    if (!scrollSet || !LogItemBase || !logSack)
        return;
    const int count = logSack->GetBattleResultLogNum(isAttack);
    // partsList is rebuilt from the scroll set's children below; without the clear, a second call
    // would list the rows twice.
    contactListClear();
    scrollSet->SetBaseObject<NewPvEBattleLogScrollParts>(LogItemBase, UIScrollSet::FillView);
    // Rows start hidden so that surplus ones stay out of sight: with 3 battles and 8 rows, the
    // loop below fills rows 0 to 2 and leaves 5 hidden. With 30 battles it fills 8, and FillRow
    // supplies the others as rows move.
    for (const Ref<RectTransform>& item : scrollSet->ChildList()) {
        item->GetGameObject()->SetActive(false);
        partsList.push_back(item->GetGameObject()->GetOrAddComponent<NewPvEBattleLogScrollParts>());
    }
    for (int index = 0; index < std::min(count, static_cast<int>(partsList.size())); ++index)
        FillRow(index, partsList[static_cast<std::size_t>(index)]->GetGameObject());
    // Sized for the full count of battles, not just the row objects, so that the list can scroll
    // on to those without a row yet.
    scrollSet->SetContentArea(count);
    scrollSet->callBackMoveObj = Bind(this, &NewPvEBattleResultLog::FillRow);
}

void NewPvEBattleResultLog::FillRow(int index, const Ref<GameObject>& item)
{
    const bool isShown = logSack && index < logSack->GetBattleResultLogNum(true);
    item->SetActive(isShown);
    if (!isShown)
        return;
    item->GetOrAddComponent<NewPvEBattleLogScrollParts>()->setPlayerData(
        logSack->GetBattleResultLogData_ByIndex(index, true),
        Bind(this, [](NewPvEBattleResultLog& self, const std::string&, const std::string&,
                      std::shared_ptr<UserNewPvEBattleResultLogData> data) { self.PushDetail(std::move(data)); }));
}

bool NewPvEBattleResultLog::IsHeld() const
{
    // The interval counts because SetNextMode ignores requests while it runs: a close let through
    // then would shut the dialog with no mode change behind it.
    return nowClick || Controller()->ModeChangeInterbal() >= 1 || Controller()->IsChanging();
}

void NewPvEBattleResultLog::PushClose()
{
    if (IsHeld())
        return;
    nowClick = true;
    // MAIN is not opened afresh. The controller sees that the current mode is a dialog and runs
    // sceneClose, which unloads the log and returns to the mode it was opened from.
    Controller()->SetNextMode(PVE_MODE::MAIN);
    Close();
}

void NewPvEBattleResultLog::PushDetail(std::shared_ptr<UserNewPvEBattleResultLogData> data)
{
    if (IsHeld())
        return;
    nowClick = true;
    Controller()->Start(Controller()->battleLogDetailOpen(std::move(data), {}));
}

Ref<NewPvEMenuController> NewPvEBattleResultDetail::Controller() const
{
    return ParentNode().As<NewPvEMenuController>();
}

void NewPvEBattleResultDetail::Block(bool isBlocked)
{
    Controller()->rayCast(SenderName(), !isBlocked);
}

Task NewPvEBattleResultDetail::StartUp(SceneArgs arguments)
{
    Block(true);
    co_await LeagueDialog::StartUp(arguments);
    // battleLogDetailOpen passes the battle as the only start-up argument. Without it both sides
    // stay as they are, but the close button is still bound and the player can leave.
    if (const auto* given = ArgAt<std::shared_ptr<UserNewPvEBattleResultLogData>>(arguments))
        logData = *given;
    // The controller loads this window at the same order as the log; one higher puts it on top.
    SetSortOrder(SortOrder);
    if (logData) {
        ShowSide(0, logData->MyTeam(), logData->isWin());
        // The opponent's side has the opposite result: a won battle gives image 0 on side 0 and
        // image 1 on side 1.
        ShowSide(1, logData->OpponentTeam(), !logData->isWin());
    }
    HideReplay();
    BindButton("Asset_QuestBase/Button_Close", Bind(this, &NewPvEBattleResultDetail::PushClose),
               SoundDefine::ESECommonUI::Cancel);
    co_await OpenWhenShown();
}

void NewPvEBattleResultDetail::ShowSide(int side, const std::shared_ptr<UserNewPvEBattleResultLogTeamData>& team,
                                        bool isWinner)
{
    const Ref<GameObject> place = Body()->Find(fmt::format("Asset_Detail/TeamData{}", side));
    if (!place)
        return;
    // Set before the team is checked, so the side shows its result even when its team record is
    // missing.
    if (const auto ornament = place->Find<ImageAssetController>("PvE_Ornament_000"))
        ornament->SetImage(isWinner ? WonImage : LostImage);
    if (!team)
        return;
    ShowPlayer(place, *team);
    const auto& cards = team->TeamCardData();
    for (int slot = 0; slot < GameDefine::PARTY_USER_UNIT_MAX; ++slot) {
        const Ref<UIUnitIcon2> icon = place->Find<UIUnitIcon2>(fmt::format("Asset_mainIcon2_{}", slot));
        if (!icon)
            continue;
        // Hidden first, then shown only if a card fills the slot: a team of three cards shows
        // slots 0 to 2 and leaves the rest hidden.
        icon->GetGameObject()->SetActive(false);
        if (slot >= static_cast<int>(cards.size()))
            continue;
        icon->SetData(cards[static_cast<std::size_t>(slot)]);
        MakeIconPassive(icon);
        icon->GetGameObject()->SetActive(true);
    }
}

// A logged battle is not replayed here.
void NewPvEBattleResultDetail::HideReplay()
{
    const Ref<ButtonController> replay = Body()->Find<ButtonController>("Asset_Detail/Button_Replay");
    if (!replay)
        return;
    replay->SetSelect(true);
    replay->SetEnable(false);
    replay->SetPushCallback([](const std::string&, const std::string&) {});
    replay->GetGameObject()->SetActive(false);
}

void NewPvEBattleResultDetail::PushClose()
{
    if (nowClick || Controller()->ModeChangeInterbal() >= 1 || Controller()->IsChanging())
        return;
    nowClick = true;
    // The detail is not one of the controller's modes, so it is unloaded directly instead of
    // through SetNextMode; the mode stays BATTLE_RESULT_LOG for the log beneath.
    Controller()->Start(Controller()->battleLogDetailClose());
    Close();
}

} // namespace VQX::Menu
