#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Camera;
struct Color;
struct PicturePart;
struct PixelRect;
class RenderTexture;

// What lay in a camera's view of its target before it drew, where that is known: a picture of the view's size, the same
// for as long as `shows` is. Once the camera has drawn, the view still holds it but in the `drawn` areas, which are in
// the target's pixels. Where the view is drawn anew only `within` some areas of the target (none: all of it), it holds
// the ground only there, and elsewhere what the filter left there in the last frame, which it leaves as it is.
struct FilterGround {
    const RenderTexture* picture = nullptr;
    std::uint64_t shows = 0;
    std::span<const PixelRect> drawn;
    std::span<const PixelRect> within;
};

// How far what a filter adds over a ground reaches past where the camera drew over it.
struct GroundReach {
    // Areas of the target beyond which what the filter adds is what it adds over the ground alone; they hold all that
    // it reads of the target.
    std::vector<PixelRect> areas;
    // All else that what it adds over the ground alone depends on: the ground's picture, its own settings, the view.
    std::uint64_t settings = 0;
};

// Changes the picture of the camera on its object. The enabled filters there run in their order on the object, each
// drawing the picture that the one before it made into the next; the last draws into the camera's target.
class ImageFilter : public Component {
public:
    // The enabled ones on the camera's object, in order.
    static std::vector<Ref<ImageFilter>> ChainOf(const Camera& camera);

    // Replaces all of `destination` with `source` as the filter changes it. Both have one size: that of the camera's
    // view, or of a part of it for a filter with a reach.
    virtual void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) = 0;

    // For a filter that changes a pixel by those around it alone: how many pixels away it looks. A camera that draws
    // over what lies behind it runs such filters only over the parts of its view that it drew into, and their reach
    // around them. None: the filter takes in the whole picture.
    virtual std::optional<int> Reach() const { return std::nullopt; }
    // For a filter with a reach: draws each part `from` of `source`, as the filter changes it, into its `area` of
    // `target`, which has as many pixels. The rest of `source` stands for what lies around the parts, whose areas
    // share no pixel.
    virtual void RenderParts(const Camera& camera, const RenderTexture& source, std::span<const PicturePart> parts,
                             const RenderTexture& target);
    // For a filter with a reach: whether it leaves an area all of this colour as it is, so that a camera that clears
    // its picture to it runs the filter only near what it drew as well.
    virtual bool KeepsAnAreaOf(const Color&) const { return false; }

    // Whether the filter only adds to the picture, so that it can work where the picture lies: in the camera's area
    // of its target, which spares the copies of the whole view that a picture of its own costs.
    virtual bool AddsInPlace() const { return false; }
    // Adds to the picture that lies in that area of `target`. Called instead of Render where AddsInPlace says so.
    virtual void AddInPlace(const Camera& camera, const RenderTexture& target, const PixelRect& area);
    // The same, where the area holds `ground` but where the camera drew: a filter that keeps what it makes of a ground
    // that stays the same needs to look again only there.
    virtual void AddInPlaceOver(const Camera& camera, const RenderTexture& target, const PixelRect& area,
                                const FilterGround& ground);
    // For a filter that adds in place: how far what AddInPlaceOver adds reaches past the `drawn` areas of the ground,
    // if it reads no more of the target than that. None: it takes in the whole picture.
    virtual std::optional<GroundReach> ReachOver(const FilterGround& ground, const RenderTexture& target,
                                                 const PixelRect& area) const;

    // Whether the filter tells outlines from what lies beside them by the mark that they then leave in their pixels'
    // cover (OutlineMark of the shaders' preamble), and makes those pixels whole again.
    virtual bool ReadsOutlineMarks() const { return false; }
};

} // namespace Engine
