/*
 * Hides animated layers until their entrance and brings them back, deciding from the animation
 * data itself whether a layer may be hidden. AlphaAt reads the transparency at either end of a
 * state's clip, and Hold, HoldIn and Trigger hide a layer only when that reading is zero. No list
 * of held layers is kept: Play and Trigger recognise a stopped one from its disabled animator and
 * its default state. Whole pages are held through their canvas instead, whose enabled flag is also
 * how ShowPage ends the wait in HoldPageUntilItsOpening.
 */
#include "game/ui/menu/Entrance.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/core/util/AnimatorWaits.h"

#include <algorithm>
#include <optional>

namespace VQX::Menu::Entrance {
namespace {

constexpr std::string_view MainEntrance = "FOR_TOP_MAIN_IN";
constexpr std::string_view ButtonEntrance = "FOR_TOP_BUTTON_IN";
// The layer of a page that its opening fades in.
constexpr const char* PageMainLayerPath = "anchor_main/anim_main";

bool IsNamed(const AnimatorState& state, const AnimatorName& name)
{
    return Animator::StringToHash(state.name) == name.hash;
}

enum class ClipEnd { Start, Finish };

// The transparency at which the state's clip starts or leaves the layer's own group, if it animates it at all.
std::optional<float> AlphaAt(const Animator& layer, const AnimatorName& state, ClipEnd end)
{
    // An empty result means that the clip says nothing about the layer's transparency, which
    // callers must keep apart from a transparency of 0.
    const Asset<AnimatorController>& controller = layer.Controller();
    if (!controller)
        return std::nullopt;
    const std::shared_ptr<const AnimatorController::Graph> graph = controller->GetGraph();
    for (const AnimatorLayer& machineLayer : graph->layers) {
        // The first machine layer that has the state decides; later ones are not searched, even if
        // this one has no clip or no matching track.
        const auto found =
            std::ranges::find_if(machineLayer.states, [&](const AnimatorState& each) { return IsNamed(each, state); });
        if (found == machineLayer.states.end())
            continue;
        const AnimatorController::ClipPointer clip = controller->ClipOf(machineLayer, *found);
        if (!clip)
            return std::nullopt;
        for (const AnimationTrack& track : clip->tracks) {
            // An empty path is the animator's own object, so a clip that fades only a child does
            // not count.
            if (track.path.empty() && track.component == "CanvasGroup" && track.field == "alpha") {
                // A reversed state swaps the ends. For a clip of 0.5 seconds that fades from 0 to
                // 1, the reversed start is read at 0.5 and gives 1, and the reversed finish is
                // read at 0 and gives 0.
                const bool isAtLength = (end == ClipEnd::Finish) != found->reverse;
                return track.ValueAt(isAtLength ? clip->length : 0).x;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether the controller enters the state by itself as soon as the animator runs.
bool BeginsWith(const Animator& layer, const AnimatorName& state)
{
    const Asset<AnimatorController>& controller = layer.Controller();
    if (!controller)
        return false;
    const std::shared_ptr<const AnimatorController::Graph> graph = controller->GetGraph();
    return std::ranges::any_of(graph->layers, [&](const AnimatorLayer& machineLayer) {
        return Animator::StringToHash(machineLayer.defaultState) == state.hash;
    });
}

void SetOutOfSight(const Animator& layer)
{
    if (const Ref<CanvasGroup> group = layer.GetComponent<CanvasGroup>())
        group->SetAlpha(0);
}

// Whether `Hold` has stopped the animator for the entrance.
bool IsStoppedFor(const Animator& layer, const AnimatorName& entrance)
{
    // Disabling such an animator for another reason would look like a hold here, and Play would
    // then restart it.
    return !layer.IsEnabled() && BeginsWith(layer, entrance);
}

Ref<Canvas> CanvasOf(const Ref<MenuScene>& page)
{
    return page ? page->GetComponent<Canvas>() : nullptr;
}

void SetPageShown(const Ref<MenuScene>& page, bool isShown)
{
    if (const Ref<Canvas> canvas = CanvasOf(page))
        canvas->SetEnabled(isShown);
}

bool IsPageShown(const Ref<MenuScene>& page)
{
    const Ref<Canvas> canvas = CanvasOf(page);
    // A page without a canvas cannot be hidden, so it counts as shown and the wait for its opening
    // ends at once.
    return !canvas || canvas->IsEnabled();
}

bool IsOutOfSightAt(const Ref<Animator>& layer, const AnimatorName& state, ClipEnd end)
{
    const std::optional<float> alpha = layer ? AlphaAt(*layer, state, end) : std::nullopt;
    // An unknown transparency counts as in sight, and so does a missing layer, which lets callers
    // use the layer unchecked after a positive answer.
    return alpha && *alpha <= 0;
}

} // namespace

bool StartsOutOfSight(const Ref<Animator>& layer, const AnimatorName& entrance)
{
    return IsOutOfSightAt(layer, entrance, ClipEnd::Start);
}

void Hold(const Ref<Animator>& layer, const AnimatorName& entrance)
{
    if (!StartsOutOfSight(layer, entrance))
        return;
    // Left running, this animator would enter the entrance by itself before Play is called.
    if (BeginsWith(*layer, entrance))
        layer->SetEnabled(false);
    SetOutOfSight(*layer);
}

void HoldIn(const Ref<Animator>& layer, const AnimatorName& hiddenState)
{
    // Both ends are checked, because a state that starts hidden but ends visible would bring the
    // layer into sight while it is meant to wait.
    if (!IsOutOfSightAt(layer, hiddenState, ClipEnd::Start) || !IsOutOfSightAt(layer, hiddenState, ClipEnd::Finish))
        return;
    layer->Play(hiddenState, Animator::AnyLayer, 0);
    // The animator takes the state in its next evaluation: until then the layer would stand at rest.
    SetOutOfSight(*layer);
}

void Play(const Ref<Animator>& layer, const AnimatorName& entrance)
{
    if (!layer || !layer->HasState(entrance))
        return;
    // Must be read before the animator is enabled, since the test relies on it being disabled.
    const bool isStopped = IsStoppedFor(*layer, entrance);
    layer->SetEnabled(true);
    // Set going again or in the entrance already (a window that opens again), it starts the entrance afresh.
    if (isStopped || WaitForAnimatorBase::IsEqualHashValue(layer, entrance))
        layer->Play(entrance, Animator::AnyLayer, 0);
    else
        layer->Play(entrance);
}

void Trigger(const Ref<Animator>& layer, const AnimatorName& entrance)
{
    if (!layer)
        return;
    // A stopped animator would not act on a trigger, so the entrance is played directly, which
    // also enables it.
    if (IsStoppedFor(*layer, entrance)) {
        Play(layer, entrance);
        return;
    }
    if (StartsOutOfSight(layer, entrance))
        SetOutOfSight(*layer);
    // The same name serves as the trigger here and as the state in the checks above, so the
    // controller has to use it for both.
    layer->SetTrigger(entrance);
}

void HoldTop(const Ref<Animator>& mainPanel, const Ref<Animator>& buttonSet)
{
    Hold(mainPanel, MainEntrance);
    Hold(buttonSet, ButtonEntrance);
}

Task PlayTopIn(Ref<Animator> mainPanel, Ref<Animator> buttonSet)
{
    Trigger(mainPanel, MainEntrance);
    Trigger(buttonSet, ButtonEntrance);
    // The trigger is not taken at once, so the start of the entrance is awaited before the state
    // that follows it. The main panel is not waited for and may still be moving afterwards.
    co_await WaitForAnimatorPlayStart(buttonSet, ButtonEntrance);
    co_await WaitForAnimatorPlayEnd(buttonSet, "FOR_TOP_BUTTON_STAY");
}

Task PlayTopInToTheEnd(Ref<Animator> mainPanel, Ref<Animator> buttonSet)
{
    Trigger(mainPanel, MainEntrance);
    Trigger(buttonSet, ButtonEntrance);
    co_await WaitForAnimatorPlay(mainPanel, MainEntrance);
    if (buttonSet)
        co_await WaitForAnimatorPlayEnd(buttonSet, ButtonEntrance);
}

Task PlayTopOut(Ref<Animator> mainPanel, Ref<Animator> buttonSet)
{
    // Both triggers are set before the first wait, so that panel and buttons leave together and
    // not one after the other.
    if (mainPanel)
        mainPanel->SetTrigger("FOR_TOP_MAIN_OUT");
    if (buttonSet)
        buttonSet->SetTrigger("FOR_TOP_BUTTON_OUT");
    co_await WaitForAnimatorPlay(mainPanel, "FOR_TOP_MAIN_OUT");
    co_await WaitForAnimatorPlay(buttonSet, "FOR_TOP_BUTTON_OUT");
}

Task HoldPageUntilItsOpening(Ref<MenuScene> page)
{
    // A page without the standard layer has no opening to wait for.
    const Ref<CanvasGroup> layer = page ? page->Find<CanvasGroup>(PageMainLayerPath) : nullptr;
    if (!layer)
        co_return;
    // Hiding the canvas leaves the layer's own alpha untouched, so the loop below can still read
    // it as the sign that the opening has begun.
    SetPageShown(page, false);
    // Checked once per frame. It also ends if the page or the layer goes away in the meantime.
    while (page && layer && !IsPageShown(page) && layer->Alpha() >= 1)
        co_await NextFrame();
    SetPageShown(page, true);
}

void ShowPage(const Ref<MenuScene>& page)
{
    SetPageShown(page, true);
}

} // namespace VQX::Menu::Entrance
