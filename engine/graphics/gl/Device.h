#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/gl/PartsHandedOver.h"
#include "engine/graphics/gl/Program.h"
#include "engine/graphics/gl/Surface.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>

namespace Engine::Gl {

// The vertices of a list from `first` up to `end`, in the order drawn.
struct VertexRange {
    int first = 0;
    int end = std::numeric_limits<int>::max();
};

// Turns draw lists into draw calls.
class Device {
public:
    // Makes the context too, if need be. Like the context, the device lasts as long as the process.
    static Device& Get();

    void Clear(Surface& target, const PixelRect& area, const Color& color);
    // With meshes in the list, depth is tested: in `depth` if given (which is then not cleared), else in a buffer of
    // the target's own, cleared first.
    // With a clear colour, the view is cleared to it first, unless a picture covers all of it (see CoveringBatch).
    void Submit(Surface& target, const DrawList& list, Surface* depth = nullptr,
                std::optional<Color> clearColor = std::nullopt);
    // Draws a list of flat triangles as Submit does, but only into those areas of its view, which share no pixel,
    // and leaves the rest of the target as it is: each batch is drawn once for each area that its triangles meet.
    // Only the vertices in the range are drawn, the clear colour only with the first; no stencil mask may be open
    // where the range starts.
    void SubmitWithin(Surface& target, const DrawList& list, std::span<const PixelRect> areas,
                      std::optional<Color> clearColor, VertexRange range = {});
    // Draws a list of flat triangles as Submit does, every pixel of its view moved by `shift` in the target and none
    // outside `within` there: a part of a view into a cell of a picture, its triangles, clips and rounding to the
    // pixels as they are.
    void SubmitMoved(Surface& target, const DrawList& list, glm::ivec2 shift, const PixelRect& within);
    // Copies an area of one surface pixel for pixel into an area of the same size of another of the same format.
    void Copy(Surface& source, const PixelRect& from, Surface& target, const PixelRect& to);
    // Copies `picture` to that area of a window of that size, whose rest turns black.
    void Present(Surface& picture, const PixelRect& area, glm::ivec2 windowSize);
    // Waits until all that was submitted has been drawn.
    void Finish();
    // Starts the drawing of all that was submitted, without waiting for it.
    void HandOver();
    // Into how many parts a long list of solid triangles is cut as it is handed over (see PartsHandedOver), 1 for
    // none: the parts draw the pixels of the whole list, which a test compares.
    void SetPartsOfALongList(int parts) { partsOfALongList = parts; }
    // The last of the list's batches that covers all of the view with an opaque picture, if the ones before it can
    // be left undrawn, since nothing of them could be seen: not in a list of meshes, nor where a batch before it
    // leaves marks in the stencil. A view cleared before such a list needs no clearing.
    static std::optional<std::size_t> CoveringBatch(const DrawList& list);
    // A material's mark that no pixel of the target's stencil holds since it was last cleared, while there is one: a
    // list that marks its pixels with it and asks only whether a pixel holds it needs no clear of the stencil.
    // Otherwise 1, for which the stencil is cleared before the list is drawn.
    static int UnusedMark(const Surface& target);
    // Whether the shader compiles for this device.
    bool Compiles(const Shader& shader);
    // Whether the shader's programs read that property of a material: their active uniforms, the engine's aside.
    bool Reads(const Shader& shader, std::string_view property);
    // How many programs it has made: one for each shader and variant that a draw has wanted.
    std::size_t ProgramCount() const { return programs.size(); }

private:
    Device();

    // How a batch reads its picture: as its state says, or texel for texel and without its colours, for a picture
    // that it shows as it stands.
    enum class Reading : std::uint8_t { AsDrawn, AsItStands };

    // A clear of the bound target's colour within an area.
    struct ColorClear {
        PixelRect area;
        Color color;
    };

    // Clears each area of the target's colour on one binding: what an empty list leaves of its drawing.
    void ClearEach(Surface& target, std::span<const ColorClear> clears);
    void ClearBound(const ColorClear& clear);
    void BindTarget(Surface& target, const DrawList& list, Surface* depth, std::span<const ColorClear> colorClears);
    void ClearDepthAndStencil();
    // Draws the list's batches from the first into the bound target, and leaves the state as the flat batches want it.
    void DrawBound(Surface& target, const DrawList& list, std::size_t firstFlat);
    void DrawBatches(Surface& target, const DrawList& list, std::size_t firstFlat);
    void DrawNearestFirst(const DrawList& list, MeshPass pass, PartsHandedOver& parts);
    // Some of a batch's triangles, within a part of what its clip or the viewport leaves.
    struct DrawnPart {
        PixelRect scissor;
        int first = 0;
        int count = 0;
    };

    void Draw(Surface& target, const DrawList::Batch& batch, const PixelRect& viewport, Reading reading,
              const std::optional<DrawnPart>& part = std::nullopt);
    void DrawBatchesWithin(Surface& target, const DrawList& list, std::size_t firstFlat,
                           std::span<const PixelRect> areas, VertexRange range);
    void DrawMesh(const DrawList& list, const MeshDraw& draw);
    void BindMeshVertices(const MeshDraw& draw);
    void SetMeshUniforms(const Program& program, const DrawList& list, const MeshDraw& draw);
    void RestoreFlatVertices();
    const Program& ProgramFor(const Shader& shader, const ProgramVariant& variant);
    std::vector<std::string> PropertiesRead(const Shader& shader);
    void SetUniforms(const Program& program, const DrawState& state, bool isNearest = false);
    void BindTexture(int unit, const Texture* texture, std::optional<int> mipLevel, bool repeats,
                     bool isNearest = false);
    void CopyBackdrop(const Surface& target);

    // What SubmitMoved moves the view and the clips by, while it draws, and the clips within its cell.
    PixelRect Moved(const PixelRect& area) const;
    PixelRect MovedClip(const PixelRect& area) const;

    Surface white;
    std::unique_ptr<Surface> backdrop;
    glm::ivec2 shift{0};
    std::optional<PixelRect> shiftedWithin;
    std::map<std::pair<const Shader*, ProgramVariant>, Program> programs;
    std::map<const Shader*, std::vector<std::string>> readProperties;
    unsigned flatArray = 0;
    unsigned flatBuffer = 0;
    unsigned meshArray = 0;
    // What the mesh vertex array is bound and pointed to, while it stays bound: a renderer's parts, drawn one after
    // another from the same buffers, leave it as it is. A software device sets up its fetch of the vertices again
    // whenever the arrays change, so it did that twice for every part when each draw pointed the array anew and went
    // back to the flat vertices after it.
    struct MeshArrayState {
        bool isBound = false;
        unsigned shapeBuffer = 0;
        unsigned streamBuffer = 0;
    } meshArrayState;
    int partsOfALongList = PartsHandedOver::PartsOfALongList;
};

} // namespace Engine::Gl
