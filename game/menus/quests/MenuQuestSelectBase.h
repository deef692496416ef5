#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/ui/menu/MenuScene.h"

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

    static bool ReturnsToTitle(const ContactResult& result);
    static std::optional<int> IndexOf(const std::string& label);

    Ref<MenuQuestDetailWindow> detailWindow;
    std::shared_ptr<UserQuestClassificationSack> classSack;
};

} // namespace VQX::Menu
