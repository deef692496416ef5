#pragma once

#include "engine/graphics/Bitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine::Gl {

// The device's side of a texture: bottom row first, colours multiplied by alpha so that filtering leaves no dark rim.
class Surface {
public:
    enum class Format {
        Color,
        // One byte to a pixel, which reads as white of that opacity.
        Coverage,
        // The depth (read as red, 0 near and 1 far) and a stencil, for a camera to draw into beside its colour.
        Depth,
    };

    enum class Alpha { Kept, Dropped };

    // The materials' marks in the stencil run from 0 to this.
    static constexpr int MostMaterialMark = 15;

    // A picture's blocks of PlainBlockTexels texels square, bottom row first: the colour of each whose texels all have
    // one, as the device keeps it. None for a picture whose sides are not powers of two of a block or more, whose
    // reductions do not keep to its blocks.
    static constexpr int PlainBlockTexels = 16;
    struct PlainBlocks {
        int across = 0;
        int down = 0;
        std::vector<std::optional<Color32>> colors;

        // The one colour that every filtered read inside the box of texture coordinates gives, in the picture and in
        // its reductions up to the one of a texel to a block: a read of a reduction beyond that, where the box lies
        // aslant to the view, takes in the texels round the box as well. None where the box reads more than one
        // colour or reaches the picture's edges.
        std::optional<Color32> ColorOver(Vector2 lowestUv, Vector2 highestUv) const;
    };

    // A picture's pixels as the device keeps them: bottom row first, colours multiplied by alpha. Made apart from the
    // device, so on any thread.
    struct Pixels {
        Bitmap bitmap;
        bool isOpaque = false;
        bool isWhite = false;
        std::optional<Rect> clearMiddle;
        PlainBlocks plainBlocks;

        explicit Pixels(Bitmap picture);
    };

    Surface(int width, int height, Format format);
    // A colour surface of that many layers, each a picture of that size, sampled alone (see WriteLayer). It is not
    // drawn into.
    Surface(int width, int height, int layers);
    explicit Surface(Bitmap bitmap);
    explicit Surface(Pixels pixels);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsOpaque() const { return isOpaque; }
    // Every pixel opaque white as it was uploaded, and unchanged since: a picture that leaves what it multiplies as it
    // is.
    bool IsWhite() const { return isWhite; }
    // The texels around the middle that are clear as uploaded and unchanged since, in texture coordinates: a frame's
    // inside, which leaves what it is drawn over as it is.
    std::optional<Rect> ClearMiddle() const { return clearMiddle; }
    bool IsLayered() const { return layers > 0; }
    // Its PlainBlocks as uploaded, while its pixels are unchanged since.
    const PlainBlocks& UploadedPlainBlocks() const { return plainBlocks; }
    // Changes, to a number that no surface had before, whenever its pixels may change: when it is written, copied
    // into or bound for drawing.
    std::uint64_t ChangeStamp() const { return changeStamp; }

    void WriteCoverageRows(int firstRow, int rowCount, const std::uint8_t* rows);
    // Opaque pixels of a colour surface, bottom row first, as the device keeps them.
    void WriteOpaqueRows(int firstRow, int rowCount, const Color32* rows);
    // Copies a reduction of `source`, no larger than a layer, into the layer's lower left corner, texel for texel, and
    // its last column and row once more beside it: sampled there, it gives what it gives sampled in the source at that
    // reduction, its edges clamped alike. The surface is opaque for as long as every layer written is.
    void WriteLayer(int layer, Surface& source, int level);
    // Takes over the pixels of the framebuffer that is bound for reading, and reduces them.
    void CopyFramebuffer();
    Bitmap Read(Alpha alpha = Alpha::Kept);

    // The level of a picture of that size's last reduction, a pixel along its longer side, to which the device
    // clamps the levels beyond it.
    static int LastLevel(int width, int height);

    // Sampling is bilinear in the given reduction, or trilinear with none, or else of the nearest texel. Reductions
    // are made when first wanted.
    void BindForSampling(int unit, std::optional<int> mipLevel, bool repeats, bool isNearest = false);
    // Makes the reductions now, where it can be reduced and has none yet, for a picture that meshes will sample (their
    // materials' pictures are read through all of them) or that a canvas may draw smaller than it is.
    void PrepareReductions();
    bool HasReductions() const { return hasReductions; }
    // A depth and stencil buffer is made and attached only for passes that want it: it slows down the others.
    void BindForDrawing(bool withDepthStencil);
    // With the depth and stencil of `depth`, a surface of the same size in the format Depth.
    void BindForDrawing(Surface& depth);
    bool IsDepth() const { return format == Format::Depth; }
    // The highest of the materials' marks (0 to 15) that its own stencil may hold since the device last cleared it, as
    // the device tells: a list that only asks whether a pixel holds a higher one finds the others as cleared.
    int HighestMaterialMark() const { return highestMaterialMark; }
    void SetHighestMaterialMark(int mark) { highestMaterialMark = mark; }
    // As the source of a copy, with the target bound for drawing.
    void BindForReading();
    // Draws the surface over the viewport of the bound framebuffer, scaled smoothly or to the nearest pixel.
    void DrawOver(bool isSmooth);

private:
    struct Sampling {
        std::optional<int> mipLevel;
        bool repeats = false;
        bool isNearest = false;

        bool operator==(const Sampling&) const = default;
    };

    void Allocate(Format format, const void* pixels);
    void ApplySampling(const Sampling& wanted);
    // The reductions of a colour surface, made from its pixels as they are now.
    void MakeReductions();

    void BindFramebuffer();
    void MarkChanged();

    unsigned Target() const;

    int width;
    int height;
    // None but for a layered surface.
    int layers = 0;
    Format format = Format::Color;
    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned depthStencil = 0;
    // Whether another surface's depth is attached in place of the own buffer.
    bool attachedDepth = false;
    // Until the device clears it, any.
    int highestMaterialMark = MostMaterialMark;
    bool isOpaque = false;
    bool isWhite = false;
    std::optional<Rect> clearMiddle;
    PlainBlocks plainBlocks;
    bool canBeReduced = false;
    bool hasReductions = false;
    std::optional<Sampling> sampling;
    std::uint64_t changeStamp = 0;
};

} // namespace Engine::Gl
