#pragma once

#include "game/data/records/story/AdvScriptOptimization.h"
#include "game/data/records/story/UserAdventureScriptSack.h"
#include "game/ui/menu/MenuHierarchyCtrl.h"

#include <memory>

namespace VQX::Menu {

// The pages of the episode library.
enum class EEpisodeMenuHierarchy { None = -1, Top, MainEpisode, CharacterEpisode, EventEpisode, HomeEpisode };

// The episode library, where the player replays the stories she has. It shows one page at a time: the top page with
// a button for each kind of story, or the list of one kind. Every visit builds the index of the stories anew, and the
// return from a replay opens the page and the chapter of the episode just played.
class MenuEpisodeCtrl : public MenuHierarchyCtrl {
public:
    static constexpr const char* PAGE_BUNDLE = "menu/episode/scene-ui-episode";

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    Task UpdateEpisodeData();
    // Leaves a list page: for the quest screens when they opened the library, else for the top page.
    void BackTopMenu();

    // The page that lists a kind of story; None for a kind that has none.
    static EEpisodeMenuHierarchy PageOfKind(int kind);
    // Opens that page once the page opening now has finished, within the menu root's change, which takes no request
    // of its own until it ends.
    void OpenAfterThisPage(EEpisodeMenuHierarchy page);

    UserAdventureScriptSack advSack;
    std::shared_ptr<AdvScriptOptimization> advScriptOptData = std::make_shared<AdvScriptOptimization>();

protected:
    void OnCreate() override;

private:
    void LogIndex() const;
    EEpisodeMenuHierarchy PageOfReplayedEpisode() const;
};

} // namespace VQX::Menu
