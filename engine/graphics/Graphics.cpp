#include "engine/graphics/Graphics.h"

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/base/StableSort.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/DrawnAreas.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PictureSignature.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/StartCosts.h"
#include "engine/graphics/filters/ImageFilter.h"
#include "engine/graphics/filters/TemporaryTexture.h"
#include "engine/graphics/gl/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>

namespace Engine::Graphics {
namespace {

// Enough for a glyph atlas to grow from its smallest size to its largest.
constexpr int MaxCollectAttempts = 4;
constexpr float OverlayDepthRange = 10000;
// The parts of a view that a filter runs over alone are copied into pictures of a multiple of this size, so that
// the same pictures serve while what was drawn there moves a little.
constexpr int PartSizeStep = 64;
// The cover of a kept layer lies on a grid this coarse: a few large rectangles cost a software device less than
// many that follow each text and panel closely.
constexpr int LayerCoverStep = 16;
// What a frame draws anew of the last one's picture lies on a grid this coarse, in at most so many rectangles: each
// rectangle costs a draw of every batch that meets it.
constexpr int ChangeStep = 16;
constexpr std::size_t MostRedrawnAreas = 8;
// Two areas are joined where that adds fewer pixels than this: each area costs a draw of every batch that meets it,
// which is the main thread's, where the pixels are shared out among the device's threads.
constexpr std::int64_t PixelsWorthAnArea = 32 * 1024;
// A frame that changes more of the screen than this share of it draws all of it: the areas' draws of their own would
// cost more than the little that they leave undrawn.
constexpr double MostRedrawnShare = 0.75;

// What the screen holds from the last frame that drew every view of it flat: what the views were, and the pieces
// that each drew (FlatPieces), so that the next frame that draws the same views can draw anew only where they differ.
struct ShownFrame {
    std::uint64_t views = 0;
    std::vector<std::vector<FlatPiece>> pieces;
    // The screen's change stamp once the frame was drawn: any other drawing into it since makes it stamp anew.
    std::uint64_t screenStamp = 0;
};

// The screen as all before a start draws it, copied into the redrawn areas beneath the rest: a list's backdrop and
// panel beneath its scrolling rows are laid down in one pass where they were drawn anew in each frame. Where a few
// small pieces before the start change (a twinkle that bobs behind a list, the list's scroll bar), it is drawn anew
// there alone, so that it may begin after them and the list's panel and ground are copied, not blended.
struct KeptBelow {
    Asset<RenderTexture> picture;
    // The views that it was drawn from (SignatureOfViews).
    std::uint64_t views = 0;
    StillStart start;
    // The pieces that it holds: each view's up to the start's, and that one's before the start.
    std::vector<std::vector<FlatPiece>> pieces;
    // The signature of the piece before the start, by which it is found again in later frames.
    std::uint64_t startAfter = 0;
    // The start that the last frame would have kept it at, the piece before it, and in how many frames running it was
    // found: the frames that a picture kept there is expected to serve.
    std::optional<StillStart> lastSeen;
    std::uint64_t lastSeenAfter = 0;
    std::int64_t framesSeen = 0;
};

// The kept picture that a camera laid down last, and the change stamp of its target right after: as long as the target
// has that stamp, the area holds that picture and nothing else.
struct LaidPicture {
    const Gl::Surface* target = nullptr;
    PixelRect area;
    Asset<RenderTexture> picture;
    std::uint64_t shows = 0;
    std::uint64_t stamp = 0;
};

// What the screen holds from the last frame that drew a stage over views that all laid kept pictures down: what the
// views were and laid, and where the stage's picture differed from its ground's, so that the next frame of the same
// views can draw anew only round the stage's figures.
struct ShownStage {
    std::uint64_t views = 0;
    std::vector<PixelRect> band;
    std::uint64_t screenStamp = 0;
};

struct State {
    Asset<RenderTexture> screen;
    // Copies pixels as they are.
    Asset<Material> copy = Material::Create("default", BlendMode::Replace);
    // Kept for their memory: one list for a camera at a time, one for each view of the screen.
    DrawList list;
    std::vector<DrawList> screenViews;
    std::optional<ShownFrame> shown;
    KeptBelow below;
    std::vector<PixelRect> redrawn;
    DrawnFrom redrawnFrom;
    std::optional<LaidPicture> laid;
    std::optional<ShownStage> shownStage;
};

PerRun<State> state;

const Material& CopyMaterial()
{
    return *state->copy;
}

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

void BeginView(const Camera* camera, DrawList& list, std::optional<PixelRect> viewport, DrawList::Joining joining)
{
    if (camera) {
        list.Begin(camera->WorldToClip(), viewport.value_or(ToPixels(camera->ViewportInPixels())), joining);
        list.SetView(camera->GetTransform()->Position(), {camera->NearClip(), camera->FarClip()},
                     camera->ReplacementShader(), camera->ReplacementTag());
        if (std::ranges::any_of(ImageFilter::ChainOf(*camera), &ImageFilter::ReadsOutlineMarks))
            list.MarkOutlines();
    } else {
        const Vector2 size = Screen::Size();
        list.Begin(glm::orthoLH(0.0f, size.x, 0.0f, size.y, -OverlayDepthRange, OverlayDepthRange),
                   {0, 0, Screen::Width(), Screen::Height()}, joining);
    }
}

// Returns whether it had to fill the list again: a texture changed under what it held, as a glyph atlas grows, which
// also leaves stale any list filled before.
bool CollectInto(const Camera* camera, DrawList& list, std::optional<PixelRect> viewport,
                 DrawList::Joining joining = DrawList::Joining::AcrossOthers)
{
    const auto seen = SeenBy(camera);
    for (int attempt = 0; attempt < MaxCollectAttempts; ++attempt) {
        BeginView(camera, list, viewport, joining);
        for (const auto& entry : seen) {
            if (const Ref<Drawable>& drawable = entry.second)
                RunGuarded("drawing", [&] { drawable->Draw(list); });
        }
        if (!list.IsStale())
            return attempt > 0;
    }
    return true;
}

// The camera's depth texture, if it has one that fits the target.
Gl::Surface* DepthSurfaceOf(const Camera& camera, const RenderTexture& target)
{
    const RenderTexture* depth = camera.DepthTexture().Get();
    if (!depth || depth->Format() != RenderTextureFormat::Depth || depth->Size() != target.Size())
        return nullptr;
    return &depth->DeviceSurface();
}

std::optional<Color> ClearColorOf(const Camera* camera)
{
    const bool clears = camera && camera->GetClearMode() == ClearMode::SolidColor;
    return clears ? std::optional(camera->BackgroundColor()) : std::nullopt;
}

// Draws the list that the camera's view was collected into.
void DrawCollected(const Camera* camera, const DrawList& list, const RenderTexture& target)
{
    Gl::Device::Get().Submit(target.DeviceSurface(), list, camera ? DepthSurfaceOf(*camera, target) : nullptr,
                             ClearColorOf(camera));
}

void DrawUnfiltered(const Camera* camera, const RenderTexture& target)
{
    Collect(camera, state->list);
    DrawCollected(camera, state->list, target);
}

// Where a filtered view's picture lies while its filters run: in the camera's area of the target as long as they
// only add to it, else in one of two pictures of the view's size, made when first wanted, between which the filters
// that change it take turns.
class FilteredPicture {
public:
    FilteredPicture(const Camera& camera, const RenderTexture& target)
        : camera(camera), target(target), area(ToPixels(camera.ViewportInPixels()))
    {}

    void Draw(bool inPlace)
    {
        if (inPlace) {
            DrawUnfiltered(&camera, target);
            return;
        }
        current = &Apart(0);
        const PixelRect whole = WholeOf(*current);
        if (camera.GetClearMode() == ClearMode::SolidColor)
            Gl::Device::Get().Clear(current->DeviceSurface(), whole, camera.BackgroundColor());
        else
            BlitArea(&target, AreaOf(target, area), *current, whole);
        CollectInto(&camera, state->list, whole);
        Gl::Device::Get().Submit(current->DeviceSurface(), state->list, DepthSurfaceOf(camera, *current));
    }

    // A filter that does not change the picture leaves it where it was.
    void Filter(ImageFilter& filter, bool isLastApart)
    {
        if (filter.AddsInPlace())
            return filter.AddInPlace(camera, *current, current == &target ? area : WholeOf(*current));
        if (current == &target) {
            BlitArea(&target, AreaOf(target, area), Apart(0), WholeOf(Apart(0)));
            current = &Apart(0);
        }
        const RenderTexture& next = NextPicture(isLastApart);
        filter.Render(camera, *current, next);
        current = &next;
    }

    void PutBack()
    {
        if (current != &target)
            BlitArea(current, WholeTexture, target, area);
    }

private:
    // The last filter that changes the picture draws straight into a target that the view fills.
    const RenderTexture& NextPicture(bool isLastApart)
    {
        if (isLastApart && area == WholeOf(target))
            return target;
        return Apart(current == &Apart(0) ? 1 : 0);
    }

    const RenderTexture& Apart(std::size_t index)
    {
        if (!apart[index])
            apart[index].emplace(area.width, area.height);
        return **apart[index];
    }

