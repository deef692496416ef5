#include "engine/graphics/gl/Surface.h"

#include "engine/graphics/gl/Context.h"
#include "engine/graphics/gl/LevelPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace Engine::Gl {
namespace {

// Uploads happen in the middle of setting up a draw call, so they keep off the units that shaders sample.
void BindForEditing(GLuint texture, GLenum target = GL_TEXTURE_2D)
{
    glActiveTexture(GL_TEXTURE0 + LevelPass::Unit);
    glBindTexture(target, texture);
}

struct PixelsSeen {
    bool isOpaque = true;
    bool isWhite = true;
};

// Returns whether every pixel is opaque, and white. This runs over each picture as it first shows, so it is kept
// unchecked.
[[clang::no_sanitize("address", "undefined")]] PixelsSeen Premultiply(Color32* pixel, const Color32* end)
{
    PixelsSeen seen;
    for (; pixel != end; ++pixel) {
        if (pixel->a == 255) {
            seen.isWhite &= pixel->r == 255 && pixel->g == 255 && pixel->b == 255;
            continue;
        }
        seen = {.isOpaque = false, .isWhite = false};
        pixel->r = static_cast<std::uint8_t>((pixel->r * pixel->a + 127) / 255);
        pixel->g = static_cast<std::uint8_t>((pixel->g * pixel->a + 127) / 255);
        pixel->b = static_cast<std::uint8_t>((pixel->b * pixel->a + 127) / 255);
    }
    return seen;
}

bool IsClear(const Bitmap& bitmap, int x, int y)
{
    return bitmap.At(x, y).a == 0;
}

bool IsClearRow(const Bitmap& bitmap, int y, int left, int right)
{
    for (int x = left; x <= right; ++x) {
        if (!IsClear(bitmap, x, y))
            return false;
    }
    return true;
}

bool IsClearColumn(const Bitmap& bitmap, int x, int bottom, int top)
{
    for (int y = bottom; y <= top; ++y) {
        if (!IsClear(bitmap, x, y))
            return false;
    }
    return true;
}

// The clear texels around the middle texel, grown a row or a column at a time while the new one is clear too.
std::optional<Rect> ClearMiddleOf(const Bitmap& bitmap)
{
    if (bitmap.width == 0 || bitmap.height == 0)
        return std::nullopt;
    int left = bitmap.width / 2;
    int right = left;
    int bottom = bitmap.height / 2;
    int top = bottom;
    if (!IsClear(bitmap, left, bottom))
        return std::nullopt;
    for (bool grew = true; grew;) {
        const bool growsLeft = left > 0 && IsClearColumn(bitmap, left - 1, bottom, top);
        left -= growsLeft ? 1 : 0;
        const bool growsRight = right + 1 < bitmap.width && IsClearColumn(bitmap, right + 1, bottom, top);
        right += growsRight ? 1 : 0;
        const bool growsDown = bottom > 0 && IsClearRow(bitmap, bottom - 1, left, right);
        bottom -= growsDown ? 1 : 0;
        const bool growsUp = top + 1 < bitmap.height && IsClearRow(bitmap, top + 1, left, right);
        top += growsUp ? 1 : 0;
        grew = growsLeft || growsRight || growsDown || growsUp;
    }
    const auto width = static_cast<float>(bitmap.width);
    const auto height = static_cast<float>(bitmap.height);
    return Rect{static_cast<float>(left) / width, static_cast<float>(bottom) / height,
                static_cast<float>(right - left + 1) / width, static_cast<float>(top - bottom + 1) / height};
}

bool IsPowerOfTwoOfABlock(int side)
{
    return side >= Surface::PlainBlockTexels && std::has_single_bit(static_cast<unsigned>(side));
}

std::optional<Color32> PlainColorOfBlock(const Bitmap& bitmap, int left, int bottom)
{
    const Color32 first = bitmap.At(left, bottom);
    for (int y = bottom; y < bottom + Surface::PlainBlockTexels; ++y) {
        const auto row = bitmap.pixels.begin() + y * bitmap.width + left;
        if (!std::all_of(row, row + Surface::PlainBlockTexels, [&](Color32 texel) { return texel == first; }))
            return std::nullopt;
    }
    return first;
}

Surface::PlainBlocks PlainBlocksOf(const Bitmap& bitmap)
{
    if (!IsPowerOfTwoOfABlock(bitmap.width) || !IsPowerOfTwoOfABlock(bitmap.height))
        return {};
    Surface::PlainBlocks blocks{.across = bitmap.width / Surface::PlainBlockTexels,
                                .down = bitmap.height / Surface::PlainBlockTexels};
    for (int bottom = 0; bottom < bitmap.height; bottom += Surface::PlainBlockTexels) {
        for (int left = 0; left < bitmap.width; left += Surface::PlainBlockTexels)
            blocks.colors.push_back(PlainColorOfBlock(bitmap, left, bottom));
    }
    return blocks;
}

// The first and the last block that a bilinear read of the reduction of a texel to a block weighs, for reads from
// `low` to `high` texels along one side: those whose middles lie less than a block from a read. The reads of the
// picture and of the reductions before it take in no more. A cloth's coordinates reach to a quarter of its cell from
// each side, where such a read lies on the middle of a block and gives the block beside it no weight, and a pixel's
// place a hair past the vertices' gives it a weight far below the least that the device gives: one so small is not
// counted.
std::pair<int, int> BlocksRead(float low, float high)
{
    constexpr float Block = Surface::PlainBlockTexels;
    constexpr float UncountedWeight = 1.0f / 256;
    const auto first = static_cast<int>(std::ceil(low / Block - 0.5f - 1 + UncountedWeight));
    const auto last = static_cast<int>(std::floor(high / Block - 0.5f + 1 - UncountedWeight));
    return {first, last};
}

void Unpremultiply(Bitmap& bitmap)
{
    for (Color32& pixel : bitmap.pixels) {
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
    }
}

void MakeOpaque(Bitmap& bitmap)
{
    for (Color32& pixel : bitmap.pixels)
        pixel.a = 255;
}

std::uint64_t lastChangeStamp = 0;

} // namespace

