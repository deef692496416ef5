#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Task.h"
#include "game/ui/menu/MenuScene.h"

// Hidden until its entrance: a page, panel or window that is loaded in sight but must not be seen before it comes in
// (it stands bare while it fills itself, or at rest through the screen's fade before its entrance moves it) is held
// out of sight here, and its entrance lets it go. Every screen holds its pieces through these, so that nothing is
// held that its entrance does not bring back:
//
//     Entrance::Hold(window, "Open");   // as it is made
//     ...                               // it fills itself
//     Entrance::Play(window, "Open");   // it comes in
//
// A layer is held only where its entrance's clip starts the layer's own group out of sight; one whose entrance leaves
// its transparency alone, or that has no such entrance, is left as it is.
namespace VQX::Menu::Entrance {

// The theme's entrance of a page or window that fills itself from the server before it is seen, and the state in
// which such a page rests out of sight until then.
inline constexpr const char* WindowOpening = "CMN_WINDOW_OPEN_In";
inline constexpr const char* WindowHidden = "CMN_WINDOW_OPEN_Init";

// Whether the entrance's clip starts the layer's own group out of sight, as the theme's entrances do.
bool StartsOutOfSight(const Ref<Animator>& layer, const AnimatorName& entrance);

// Holds the layer out of sight where its entrance starts it there. An animator whose controller begins with the
// entrance (a window that opens by itself as it is shown) is stopped until `Play`.
void Hold(const Ref<Animator>& layer, const AnimatorName& entrance);
// Puts the layer into a state that keeps it out of sight from its start to its end (`WindowHidden`), from which its
// entrance brings it in. A layer whose animator lacks such a state is left as it is.
void HoldIn(const Ref<Animator>& layer, const AnimatorName& hiddenState);
// Plays the entrance from its start at once, a layer that is in it already (a window that opens again) too.
void Play(const Ref<Animator>& layer, const AnimatorName& entrance);
// Sets the entrance's trigger. The animator takes it in its next evaluation, so the layer is held until then: the
// frame of the trigger would draw it at rest, a flash of the whole layer before it comes in.
void Trigger(const Ref<Animator>& layer, const AnimatorName& entrance);

// A menu screen's main panel and button set, for a screen that is seen before `PlayTopIn` runs.
void HoldTop(const Ref<Animator>& mainPanel, const Ref<Animator>& buttonSet);
// Brings them in, and waits until the buttons have come to rest.
Task PlayTopIn(Ref<Animator> mainPanel, Ref<Animator> buttonSet);
// Brings them in as `PlayTopIn` does, and waits until the main panel has played its entrance to the end, then until
// the buttons have played theirs: for a screen that takes touches only once both stand at rest.
Task PlayTopInToTheEnd(Ref<Animator> mainPanel, Ref<Animator> buttonSet);
// Sends them out again, and waits until both have played their way out.
Task PlayTopOut(Ref<Animator> mainPanel, Ref<Animator> buttonSet);

// A page that a sub-screen host loads stands bare and then fills itself while it starts up. The host holds the whole
// page (its canvas) from its loading until its opening begins: until its main layer leaves its rest, or the page
// shows itself (`ShowPage`, for a page without an entrance of its own that is seen as the screen fades in).
Task HoldPageUntilItsOpening(Ref<MenuScene> page);
// Shows the page whatever its opening did; the host calls it once it has run the opening.
void ShowPage(const Ref<MenuScene>& page);

} // namespace VQX::Menu::Entrance