    const Camera& camera;
    const RenderTexture& target;
    const PixelRect area;
    const RenderTexture* current = &target;
    std::array<std::optional<TemporaryTexture>, 2> apart;
};

// The furthest that the chain's filters that change the picture look, if each of them has a reach.
std::optional<int> ReachOf(const std::vector<Ref<ImageFilter>>& chain)
{
    std::optional<int> furthest;
    for (const Ref<ImageFilter>& filter : chain) {
        if (filter->AddsInPlace())
            continue;
        const std::optional<int> reach = filter->Reach();
        if (!reach)
            return std::nullopt;
        furthest = std::max(furthest.value_or(0), *reach);
    }
    return furthest;
}

// The rectangle around all the parts.
PixelRect Around(const std::vector<PixelRect>& parts)
{
    PixelRect around = parts.front();
    for (const PixelRect& part : parts) {
        const int left = std::min(around.x, part.x);
        const int bottom = std::min(around.y, part.y);
        const int right = std::max(around.x + around.width, part.x + part.width);
        const int top = std::max(around.y + around.height, part.y + part.height);
        around = {left, bottom, right - left, top - bottom};
    }
    return around;
}

// Runs a filter with a reach over the parts of the picture in the target, which share no pixel, from one copy of
// them and their reach around them taken before any is changed: a part reads what the camera drew next to it, not
// what the filter made of a neighbouring part.
void FilterParts(ImageFilter& filter, const Camera& camera, const RenderTexture& target,
                 const std::vector<PixelRect>& parts, const PixelRect& view, int reach)
{
    if (parts.empty())
        return;
    const PixelRect all = Around(parts);
    const PixelRect around = RoundedWithin(all.Grown(reach).Intersection(view), view, PartSizeStep);
    const TemporaryTexture copy(around.width, around.height);
    Gl::Device::Get().Copy(target.DeviceSurface(), around, copy->DeviceSurface(), WholeOf(*copy));
    std::vector<PicturePart> inCopy;
    for (const PixelRect& part : parts) {
        const PixelRect from{part.x - around.x, part.y - around.y, part.width, part.height};
        inCopy.push_back({.from = AreaOf(*copy, from), .area = part});
    }
    filter.RenderParts(camera, *copy, inCopy, target);
}

// The kept picture that the view of the target holds as it stands, if a camera has just laid it down there and nothing
// has been drawn into the target since.
std::optional<FilterGround> GroundIn(const RenderTexture& target, const PixelRect& view)
{
    const std::optional<LaidPicture>& laid = state->laid;
    const Gl::Surface& surface = target.DeviceSurface();
    if (!laid || laid->target != &surface || laid->stamp != surface.ChangeStamp() || laid->area != view)
        return std::nullopt;
    return FilterGround{.picture = laid->picture.Get(), .shows = laid->shows};
}

// Runs the chain of a camera that has drawn straight into its target: the filters with a reach over the parts that
// it drew into, the first that adds to the picture over the ground that lay there, if that is known. Returns whether
// every filter ran.
bool FilterWhereDrawn(const Camera& camera, const std::vector<Ref<ImageFilter>>& chain, const RenderTexture& target,
                      const std::vector<PixelRect>& parts, const PixelRect& view, int reach,
                      std::optional<FilterGround> ground)
{
    const auto run = [&](ImageFilter& filter) {
        if (!filter.AddsInPlace())
            return FilterParts(filter, camera, target, parts, view, reach);
        // What one filter adds lies over the ground for the next.
        if (const std::optional<FilterGround> under = std::exchange(ground, std::nullopt)) {
            FilterGround drawnOver = *under;
            drawnOver.drawn = parts;
            return filter.AddInPlaceOver(camera, target, view, drawnOver);
        }
        filter.AddInPlace(camera, target, view);
    };
    std::size_t ran = 0;
    for (const Ref<ImageFilter>& filter : chain) {
        RunGuarded("filtering", [&] {
            run(*filter);
            ++ran;
        });
    }
    return ran == chain.size();
}

// A camera that draws over what lies behind it draws straight into its target, and the filters with a reach run
// over the parts that it drew into alone: a character over a background costs no copy of the whole view, nor a pass
// over the background, which has filters of its own where it wants them. Where what lies behind is a kept picture,
// the first filter that adds to the picture is told so, and where the camera drew: its light can be the same over
// the rest of the view from one frame to the next.
void DrawFilteredWhereDrawn(const Camera& camera, const std::vector<Ref<ImageFilter>>& chain,
                            const RenderTexture& target, int reach)
{
    CollectInto(&camera, state->list, std::nullopt, DrawList::Joining::WithTheLastOnly);
    const PixelRect view = state->list.Viewport();
    const std::optional<FilterGround> ground = GroundIn(target, view);
    DrawCollected(&camera, state->list, target);
    FilterWhereDrawn(camera, chain, target, DrawnAreas(state->list, reach), view, reach, ground);
}

// Whether the camera's picture holds the colour that it clears to wherever it drew nothing until its filters with a
// reach have run, which come first in its chain, and each of them leaves an area of that colour as it is. Light
// added before one of them would lie over the ground as well.
bool KeepsItsGround(const Camera& camera, const std::vector<Ref<ImageFilter>>& chain)
{
    const Color ground = camera.BackgroundColor();
    const auto addsInPlace = [](const Ref<ImageFilter>& filter) { return filter->AddsInPlace(); };
    const auto keepsGround = [&](const Ref<ImageFilter>& filter) { return filter->KeepsAnAreaOf(ground); };
    const auto firstInPlace = std::ranges::find_if(chain, addsInPlace);
    return firstInPlace != chain.begin() && std::all_of(firstInPlace, chain.end(), addsInPlace) &&
           std::all_of(chain.begin(), firstInPlace, keepsGround);
}

// The parts of a picture of the view, as they lie in the view's area of the target.
std::vector<PicturePart> PartsInView(const Texture& picture, const std::vector<PixelRect>& parts, const PixelRect& view)
{
    std::vector<PicturePart> inView;
    for (const PixelRect& part : parts)
        inView.push_back(
            {.from = AreaOf(picture, part), .area = {part.x + view.x, part.y + view.y, part.width, part.height}});
    return inView;
}

std::vector<PixelRect> AreasOf(std::span<const PicturePart> parts)
{
    std::vector<PixelRect> areas;
    for (const PicturePart& part : parts)
        areas.push_back(part.area);
    return areas;
}

// Whether the rectangles, which share no pixel, hold all of each area.
bool HoldAll(std::span<const PixelRect> rects, std::span<const PixelRect> areas)
{
    return std::ranges::all_of(areas, [&](const PixelRect& area) {
        std::int64_t held = 0;
        for (const PixelRect& rect : rects)
            held += rect.Intersection(area).Pixels();
        return held == area.Pixels();
    });
}

// A camera that clears to a ground which its filters keep draws into a picture of the view's size, as any filtered
// camera that clears does, and the first filter reads that picture over the parts that the camera drew into alone,
// into the target, cleared to the ground: a 3D view's empty ground costs that filter nothing, and its taps read the
// same picture as over all of the view. The filters with a reach after it work where the picture then lies, as over
// what lies behind (FilterParts), and so does the light added last. A filter that fails is passed over, as any is:
// the next reads the picture as drawn.
void DrawFilteredOverItsGround(const Camera& camera, const std::vector<Ref<ImageFilter>>& chain,
                               const RenderTexture& target, int reach)
{
    const PixelRect view = ToPixels(camera.ViewportInPixels());
    const TemporaryTexture picture(view.width, view.height);
    CollectInto(&camera, state->list, WholeOf(*picture), DrawList::Joining::WithTheLastOnly);
    DrawCollected(&camera, state->list, *picture);
    const std::vector<PicturePart> parts = PartsInView(*picture, DrawnAreas(state->list, reach), view);
    // The first filter writes every pixel of the parts: a stage whose sky fills the view leaves no ground to clear.
    if (!HoldAll(AreasOf(parts), {&view, 1}))
        Gl::Device::Get().Clear(target.DeviceSurface(), view, camera.BackgroundColor());
    bool inTarget = false;
    const auto putInTarget = [&] {
        if (!std::exchange(inTarget, true))
            BlitArea(&*picture, WholeTexture, target, view);
    };
    for (const Ref<ImageFilter>& filter : chain) {
        RunGuarded("filtering", [&] {
            if (filter->AddsInPlace()) {
                putInTarget();
                return filter->AddInPlace(camera, target, view);
            }
            if (inTarget)
                return FilterParts(*filter, camera, target, AreasOf(parts), view, reach);
            filter->RenderParts(camera, *picture, parts, target);
            inTarget = true;
        });
    }
    putInTarget();
}

void DrawFiltered(const Camera& camera, const std::vector<Ref<ImageFilter>>& chain, const RenderTexture& target)
{
    if (const std::optional<int> reach = ReachOf(chain)) {
        if (camera.GetClearMode() != ClearMode::SolidColor)
            return DrawFilteredWhereDrawn(camera, chain, target, *reach);
        if (KeepsItsGround(camera, chain))
            return DrawFilteredOverItsGround(camera, chain, target, *reach);
    }
    const auto needsApart = [](const Ref<ImageFilter>& filter) { return !filter->AddsInPlace(); };
    const auto lastApart = std::ranges::find_if(chain.rbegin(), chain.rend(), needsApart);
    // The camera draws straight into the target while the filters only add to the picture. One that changes it then
    // takes a copy, which costs no more than the copy of what lies behind that the camera would otherwise start from,
    // unless the camera clears its picture.
    const bool clears = camera.GetClearMode() == ClearMode::SolidColor;
    const bool inPlace = !needsApart(chain.front()) && (lastApart == chain.rend() || !clears);
    FilteredPicture picture(camera, target);
    picture.Draw(inPlace);
    for (auto filter = chain.begin(); filter != chain.end(); ++filter) {
        const bool isLastApart = lastApart != chain.rend() && filter == std::prev(lastApart.base());
        RunGuarded("filtering", [&] { picture.Filter(**filter, isLastApart); });
    }
    picture.PutBack();
}

void TellListeners(const Camera& camera)
{
    for (const auto& component : camera.GetGameObject()->ComponentList()) {
        if (auto* listener = dynamic_cast<CameraListener*>(component.get()); listener && component->IsEnabled())
            RunGuarded("preparing a camera", [&] { listener->OnPreRender(camera); });
    }
}

bool HasListeners(const Camera& camera)
{
    return std::ranges::any_of(camera.GetGameObject()->ComponentList(), [](const auto& component) {
        return dynamic_cast<CameraListener*>(component.get()) && component->IsEnabled();
    });
}

// Whether anything but its picture comes of a camera's drawing: the depth that it keeps, or what hears it draw.
bool LeavesMoreThanItsPicture(const Camera& camera)
{
    return camera.DepthTexture() || HasListeners(camera);
}

// All that the camera's picture in the target depends on, if it draws flat triangles only.
std::optional<std::uint64_t> SignatureOf(const Camera& camera, const DrawList& list, const RenderTexture& target)
{
    if (!list.Meshes().empty())
        return std::nullopt;
    PictureSignature signature;
    signature.Add(target.Size());
    signature.Add(list.Viewport());
    signature.Add(camera.BackgroundColor());
    signature.AddAll(list.Vertices());
    for (const DrawList::Batch& batch : list.Batches()) {
        AddStateTo(signature, batch.state);
        signature.Add(batch.first);
        signature.Add(batch.count);
        signature.Add(batch.hasOpaqueColors);
    }
    return signature.Value();
}

void KeepPicture(Camera::KeptPicture& kept, const RenderTexture& target, const PixelRect& area)
{
    if (!kept.picture || kept.picture->Size() != Vector2(area.width, area.height))
        kept.picture = MakeAsset<RenderTexture>(area.width, area.height);
    Gl::Device::Get().Copy(target.DeviceSurface(), area, kept.picture->DeviceSurface(), WholeOf(*kept.picture));
}

// Notes that the camera has just laid its kept picture over all of its view of the target (see GroundIn).
void NoteLaid(const Camera::KeptPicture& kept, const RenderTexture& target, const PixelRect& view)
{
    state->laid = LaidPicture{.target = &target.DeviceSurface(),
                              .area = view,
                              .picture = kept.picture,
                              .shows = kept.shows,
                              .stamp = target.DeviceSurface().ChangeStamp()};
}

// Lays a kept picture of the view down over the view, or within those areas of it alone, texel for texel. It is drawn,
// not copied: a copy's rows are the main thread's alone, and it waits for all drawn before it, where the drawing
// threads lay a whole picture down for little more while the main thread lists what comes next (a 3D view over it).
void LayKeptPicture(const RenderTexture& picture, const RenderTexture& target, const PixelRect& view,
                    std::span<const PixelRect> within = {})
{
    DrawOver(&picture, WholeTexture, target, view, CopyMaterial(), within);
}

// Lays the kept picture down while the camera would draw what it shows. What the camera draws is kept once two
// frames running drew the same, so that a picture that changes every frame costs no copy.
void DrawKept(const Camera& camera, const DrawList& list, const RenderTexture& target)
{
    const PixelRect area = list.Viewport();
    Camera::KeptPicture& kept = camera.Kept();
    const std::optional<std::uint64_t> signature = SignatureOf(camera, list, target);
    if (signature && kept.picture && *signature == kept.shows) {
        LayKeptPicture(*kept.picture, target, area);
        return NoteLaid(kept, target, area);
    }
    DrawCollected(&camera, list, target);
    if (signature && *signature == kept.lastDrawn) {
        KeepPicture(kept, target, area);
        kept.shows = *signature;
    }
    kept.lastDrawn = signature.value_or(0);
}

bool CanKeepPicture(const Camera& camera)
{
    return camera.KeepsPicture() && !LeavesMoreThanItsPicture(camera);
}

// The pixels of the areas together, counting twice what two of them share.
std::int64_t PixelsOf(std::span<const PixelRect> areas)
{
    std::int64_t pixels = 0;
    for (const PixelRect& area : areas)
        pixels += area.Pixels();
    return pixels;
}

// The changed areas joined into a few, if they are small enough beside the whole to be drawn anew by themselves.
std::optional<std::vector<PixelRect>> WorthRedrawingApart(std::vector<PixelRect> changed, const PixelRect& whole)
{
    std::vector<PixelRect> redrawn = JoinedCover(std::move(changed), MostRedrawnAreas, PixelsWorthAnArea);
    if (static_cast<double>(PixelsOf(redrawn)) > MostRedrawnShare * static_cast<double>(whole.Pixels()))
        return std::nullopt;
    return redrawn;
}

// Where a view's pieces now differ from those before, if that is little enough to draw anew by itself.
std::optional<std::vector<PixelRect>> FewChangedAreas(std::span<const FlatPiece> before, std::span<const FlatPiece> now,
                                                      const PixelRect& view)
{
    return WorthRedrawingApart(ChangedAreas(before, now, view, ChangeStep), view);
}

// Whether the list's triangles, drawn over a clear picture, make one that laid over the target gives what drawing
// them there gives. Colours are premultiplied, so each "alpha" blend over the next is the same as both in turn; the
// other blends, and a shader that reads what lies behind, cannot be laid down apart from it.
bool DrawsAsALayer(const DrawList& list)
{
    return std::ranges::all_of(list.Batches(), [](const DrawList::Batch& batch) {
        const Material* material = batch.state.material;
        return !material || (material->Blend() == BlendMode::Alpha && !material->GetShader().readsBackdrop);
    });
}

void AddCoverQuad(VertexList& quads, const RenderTexture& picture, const PixelRect& area)
{
    const Rect inPixels{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                        static_cast<float>(area.height)};
    AddQuad(quads, inPixels, AreaOf(picture, area), Color32::White());
}

// Lays the kept picture over the target where it holds anything: one draw of a quad for each rectangle of its cover.
// Where areas `within` are given, which share no pixel, only there: the same quads cut down to each, so that their
// pixels are those of laying all of it.
void LayDown(const RenderTexture& picture, std::span<const PixelRect> cover, const RenderTexture& target,
             std::span<const PixelRect> within = {})
{
    DrawList list;
    list.Begin(glm::orthoLH(0.0f, target.Size().x, 0.0f, target.Size().y, -1.0f, 1.0f), WholeOf(target));
    if (within.empty()) {
        VertexList quads;
        for (const PixelRect& area : cover)
            AddCoverQuad(quads, picture, area);
        list.Add(quads, Matrix4(1), {.texture = &picture});
    }
    for (const PixelRect& clip : within) {
        VertexList quads;
        for (const PixelRect& area : cover) {
            if (!area.Intersection(clip).IsEmpty())
                AddCoverQuad(quads, picture, area);
        }
        list.Add(quads, Matrix4(1), {.texture = &picture, .clip = clip});
    }
    Gl::Device::Get().Submit(target.DeviceSurface(), list);
}

void LayDown(const Camera::KeptPicture& kept, const RenderTexture& target)
{
    LayDown(*kept.picture, kept.cover, target);
}

// Draws the list into a clear picture of the target's size, where it lies as it would in the target.
void KeepLayer(Camera::KeptPicture& kept, const DrawList& list, const RenderTexture& target)
{
    if (!kept.picture || kept.picture->Size() != target.Size())
        kept.picture = MakeAsset<RenderTexture>(target.Width(), target.Height());
    Gl::Device::Get().Clear(kept.picture->DeviceSurface(), WholeOf(*kept.picture), Color::Clear());
    Gl::Device::Get().Submit(kept.picture->DeviceSurface(), list);
}

// Draws the list anew into those areas of the kept picture alone, over a clear ground: elsewhere it holds what it did.
void RedrawLayerWithin(Camera::KeptPicture& kept, const DrawList& list, std::span<const PixelRect> areas)
{
    if (!areas.empty())
        Gl::Device::Get().SubmitWithin(kept.picture->DeviceSurface(), list, areas, Color::Clear());
}

// Whether the kept picture was drawn from a list into the same view of a target of the same size.
bool HoldsLayerFor(const Camera::KeptPicture& kept, const DrawList& list, const RenderTexture& target)
{
    return kept.picture && kept.picture->Size() == target.Size() && kept.view == list.Viewport();
}

// What a kept layer now shows, and where it holds anything.
void NoteLayer(Camera::KeptPicture& kept, const DrawList& list, std::uint64_t signature,
               std::optional<std::vector<FlatPiece>> pieces)
{
    kept.shows = signature;
    kept.view = list.Viewport();
    kept.pieces = std::move(pieces);
    kept.cover = FlatCover(list, LayerCoverStep);
    kept.lastPieces.reset();
}

// A camera that draws over what lies behind it keeps what it draws as a picture of its own, laid over the target in
// place of drawing, on the same terms as one that clears: a still interface over a figure that moves is laid down
// in one draw, where each of its panels, texts and pictures was blended anew. Where only a few of its pieces changed
// since the picture was drawn, or since the last frame, the picture is drawn anew there alone: a battle's gauges,
// which follow the figures as the view turns, left the rest of its interface to be blended anew in every frame.
void DrawKeptLayer(const Camera& camera, const DrawList& list, const RenderTexture& target)
{
    Camera::KeptPicture& kept = camera.Kept();
    const std::optional<std::uint64_t> signature =
        DrawsAsALayer(list) ? SignatureOf(camera, list, target) : std::nullopt;
    const bool holdsLayer = HoldsLayerFor(kept, list, target);
    if (signature && holdsLayer && *signature == kept.shows) {
        kept.lastPieces.reset();
        return LayDown(kept, target);
    }
    std::optional<std::vector<FlatPiece>> pieces = signature ? FlatPieces(list) : std::nullopt;
    const PixelRect view = list.Viewport();
    if (pieces && holdsLayer && kept.pieces) {
        if (const auto changed = FewChangedAreas(*kept.pieces, *pieces, view)) {
            RedrawLayerWithin(kept, list, *changed);
            NoteLayer(kept, list, *signature, std::move(pieces));
            return LayDown(kept, target);
        }
    }
    const bool isNearlyAsLast = pieces ? kept.lastPieces && FewChangedAreas(*kept.lastPieces, *pieces, view)
                                       : signature && *signature == kept.lastDrawn;
    if (isNearlyAsLast) {
        KeepLayer(kept, list, target);
        NoteLayer(kept, list, *signature, std::move(pieces));
        return LayDown(kept, target);
    }
    DrawCollected(&camera, list, target);
    kept.lastDrawn = signature.value_or(0);
    kept.lastPieces = std::move(pieces);
}

// Draws a view without filters from the list that it was collected into.
void DrawCollectedView(const Camera* camera, const DrawList& list, const RenderTexture& target)
{
    if (camera && CanKeepPicture(*camera))
        return camera->GetClearMode() == ClearMode::SolidColor ? DrawKept(*camera, list, target)
                                                               : DrawKeptLayer(*camera, list, target);
    DrawCollected(camera, list, target);
}

void DrawView(const Camera* camera, const RenderTexture& target)
{
    if (camera) {
        if (const auto chain = ImageFilter::ChainOf(*camera); !chain.empty()) {
            DrawFiltered(*camera, chain, target);
            // The drawing threads shade the filtered picture while the next camera's draws are listed, where they
            // would wait for the next read of the target or the frame's end.
            return Gl::Device::Get().HandOver();
        }
    }
    Collect(camera, state->list);
    DrawCollectedView(camera, state->list, target);
}

bool ClearsWholeScreen(const Camera* camera)
{
    return !camera->TargetTexture() && camera->GetClearMode() == ClearMode::SolidColor &&
           camera->Viewport() == WholeTexture;
}

// Whether the camera's picture on the screen is all that comes of its list: no filters, no depth kept, nobody told.
bool DrawsOnlyItsList(const Camera& camera)
{
    return ImageFilter::ChainOf(camera).empty() && !LeavesMoreThanItsPicture(camera);
}

// The views of the screen, in their order: its cameras', then the overlay (none).
std::vector<const Camera*> ScreenViews(const std::vector<Camera*>& cameras)
{
    std::vector<const Camera*> views;
    for (const Camera* camera : cameras) {
        if (!camera->TargetTexture())
            views.push_back(camera);
    }
    views.push_back(nullptr);
    return views;
}

// Fills each view's list, each again while a texture changes under those filled before it.
void CollectScreenViews(const std::vector<const Camera*>& views)
{
    state->screenViews.resize(views.size());
    for (int round = 0; round < MaxCollectAttempts; ++round) {
        bool isAnyRefilled = false;
        for (std::size_t index = 0; index < views.size(); ++index)
            isAnyRefilled |= CollectInto(views[index], state->screenViews[index], std::nullopt);
        if (!isAnyRefilled)
            return;
    }
}

// All but their lists that the views' pixels depend on: the screen's size, and each view's place and clearing.
std::uint64_t SignatureOfViews(const std::vector<const Camera*>& views, const RenderTexture& screen)
{
    PictureSignature signature;
    signature.Add(screen.Size());
    signature.Add(views.size());
    for (std::size_t index = 0; index < views.size(); ++index) {
        signature.Add(state->screenViews[index].Viewport());
        const std::optional<Color> clear = ClearColorOf(views[index]);
        signature.Add(clear.has_value());
        signature.Add(clear.value_or(Color::Clear()));
    }
    return signature.Value();
}

std::optional<std::vector<std::vector<FlatPiece>>> PiecesOfScreenViews()
{
    std::vector<std::vector<FlatPiece>> pieces;
    for (const DrawList& list : state->screenViews) {
        std::optional<std::vector<FlatPiece>> ofView = FlatPieces(list);
        if (!ofView)
            return std::nullopt;
        pieces.push_back(std::move(*ofView));
    }
    return pieces;
}

// Where this frame's views draw what the shown frame does not, if the screen still holds that frame and the change is
// small enough to be worth drawing apart.
std::optional<std::vector<PixelRect>>
ChangedSinceShown(std::uint64_t views, const std::vector<std::vector<FlatPiece>>& pieces, const RenderTexture& screen)
{
    const std::optional<ShownFrame>& shown = state->shown;
    if (!shown || shown->views != views || shown->screenStamp != screen.DeviceSurface().ChangeStamp())
        return std::nullopt;
    std::vector<PixelRect> changed;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const std::vector<PixelRect> ofView =
            ChangedAreas(shown->pieces[index], pieces[index], state->screenViews[index].Viewport(), ChangeStep);
        changed.insert(changed.end(), ofView.begin(), ofView.end());
    }
    return WorthRedrawingApart(std::move(changed), WholeOf(screen));
}

// What no view clears of the screen starts black.
void ClearWhereNoViewDoes(const std::vector<const Camera*>& views, std::span<const PixelRect> areas,
                          const RenderTexture& target)
{
    if (std::ranges::any_of(views, [](const Camera* view) { return view && ClearsWholeScreen(view); }))
        return;
    for (const PixelRect& area : areas)
        Gl::Device::Get().Clear(target.DeviceSurface(), area, Color::Black());
}

// Where this frame's views start to draw otherwise than the shown frame's: at the first piece that differs, or back
// from it to where no stencil mask is open. None where the first view differs from its start.
std::optional<StillStart> StillStartOf(const ShownFrame& shown, const std::vector<std::vector<FlatPiece>>& pieces)
{
    for (std::size_t view = 0; view < pieces.size(); ++view) {
        const std::vector<FlatPiece>& before = shown.pieces[view];
        const std::vector<FlatPiece>& now = pieces[view];
        std::size_t same = 0;
        while (same < before.size() && same < now.size() && before[same].signature == now[same].signature)
            ++same;
        if (same == now.size() && same == before.size())
            continue;
        while (same > 0 && same < now.size() && !now[same].isOutsideMasks)
            --same;
        if (view == 0 && same == 0)
            return std::nullopt;
        return StillStart{.view = view, .piece = same};
    }
    return std::nullopt;
}

// Whether this frame's views may be drawn from the start on by themselves.
bool CanStartAt(const std::vector<std::vector<FlatPiece>>& pieces, const StillStart& start)
{
    if (start.view >= pieces.size() || start.piece > pieces[start.view].size())
        return false;
    return start.piece == pieces[start.view].size() || pieces[start.view][start.piece].isOutsideMasks;
}

// The first vertex of the start's view that is drawn from it on: none of them from its end, and from the view's start
// with its clear.
int VertexOf(const std::vector<std::vector<FlatPiece>>& pieces, const StillStart& start)
{
    const std::vector<FlatPiece>& ofView = pieces[start.view];
    if (start.piece == 0)
        return 0;
    return start.piece < ofView.size() ? ofView[start.piece].vertex
                                       : static_cast<int>(state->screenViews[start.view].Vertices().size());
}

// The signature of the piece just before the start: a start is found by it again in a later frame, where pieces
// before it came or went (a twinkle's triangles cut by its clip in one frame and whole in the next).
std::uint64_t SignatureBefore(const std::vector<std::vector<FlatPiece>>& pieces, const StillStart& start)
{
    return start.piece == 0 ? 0 : pieces[start.view][start.piece - 1].signature;
}

// The start in this frame's pieces that follows the piece of that signature, the nearest to where the start was; none
// where no piece near it has the signature.
std::optional<StillStart> Followed(const std::vector<std::vector<FlatPiece>>& pieces, const StillStart& start,
                                   std::uint64_t after)
{
    constexpr std::size_t MostFollowed = 64;
    if (start.view >= pieces.size())
        return std::nullopt;
    if (start.piece == 0)
        return start;
    const std::vector<FlatPiece>& ofView = pieces[start.view];
    const std::size_t was = start.piece - 1;
    for (std::size_t distance = 0; distance < MostFollowed; ++distance) {
        for (const std::size_t index : {was + distance, was - distance}) {
            if (index < ofView.size() && ofView[index].signature == after)
                return StillStart{.view = start.view, .piece = index + 1};
        }
        if (distance > was && was + distance >= ofView.size())
            break;
    }
    return std::nullopt;
}

// The pieces that the views draw before the start.
std::vector<std::vector<FlatPiece>> PiecesBefore(const std::vector<std::vector<FlatPiece>>& pieces,
                                                 const StillStart& start)
{
    std::vector<std::vector<FlatPiece>> before(pieces.begin(),
                                               pieces.begin() + static_cast<std::ptrdiff_t>(start.view));
    const std::vector<FlatPiece>& ofView = pieces[start.view];
    before.emplace_back(ofView.begin(), ofView.begin() + static_cast<std::ptrdiff_t>(start.piece));
    return before;
}

// How many pieces the views draw before the start.
std::size_t PiecesUpTo(const std::vector<std::vector<FlatPiece>>& pieces, const StillStart& start)
{
    std::size_t count = start.piece;
    for (std::size_t view = 0; view < start.view && view < pieces.size(); ++view)
        count += pieces[view].size();
    return count;
}

// What the pieces before the start draw within those areas.
std::int64_t PixelsDrawnBefore(const std::vector<std::vector<FlatPiece>>& pieces, const StillStart& start,
                               std::span<const PixelRect> areas)
{
    std::int64_t pixels = 0;
    if (areas.empty())
        return pixels;
    for (std::size_t view = 0; view <= start.view && view < pieces.size(); ++view) {
        const std::size_t end = view == start.view ? start.piece : pieces[view].size();
        for (std::size_t index = 0; index < end; ++index)
            pixels += PixelsDrawn(pieces[view][index], areas);
    }
    return pixels;
}

// What bringing the picture of all before the start up to date in those areas costs: they are cleared and every
// piece before the start is drawn there again, each area in draws of its own.
std::int64_t UpdateCost(const std::vector<std::vector<FlatPiece>>& pieces, const StillStart& start,
                        std::span<const PixelRect> areas)
{
    return PixelsOf(areas) + PixelsWorthAnArea * static_cast<std::int64_t>(areas.size()) +
           PixelsDrawnBefore(pieces, start, areas);
}

// Weighs the still start (the views' start where there is none) and every start after it by what drawing the
// redrawn areas from there would cost: past pieces that both frames draw alike and beneath a few small ones that
// change, as a list's ground and panel lie under its rows, above a twinkle that bobs behind it and beside the scroll
// bar's handle.
StartCosts WeighStarts(const ShownFrame& shown, const std::vector<std::vector<FlatPiece>>& pieces,
                       const StillStart& still, std::span<const PixelRect> redrawn, const PixelRect& screen)
{
    std::vector<std::int64_t> drawnWithin;
    for (const std::vector<FlatPiece>& ofView : pieces) {
        for (const FlatPiece& piece : ofView)
            drawnWithin.push_back(PixelsDrawn(piece, redrawn));
    }
    StartCosts costs(redrawn, screen, ChangeStep, std::move(drawnWithin));
    // Both frames draw all before the still start alike.
    for (std::size_t view = 0; view <= still.view && view < pieces.size(); ++view) {
        const std::size_t end = view == still.view ? still.piece : pieces[view].size();
        for (std::size_t index = 0; index < end; ++index)
            costs.AddDrawn(pieces[view][index]);
    }
    costs.Weigh(still);
    for (std::size_t view = still.view; view < pieces.size() && costs.MaySaveMore(); ++view) {
        const std::vector<FlatPiece>& before = shown.pieces[view];
        const std::vector<FlatPiece>& now = pieces[view];
        const std::size_t first = view == still.view ? still.piece : 0;
        const std::vector<std::optional<std::size_t>> partners = PartnersInOrder(before, now);
        // The shown frame's pieces that this frame lacks lie before the partner of the next piece that both draw.
        std::size_t nextBefore = first;
        const auto addLeftBefore = [&](std::size_t end) {
            for (; nextBefore < end; ++nextBefore)
                costs.AddChanged(before[nextBefore].area);
        };
        for (std::size_t index = first; index < now.size(); ++index) {
            if (!costs.MaySaveMore())
                return costs;
            const std::optional<std::size_t> partner = partners[index];
            if (partner)
                addLeftBefore(*partner);
            // A quad's two triangles share their box: it is not cut between them.
            if (index > first && now[index].isOutsideMasks && now[index].area != now[index - 1].area)
                costs.Weigh({.view = view, .piece = index});
            costs.AddDrawn(now[index]);
            if (partner)
                nextBefore = *partner + 1;
            else
                costs.AddChanged(now[index].area);
        }
        addLeftBefore(before.size());
        costs.Weigh({.view = view, .piece = now.size()});
    }
    return costs;
}

// Draws the views from the start on, into those areas of the target, each view clearing where it clears.
void DrawViewsFrom(const std::vector<const Camera*>& views, const std::vector<std::vector<FlatPiece>>& pieces,
                   const StillStart& start, std::span<const PixelRect> areas, const RenderTexture& target)
{
    Gl::Device::Get().SubmitWithin(target.DeviceSurface(), state->screenViews[start.view], areas,
                                   ClearColorOf(views[start.view]), {.first = VertexOf(pieces, start)});
    for (std::size_t index = start.view + 1; index < views.size(); ++index)
        Gl::Device::Get().SubmitWithin(target.DeviceSurface(), state->screenViews[index], areas,
                                       ClearColorOf(views[index]));
}

// Draws what lies before the start into those areas of the target, from the views' start.
void DrawViewsBefore(const std::vector<const Camera*>& views, const std::vector<std::vector<FlatPiece>>& pieces,
                     const StillStart& start, std::span<const PixelRect> areas, const RenderTexture& target)
{
    for (const PixelRect& area : areas)
        Gl::Device::Get().Clear(target.DeviceSurface(), area, Color::Clear());
    ClearWhereNoViewDoes(views, areas, target);
    for (std::size_t index = 0; index <= start.view; ++index) {
        const int end = index == start.view ? VertexOf(pieces, start) : std::numeric_limits<int>::max();
        Gl::Device::Get().SubmitWithin(target.DeviceSurface(), state->screenViews[index], areas,
                                       ClearColorOf(views[index]), {.end = end});
    }
}

// Draws what lies before the start, all of it, into the kept picture beneath.
void KeepBelow(const std::vector<const Camera*>& views, std::uint64_t signature,
               const std::vector<std::vector<FlatPiece>>& pieces, const StillStart& start, const RenderTexture& screen)
{
    KeptBelow& below = state->below;
    if (!below.picture || below.picture->Size() != screen.Size())
        below.picture = MakeAsset<RenderTexture>(screen.Width(), screen.Height());
    const PixelRect whole = WholeOf(*below.picture);
    DrawViewsBefore(views, pieces, start, {&whole, 1}, *below.picture);
    below.views = signature;
    below.start = start;
    below.startAfter = SignatureBefore(pieces, start);
    below.pieces = PiecesBefore(pieces, start);
}

// Where the kept picture beneath differs from what this frame's views draw before its start, if it may serve this
// frame.
std::optional<std::vector<PixelRect>>
OutOfDateBelow(std::uint64_t signature, const std::vector<std::vector<FlatPiece>>& pieces, const RenderTexture& screen)
{
    const KeptBelow& below = state->below;
    if (!below.picture || below.picture->Size() != screen.Size() || below.views != signature ||
        !CanStartAt(pieces, below.start))
        return std::nullopt;
    std::vector<PixelRect> changed;
    for (std::size_t view = 0; view <= below.start.view; ++view) {
        const std::span<const FlatPiece> now = view < below.start.view
                                                   ? std::span<const FlatPiece>(pieces[view])
                                                   : std::span(pieces[view]).first(below.start.piece);
        const std::vector<PixelRect> ofView =
            ChangedAreas(below.pieces[view], now, state->screenViews[view].Viewport(), ChangeStep);
        changed.insert(changed.end(), ofView.begin(), ofView.end());
    }
    if (changed.empty())
        return changed;
    return JoinedCover(std::move(changed), MostRedrawnAreas, PixelsWorthAnArea);
}

// Draws the kept picture beneath anew where it is out of date, so that it holds what this frame draws before its start.
void BringBelowUpToDate(const std::vector<const Camera*>& views, const std::vector<std::vector<FlatPiece>>& pieces,
                        std::span<const PixelRect> outOfDate)
{
    KeptBelow& below = state->below;
    if (outOfDate.empty())
        return;
    DrawViewsBefore(views, pieces, below.start, outOfDate, *below.picture);
    below.pieces = PiecesBefore(pieces, below.start);
}

// What drawing the redrawn areas from a picture kept at the start costs in a frame like this one, where the picture
// was brought up to date in the last, and what keeping it costs; none where that is not known. Before the still start
// nothing changed since the last frame; past it, the changed areas before it are joined as an update joins them.
struct StartWeight {
    std::int64_t cost = 0;
    std::int64_t keeping = 0;
};
std::optional<StartWeight> WeightOf(const std::vector<std::vector<FlatPiece>>& pieces, const StartCosts& costs,
                                    const StillStart& start)
{
    if (start <= costs.First().start) {
        const StartCosts::Drawn before = *costs.DrawnBefore(PiecesUpTo(pieces, start));
        return StartWeight{.cost = costs.AllDrawn() - before.within, .keeping = costs.KeepingCost(before.whole)};
    }
    const StartCosts::Weighed* weighed = costs.Find(start);
    if (!weighed)
        return std::nullopt;
    const std::span<const PixelRect> changed = costs.ChangedBefore(*weighed);
    const std::vector<PixelRect> cover =
        JoinedCover(std::vector(changed.begin(), changed.end()), MostRedrawnAreas, PixelsWorthAnArea);
    return StartWeight{
        .cost = costs.CostFrom(*weighed, UpdateCost(pieces, start, cover)),
        .keeping = costs.KeepingCost(weighed->drawnWholeBefore),
    };
}

// The start of this frame that saves the most by its cover: the still start, or the one past it that saves the most
// on the grid where its changed areas, joined, still leave it the better.
std::pair<StillStart, StartWeight> BestStart(const std::vector<std::vector<FlatPiece>>& pieces, const StartCosts& costs)
{
    const StillStart still = costs.First().start;
    std::pair<StillStart, StartWeight> best{still, *WeightOf(pieces, costs, still)};
    const StillStart later = costs.Best(state->below.start).start;
    if (later == still)
        return best;
    if (const std::optional<StartWeight> weight = WeightOf(pieces, costs, later);
        weight && weight->cost < best.second.cost)
        best = {later, *weight};
    return best;
}

// Follows the start that a picture would be kept at from frame to frame, and counts the frames that it stands: while
// it saves nearly as much as the best start of each frame (home's petals fall between its buttons, so that its still
// start moves from frame to frame, but a start before the earliest of them serves them all), and else the frame's best
// start takes its place.
std::optional<StartWeight> SeeStart(const std::vector<std::vector<FlatPiece>>& pieces, const StartCosts& costs)
{
    KeptBelow& below = state->below;
    const auto [best, bestWeight] = BestStart(pieces, costs);
    std::optional<StillStart> seen =
        below.lastSeen ? Followed(pieces, *below.lastSeen, below.lastSeenAfter) : std::nullopt;
    std::optional<StartWeight> weight = seen ? WeightOf(pieces, costs, *seen) : std::nullopt;
    if (weight && StartCosts::IsNearlyAsGood(costs.AllDrawn() - weight->cost, costs.AllDrawn() - bestWeight.cost)) {
        ++below.framesSeen;
    } else {
        seen = best;
        weight = bestWeight;
        below.framesSeen = 1;
    }
    below.lastSeen = seen;
    below.lastSeenAfter = SignatureBefore(pieces, *seen);
    return weight;
}

// Whether keeping a picture at the start followed pays: what it saves in each frame against the frame's cost as it
// stands, over as many frames as the start has stood (it is expected to stand as long again), must outweigh drawing
// it whole.
bool KeepingPays(const std::optional<StartWeight>& weight, std::int64_t costAsItStands)
{
    // A start found in one frame alone is no more than the change of that frame.
    constexpr std::int64_t LeastFramesSeen = 2;
    const std::int64_t framesSeen = state->below.framesSeen;
    return weight && framesSeen >= LeastFramesSeen && (costAsItStands - weight->cost) * framesSeen > weight->keeping;
}

// Draws the screen's views anew in those areas alone, over the last frame's picture that it holds elsewhere: from the
// kept picture of what lies beneath a start, brought up to date where that costs less than drawing all of them there.
// The picture is kept anew at the start that would cost the least where that pays for its drawing.
void DrawScreenWithin(const std::vector<const Camera*>& views, std::uint64_t signature,
                      const std::vector<std::vector<FlatPiece>>& pieces, const std::vector<PixelRect>& areas,
                      const RenderTexture& screen)
{
    if (areas.empty())
        return;
    KeptBelow& below = state->below;
    if (const std::optional<StillStart> followed = Followed(pieces, below.start, below.startAfter))
        below.start = *followed;
    const std::optional<StillStart> still = StillStartOf(*state->shown, pieces);
    const StartCosts costs = WeighStarts(*state->shown, pieces, still.value_or(StillStart{}), areas, WholeOf(screen));
    const std::optional<StartWeight> seen = SeeStart(pieces, costs);
    std::optional<std::vector<PixelRect>> outOfDate = OutOfDateBelow(signature, pieces, screen);
    std::int64_t cost = costs.AllDrawn();
    if (outOfDate) {
        const std::optional<StartCosts::Drawn> before = costs.DrawnBefore(PiecesUpTo(pieces, below.start));
        const std::int64_t fromKept = UpdateCost(pieces, below.start, *outOfDate) + costs.AllDrawn() -
                                      (before ? before->within : PixelsDrawnBefore(pieces, below.start, areas));
        if (fromKept < cost)
            cost = fromKept;
        else
            outOfDate.reset();
    }
    if ((!outOfDate || *below.lastSeen != below.start) && KeepingPays(seen, cost)) {
        KeepBelow(views, signature, pieces, *below.lastSeen, screen);
        outOfDate.emplace();
    }
    if (!outOfDate) {
        ClearWhereNoViewDoes(views, areas, screen);
        return DrawViewsFrom(views, pieces, {}, areas, screen);
    }
    BringBelowUpToDate(views, pieces, *outOfDate);
    // The picture beneath holds the clears' colours as they stand, whatever their alpha, so its pixels are copied as
    // they are: a device copies them for a fraction of what blending them over a cleared area costs.
    for (const PixelRect& area : areas)
        Gl::Device::Get().Copy(below.picture->DeviceSurface(), area, screen.DeviceSurface(), area);
    DrawViewsFrom(views, pieces, below.start, areas, screen);
    state->redrawnFrom = {.view = below.start.view, .vertex = VertexOf(pieces, below.start)};
}

void DrawScreenWhole(const std::vector<const Camera*>& views, const RenderTexture& screen)
{
    const PixelRect whole = WholeOf(screen);
    ClearWhereNoViewDoes(views, {&whole, 1}, screen);
    for (std::size_t index = 0; index < views.size(); ++index)
        DrawCollectedView(views[index], state->screenViews[index], screen);
}

// Draws the screen's views, each of which draws only its list: where every one of them is flat and the screen holds
// the last frame that drew the same views, only the areas where their pieces changed are drawn anew, which gives the
// pixels that drawing all of it gives. Home's petals fall over a still interface, and its frame drew every pixel of
// the interface again for their sake.
void DrawScreenViews(const std::vector<const Camera*>& views, const RenderTexture& screen)
{
    CollectScreenViews(views);
    std::optional<std::vector<std::vector<FlatPiece>>> pieces = PiecesOfScreenViews();
    if (!pieces) {
        state->shown.reset();
        return DrawScreenWhole(views, screen);
    }
    const std::uint64_t signature = SignatureOfViews(views, screen);
    if (auto changed = ChangedSinceShown(signature, *pieces, screen)) {
        DrawScreenWithin(views, signature, *pieces, *changed, screen);
        state->redrawn = std::move(*changed);
    } else {
        DrawScreenWhole(views, screen);
    }
    state->shown = ShownFrame{
        .views = signature, .pieces = std::move(*pieces), .screenStamp = screen.DeviceSurface().ChangeStamp()};
}

} // namespace