Surface::Surface(int width, int height, Format format) : width(width), height(height)
{
    Allocate(format, nullptr);
}

Surface::Surface(int width, int height, int layers) : width(width), height(height), layers(layers), isOpaque(true)
{
    RequireContext();
    MarkChanged();
    glGenTextures(1, &texture);
    BindForEditing(texture, GL_TEXTURE_2D_ARRAY);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, width, height, layers);
    ApplySampling({.mipLevel = 0});
}

std::optional<Color32> Surface::PlainBlocks::ColorOver(Vector2 lowestUv, Vector2 highestUv) const
{
    const auto [left, right] = BlocksRead(lowestUv.x * static_cast<float>(across * PlainBlockTexels),
                                          highestUv.x * static_cast<float>(across * PlainBlockTexels));
    const auto [bottom, top] = BlocksRead(lowestUv.y * static_cast<float>(down * PlainBlockTexels),
                                          highestUv.y * static_cast<float>(down * PlainBlockTexels));
    if (left < 0 || bottom < 0 || right >= across || top >= down)
        return std::nullopt;
    const auto at = [&](int x, int y) { return colors[static_cast<std::size_t>(y * across + x)]; };
    const std::optional<Color32> first = at(left, bottom);
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            if (at(x, y) != first)
                return std::nullopt;
        }
    }
    return first;
}

Surface::Pixels::Pixels(Bitmap picture) : bitmap(std::move(picture))
{
    bitmap.FlipVertically();
    const PixelsSeen seen = Premultiply(bitmap.pixels.data(), bitmap.pixels.data() + bitmap.pixels.size());
    isOpaque = seen.isOpaque;
    isWhite = seen.isWhite;
    if (!isOpaque)
        clearMiddle = ClearMiddleOf(bitmap);
    plainBlocks = PlainBlocksOf(bitmap);
}

Surface::Surface(Bitmap bitmap) : Surface(Pixels(std::move(bitmap))) {}

Surface::Surface(Pixels pixels)
    : width(pixels.bitmap.width), height(pixels.bitmap.height), isOpaque(pixels.isOpaque), canBeReduced(true)
{
    Allocate(Format::Color, pixels.bitmap.pixels.data());
    isWhite = pixels.isWhite;
    clearMiddle = pixels.clearMiddle;
    plainBlocks = std::move(pixels.plainBlocks);
}

Surface::~Surface()
{
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthStencil);
    glDeleteTextures(1, &texture);
}

void Surface::Allocate(Format newFormat, const void* pixels)
{
    RequireContext();
    MarkChanged();
    format = newFormat;
    glGenTextures(1, &texture);
    BindForEditing(texture);
    if (format == Format::Depth) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                     nullptr);
    } else if (format == Format::Color) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    ApplySampling({.mipLevel = 0});
}

void Surface::WriteCoverageRows(int firstRow, int rowCount, const std::uint8_t* rows)
{
    MarkChanged();
    BindForEditing(texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rowCount, GL_RED, GL_UNSIGNED_BYTE, rows);
}

