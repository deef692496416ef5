/*
 * Queues the trees whose layout has become stale and rebuilds them in the frame's Layout phase, or
 * sooner if Flush is called. MarkDirty climbs from the changed object to the top of its tree and
 * queues that; Flush hands each top to Rebuild, which arranges the whole tree along X and then
 * along Y. The queue and the rebuild in progress live in one shared state, so a mark made during a
 * rebuild is either dropped or left for the next round.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/Frame.h"

#include <algorithm>

namespace Engine::Layout {

namespace {

// One layout can unsettle another. What has not settled after so many rounds waits for the next pass.
constexpr int MaxRounds = 8;

struct State {
    State() { Frame::Join(Frame::Phase::Layout, Flush); }

    // The tops of the trees that need a new layout.
    std::vector<Ref<RectTransform>> dirty;
    // Set only while Rebuild runs. MarkDirty uses it to drop marks on that same tree, and Flush to
    // do nothing when called from inside a rebuild.
    const RectTransform* rebuilding = nullptr;
    int rebuildCount = 0;
};

PerRun<State> state;

std::vector<LayoutController*> ControllersOf(const Transform& transform)
{
    return EnabledComponents<LayoutController>(*transform.GetGameObject());
}

bool ArrangesChildren(const Transform& transform)
{
    return std::ranges::any_of(ControllersOf(transform), &LayoutController::ArrangesChildren);
}

// Collects the highest-ranking wish for one of the three sizes.
struct BestWish {
    // Any ordinary priority beats this. If no wish is offered, size stays 0, which is why Measure
    // never returns a negative.
    int priority = std::numeric_limits<int>::min();
    float size = 0;

    void Offer(int offeredPriority, float offeredSize)
    {
        // Priority is compared before size: after 200 at priority 0, an offer of 50 at priority 1
        // wins, and 80 at priority 1 then beats that. A negative offer is skipped, whatever its
        // priority.
        if (offeredSize >= 0 && std::pair(offeredPriority, offeredSize) > std::pair(priority, size))
            *this = {offeredPriority, offeredSize};
    }
};

void ArrangeTree(RectTransform& rect, Axis axis)
{
    const std::vector<LayoutController*> controllers = ControllersOf(rect);
    // An object's own size is settled before its children are placed in it.
    for (const bool forChildren : {false, true}) {
        for (LayoutController* controller : controllers) {
            if (controller->ArrangesChildren() == forChildren)
                controller->Arrange(axis);
        }
    }
    // Children follow their parent, so each arranges its own content within the size it was just
    // given. The walk stops at a rectangle that does not arrange its children; trees below it are
    // queued on their own.
    if (ArrangesChildren(rect)) {
        for (RectTransform* child : rect.ActiveChildRects())
            ArrangeTree(*child, axis);
    }
}

void Rebuild(RectTransform& top)
{
    state->rebuilding = &top;
    // Runs even if a controller throws. A pointer left set would stop every later Flush.
    const ScopeExit done([] { state->rebuilding = nullptr; });
    ++state->rebuildCount;
    ArrangeTree(top, AxisX);
    ArrangeTree(top, AxisY);
}

} // namespace

void MarkDirty(Transform& transform)
{
    auto* top = dynamic_cast<RectTransform*>(&transform);
    if (!top)
        return;
    // Climbs while the parent arranges its children, since a changed child can move its siblings
    // and alter the size the parent asks for.
    while (top->ParentRect() && ArrangesChildren(*top->ParentRect()))
        top = top->ParentRect();

    // Arranging changes sizes and may mark the tree being rebuilt, which would queue it again
    // without end. A top without controllers has nothing to arrange.
    if (top == state->rebuilding || ControllersOf(*top).empty())
        return;
    if (std::ranges::count(state->dirty, top, &Ref<RectTransform>::Get) == 0)
        state->dirty.push_back(top);
}

LayoutSize Measure(RectTransform& rect, Axis axis)
{
    // The three sizes are chosen independently, so a source that states only a preferred size
    // leaves the minimum to the others.
    BestWish min;
    BestWish preferred;
    BestWish flexible;
    for (LayoutSource* source : EnabledComponents<LayoutSource>(*rect.GetGameObject())) {
        const LayoutSize wish = source->Measure(axis);
        min.Offer(source->LayoutPriority(), wish.min);
        preferred.Offer(source->LayoutPriority(), wish.preferred);
        flexible.Offer(source->LayoutPriority(), wish.flexible);
    }
    return {.min = min.size, .preferred = std::max(min.size, preferred.size), .flexible = flexible.size};
}

void Flush()
{
    for (int round = 0; round < MaxRounds && !state->rebuilding && !state->dirty.empty(); ++round) {
        // The queue is taken out first, so marks made during the rebuilds go into a fresh list for
        // the next round instead of changing the one being walked.
        for (const Ref<RectTransform>& top : std::exchange(state->dirty, {})) {
            // A rectangle may be gone by the time its turn comes.
            if (top)
                RunGuarded("layout", [&] { Rebuild(*top); });
        }
    }
}

int RebuildCount()
{
    return state->rebuildCount;
}

} // namespace Engine::Layout
