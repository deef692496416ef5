#pragma once

#include "engine/graphics/Texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// Small pictures in the layers of one texture, each sampled there as it is sampled alone: the same texels, the same
// clamped edges, so it draws the same pixels. A list of cards draws its badges, digits and stars, each a picture of
// its own, in a few draw calls where it took one for each picture; and a screen's frames, icons and buttons of many
// sizes share a stack, since a software device sets up its sampling anew, at some cost, whenever a draw reads another
// texture than the one before.
//
// A picture joins when it is first drawn at a reduction, into a stack of pictures drawn at that reduction whose square
// layers are the least power of two that holds it, and no smaller than a few icons need, and leaves every stack when it
// is unloaded or destroyed. Only pictures whose pixels never change are stacked. A stack's layers copy the pictures'
// own, which stay as they were for the draws that are not stacked.
class PictureStack : public Texture {
public:
    struct Place {
        const PictureStack* stack = nullptr;
        int layer = 0;
        // The picture's size at the reduction drawn, in texels from the layer's lower left corner.
        Vector2 size{1};
    };

    // What a stack's pictures share: the layers' size, the reduction they are drawn at, and whether all are opaque.
    // - Layers of a power of two's side take a picture's texture coordinates to theirs by its share of the layer,
    //   which the device's product by the layer's side turns back into the texels that alone it reads.
    // - Pictures drawn at different reductions are different kinds of picture (a card's ground and its frame, reduced
    //   to the ground's size), drawn in turn with others between: in one stack, each card's would join the last
    //   card's other kind, and neither kind would join across the cards.
    // - An opaque picture draws without blending, and one that covers the view hides what lies under it, as alone.
    struct Kind {
        int width = 0;
        int height = 0;
        int level = 0;
        bool isOpaque = false;

        auto operator<=>(const Kind&) const = default;
    };

    // The widest or tallest reduction that is stacked: larger pictures are few on a screen and each costs more than
    // its draw call.
    static constexpr int LargestSide = 256;

    // A picture's size in one number, for its vertices' second coordinates beside the layer: the width and the height
    // times this, both below it, which flat-vertex.glsl takes apart again.
    static constexpr int SizePacking = 512;
    static_assert(LargestSide < SizePacking);
    static float PackedSize(Vector2 size) { return size.x + size.y * static_cast<float>(SizePacking); }

    // Where a reduction of the picture is stacked, which stacks it if it is not yet; none for a picture drawn alone.
    static std::optional<Place> PlaceOf(const Texture& picture, int level);
    // The number of stacks that exist, for tests.
    static int Count();

    PictureStack(const Kind& kind, int layers);
    ~PictureStack() override;

    // With the layers of pictures that joined since it was last asked for written.
    Gl::Surface& DeviceSurface() const override;

private:
    friend class Texture;

    struct Layer {
        const Texture* picture = nullptr;
        int level = 0;
        bool isWritten = false;
    };

    // Leaves every stack; a stack left empty goes.
    static void Release(const Texture& picture);
    // One of these with a free layer: one of them grown, or a new one.
    static PictureStack& StackWithRoom(std::vector<std::unique_ptr<PictureStack>>& ofKind, const Kind& kind);

    void Grow(int newLayerCount);

    Kind kind;
    int layerCount;
    mutable std::vector<Layer> layers;
    int used = 0;
    mutable int unwritten = 0;
};

} // namespace Engine