void Surface::WriteOpaqueRows(int firstRow, int rowCount, const Color32* rows)
{
    MarkChanged();
    BindForEditing(texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    isOpaque = true;
    hasReductions = false;
    canBeReduced = false;
}

void Surface::WriteLayer(int layer, Surface& source, int level)
{
    MarkChanged();
    // The reduction made the source's base level, as sampling it there does, can be read through a framebuffer.
    source.BindForSampling(LevelPass::Unit, level, false);
    GLint boundForReading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &boundForReading);
    if (framebuffer == 0)
        glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.texture, level);
    BindForEditing(texture, GL_TEXTURE_2D_ARRAY);
    const int sourceWidth = std::max(source.width >> level, 1);
    const int sourceHeight = std::max(source.height >> level, 1);
    glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, sourceWidth, sourceHeight);
    // A filtered read at the picture's far edges reaches half a texel beyond them, where alone it is clamped.
    const bool hasRoomBeside = sourceWidth < width;
    const bool hasRoomAbove = sourceHeight < height;
    if (hasRoomBeside)
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, sourceWidth, 0, layer, sourceWidth - 1, 0, 1, sourceHeight);
    if (hasRoomAbove)
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, sourceHeight, layer, 0, sourceHeight - 1, sourceWidth, 1);
    if (hasRoomBeside && hasRoomAbove)
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, sourceWidth, sourceHeight, layer, sourceWidth - 1, sourceHeight - 1,
                            1, 1);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    // A draw in progress reads from its target, whose framebuffer is bound for reading too.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(boundForReading));
    isOpaque &= source.IsOpaque();
}

void Surface::CopyFramebuffer()
{
    MarkChanged();
    BindForEditing(texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    MakeReductions();
    canBeReduced = true;
}

Bitmap Surface::Read(Alpha alpha)
{
    Bitmap bitmap(width, height);
    // Reading leaves the pixels as they are, and so the change stamp too: what keeps the screen's picture between
    // frames goes on keeping it after a capture.
    BindForReading();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    bitmap.FlipVertically();
    if (alpha == Alpha::Kept)
        Unpremultiply(bitmap);
    else
        MakeOpaque(bitmap);
    return bitmap;
}

void Surface::BindForSampling(int unit, std::optional<int> mipLevel, bool repeats, bool isNearest)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(Target(), texture);
    ApplySampling({.mipLevel = canBeReduced && !isNearest ? mipLevel : 0, .repeats = repeats, .isNearest = isNearest});
}

void Surface::PrepareReductions()
{
    if (canBeReduced && !hasReductions && format == Format::Color)
        MakeReductions();
}

void Surface::DrawOver(bool isSmooth)
{
    LevelPass::DrawOver(texture, isSmooth ? LevelPass::Filter::Linear : LevelPass::Filter::Nearest);
    sampling.reset();
}

void Surface::MakeReductions()
{
    LevelPass::MakeReductions(texture, width, height);
    hasReductions = true;
    sampling.reset();
}

int Surface::LastLevel(int width, int height)
{
    return std::max(static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height)))) - 1, 0);
}

unsigned Surface::Target() const
{
    return IsLayered() ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

void Surface::ApplySampling(const Sampling& wanted)
{
    const GLenum target = Target();
    if (sampling == wanted)
        return;
    if (wanted.mipLevel != 0 && !hasReductions && format != Format::Depth)
        MakeReductions();
    sampling = wanted;
    // A fixed reduction is made the base level, which spares a software device the choice at every pixel.
    const int baseLevel = std::min(wanted.mipLevel.value_or(0), LastLevel(width, height));
    glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, baseLevel);
    // Depth cannot be filtered: it is read as it is, as is a picture shown texel for texel.
    const bool isNearest = format == Format::Depth || wanted.isNearest;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                    isNearest         ? GL_NEAREST
                    : wanted.mipLevel ? GL_LINEAR
                                      : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, isNearest ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(target, axis, wanted.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Surface::MarkChanged()
{
    changeStamp = ++lastChangeStamp;
    isWhite = false;
    clearMiddle.reset();
    plainBlocks = {};
}

void Surface::BindFramebuffer()
{
    MarkChanged();
    const bool isNew = framebuffer == 0;
    if (isNew)
        glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (isNew)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Surface::BindForReading()
{
    const bool isNew = framebuffer == 0;
    if (isNew)
        glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    if (isNew)
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Surface::BindForDrawing(Surface& depth)
{
    BindFramebuffer();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth.texture, 0);
    attachedDepth = true;
}

void Surface::BindForDrawing(bool withDepthStencil)
{
    BindFramebuffer();
    if (attachedDepth) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
        attachedDepth = false;
    }

    if (withDepthStencil && depthStencil == 0) {
        glGenRenderbuffers(1, &depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              withDepthStencil ? depthStencil : 0);
}

} // namespace Engine::Gl
