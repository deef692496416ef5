#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace VQX {
class UserPartyData;
class UIUnitIcon2;
class UserSupportCardData;
} // namespace VQX
namespace VQX::miniCharaCreate {
struct dlParam;
}
namespace VQX::SceneMng {
class SceneNode;
}

namespace VQX::Menu {

class LeagueControler;

// A formation's name with a star and its rarity ("一文字の陣 ★3"); "-" for a party that is unset, has no formation
// or names one that the master data lacks.
std::string FormationLabel(const std::shared_ptr<UserPartyData>& party);
// The plain name, or "-" as above.
std::string FormationName(const std::shared_ptr<UserPartyData>& party);

// The requests whose character has a picture in the bundles: one without is left without a picture rather than failing
// the others' load.
std::vector<miniCharaCreate::dlParam> PicturesHeld(std::vector<miniCharaCreate::dlParam> requests);

// One row of another player's support cards: her name, the card's skill, level and limit breaks, and its icon, which
// takes presses.
void ShowSupportRow(const Ref<GameObject>& row, const std::shared_ptr<UserSupportCardData>& card);

// One frame of the touch lock that the league's screens and controllers hold as `nowClick` and `timer`: a held lock is
// released once its timer has passed the screen's hold time, and its timer runs until then. Says whether it was
// released in this frame.
bool RunTouchLock(bool& nowClick, float& timer, float holdSeconds);

// A unit's picture that only shows: it neither presses nor takes the pointer.
void MakeIconPassive(const Ref<UIUnitIcon2>& icon);

// The status bar over a league's own screen: normal, with the home and back buttons, and the player's name where
// `showsUserName`. The league adopts its sub-screens only once they are made, so the menu root is asked for by itself.
void ShowLeagueStatusBar(bool showsUserName);

// The league controller that a sub-screen shared by both leagues was loaded by.
LeagueControler* LeagueControlerOf(const SceneMng::SceneNode& screen);

} // namespace VQX::Menu
