/*
 * Makes the pictures and sound of a test film by calculation alone. A picture depends on its
 * quality and frame number, and a sound sample on its position in the film, so parts can be made
 * in any order and still fit together. Text comes from a small built-in bitmap font whose lit dots
 * become filled squares. The sound beeps at the start of each second, just when the moving block
 * is back at the left edge.
 */
#include "tools/movies/TestCard.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace Movies::TestCard {
namespace {

using Engine::Bitmap;
using Engine::Color32;

constexpr double BeepSeconds = 0.12;
constexpr double BeepHertz = 880;
constexpr double BeepLoudness = 0.25;

// ---- a 5x7 pixel font for the few characters that the frames show

struct Glyph {
    char character;
    std::array<std::uint8_t, 7> rows; // the high five bits of each, left first
};

// Covers the digits and the letters of the quality labels. A new label with a letter not listed
// here would show a gap in its place.
constexpr std::array<Glyph, 31> Font = {{
    {'0', {0x70, 0x88, 0x98, 0xA8, 0xC8, 0x88, 0x70}}, {'1', {0x20, 0x60, 0x20, 0x20, 0x20, 0x20, 0x70}},
    {'2', {0x70, 0x88, 0x08, 0x10, 0x20, 0x40, 0xF8}}, {'3', {0xF8, 0x10, 0x20, 0x10, 0x08, 0x88, 0x70}},
    {'4', {0x10, 0x30, 0x50, 0x90, 0xF8, 0x10, 0x10}}, {'5', {0xF8, 0x80, 0xF0, 0x08, 0x08, 0x88, 0x70}},
    {'6', {0x30, 0x40, 0x80, 0xF0, 0x88, 0x88, 0x70}}, {'7', {0xF8, 0x08, 0x10, 0x20, 0x40, 0x40, 0x40}},
    {'8', {0x70, 0x88, 0x88, 0x70, 0x88, 0x88, 0x70}}, {'9', {0x70, 0x88, 0x88, 0x78, 0x08, 0x10, 0x60}},
    {':', {0x00, 0x60, 0x60, 0x00, 0x60, 0x60, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x60, 0x60}},
    {'x', {0x00, 0x00, 0x88, 0x50, 0x20, 0x50, 0x88}}, {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8}},
    {'L', {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xF8}}, {'O', {0x70, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70}},
    {'W', {0x88, 0x88, 0x88, 0xA8, 0xA8, 0xA8, 0x50}}, {'M', {0x88, 0xD8, 0xA8, 0xA8, 0x88, 0x88, 0x88}},
    {'I', {0x70, 0x20, 0x20, 0x20, 0x20, 0x20, 0x70}}, {'D', {0xF0, 0x88, 0x88, 0x88, 0x88, 0x88, 0xF0}},
    {'E', {0xF8, 0x80, 0x80, 0xF0, 0x80, 0x80, 0xF8}}, {'H', {0x88, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88}},
    {'G', {0x70, 0x88, 0x80, 0xB8, 0x88, 0x88, 0x78}}, {'V', {0x88, 0x88, 0x88, 0x88, 0x88, 0x50, 0x20}},
    {'T', {0xF8, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}}, {'R', {0xF0, 0x88, 0x88, 0xF0, 0xA0, 0x90, 0x88}},
    {'S', {0x78, 0x80, 0x80, 0x70, 0x08, 0x08, 0xF0}}, {'A', {0x70, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88}},
    {'N', {0x88, 0xC8, 0xA8, 0x98, 0x88, 0x88, 0x88}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
    {'P', {0xF0, 0x88, 0x88, 0xF0, 0x80, 0x80, 0x80}},
}};

const Glyph* FindGlyph(char character)
{
    for (const Glyph& glyph : Font) {
        if (glyph.character == character)
            return &glyph;
    }
    return nullptr;
}

// Clips to the picture, so callers may pass places partly or wholly outside it: left -3 with width
// 10 fills columns 0 to 6.
void FillRect(Bitmap& picture, int left, int top, int width, int height, Color32 colour)
{
    for (int y = std::max(top, 0); y < std::min(top + height, picture.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, picture.width); ++x)
            picture.At(x, y) = colour;
    }
}

// Five columns of dots and a blank one between characters.
constexpr int GlyphAdvance = 6;
constexpr int GlyphHeight = 7;

