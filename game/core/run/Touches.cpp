/*
 * Turns the pointer's state into touch-start, swipe and touch-end events, and plays effects from
 * two fixed pools on the first two. InitInput fills the pools and subscribes them; UpdateInput
 * then reads the pointer and raises the events, and other code can subscribe through the getters.
 * InitInput belongs once in a run, since another call would add more copies and subscribe the
 * effects again.
 */
#include "game/core/run/Touches.h"

#include "engine/assets/Template.h"
#include "engine/base/PerRun.h"
#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/core/HubConstants.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"

#include <algorithm>

namespace VQX::GameManager {
namespace {

constexpr float EffectDistance = 200;  // from the camera
constexpr float SwipeThreshold = 0.5f; // pixels in a frame

// Without a UI camera the origin stands in, so an effect can be asked for before the cameras are
// found.
Vector3 _getTouchWorldPosition(Vector2 position)
{
    return UICamera() ? UICamera()->ScreenToWorldPoint({position, 0}) : Vector3(0);
}

// Copies of one effect, each free again when its particles have died.
class EffectPool {
public:
    void Fill(const Asset<Template>& effect, int size, Ref<GameObject> parent)
    {
        // An empty template adds no copies, and PlayAt on the empty pool then does nothing.
        for (int slot = 0; effect && slot < size; ++slot) {
            const Ref<GameObject> copy = effect->Instantiate(parent);
            for (const Ref<Renderer>& renderer : copy->GetComponentsInChildren<Renderer>()) {
                // The copies must be on the layer that the UI camera sees, whatever layer the
                // template has.
                renderer->GetGameObject()->SetLayer(UILayer);
                renderer->SetSortingLayer(SortingLayer::UI);
                renderer->SetSortingOrder(GameDefine::RENDER_SORT_ORDER_TOUCH_EFFECT);
            }
            effects.push_back(copy->GetComponent<ParticleSystem>());
            // Stopping alone would let particles already out live on. Clearing them too makes the
            // copy count as idle from the start.
            effects.back()->Stop();
            effects.back()->Clear();
        }
    }

    void PlayAt(Vector2 position) const
    {
        // A copy that was destroyed leaves an empty reference, which is passed over.
        const auto idle =
            std::ranges::find_if(effects, [](const auto& effect) { return effect && !effect->IsAlive(); });
        // When every copy is busy the touch shows no effect; a running one is not cut short.
        if (idle == effects.end())
            return;
        (*idle)->GetTransform()->SetPosition(_getTouchWorldPosition(position) + Vector3(0, 0, EffectDistance));
        (*idle)->Play();
    }

private:
    std::vector<Ref<ParticleSystem>> effects;
};

struct State {
    Event<Vector2> touchStart;
    Event<Vector2> touchEnd;
    Event<Vector2, Vector2> swipe;
    // Where the pointer was at the last update, the start of the next swipe step.
    Vector2 swipeBeforeMousePosition{};
    EffectPool touchEffectList;
    EffectPool swipeEffectList;
};

PerRun<State> state;

} // namespace

Event<Vector2>& InputEventTouchStart()
{
    return state->touchStart;
}

Event<Vector2>& InputEventTouchEnd()
{
    return state->touchEnd;
}

Event<Vector2, Vector2>& InputEventSwipe()
{
    return state->swipe;
}

// The two fingers that stand in for the wheel or a right drag move views and press nothing: they are no touch of the
// player's, so that turning the wheel skips no logo.
int InputTouchCount()
{
    // Counts the touches whose isGesture is false: of three touches with two from a gesture, 1 is
    // left.
    return static_cast<int>(std::ranges::count(Input::Touches(), false, &Touch::isGesture));
}

void InitInput(Ref<GameObject> poolParent, const Asset<Template>& touchEffect, const Asset<Template>& swipeEffect)
{
    state->touchEffectList.Fill(touchEffect, TOUCH_EFFECT_MAX, poolParent);
    state->swipeEffectList.Fill(swipeEffect, SWIPE_EFFECT_MAX, poolParent);
    state->touchStart.Subscribe([](Vector2 position) { state->touchEffectList.PlayAt(position); });
    state->swipe.Subscribe([](Vector2 position, Vector2 before) {
        // The swipe event is also raised while a finger rests. The distance is then 0 and no
        // effect plays, whereas a move of one pixel plays one.
        if (glm::distance(position, before) >= SwipeThreshold)
            state->swipeEffectList.PlayAt(position);
    });
}

void UpdateInput()
{
    const Vector2 position = Input::PointerPosition();
    if (Input::PointerDown()) {
        // A new press starts from its own position. If the last touch ended at (900, 500) and this
        // one begins at (100, 100), the first swipe runs from (100, 100) to itself instead of
        // across the screen.
        state->swipeBeforeMousePosition = position;
        state->touchStart.Raise(position);
    }
    // The frame of the press raises a swipe as well, after the touch start. The frame of the
    // release raises only the touch end. The exchange hands over the old position and stores the
    // new one for the next step.
    if (Input::PointerDown() || Input::PointerHeld())
        state->swipe.Raise(position, std::exchange(state->swipeBeforeMousePosition, position));
    else if (Input::PointerUp())
        state->touchEnd.Raise(position);
}

} // namespace VQX::GameManager

namespace VQX::TouchUtil {

int GetTouch()
{
    // Only the first touch is looked at, and unlike in InputTouchCount it may be one of a gesture.
    // The test for none must come first, as front() of an empty list is undefined.
    return Input::Touches().empty() ? NoTouch : static_cast<int>(Input::Touches().front().phase);
}

} // namespace VQX::TouchUtil
