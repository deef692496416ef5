/*
 * Finds a system font through fontconfig and turns its characters into coverage images with
 * FreeType. A `Typeface` gets its file and face index from `Locate`, which waits for the font
 * configuration that a worker reads, and then opens the face in a FreeType library of its own.
 * `Advance` works in font units and needs no pixel size, while `Rasterize` sets the size, loads,
 * slants, renders and copies, in that order. The configuration and the located files are shared by
 * the whole process; the face and its advances belong to one `Typeface`.
 */
#include "engine/canvas/text/Typeface.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <mutex>

namespace Engine {
namespace {

constexpr FT_Fixed FixedOne = 0x10000;
// Moves each point right by a fifth of its height: one 10 units above the baseline shifts by 2,
// and the baseline stays put.
constexpr FT_Matrix Slant = {FixedOne, FixedOne / 5, 0, FixedOne};

struct FaceLocation {
    std::string file;
    int index = 0;
};

// The system's font configuration and the list of its fonts. Reading them takes milliseconds, more on a start that
// finds the font caches cold, and they hold for the whole process: they are read once, on a worker, and kept until
// the process ends.
struct SystemFontsReading {
    std::shared_future<FcConfig*> config;

    ~SystemFontsReading()
    {
        // The future is not valid if no one asked for the fonts. Otherwise `get` waits for a
        // worker that is still reading before the configuration is freed.
        if (config.valid())
            FcConfigDestroy(config.get());
    }
};

SystemFontsReading& SystemFontsRead()
{
    static SystemFontsReading reading;
    return reading;
}

FcConfig* SystemFonts()
{
    // This makes sure that the future exists; `get` on an empty one would be an error. It then
    // blocks until the worker is done.
    Typeface::ReadSystemFontsAhead();
    return SystemFontsRead().config.get();
}

FaceLocation AskSystemFor(const std::string& description)
{
    FcConfig* config = SystemFonts();
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str()));
    const ScopeExit freeWanted([wanted] { FcPatternDestroy(wanted); });
    // Fontconfig wants both substitutions made on the pattern before it is matched.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);

    FcResult result{};
    FcPattern* match = FcFontMatch(config, wanted, &result);
    // Without a match the file name stays empty, so that opening it fails and the constructor
    // reports the font.
    if (!match)
        return {};
    const ScopeExit freeMatch([match] { FcPatternDestroy(match); });

    FaceLocation location;
    FcChar8* file = nullptr;
    // The string belongs to `match`, so it is copied before `freeMatch` runs.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        location.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &location.index);
    return location;
}

// Asking is slow, and the answer holds for the whole process.
const FaceLocation& Locate(const std::string& family, bool isBold)
{
    static std::map<std::string, FaceLocation> answers;
    const std::string description = fmt::format("{}:lang=ja:{}", family, isBold ? "bold" : "regular");
    // The key holds family and weight, such as "Sans:lang=ja:bold". A failed search is kept as
    // well and not repeated. Elements of a map stay in place, so the returned reference outlives
    // later insertions.
    const auto [answer, isNew] = answers.try_emplace(description);
    if (isNew)
        answer->second = AskSystemFor(description);
    return answer->second;
}

FT_Library OpenLibrary()
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

GlyphImage CopyImage(const FT_GlyphSlotRec& slot)
{
    GlyphImage image{.left = slot.bitmap_left,
                     .top = slot.bitmap_top,
                     .width = static_cast<int>(slot.bitmap.width),
                     .height = static_cast<int>(slot.bitmap.rows)};
    // The slot's bitmap is replaced by the next glyph, hence the copy. It goes row by row because
    // `pitch`, the step between rows, can be larger than the width.
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

// Lays `source`, at an opacity out of 256, over `target` with its top left corner at (x, y).
[[clang::no_sanitize("address", "undefined")]] void Stamp(GlyphImage& target, const GlyphImage& source, int x, int y,
                                                          int opacity)
{
    // Nothing is clipped here: `source` must fit into `target` at (x, y). Each byte closes part of
    // its gap to 255, so overlapping stamps cannot overflow: 100 under a full 255 at opacity 128
    // becomes 100 + 77 = 177.
    const std::uint8_t* from = source.coverage.data();
    for (int row = 0; row < source.height; ++row) {
        std::uint8_t* to = target.coverage.data() + (y + row) * target.width + x;
        for (const std::uint8_t* end = to + source.width; to != end; ++to, ++from)
            *to = static_cast<std::uint8_t>(*to + (255 - *to) * *from * opacity / (255 * 256));
    }
}

// Sweeps a round pen over the image. Unlike stroking the contours, this never leaves holes in dense characters.
GlyphImage Widen(const GlyphImage& source, float radius)
{
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphImage widened{.left = source.left - reach,
                       .top = source.top + reach,
                       .width = source.width + 2 * reach,
                       .height = source.height + 2 * reach};
    widened.coverage.resize(static_cast<std::size_t>(widened.width) * widened.height);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // The pen is solid up to its radius and fades out over one more pixel. With a radius
            // of 1.5, the offset (1, 1) gets 1, (2, 0) gets 0.5, which squares to an opacity of
            // 64, and (2, 2) is left out.
            const float penCoverage = std::min(radius + 1 - std::hypotf(x, y), 1.0f);
            if (penCoverage > 0)
                Stamp(widened, source, reach + x, reach + y, static_cast<int>(penCoverage * penCoverage * 256));
        }
    }
    return widened;
}

} // namespace

void Typeface::ReadSystemFontsAhead()
{
    static std::once_flag started;
    std::call_once(started,
                   [] { SystemFontsRead().config = std::async(std::launch::async, FcInitLoadConfigAndFonts).share(); });
}

Typeface::Typeface(const std::string& family, bool isBold) : library(OpenLibrary(), FT_Done_FreeType)
{
    const FaceLocation& location = Locate(family, isBold);
    if (FT_New_Face(library.get(), location.file.c_str(), location.index, &face) != 0) {
        // The other methods take a null face as the sign that there are no glyphs.
        face = nullptr;
        Log::Error("The font \"{}\" is not installed", family);
    }
}

std::optional<float> Typeface::Advance(char32_t character)
{
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew && face) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed units = 0;
        // Index 0 stands for a missing glyph. A missing character keeps its empty entry, so it is
        // looked up once. An advance of 1024 units in a face of 2048 per em gives 0.5.
        if (index != 0 && FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units) == 0)
            entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

GlyphImage Typeface::Rasterize(char32_t character, int pixelSize, bool isSlanted, float outline)
{
    if (!face)
        return {};
    // The size is a state of the face, so it is set again just when it differs from the last
    // call's. A width of 0 means the same as the height.
    if (std::exchange(facePixelSize, pixelSize) != pixelSize)
        FT_Set_Pixel_Sizes(face, 0, pixelSize);

    // Light hinting sharpens horizontal strokes and leaves the widths alone.
    if (FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // The slant has to come between loading and rendering, while the glyph is still an outline.
    if (isSlanted)
        FT_Outline_Transform(&face->glyph->outline, &Slant);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0)
        return {};

    GlyphImage image = CopyImage(*face->glyph);
    // A blank glyph, such as a space, has no coverage and skips the widening, which would give it
    // a size.
    return outline > 0 && !image.coverage.empty() ? Widen(image, outline) : image;
}

} // namespace Engine
