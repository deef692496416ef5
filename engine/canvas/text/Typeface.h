#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

// A glyph as pixels: one byte of coverage each, top row first.
struct GlyphImage {
    // Of the top left corner, from the pen's place on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// One weight of one font family that is installed on the system.
class Typeface {
public:
    // Falls back on the nearest Japanese face; with no face at all it logs an error and has no glyphs.
    Typeface(const std::string& family, bool isBold);

    // Starts reading the system's font configuration on a worker, unless it has been started: the first face waits for
    // it otherwise. A program that asks early has it read while its window opens.
    static void ReadSystemFontsAhead();

    // In ems; nothing for a character that the face lacks.
    std::optional<float> Advance(char32_t character);

    // `outline` widens the shape by so many pixels on every side.
    GlyphImage Rasterize(char32_t character, int pixelSize, bool isSlanted, float outline);

private:
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    // The library owns it.
    FT_FaceRec_* face = nullptr;
    int facePixelSize = 0;
    std::unordered_map<char32_t, std::optional<float>> advances;
};

} // namespace Engine
