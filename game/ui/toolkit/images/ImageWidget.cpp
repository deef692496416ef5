/*
 * Holds what picture widgets share: access to the Image beside them, visibility, and the
 * bookkeeping of loads. The Image is enabled only while the widget is enabled and not loading.
 * Derived classes pass requests through Defer, start their work with StartLoad and call
 * RunDeferred when a load has ended.
 */
#include "game/ui/toolkit/images/ImageWidget.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Transform.h"
#include "game/core/run/Hosting.h"
#include "game/ui/toolkit/Callback.h"

namespace VQX {

Ref<Image> ImageWidget::ImageSystem()
{
    // A load can end after the widget is gone.
    if (!IsAlive())
        return {};
    if (!imageSystem)
        imageSystem = GetComponent<Image>();
    return imageSystem;
}

Asset<Sprite> ImageWidget::ActiveMainSprite()
{
    // The sprite may be asked for before OnCreate has run, so the set-up is made up for here.
    Awake();
    return ImageSystem() ? imageSystem->GetSprite() : nullptr;
}

void ImageWidget::SetLoading(bool loading)
{
    isLoading = loading;
    RefreshVisibility();
}

void ImageWidget::SetEnable(bool enable)
{
    isEnable = enable;
    RefreshVisibility();
}

Color ImageWidget::GetColor()
{
    return ImageSystem() ? imageSystem->GetColor() : Color::White();
}

void ImageWidget::SetColor(Color color)
{
    if (ImageSystem())
        imageSystem->SetColor(color);
}

float ImageWidget::GetAlpha()
{
    return ImageSystem() ? imageSystem->GetColor().a : 0;
}

void ImageWidget::SetAlpha(float alpha)
{
    SetColor(GetColor().WithAlpha(alpha));
}

void ImageWidget::SetRaycastTarget(bool isTarget)
{
    if (ImageSystem())
        imageSystem->SetRaycastTarget(isTarget);
}

void ImageWidget::SetNativeSize()
{
    // A sprite implies that ImageSystem has found the Image, so imageSystem can be used directly.
    if (ActiveMainSprite())
        imageSystem->SetNativeSize();
}

Vector3 ImageWidget::GetLocalPosition() const
{
    return GetTransform()->LocalPosition();
}

void ImageWidget::SetLocalPosition(Vector3 position) const
{
    GetTransform()->SetLocalPosition(position);
}

void ImageWidget::SetLocalPosition(Vector2 position) const
{
    SetLocalPosition(Vector3(position, GetLocalPosition().z));
}

void ImageWidget::SetLocalScale(Vector3 scale) const
{
    GetTransform()->SetLocalScale(scale);
}

void ImageWidget::SetLocalScale(Vector2 scale) const
{
    SetLocalScale(Vector3(scale, GetTransform()->LocalScale().z));
}

void ImageWidget::ModifyMesh(VertexList& vertices)
{
    // Without a sprite the mesh is emptied, so nothing is drawn.
    if (ImageSystem() && !imageSystem->GetSprite())
        vertices.clear();
}

void ImageWidget::OnCreate()
{
    Awake();
}

void ImageWidget::Awake()
{
    // The flag is set before SetUp runs, so a call back into Awake from there does not start it
    // twice.
    if (!std::exchange(isAwaked, true))
        SetUp();
}

void ImageWidget::RefreshVisibility()
{
    if (ImageSystem())
        imageSystem->SetEnabled(isEnable && !isLoading);
}

void ImageWidget::StartLoad(Task load)
{
    runningLoad = GameManager::StartTask(std::move(load));
}

// A request kept meanwhile starts the next load as the last one ends. A load that was stopped leaves nothing to wait
// for.
Task ImageWidget::AwaitLoaded(Ref<ImageWidget> widget)
{
    while (widget && widget->isLoading && widget->runningLoad) {
        // The handle is copied because a deferred request can replace runningLoad during the wait.
        // The loop then checks the widget again and waits for the new load.
        const TaskHandle load = widget->runningLoad;
        co_await load;
    }
}

bool ImageWidget::Defer(std::function<void()> request)
{
    // Only the latest request is kept; a newer one overwrites it. The result tells the caller
    // whether to stop.
    if (isLoading)
        reserveParam = std::move(request);
    return isLoading;
}

void ImageWidget::RunDeferred()
{
    // The request is taken out before it is called, so it runs once and may leave room for
    // another.
    CallIfSet(std::exchange(reserveParam, nullptr));
}

} // namespace VQX
