#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace Engine {

class RenderTexture;

// Keeps what its object and those below it draw as one picture, drawn once and then placed as one quad for as long
// as they draw the same relative to the object: a list's card, a frame, a portrait, badges and texts, costs a
// software device one picture's pixels while the list moves, where it blended every layer anew in each frame.
//
// What the object draws is summed up in its own terms (its graphics, their meshes, colours, pictures and materials,
// and the transforms below it), so that a move alone keeps the picture and any change of what it shows draws it
// anew: a text, a picture that arrives, a colour, a group's alpha. It is drawn into its picture once two frames
// running showed the same, so that a fade or an animation goes on drawing its layers as before, and goes when the
// object is disabled, or when it lies far outside what its canvas shows.
class KeptDrawing : public Component {
public:
    // What the object draws in one frame, in its own terms, and where on the screen.
    struct Look {
        std::uint64_t content = 0;
        // Where its origin lies within its pixel, in steps finer than the device's placing of corners.
        glm::ivec2 phase{0};
        // The pixel of its origin, unrounded.
        Vector2 origin{0};
    };

    // What to do with the object's drawing in this frame.
    enum class Use : std::uint8_t {
        // Lay the kept picture down, moved with the object.
        Place,
        // Draw it into the picture, then lay that down.
        Keep,
        // Draw its layers where they lie, as if it kept nothing.
        DrawLayers,
    };

    // How many pictures are kept in all, for tests and benchmarks.
    static int PictureCount();

    // Chooses, and remembers the look for the next frame's choice. Only the same content in two frames running is
    // kept; a picture kept at another phase is placed at the nearest whole pixel while the object moves (a card
    // in a flick, which no eye follows to a fraction of a pixel) and drawn anew at its own once it stands still.
    Use UseFor(const Look& now);
    // Draws the list, which holds what the object draws as it lies on the screen, into the picture, in a cell of the
    // sheet that all kept pictures share (KeptSheet). Returns false, keeping nothing, where the sheet has no room.
    bool Keep(const DrawList& drawn, const PixelRect& area, const Look& now);
    // The pixels where the picture lies, for the object at that origin.
    PixelRect PlaceFor(Vector2 origin) const;
    // The sheet that holds the picture, while there is one, and the picture's pixels in it.
    const RenderTexture* Picture() const;
    const PixelRect& Cell() const { return *cell; }
    // Lets the picture go; the next frame that draws the object draws its layers.
    void Release();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GiveCell();

    std::optional<PixelRect> cell;
    // The look that the picture shows, and where its lower left pixel lay.
    Look shown;
    glm::ivec2 corner{0};
    // The look in the last frame before this one that painted it, and in this frame.
    std::optional<Look> last;
    std::optional<Look> seen;
    std::int64_t lastInFrame = 0;
    std::int64_t seenInFrame = 0;
};

} // namespace Engine
