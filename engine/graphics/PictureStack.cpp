#include "engine/graphics/PictureStack.h"

#include "engine/graphics/gl/Surface.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <unordered_map>

namespace Engine {
namespace {

// A stack starts with a few layers and doubles them when it is full, up to as many as fit in this, within the bounds
// below: some dozens of badges or a screenful of portraits. One that cannot grow starts another of the same kind,
// which draws apart. The device holds every layer of a stack whether it is used or not.
constexpr int BytesOfAStack = 4 << 20;
constexpr int FirstLayers = 4;
constexpr int FewestLayers = 4;
constexpr int MostLayers = 64;
constexpr int BytesPerTexel = 4;
// Icons, digits and badges of a screen in one stack: each texture drawn from costs more than the texels kept.
constexpr int SmallestLayerSide = 128;

struct Stacked {
    int level = 0;
    PictureStack* stack = nullptr;
    int layer = 0;
    Vector2 size{1};
};

struct Stacks {
    std::map<PictureStack::Kind, std::vector<std::unique_ptr<PictureStack>>> byKind;
    std::unordered_map<const Texture*, std::vector<Stacked>> places;
};

// Never destroyed: pictures may outlive everything else at exit.
Stacks& AllStacks()
{
    static auto* const stacks = new Stacks;
    return *stacks;
}

// The reduction that sampling at that level reads.
int ClampedLevel(const Texture& picture, int level)
{
    return std::clamp(level, 0, Gl::Surface::LastLevel(picture.Width(), picture.Height()));
}

// The picture's size at that reduction, in texels.
Vector2 ReducedSize(const Texture& picture, int level)
{
    return {std::max(picture.Width() >> level, 1), std::max(picture.Height() >> level, 1)};
}

// Where the picture leaves room in its layer, a column and a row beside it take what a filtered read at its far edges
// reaches; where it fills the layer, the layer's edges are clamped as its own are.
int LayerSideFor(const Texture& picture, int level)
{
    const Vector2 size = ReducedSize(picture, level);
    const auto side = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(size.x, size.y))));
    return std::max(side, SmallestLayerSide);
}

PictureStack::Kind KindOf(const Texture& picture, int level)
{
    const int side = LayerSideFor(picture, level);
    return {.width = side, .height = side, .level = level, .isOpaque = picture.DeviceSurface().IsOpaque()};
}

int MostLayersFor(const PictureStack::Kind& kind)
{
    return std::clamp(BytesOfAStack / (kind.width * kind.height * BytesPerTexel), FewestLayers, MostLayers);
}

} // namespace

PictureStack::PictureStack(const Kind& kind, int layers)
    : Texture(kind.width, kind.height), kind(kind), layerCount(layers), layers(static_cast<std::size_t>(layers))
{}

PictureStack::~PictureStack() = default;

std::optional<PictureStack::Place> PictureStack::PlaceOf(const Texture& picture, int level)
{
    if (!picture.HasFixedPixels() || picture.Width() <= 0 || picture.Height() <= 0)
        return std::nullopt;
    level = ClampedLevel(picture, level);
    if (std::max(picture.Width() >> level, picture.Height() >> level) > LargestSide)
        return std::nullopt;

    Stacks& stacks = AllStacks();
    std::vector<Stacked>& places = stacks.places[&picture];
    const auto found = std::ranges::find(places, level, &Stacked::level);
    if (found != places.end())
        return Place{found->stack, found->layer, found->size};
    const PictureStack::Kind kind = KindOf(picture, level);
    const Vector2 size = ReducedSize(picture, level);

    PictureStack& stack = StackWithRoom(stacks.byKind[kind], kind);
    const auto free = std::ranges::find(stack.layers, nullptr, &Layer::picture);
    *free = {.picture = &picture, .level = level};
    ++stack.used;
    ++stack.unwritten;
    const auto layer = static_cast<int>(free - stack.layers.begin());
    places.push_back({.level = level, .stack = &stack, .layer = layer, .size = size});
    picture.isStacked = true;
    return Place{&stack, layer, size};
}

PictureStack& PictureStack::StackWithRoom(std::vector<std::unique_ptr<PictureStack>>& ofKind, const Kind& kind)
{
    const auto withRoom =
        std::ranges::find_if(ofKind, [](const auto& stack) { return stack->used < stack->layerCount; });
    if (withRoom != ofKind.end())
        return **withRoom;
    const int most = MostLayersFor(kind);
    if (!ofKind.empty() && ofKind.back()->layerCount < most) {
        ofKind.back()->Grow(std::min(ofKind.back()->layerCount * 2, most));
        return *ofKind.back();
    }
    return *ofKind.emplace_back(std::make_unique<PictureStack>(kind, FirstLayers));
}

// The device's layers are made anew, and every picture's written again from its own when it is next drawn.
void PictureStack::Grow(int newLayerCount)
{
    layerCount = newLayerCount;
    layers.resize(static_cast<std::size_t>(layerCount));
    surface.reset();
    for (Layer& layer : layers)
        layer.isWritten = false;
    unwritten = used;
}

void PictureStack::Release(const Texture& picture)
{
    Stacks& stacks = AllStacks();
    const auto found = stacks.places.find(&picture);
    if (found == stacks.places.end())
        return;
    for (const Stacked& place : found->second) {
        PictureStack& stack = *place.stack;
        Layer& layer = stack.layers[static_cast<std::size_t>(place.layer)];
        stack.unwritten -= layer.isWritten ? 0 : 1;
        layer = {};
        if (--stack.used > 0)
            continue;
        std::vector<std::unique_ptr<PictureStack>>& ofKind = stacks.byKind[stack.kind];
        std::erase_if(ofKind, [&](const auto& each) { return each.get() == &stack; });
    }
    stacks.places.erase(found);
    picture.isStacked = false;
}

int PictureStack::Count()
{
    int count = 0;
    for (const auto& [kind, ofKind] : AllStacks().byKind)
        count += static_cast<int>(ofKind.size());
    return count;
}

Gl::Surface& PictureStack::DeviceSurface() const
{
    if (!surface)
        surface = std::make_unique<Gl::Surface>(width, height, layerCount);
    for (std::size_t index = 0; unwritten > 0 && index < layers.size(); ++index) {
        Layer& layer = layers[index];
        if (!layer.picture || layer.isWritten)
            continue;
        surface->WriteLayer(static_cast<int>(index), layer.picture->DeviceSurface(), layer.level);
        layer.isWritten = true;
        --unwritten;
    }
    return *surface;
}

} // namespace Engine