std::vector<Camera*> DrawnCameras()
{
    const std::vector<Camera*> cameras = Camera::All();
    // What the screen's cameras draw before the last that wipes all of it never shows.
    const auto lastWipe = std::ranges::find_if(cameras.rbegin(), cameras.rend(), ClearsWholeScreen);
    const auto firstShown = lastWipe == cameras.rend() ? cameras.begin() : std::prev(lastWipe.base());
    const auto isWipedAway = [&](const Camera* camera) {
        return std::find(cameras.begin(), firstShown, camera) != firstShown && !LeavesMoreThanItsPicture(*camera);
    };
    // Textures come first, so that the screen shows them as they are in this frame.
    std::vector<Camera*> drawn;
    for (const bool toTexture : {true, false}) {
        for (Camera* camera : cameras) {
            if (static_cast<bool>(camera->TargetTexture()) == toTexture && (toTexture || !isWipedAway(camera)))
                drawn.push_back(camera);
        }
    }
    return drawn;
}

namespace {

// A frame of the screen's views in which one camera, the stage, draws over what lies behind it and filters where it
// drew, and every other camera lays a kept picture down: a figure in front of a still background, under a still
// interface. All of the view but a band round her is then the same from one frame to the next.
struct StageViews {
    // The screen's cameras, then the overlay (none).
    std::vector<const Camera*> views;
    std::size_t stage = 0;
    std::vector<Ref<ImageFilter>> chain;
    int reach = 0;
};

// Whether the chain can tell how far round the stage's parts its picture differs from its ground's: filters with a
// reach, and after them at most one that adds to the picture, which is told of the ground.
bool TellsItsBand(const std::vector<Ref<ImageFilter>>& chain)
{
    const auto addsInPlace = [](const Ref<ImageFilter>& filter) { return filter->AddsInPlace(); };
    const auto firstInPlace = std::ranges::find_if(chain, addsInPlace);
    return std::distance(firstInPlace, chain.end()) <= 1;
}

bool CanBeTheStage(const Camera& camera, const std::vector<Ref<ImageFilter>>& chain)
{
    return camera.GetClearMode() != ClearMode::SolidColor && !LeavesMoreThanItsPicture(camera) &&
           ReachOf(chain).has_value() && TellsItsBand(chain);
}

// The screen's views as a stage over kept views, if they are one: each camera but the stage keeps its picture and
// holds one from before.
std::optional<StageViews> StageOverKeptViews(const std::vector<Camera*>& cameras)
{
    StageViews stage{.views = ScreenViews(cameras)};
    bool isFound = false;
    for (std::size_t index = 0; index + 1 < stage.views.size(); ++index) {
        const Camera& camera = *stage.views[index];
        std::vector<Ref<ImageFilter>> chain = ImageFilter::ChainOf(camera);
        if (chain.empty()) {
            if (!CanKeepPicture(camera) || !camera.Kept().picture)
                return std::nullopt;
            continue;
        }
        if (isFound || !CanBeTheStage(camera, chain))
            return std::nullopt;
        isFound = true;
        stage.stage = index;
        stage.reach = *ReachOf(chain);
        stage.chain = std::move(chain);
    }
    return isFound ? std::optional(std::move(stage)) : std::nullopt;
}

// Fills each view's list as each would be filled to be drawn, each again while a texture changes under those filled
// before it.
void CollectStageViews(const StageViews& stage)
{
    state->screenViews.resize(stage.views.size());
    for (int round = 0; round < MaxCollectAttempts; ++round) {
        bool isAnyRefilled = false;
        for (std::size_t index = 0; index < stage.views.size(); ++index) {
            const DrawList::Joining joining =
                index == stage.stage ? DrawList::Joining::WithTheLastOnly : DrawList::Joining::AcrossOthers;
            isAnyRefilled |= CollectInto(stage.views[index], state->screenViews[index], std::nullopt, joining);
        }
        if (!isAnyRefilled)
            return;
    }
}

// What a kept view shows, if it lays its kept picture down in this frame as it stands (DrawKept, DrawKeptLayer).
std::optional<std::uint64_t> KeptPictureLaidBy(const Camera& camera, const DrawList& list, const RenderTexture& target)
{
    const Camera::KeptPicture& kept = camera.Kept();
    const bool clears = camera.GetClearMode() == ClearMode::SolidColor;
    if (!clears && !DrawsAsALayer(list))
        return std::nullopt;
    const std::optional<std::uint64_t> signature = SignatureOf(camera, list, target);
    const bool holds = clears ? static_cast<bool>(kept.picture) : HoldsLayerFor(kept, list, target);
    return signature && holds && *signature == kept.shows ? signature : std::nullopt;
}

// The kept picture that lies under the stage once the view before it has laid its own down over all of the stage's
// view, as its filter that adds to the picture finds it (GroundIn).
FilterGround GroundOfStage(const StageViews& stage)
{
    if (stage.stage == 0)
        return {};
    const Camera& below = *stage.views[stage.stage - 1];
    const bool laysOverTheStage =
        below.GetClearMode() == ClearMode::SolidColor &&
        state->screenViews[stage.stage - 1].Viewport() == state->screenViews[stage.stage].Viewport();
    return laysOverTheStage ? FilterGround{.picture = below.Kept().picture.Get(), .shows = below.Kept().shows}
                            : FilterGround{};
}

// The stage's filter that adds to its picture, if it has one.
const ImageFilter* AdderOf(const StageViews& stage)
{
    const auto adder =
        std::ranges::find_if(stage.chain, [](const Ref<ImageFilter>& filter) { return filter->AddsInPlace(); });
    return adder == stage.chain.end() ? nullptr : adder->Get();
}

// Where the stage's picture with the views over it may differ from its ground's with them, for the parts that it
// drew into: those parts, what its filters with a reach read round them, and how far what its adding filter adds
// reaches, which holds all that it reads. None where that filter takes in the whole picture.
std::optional<std::vector<PixelRect>> BandOf(const StageViews& stage, const FilterGround& ground,
                                             const std::vector<PixelRect>& parts, const RenderTexture& screen)
{
    const PixelRect view = state->screenViews[stage.stage].Viewport();
    std::vector<PixelRect> band;
    for (const PixelRect& part : parts) {
        const PixelRect read{part.x - stage.reach, part.y - stage.reach, part.width + 2 * stage.reach,
                             part.height + 2 * stage.reach};
        band.push_back(read.Intersection(view));
    }
    if (const ImageFilter* adder = AdderOf(stage)) {
        FilterGround drawnOver = ground;
        drawnOver.drawn = parts;
        std::optional<GroundReach> reach = adder->ReachOver(drawnOver, screen, view);
        if (!reach)
            return std::nullopt;
        band.insert(band.end(), reach->areas.begin(), reach->areas.end());
    }
    std::erase_if(band, &PixelRect::IsEmpty);
    return band;
}

// A frame of a stage whose kept views all lay their pictures down as they stand, and can tell its band: all that its
// picture outside the band depends on, and the ground under the stage.
struct SteadyStage {
    std::uint64_t views = 0;
    FilterGround ground;
};

// Whether a shader draws where the triangles lie and reads nothing of what lies behind them: only then does a band
// round them hold all that they touch and read.
bool DrawsUnderItsTriangles(const Shader* shader)
{
    return !shader || (!shader->readsBackdrop && shader->placement.empty());
}

const Shader* ShaderOf(const Material* material)
{
    return material ? &material->GetShader() : nullptr;
}

bool DrawsOnlyUnderItsTriangles(const DrawList& list)
{
    const auto batchDoes = [](const DrawList::Batch& batch) {
        return DrawsUnderItsTriangles(ShaderOf(batch.state.material));
    };
    const auto meshDoes = [](const MeshDraw& draw) {
        return DrawsUnderItsTriangles(draw.shader ? draw.shader : ShaderOf(draw.material));
    };
    return std::ranges::all_of(list.Batches(), batchDoes) && std::ranges::all_of(list.Meshes(), meshDoes);
}

std::optional<SteadyStage> SteadyStageOf(const StageViews& stage, const RenderTexture& screen)
{
    if (!state->screenViews.back().Batches().empty() || !DrawsOnlyUnderItsTriangles(state->screenViews[stage.stage]))
        return std::nullopt;
    PictureSignature signature;
    signature.Add(SignatureOfViews(stage.views, screen));
    signature.Add(stage.stage);
    signature.Add(stage.views[stage.stage]);
    for (std::size_t index = 0; index + 1 < stage.views.size(); ++index) {
        if (index == stage.stage)
            continue;
        const std::optional<std::uint64_t> laid =
            KeptPictureLaidBy(*stage.views[index], state->screenViews[index], screen);
        if (!laid)
            return std::nullopt;
        signature.Add(*laid);
    }
    const FilterGround ground = GroundOfStage(stage);
    for (const Ref<ImageFilter>& filter : stage.chain)
        signature.Add(filter.Get());
    if (const ImageFilter* adder = AdderOf(stage)) {
        const std::optional<GroundReach> reach =
            adder->ReachOver(ground, screen, state->screenViews[stage.stage].Viewport());
        if (!reach)
            return std::nullopt;
        signature.Add(reach->settings);
    }
    return SteadyStage{.views = signature.Value(), .ground = ground};
}

// The band to draw anew in a frame like the last, if the screen still holds that frame and the band is small enough
// beside the whole: this frame's, from what the stage's list is known to cover before it is drawn, and the last's.
std::optional<std::vector<PixelRect>> BandSinceShown(const StageViews& stage, const SteadyStage& steady,
                                                     const RenderTexture& screen)
{
    const std::optional<ShownStage>& shown = state->shownStage;
    if (!shown || shown->views != steady.views || shown->screenStamp != screen.DeviceSurface().ChangeStamp())
        return std::nullopt;
    const DrawList& list = state->screenViews[stage.stage];
    std::optional<std::vector<PixelRect>> band =
        BandOf(stage, steady.ground, DrawnAreas(list, stage.reach, MeshBoxes::AroundEach), screen);
    if (!band)
        return std::nullopt;
    band->insert(band->end(), shown->band.begin(), shown->band.end());
    return WorthRedrawingApart(std::move(*band), WholeOf(screen));
}

// Lays a kept view's picture down within those areas alone, as DrawKept or DrawKeptLayer lays all of it.
void LayKeptWithin(const Camera& camera, const DrawList& list, const RenderTexture& target,
                   std::span<const PixelRect> areas)
{
    Camera::KeptPicture& kept = camera.Kept();
    if (camera.GetClearMode() != ClearMode::SolidColor) {
        kept.lastPieces.reset();
        return LayDown(*kept.picture, kept.cover, target, areas);
    }
    const PixelRect view = list.Viewport();
    LayKeptPicture(*kept.picture, target, view, areas);
    // The stage's filter finds it under the band as under all of the view: it reads the target nowhere else.
    NoteLaid(kept, target, view);
}

void LayKeptViewsWithin(const StageViews& stage, std::size_t first, std::size_t end, std::span<const PixelRect> band,
                        const RenderTexture& screen)
{
    for (std::size_t index = first; index < end && index + 1 < stage.views.size(); ++index)
        LayKeptWithin(*stage.views[index], state->screenViews[index], screen, band);
}

// What a frame of the stage leaves for the next to draw over: its own band, where it can tell it and all its filters
// ran. A filter that failed left the picture otherwise than the band says.
using NextBand = std::optional<std::vector<PixelRect>>;

// Draws the stage's frame anew within the band alone, over the last frame's picture, which the screen holds
// elsewhere: the kept pictures below the stage laid there, the stage's list, its filters over its parts with the
// glow or light that they add laid there, and the kept pictures above it. None where the stage, once drawn, reached
// past the band, and the frame is left to be drawn whole.
std::optional<NextBand> DrawStageWithin(const StageViews& stage, const SteadyStage& steady,
                                        std::span<const PixelRect> band, const RenderTexture& screen)
{
    // Laying or filtering within no areas would do it over all of the view.
    const bool isAnyRedrawn = !band.empty();
    if (isAnyRedrawn) {
        ClearWhereNoViewDoes(stage.views, band, screen);
        LayKeptViewsWithin(stage, 0, stage.stage, band, screen);
    }
    const Camera& camera = *stage.views[stage.stage];
    const DrawList& list = state->screenViews[stage.stage];
    DrawCollected(&camera, list, screen);
    const std::vector<PixelRect> parts = DrawnAreas(list, stage.reach);
    NextBand drawn = BandOf(stage, steady.ground, parts, screen);
    if (!drawn || !HoldAll(band, *drawn))
        return std::nullopt;
    if (!isAnyRedrawn)
        return drawn;
    FilterGround ground = steady.ground;
    ground.within = band;
    const bool isFiltered = FilterWhereDrawn(camera, stage.chain, screen, parts, list.Viewport(), stage.reach,
                                             AdderOf(stage) ? std::optional(ground) : std::nullopt);
    Gl::Device::Get().HandOver();
    LayKeptViewsWithin(stage, stage.stage + 1, stage.views.size(), band, screen);
    return isFiltered ? drawn : NextBand();
}

// Draws all of the stage's frame, each view as it draws by itself.
NextBand DrawStageWhole(const StageViews& stage, const std::optional<SteadyStage>& steady, const RenderTexture& screen)
{
    const PixelRect whole = WholeOf(screen);
    ClearWhereNoViewDoes(stage.views, {&whole, 1}, screen);
    NextBand band;
    for (std::size_t index = 0; index < stage.views.size(); ++index) {
        const DrawList& list = state->screenViews[index];
        if (index != stage.stage) {
            DrawCollectedView(stage.views[index], list, screen);
            continue;
        }
        const Camera& camera = *stage.views[index];
        const std::optional<FilterGround> ground = GroundIn(screen, list.Viewport());
        DrawCollected(&camera, list, screen);
        const std::vector<PixelRect> parts = DrawnAreas(list, stage.reach);
        const bool isFiltered =
            FilterWhereDrawn(camera, stage.chain, screen, parts, list.Viewport(), stage.reach, ground);
        Gl::Device::Get().HandOver();
        if (steady && isFiltered)
            band = BandOf(stage, steady->ground, parts, screen);
    }
    return band;
}

// Draws the screen's views where they are a stage over kept views: where the screen holds the last frame of the
// same views, which laid the same kept pictures, only the band round the stage's figures is drawn anew, and its
// pixels are those of drawing all of it. A warden in the dress-up, or three in the photo mode, moving in front of a
// still background and under a still interface had all of the background copied, the glow laid over all of its box
// and the interface over all of the view in every frame. Returns false where they are not such a stage.
bool DrawStageOverKeptViews(const std::vector<Camera*>& cameras, const RenderTexture& screen)
{
    const std::optional<StageViews> stage = StageOverKeptViews(cameras);
    if (!stage)
        return false;
    // The pictures of textures come first, so that the screen's views show them as they are in this frame.
    for (const Camera* camera : cameras) {
        if (camera->TargetTexture())
            RenderCamera(*camera);
    }
    CollectStageViews(*stage);
    const std::optional<SteadyStage> steady = SteadyStageOf(*stage, screen);
    const std::optional<std::vector<PixelRect>> band = steady ? BandSinceShown(*stage, *steady, screen) : std::nullopt;
    std::optional<NextBand> next = band ? DrawStageWithin(*stage, *steady, *band, screen) : std::nullopt;
    if (next)
        state->redrawn = *band;
    else
        next = DrawStageWhole(*stage, steady, screen);
    if (steady && *next)
        state->shownStage = ShownStage{
            .views = steady->views, .band = std::move(**next), .screenStamp = screen.DeviceSurface().ChangeStamp()};
    else
        state->shownStage.reset();
    return true;
}

void DrawCameras()
{
    const std::vector<Camera*> cameras = DrawnCameras();
    const RenderTexture& screen = ScreenTexture();
    state->redrawn = {WholeOf(screen)};
    state->redrawnFrom = {};
    const auto drawsIntoScreen = [](const Camera* camera) { return !camera->TargetTexture(); };
    if (std::ranges::all_of(cameras | std::views::filter(drawsIntoScreen),
                            [](const Camera* camera) { return DrawsOnlyItsList(*camera); })) {
        // The pictures of textures come first, so that the screen's views show them as they are in this frame.
        for (const Camera* camera : cameras | std::views::filter(std::not_fn(drawsIntoScreen)))
            RenderCamera(*camera);
        return DrawScreenViews(ScreenViews(cameras), screen);
    }
    state->shown.reset();
    if (DrawStageOverKeptViews(cameras, screen))
        return;
    state->shownStage.reset();
    if (std::ranges::none_of(cameras, ClearsWholeScreen))
        Gl::Device::Get().Clear(screen.DeviceSurface(), WholeOf(screen), Color::Black());
    for (const Camera* camera : cameras)
        RenderCamera(*camera);
    DrawView(nullptr, screen);
}

} // namespace

