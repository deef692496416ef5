/*
 * Carries out the server and menu work behind the quest lists: filling classSack with a quest
 * tree, loading the detail window, sending a battle quest on to its party, reporting the start of
 * one without battle, and offering missing stamina. The coroutines set no step themselves; each
 * puts what happened in an Outcome, from which the calling screen picks its next step.
 * ClassesOfKind reads what a fetch left in classSack, so it comes after FetchQuestTree.
 * ReportWithoutBattle needs the chosen quest recorded in the player data beforehand.
 */
#include "game/menus/quests/MenuQuestSelectBase.h"

#include "engine/base/Strings.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/core/define/Display.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/flows/FlowShortageQuest.h"
#include "game/menus/friends/FriendSelectSettings.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"
#include "game/network/calls/QuestCalls.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/RootSwitches.h"

namespace VQX::Menu {

using GameDefine::EQuestProgressStatus;
using GameDefine::VQXErrorAction;

namespace {

constexpr const char* DetailWindowScene = "Quest_Detail";

} // namespace

void MenuQuestSelectBase::ForgetSelection()
{
    GameManager::GetUserData().SetBattleFriendUserID(0);
    // A new sack replaces the old one instead of being emptied in place, so chapters still held
    // elsewhere through shared pointers stay intact.
    classSack = std::make_shared<UserQuestClassificationSack>();
}

Task MenuQuestSelectBase::FetchQuestTree(std::string kindID, Outcome<ContactResult> result)
{
    // Lets a fetch work even when ForgetSelection has not run before it.
    if (!classSack)
        classSack = std::make_shared<UserQuestClassificationSack>();
    Outcome<ContactResult> fetched;
    co_await GameManager::GetQuestClassList(kindID, classSack, fetched.Setter());
    // The result is set even when the call left no value, so a caller that awaits this finds an
    // Outcome with something in it.
    result.Set(fetched.ValueOr({}));
}

std::vector<std::shared_ptr<UserQuestClassificationData>>
MenuQuestSelectBase::ClassesOfKind(const std::string& kindID) const
{
    std::vector<std::shared_ptr<UserQuestClassificationData>> classes;
    if (!classSack)
        return classes;
    for (const auto& chapter : classSack->DataList()) {
        if (chapter->BelongKindMasterID() == kindID)
            classes.push_back(chapter);
    }
    return classes;
}

Task MenuQuestSelectBase::LoadDetailWindow(Outcome<bool> loaded)
{
    Outcome<ContactResult> result;
    co_await LoadChildMenu<MenuQuestDetailWindow>({.assetName = DetailWindowScene,
                                                   .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                                   .isLoadedNonActive = true},
                                                  result.Setter());
    detailWindow = ChildMenu<MenuQuestDetailWindow>();
    // A call that left no value is not counted as an error here; the window itself must then be
    // present for the load to succeed.
    loaded.Set(!(result && result->IsError()) && detailWindow);
}

void MenuQuestSelectBase::RequestQuestParty(const std::shared_ptr<UserQuestDetailData>& quest) const
{
    SMenuPartySettings party = SMenuPartySettings::Initial();
    party.mode = EMenuPartyMode::Quest;
    party.questDetailData = quest;
    if (quest->IsWithoutFriendSelect())
        ctrl->RequestChangeMenu_Party(party);
    else
        ctrl->RequestChangeMenu_FriendSelect({.nextPartySettings = party});
}

// The quest-start report of this edition answers nothing: then the list comes back rather than a dark screen.
Task MenuQuestSelectBase::ReportWithoutBattle(Outcome<WithoutBattleResult> result)
{
    co_await GameManager::FadeOut(WithoutBattleFadeTime);
    Outcome<ContactResult> report;
    co_await GameManager::ReportQuest(EQuestProgressStatus::StartQuest, report.Setter());
    // The early exit skips the fade-in below, which leaves the dark screen to the caller. A report
    // without a value is no refusal and goes on to the switch.
    if (report && report->IsError()) {
        result.Set({.route = WithoutBattleRoute::Refused, .report = *report});
        co_return;
    }
    // The next scene follows from the progress held in the player data once the report is done,
    // not from the report's own value.
    switch (GameManager::GetUserData().SelectQuestTemp().Progress()) {
    case EQuestProgressStatus::StartAdvBeforeBtl:
    case EQuestProgressStatus::StartAdvAfterBtl:
        GameManager::GotoAdventurePart({}, PartFadeTime);
        result.Set({.route = WithoutBattleRoute::Left});
        break;
    case EQuestProgressStatus::StartBtl:
        GameManager::GotoBattlePart(PartFadeTime);
        result.Set({.route = WithoutBattleRoute::Left});
        break;
    default:
        co_await GameManager::FadeIn(WithoutBattleFadeTime);
        result.Set({.route = WithoutBattleRoute::Back});
        break;
    }
}

Task MenuQuestSelectBase::RecoverStamina(int needed, Outcome<bool> asksForTitle)
{
    Outcome<Flow::FlowShortageQuest::Result> flow;
    co_await Flow::FlowShortageQuest::Execute(
        {.kind = GameDefine::sutaminaKind::quest, .needStumina = needed, .recoveryStaminaCountMax = 0}, flow.Setter());
    // A cancel, a recovery and an error with another action all give false, so the caller goes
    // back to its list.
    asksForTitle.Set(flow && flow->state == Flow::FlowShortageQuest::state::contact_error &&
                     flow->contactResult.errorAction == VQXErrorAction::ReturnTitle);
}

void MenuQuestSelectBase::RequestTitle() const
{
    ctrl->RequestReturnTitle();
}

int MenuQuestSelectBase::QuestStaminaOf(const UserQuestDetailData& quest)
{
    return quest.ConsumptionStamina();
}

bool MenuQuestSelectBase::ReturnsToTitle(const ContactResult& result)
{
    return result.IsError() && result.errorAction == VQXErrorAction::ReturnTitle;
}

std::optional<int> MenuQuestSelectBase::IndexOf(const std::string& label)
{
    return Strings::ParseInt(label);
}

} // namespace VQX::Menu