void DrawText(Bitmap& picture, std::string_view text, int left, int top, int scale, Color32 colour)
{
    for (std::size_t index = 0; index < text.size(); ++index) {
        const Glyph* glyph = FindGlyph(text[index]);
        if (!glyph)
            continue;
        // Placed by index, so a character without a glyph still takes its room. At scale 4 the
        // third character starts 2 * 6 * 4 = 48 pixels in.
        const int glyphLeft = left + static_cast<int>(index) * GlyphAdvance * scale;
        for (int row = 0; row < GlyphHeight; ++row) {
            for (int column = 0; column < 5; ++column) {
                // The highest bit is the leftmost column: 0x70 lights columns 1, 2 and 3.
                if (glyph->rows[row] & (0x80 >> column))
                    FillRect(picture, glyphLeft + column * scale, top + row * scale, scale, scale, colour);
            }
        }
    }
}

// Leaves out the blank column after the last character: "LOW 426x240" at scale 4 is 11 * 24 - 4 =
// 260 pixels wide.
int TextWidth(std::string_view text, int scale)
{
    return static_cast<int>(text.size()) * GlyphAdvance * scale - scale;
}

void DrawCentredText(Bitmap& picture, std::string_view text, int top, int scale, Color32 colour)
{
    DrawText(picture, text, (picture.width - TextWidth(text, scale)) / 2, top, scale, colour);
}

// ---- the frames

void FillBackground(Bitmap& picture, Color32 tint)
{
    for (int y = 0; y < picture.height; ++y) {
        // Runs from the full tint in the top row to a little over 0.45 of it in the bottom row.
        const float shade = 0.45f + 0.55f * static_cast<float>(picture.height - y) / static_cast<float>(picture.height);
        const Color32 colour{static_cast<std::uint8_t>(tint.r * shade), static_cast<std::uint8_t>(tint.g * shade),
                             static_cast<std::uint8_t>(tint.b * shade), 255};
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = colour;
    }
}

std::string TimeText(int frame)
{
    // Multiplying first keeps the part below a second: frame 45 gives 1500, shown as 00:01.500.
    // The product is an int, so frame numbers must stay below about 2.1 million.
    const int millis = frame * 1000 / FramesPerSecond;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d.%03d", millis / 60000, millis / 1000 % 60, millis % 1000);
    return text;
}

Color32 TintOf(const Quality& quality)
{
    // A string_view compares the text, where bare pointers would compare addresses.
    const std::string_view folder = quality.folder;
    if (folder == "low")
        return {40, 90, 150, 255};
    if (folder == "middle")
        return {40, 130, 90, 255};
    return {150, 70, 110, 255};
}

} // namespace

Bitmap DrawFrame(const Quality& quality, int frame)
{
    Bitmap picture(quality.width, quality.height);
    FillBackground(picture, TintOf(quality));
    const Color32 white{255, 255, 255, 255};
    // Text grows with the picture: heights 240, 360 and 720 give 4, 6 and 12. The minimum of 1
    // keeps text visible in pictures less than 60 high.
    const int scale = std::max(quality.height / 60, 1);
    const std::string title =
        std::string(quality.label) + " " + std::to_string(quality.width) + "x" + std::to_string(quality.height);
    DrawCentredText(picture, title, quality.height / 4, scale, white);
    DrawCentredText(picture, TimeText(frame), quality.height / 2, scale * 3 / 2, white);

    // A block that crosses the picture once a second, so that motion shows.
    const int block = quality.height / 12;
    const int travel = quality.width - block;
    // Dividing by 29, not 30, brings the block to the right edge on the last frame of each second.
    // At 426x240 `travel` is 406, so frame 15 gives 210, frame 29 gives 406 and frame 30 is back
    // at 0.
    const int x = travel * (frame % FramesPerSecond) / (FramesPerSecond - 1);
    FillRect(picture, x, quality.height - block * 2, block, block, {250, 220, 90, 255});
    return picture;
}

// `first` counts from the start of the film, so the tone runs on unbroken when each call starts
// where the last one ended.
std::vector<Engine::StereoFrame> Sound(std::int64_t first, int count)
{
    std::vector<Engine::StereoFrame> frames(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const double seconds = static_cast<double>(first + index) / SampleRate;
        const double intoSecond = seconds - std::floor(seconds);
        // The beep fills the first 5292 samples of a second. 880 is a whole number of waves a
        // second, so each beep starts where the sine is zero.
        const auto level = static_cast<float>(
            intoSecond < BeepSeconds ? BeepLoudness * std::sin(2 * M_PI * BeepHertz * seconds) : 0.0);
        frames[static_cast<std::size_t>(index)] = {level, level};
    }
    return frames;
}

} // namespace Movies::TestCard