void RenderFrame()
{
    DrawCameras();
    // What a camera laid down serves the filters of its own frame alone: a background's picture is not held past it,
    // nor once its camera has gone.
    state->laid.reset();
}

void RenderCamera(const Camera& camera)
{
    TellListeners(camera);
    DrawView(&camera, camera.TargetTexture() ? *camera.TargetTexture() : ScreenTexture());
}

const RenderTexture& ScreenTexture()
{
    if (!state->screen || state->screen->Size() != Screen::Size())
        state->screen = MakeAsset<RenderTexture>(Screen::Width(), Screen::Height());
    return *state->screen;
}

std::vector<PixelRect> RedrawnAreas()
{
    return state->redrawn;
}

DrawnFrom RedrawnFrom()
{
    return state->redrawnFrom;
}

Bitmap Capture()
{
    RenderFrame();
    return ScreenTexture().DeviceSurface().Read(Gl::Surface::Alpha::Dropped);
}

void Blit(const Texture* source, const RenderTexture& target, const Material* material)
{
    BlitArea(source, WholeTexture, target, WholeOf(target), material);
}

void BlitArea(const Texture* source, const Rect& sourceUv, const RenderTexture& target, const PixelRect& area,
              const Material* material)
{
    // What replaces the pixels needs them cleared no more than what is drawn over an opaque picture.
    if (material && material->Blend() != BlendMode::Replace)
        Gl::Device::Get().Clear(target.DeviceSurface(), area, Color::Clear());
    DrawOver(source, sourceUv, target, area, material ? *material : CopyMaterial());
}

