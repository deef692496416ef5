#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/overlays/Fade.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VQX {
class UserQuestClassificationData;
class UserQuestClassificationSack;
class UserQuestDetailData;
} // namespace VQX

namespace VQX::Menu {

class MenuQuestDetailWindow;

// What the story and the special quest lists do alike: their detail window, and the start of a chosen quest, which
// takes the stamina it costs and goes on to its party, or, without a battle, to its story.
class MenuQuestSelectBase : public MenuScene {
protected:
    // Where the start of a quest without a battle led: its story or battle took over, the list came back (faded in
    // again), or the report was refused and the screen stays dark for the caller to decide.
    enum class WithoutBattleRoute { Left, Back, Refused };
    struct WithoutBattleResult {
        WithoutBattleRoute route = WithoutBattleRoute::Back;
        ContactResult report;
    };

    static constexpr float WithoutBattleFadeTime = 0.2f;
    static constexpr float PartFadeTime = 0.3f;

    // No friend chosen yet, and an empty quest tree.
    void ForgetSelection();
    // Fetches the quest tree of a kind into the screen's own sack.
    Task FetchQuestTree(std::string kindID, Outcome<ContactResult> result);
    // The tree's chapters of that kind, in the server's order.
    std::vector<std::shared_ptr<UserQuestClassificationData>> ClassesOfKind(const std::string& kindID) const;
    // Loads the quest detail window hidden, as a child screen; false when it does not load.
    Task LoadDetailWindow(Outcome<bool> loaded);
    // A battle quest goes to the friend selection, or straight to the party screen when it takes no friend.
    void RequestQuestParty(const std::shared_ptr<UserQuestDetailData>& quest) const;
    // Fades out and reports the start of the quest that the player data has been prepared with.
    Task ReportWithoutBattle(Outcome<WithoutBattleResult> result);
    // Offers the stamina that the quest lacks; true when the flow's failure asks for the title.
    Task RecoverStamina(int needed, Outcome<bool> asksForTitle);

    // Asks the menu root for the title.
    void RequestTitle() const;
    static bool ReturnsToTitle(const ContactResult& result);
    static int QuestStaminaOf(const UserQuestDetailData& quest);
    static std::optional<int> IndexOf(const std::string& label);

    Ref<MenuQuestDetailWindow> detailWindow;
    std::shared_ptr<UserQuestClassificationSack> classSack;
};

// The steps that the two lists take alike, over each screen's own step values: input only while the list is shown,
// the way to the title, the stamina that a quest lacks, and the start of a quest without battle.
template <class EStep>
class QuestSelectSteps : public MenuQuestSelectBase {
public:
    EStep Step() const { return _step; }

    // Input on this screen (with the status bar, not its children) exactly while the list is shown.
    void SetStep(EStep step)
    {
        if (step == _step)
            return;
        _step = step;
        SetRaycastEnable(step == EStep::SelectList_Main, false, true);
    }

protected:
    // The quest that the stamina and the no-battle steps are for; none when nothing is chosen.
    virtual std::shared_ptr<UserQuestDetailData> SelectedQuest() const = 0;
    // Records the chosen quest in the player data for the report.
    virtual void RecordSelectedQuest() const = 0;
    // Whether a refused start of a quest without battle ends at the title rather than in the list.
    virtual bool RefusalEndsAtTitle(const ContactResult& report) const = 0;

    // The start-up that both lists begin with: no friend chosen, an empty quest tree, the history's arguments and the
    // detail window. False, with the step set for the title, when the window does not load.
    Task BeginStartUp(SceneArgs arguments, SceneArgs history, Outcome<bool> isReady)
    {
        SetStep(EStep::StartUp);
        co_await MenuScene::StartUp(std::move(arguments));
        ForgetSelection();
        historyGiveArg = std::move(history);
        Outcome<bool> loaded;
        co_await LoadDetailWindow(loaded);
        isReady.Set(!LeavesUnless(loaded.ValueOr(false)));
    }

    // Sets the step for the title unless the load succeeded; true then.
    bool LeavesUnless(bool succeeded)
    {
        if (!succeeded)
            SetStep(EStep::ReturnTitle_Ready);
        return !succeeded;
    }
    bool LeavesAfter(const Outcome<ContactResult>& fetched) { return LeavesUnless(fetched && !fetched->IsError()); }

    // Moves on the steps that both lists share; false for a step that the screen moves itself.
    bool UpdateSharedStep()
    {
        switch (_step) {
        case EStep::SelectList_Ready:
            SetStep(EStep::SelectList_Main);
            return true;
        case EStep::ReturnTitle_Ready:
            RequestTitle();
            SetStep(EStep::ReturnTitle_Main);
            return true;
        case EStep::ShotageStamina_Ready:
            Start(_procShotageStamina());
            return true;
        case EStep::RecvWithoutBattleQuest_Ready:
            Start(WithoutBattleStep());
            return true;
        default:
            return false;
        }
    }

    EStep _step = EStep::None;

private:
    // After a recovery the player presses the quest again.
    Task _procShotageStamina()
    {
        SetStep(EStep::ShotageStamina_Main);
        const auto quest = SelectedQuest();
        if (!quest) {
            SetStep(EStep::SelectList_Ready);
            co_return;
        }
        Outcome<bool> asksForTitle;
        co_await RecoverStamina(QuestStaminaOf(*quest), asksForTitle);
        SetStep(asksForTitle.ValueOr(false) ? EStep::ReturnTitle_Ready : EStep::SelectList_Ready);
    }

    // A refused report gives the list back lit, unless the screen sends it to the title.
    Task WithoutBattleStep()
    {
        SetStep(EStep::RecvWithoutBattleQuest_Main);
        if (!SelectedQuest()) {
            SetStep(EStep::SelectList_Ready);
            co_return;
        }
        RecordSelectedQuest();
        Outcome<WithoutBattleResult> started;
        co_await ReportWithoutBattle(started);
        const WithoutBattleResult result = started.ValueOr({});
        if (result.route == WithoutBattleRoute::Refused && RefusalEndsAtTitle(result.report)) {
            SetStep(EStep::ReturnTitle_Ready);
        } else if (result.route == WithoutBattleRoute::Refused) {
            co_await GameManager::FadeIn(WithoutBattleFadeTime);
            SetStep(EStep::SelectList_Ready);
        } else if (result.route == WithoutBattleRoute::Back) {
            SetStep(EStep::SelectList_Ready);
        }
    }
};

} // namespace VQX::Menu
