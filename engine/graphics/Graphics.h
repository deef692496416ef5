#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class GameObject;
class Material;
class RenderTexture;
class Texture;

// Draws the scenes. Nothing touches the device, or needs one, until one of these draws.
namespace Graphics {

// Draws every enabled camera, then the overlay, into the screen's texture.
void RenderFrame();
// The cameras that RenderFrame draws, in its order: those that draw into textures first, then the screen's, leaving out
// those whose picture a later camera wipes away before it shows.
std::vector<Camera*> DrawnCameras();
void RenderCamera(const Camera& camera);
const RenderTexture& ScreenTexture();
// The areas of the screen that the last frame drew anew, sharing no pixel: all of it where it drew all of it. The
// screen keeps the last frame's picture, and a frame whose views all draw flat triangles draws only where they changed;
// one of a stage camera over views that lay kept pictures down, only in the band round the stage's figures.
std::vector<PixelRect> RedrawnAreas();
// Where the last frame began to draw its views in those areas: what lies before is copied from a picture of it. The
// index of the view among the screen's, in the order drawn, and the first vertex of its list drawn.
struct DrawnFrom {
    std::size_t view = 0;
    int vertex = 0;

    bool operator==(const DrawnFrom&) const = default;
};
DrawnFrom RedrawnFrom();

// Draws a frame and returns its pixels.
Bitmap Capture();

// Replaces the target's pixels with the source's, drawn through the material. No source is white.
void Blit(const Texture* source, const RenderTexture& target, const Material* material = nullptr);
// The same for one area of the target, which takes the part of the source that `sourceUv` gives, from 0 to 1.
void BlitArea(const Texture* source, const Rect& sourceUv, const RenderTexture& target, const PixelRect& area,
              const Material* material = nullptr);
// Draws that part of the source over the area through the material's blending, which meets what lies there; where
// areas of the target `within` are given, which share no pixel, only there.
void DrawOver(const Texture* source, const Rect& sourceUv, const RenderTexture& target, const PixelRect& area,
              const Material& material, std::span<const PixelRect> within = {});
// Replaces each part's area of the target with its part of the source in two steps: `sieve` draws the pixels that it
// can tell by itself and discards the rest, which `pass` then draws. A software device skips the pass's work for each
// block of pixels that the sieve filled, so that a costly pass that most pixels leave as they are costs little more
// than a cheap sieve. Both materials replace what they draw; this gives them their stencil rules. The parts' areas
// share no pixel.
void BlitSieved(const Texture* source, std::span<const PicturePart> parts, const RenderTexture& target, Material& sieve,
                Material& pass);
// Parts of a picture that one sieve and one pass draw.
struct SievedParts {
    std::span<const PicturePart> parts;
    Material* sieve = nullptr;
    Material* pass = nullptr;
};
// The same for groups of parts, each with a sieve and a pass of its own, in one submission: on one stencil, cleared
// once. The parts of all the groups share no pixel.
void BlitSieved(const Texture* source, std::span<const SievedParts> groups, const RenderTexture& target);
// The part of a texture that an area of its pixels is, from 0 to 1.
Rect AreaOf(const Texture& texture, const PixelRect& area);

// Fills the list with what a camera sees, or with the overlay: all the work of drawing but the device's.
void Collect(const Camera* camera, DrawList& list);

// Draws what the camera would of the active drawables under `root`, wherever they stand, into a picture of a few
// pixels that is then dropped. A software device makes the programs of a draw, and its own variants of them for the
// view's state, at the first draw that wants them: a view that turns to figures it has not drawn before (a battle's
// first close shot of its wardens) makes them all in that frame. A scene calls this while its loading screen covers it.
void RehearseDrawing(const Camera& camera, const GameObject& root);

} // namespace Graphics
} // namespace Engine