void DrawOver(const Texture* source, const Rect& sourceUv, const RenderTexture& target, const PixelRect& area,
              const Material& material, std::span<const PixelRect> within)
{
    VertexList quad;
    AddQuad(quad, {-1, -1, 2, 2}, sourceUv, Color32::White());
    DrawList list;
    list.Begin(Matrix4(1), area);
    // The same quad cut down to each area, so that every pixel there is drawn as over all of it.
    if (within.empty())
        list.Add(quad, Matrix4(1), {.texture = source, .material = &material});
    for (const PixelRect& part : within) {
        if (const PixelRect clip = part.Intersection(area); !clip.IsEmpty())
            list.Add(quad, Matrix4(1), {.texture = source, .material = &material, .clip = clip});
    }
    Gl::Device::Get().Submit(target.DeviceSurface(), list);
}

void BlitSieved(const Texture* source, std::span<const PicturePart> parts, const RenderTexture& target, Material& sieve,
                Material& pass)
{
    const SievedParts group{.parts = parts, .sieve = &sieve, .pass = &pass};
    BlitSieved(source, {&group, 1}, target);
}

void BlitSieved(const Texture* source, std::span<const SievedParts> groups, const RenderTexture& target)
{
    // The sieve marks what it drew; the pass draws only where that mark is not. A mark that no sieve has left in
    // the target's stencil since it was last cleared spares the device a clear of it.
    const auto sievedMark = static_cast<unsigned>(Gl::Device::UnusedMark(target.DeviceSurface()));
    // All of a group's sieves in one draw, then all its passes in one, on one stencil cleared once: the parts share no
    // pixel, so each pass still finds only its own part's marks, and a software device sets up two draws a group,
    // where it set up two for every part.
    std::vector<VertexList> quadsOf(groups.size());
    for (std::size_t index = 0; index < groups.size(); ++index) {
        for (const PicturePart& part : groups[index].parts) {
            const PixelRect& area = part.area;
            const Rect inPixels{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                                static_cast<float>(area.height)};
            AddQuad(quadsOf[index], inPixels, part.from, Color32::White());
        }
    }
    DrawList list;
    list.Begin(glm::orthoLH(0.0f, target.Size().x, 0.0f, target.Size().y, -1.0f, 1.0f), WholeOf(target));
    for (std::size_t index = 0; index < groups.size(); ++index) {
        Material& sieve = *groups[index].sieve;
        sieve.SetStencil(
            {.reference = sievedMark, .compare = StencilCompare::Always, .operation = StencilOperation::Replace});
        list.Add(quadsOf[index], Matrix4(1), {.texture = source, .material = &sieve});
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
        Material& pass = *groups[index].pass;
        pass.SetStencil(
            {.reference = sievedMark, .compare = StencilCompare::NotEqual, .operation = StencilOperation::Keep});
        list.Add(quadsOf[index], Matrix4(1), {.texture = source, .material = &pass});
    }
    Gl::Device::Get().Submit(target.DeviceSurface(), list);
}

