/*
 * Decides which script a selected run plays and where the game goes after a story.
 * ReportQuestStory works out the progress that follows the story, reports it, moves on to a
 * follow-up quest if there is one, and then turns the progress of the selected quest into a route.
 * A failed report leads to a route of its own. Quests, tower floors and raids share this path and
 * differ in the call that reports them and in the menu they return to. The selection in the user
 * data is the shared state, so the order of reporting and reading matters.
 */
#include "game/story/scene/StoryRoute.h"

#include "engine/base/Log.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/ui/menu/MenuDefine.h"

namespace VQX::Adv {
namespace {

using GameDefine::EQuestEndAfterType;
using MenuDefine::EMenuType;
using Progress = GameDefine::EQuestProgressStatus;

enum class RunKind { Quest, Tower, Raid };

UserQuestTemporaryData& SelectedQuest()
{
    return GameManager::GetUserData().SelectQuestTemp();
}

// Null unless one is being played.
std::shared_ptr<UserTowerFloorData> SelectedFloor()
{
    const std::shared_ptr<UserTowerFloorData> floor = GameManager::GetUserData().SelectTowerFloor();
    return floor && !floor->TowerFloorMasterID().empty() ? floor : nullptr;
}

// A tower floor is looked for first, then a raid; an ordinary quest is what remains when neither
// is selected.
RunKind CurrentRunKind()
{
    if (SelectedFloor())
        return RunKind::Tower;
    return GameManager::GetUserData().SelMultiRaidQuestData() ? RunKind::Raid : RunKind::Quest;
}

// A story before the battle leads to the battle, or straight to the end if there is none; a story
// after it leads to the end. Any other progress gives None.
Progress ProgressAfterStory(Progress progress, bool isWithoutBattle)
{
    if (progress == Progress::StartAdvBeforeBtl)
        return isWithoutBattle ? Progress::EndQuest : Progress::StartBtl;
    return progress == Progress::StartAdvAfterBtl ? Progress::EndQuest : Progress::None;
}

Progress NextProgress(RunKind kind)
{
    // A raid's story ends its run whatever the progress says.
    if (kind == RunKind::Raid)
        return Progress::EndQuest;
    if (kind == RunKind::Quest)
        return ProgressAfterStory(SelectedQuest().Progress(), SelectedQuest().IsWithoutBattle());

    // The floor cannot be null here, as the kind is Tower only when SelectedFloor found one.
    const bool isWithoutBattle = SelectedFloor()->QuestDetailData()->IsWithoutBattle();
    Log::Info("* witchoutBtl:{}", isWithoutBattle);
    return ProgressAfterStory(SelectedFloor()->ProgStatus(), isWithoutBattle);
}

Task Report(RunKind kind, Progress next, Outcome<ContactResult> result)
{
    if (kind == RunKind::Tower)
        return GameManager::ReportTowerQuest(next, result.Setter());
    if (kind == RunKind::Raid)
        return GameManager::ReportRaid(next, result.Setter());
    return GameManager::ReportQuest(next, result.Setter());
}

// Meant to be asked after the report, when the quest may have reached its end.
bool LeadsToAnotherQuest()
{
    return SelectedQuest().Progress() == Progress::EndQuest &&
           SelectedQuest().QuestEndAfterType() == EQuestEndAfterType::Quest;
}

void SelectNextQuest()
{
    UserQuestTemporaryData& quest = SelectedQuest();
    // Both IDs are copied out before Clear empties the record that holds them. The follow-up's
    // detail ID is the old quest's end value, and the group stays the same.
    const std::string detailID = quest.QuestEndAfterValue();
    const std::string groupID = quest.QuestGroupID();
    quest.Clear();
    quest.SetQuestDetailID(detailID);
    quest.SetQuestGroupID(groupID);
}

// Only an error that asks for the home menu goes there; every other one leads to the title.
StoryRoute RouteAfterFailure(const ContactResult& failure)
{
    if (failure.errorAction == GameDefine::VQXErrorAction::ReturnHome)
        return {.startMenuType = EMenuType::Home};
    return {.rootTag = RootTag::Title};
}

StoryRoute RouteAtQuestEnd(RunKind kind)
{
    if (kind != RunKind::Quest)
        return {.startMenuType = kind == RunKind::Tower ? EMenuType::Tower : EMenuType::MultiRaid};
    // ReportQuestStory has already swapped a finished quest for its follow-up, so this is reached
    // only if the selection still stands at such an end after that.
    if (SelectedQuest().QuestEndAfterType() == EQuestEndAfterType::Quest)
        return {.rootTag = RootTag::Title};
    if (SelectedQuest().QuestEndAfterType() == EQuestEndAfterType::Menu)
        return {.startMenuType = MenuDefine::ConvMenuTypeFromStr(SelectedQuest().QuestEndAfterValue())};
    // Neither a quest nor a menu follows, so the route stays empty.
    return {};
}

// Reads the progress anew after the reports, so the same story can lead to the battle, a menu or
// another story. Progress without a case of its own gives an empty route.
StoryRoute RouteByProgress(RunKind kind)
{
    switch (SelectedQuest().Progress()) {
    case Progress::EndQuest:
        return RouteAtQuestEnd(kind);
    case Progress::StartBtl:
        return {.rootTag = RootTag::Battle};
    case Progress::StartAdvBeforeBtl:
    case Progress::StartAdvAfterBtl:
        // The report of an ordinary quest moves nothing on, so its story would only begin again.
        return {.rootTag = kind == RunKind::Quest ? RootTag::Menu : RootTag::Adventure};
    default:
        return {};
    }
}

} // namespace

// A raid has one script, whatever its progress. A quest or floor has one before the battle and one
// after it, and at any other progress the result is empty.
std::string SelectedQuestScriptID()
{
    if (const auto raid = GameManager::GetUserData().SelMultiRaidQuestData())
        return raid->ScriptId();

    const UserQuestTemporaryData& quest = SelectedQuest();
    const std::shared_ptr<UserTowerFloorData> floor = SelectedFloor();
    if (quest.Progress() == Progress::StartAdvBeforeBtl)
        return floor ? floor->QuestDetailData()->BeforeBattleScriptID() : quest.BeforeBattleAdventureScriptID();
    if (quest.Progress() == Progress::StartAdvAfterBtl)
        return floor ? floor->QuestDetailData()->AfterBattleScriptID() : quest.AfterBattleAdventureScriptID();
    return {};
}

Task ReportQuestStory(Outcome<StoryRoute> route)
{
    // Taken once, before the reports, so that the route is chosen for the kind of run that the
    // story belonged to.
    const RunKind kind = CurrentRunKind();
    const Outcome<ContactResult> result;
    // The copy in the lambda sees what the reports store later, since copies of an Outcome share
    // their value. An unset result is no failure.
    const auto hasFailed = [result] { return result && result->IsError(); };

    co_await Report(kind, NextProgress(kind), result);
    // For example, a quest without a battle goes from StartAdvBeforeBtl to EndQuest. If its end
    // names another quest, that one is selected and StartQuest is reported for it, and the route
    // then follows the new quest's progress.
    if (!hasFailed() && LeadsToAnotherQuest()) {
        SelectNextQuest();
        co_await Report(kind == RunKind::Tower ? RunKind::Tower : RunKind::Quest, Progress::StartQuest, result);
    }
    // The result is dereferenced only after a failure, which implies that it was set. It holds the
    // last report's outcome, so a failed start of the follow-up also ends up here.
    route.Set(hasFailed() ? RouteAfterFailure(*result) : RouteByProgress(kind));
}

StoryRoute RouteAfterEpisode(const std::string& nextScriptName)
{
    Log::Info("nextScriptName:{}", nextScriptName);
    if (nextScriptName.empty())
        return {.startMenuType = EMenuType::Episode};
    // These are the start arguments of AdventureManager in order: script, next root, not a
    // tutorial, from the library. The fifth is left out, so no third script follows the second.
    return {.rootTag = RootTag::Adventure, .storyArguments = {nextScriptName, std::string(RootTag::Menu), false, true}};
}

} // namespace VQX::Adv
