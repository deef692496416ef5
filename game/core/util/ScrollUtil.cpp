#include "game/core/util/ScrollUtil.h"

#include "engine/base/PerRun.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace VQX::Util {
namespace {

constexpr int MaxLayoutWaits = 30;

// The view itself cannot host the task: it is often still inactive when it is asked to scroll.
Component& TaskHost()
{
    static PerRun<Ref<GameObject>> host;
    if (!*host)
        *host = GameObject::CreateIn(*Scenes::Persistent(), "ScrollTasks");
    return *(*host)->GetTransform();
}

int CountActiveChildren(const GameObject& parent)
{
    return static_cast<int>(std::ranges::count_if(parent.ChildList(), &GameObject::IsActiveSelf));
}

Task ScrollAfterLayout(int index, Ref<ScrollRect> view, int count)
{
    for (int waits = 0; waits < MaxLayoutWaits; ++waits) {
        co_await NextFrame();
        if (!view || !view->Viewport() || !view->Content())
            co_return;
        if (view->Viewport()->GetRect().height != 0)
            break;
    }
    CentreOnItem(*view, index, count);
}

} // namespace

void CentreOnItem(ScrollRect& view, int index, int count)
{
    const float viewHeight = view.Viewport()->GetRect().height;
    const float contentHeight = view.Content()->GetRect().height;
    if (contentHeight <= viewHeight)
        return;
    if (count < 0)
        count = CountActiveChildren(*view.Content()->GetGameObject());

    // All three are shares of the content's height.
    const float shown = viewHeight / contentHeight;
    const float itemMiddle = count == 0 ? 0 : (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    const float viewTop = itemMiddle - 0.5f * shown;
    view.SetVerticalNormalizedPosition(Clamp01(1 - viewTop / (1 - shown)));
}

void SetScrollPosition(int index, Ref<ScrollRect> view, int count)
{
    // It is the next item that gets the middle, which leaves this one just above it.
    TaskHost().Start(ScrollAfterLayout(index + 1, view, count));
}

} // namespace VQX::Util