Rect AreaOf(const Texture& texture, const PixelRect& area)
{
    const Vector2 size = texture.Size();
    return {area.x / size.x, area.y / size.y, area.width / size.x, area.height / size.y};
}

void Collect(const Camera* camera, DrawList& list)
{
    CollectInto(camera, list, std::nullopt);
}

void RehearseDrawing(const Camera& camera, const GameObject& root)
{
    // The device makes a draw's programs whatever pixels it covers: a few serve.
    constexpr int RehearsalSize = 8;
    DrawList list;
    BeginView(&camera, list, PixelRect{0, 0, RehearsalSize, RehearsalSize}, DrawList::Joining::AcrossOthers);
    for (const Ref<Drawable>& drawable : root.GetComponentsInChildren<Drawable>()) {
        if (drawable->IsActiveInHierarchy() && camera.SeesLayer(drawable->GetGameObject()->Layer()))
            RunGuarded("rehearsing", [&] { drawable->Draw(list); });
    }
    const Asset<RenderTexture> picture = MakeAsset<RenderTexture>(RehearsalSize, RehearsalSize);
    // Of the format that the camera's own depth has, where it keeps one.
    const bool keepsDepth = camera.DepthTexture() && camera.DepthTexture()->Format() == RenderTextureFormat::Depth;
    const Asset<RenderTexture> depth =
        keepsDepth ? MakeAsset<RenderTexture>(RehearsalSize, RehearsalSize, RenderTextureFormat::Depth) : nullptr;
    Gl::Device::Get().Submit(picture->DeviceSurface(), list, depth ? &depth->DeviceSurface() : nullptr,
                             camera.BackgroundColor());
    // Drawn before the pictures go, so that the device holds none of them past this call.
    Gl::Device::Get().Finish();
}

} // namespace Engine::Graphics
