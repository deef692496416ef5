#include "engine/graphics/Graphics.h"

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/base/StableSort.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/gl/Device.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Graphics {
namespace {

// Enough for a glyph atlas to grow from its smallest size to its largest.
constexpr int MaxCollectAttempts = 4;
constexpr float OverlayDepthRange = 10000;

struct State {
    Asset<RenderTexture> screen;
    // Kept for its memory.
    DrawList list;
};

PerRun<State> state;

PixelRect ToPixels(const Rect& rect)
{
    return {ToInt(rect.x), ToInt(rect.y), ToInt(rect.width), ToInt(rect.height)};
}

PixelRect WholeOf(const Texture& texture)
{
    return {0, 0, texture.Width(), texture.Height()};
}

std::vector<std::pair<SortKey, Ref<Drawable>>> SeenBy(const Camera* camera)
{
    std::vector<std::pair<SortKey, Ref<Drawable>>> seen;
    for (Drawable* drawable : Drawable::All()) {
        if (drawable->IsSeenBy(camera))
            seen.emplace_back(drawable->SortKeyFor(camera), drawable);
    }
    StableSort(seen, [](const auto& first, const auto& second) { return first.first < second.first; });
    return seen;
}

void BeginView(const Camera* camera, DrawList& list)
{
    if (camera) {
        list.Begin(camera->WorldToClip(), ToPixels(camera->ViewportInPixels()));
    } else {
        const Vector2 size = Screen::Size();
        list.Begin(glm::orthoLH(0.0f, size.x, 0.0f, size.y, -OverlayDepthRange, OverlayDepthRange),
                   {0, 0, Screen::Width(), Screen::Height()});
    }
}

void DrawView(const Camera* camera, const RenderTexture& target)
{
    Collect(camera, state->list);
    if (camera && camera->GetClearMode() == ClearMode::SolidColor)
        Gl::Device::Get().Clear(target.DeviceSurface(), state->list.Viewport(), camera->BackgroundColor());
    Gl::Device::Get().Submit(target.DeviceSurface(), state->list);
}

bool ClearsWholeScreen(const Camera* camera)
{
    return !camera->TargetTexture() && camera->GetClearMode() == ClearMode::SolidColor &&
           camera->Viewport() == WholeTexture;
}

} // namespace

void RenderFrame()
{
    const std::vector<Camera*> cameras = Camera::All();
    const RenderTexture& screen = ScreenTexture();
    if (std::ranges::none_of(cameras, ClearsWholeScreen))
        Gl::Device::Get().Clear(screen.DeviceSurface(), WholeOf(screen), Color::Black());

    // Textures come first, so that the screen shows them as they are in this frame.
    for (const bool toTexture : {true, false}) {
        for (const Camera* camera : cameras) {
            if (static_cast<bool>(camera->TargetTexture()) == toTexture)
                RenderCamera(*camera);
        }
    }
    DrawView(nullptr, screen);
}

void RenderCamera(const Camera& camera)
{
    DrawView(&camera, camera.TargetTexture() ? *camera.TargetTexture() : ScreenTexture());
}

const RenderTexture& ScreenTexture()
{
    if (!state->screen || state->screen->Size() != Screen::Size())
        state->screen = MakeAsset<RenderTexture>(Screen::Width(), Screen::Height());
    return *state->screen;
}

Bitmap Capture()
{
    RenderFrame();
    return ScreenTexture().DeviceSurface().Read(Gl::Surface::Alpha::Dropped);
}

void Blit(const Texture* source, const RenderTexture& target, const Material* material)
{
    VertexList quad;
    AddQuad(quad, {-1, -1, 2, 2}, WholeTexture, Color32::White());
    DrawList list;
    list.Begin(Matrix4(1), WholeOf(target));
    list.Add(quad, Matrix4(1), {.texture = source, .material = material});

    Gl::Device::Get().Clear(target.DeviceSurface(), WholeOf(target), Color::Clear());
    Gl::Device::Get().Submit(target.DeviceSurface(), list);
}

void Collect(const Camera* camera, DrawList& list)
{
    const auto seen = SeenBy(camera);
    for (int attempt = 0; attempt < MaxCollectAttempts; ++attempt) {
        BeginView(camera, list);
        for (const auto& entry : seen) {
            if (const Ref<Drawable>& drawable = entry.second)
                RunGuarded("drawing", [&] { drawable->Draw(list); });
        }
        if (!list.IsStale())
            return;
    }
}

} // namespace Engine::Graphics
