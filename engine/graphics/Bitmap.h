#pragma once

#include "engine/graphics/Color32.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A picture in memory: top row first, colours not multiplied by alpha.
struct Bitmap {
    static constexpr int MaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    // Reads a PNG or JPEG file's bytes; nothing if they are damaged or the picture is too large. Safe on several
    // threads at once once PrepareDecoders has run.
    static std::optional<Bitmap> Decode(std::string_view encoded);
    // Readies the decoders, which would otherwise ready themselves on the first decode of each format.
    static void PrepareDecoders();
    // Gives back what decoding left with the calling thread: the decoders keep the last failure's message per thread,
    // which outlives a thread that they did not start. A thread that decodes and then ends calls this before it ends.
    static void ReleaseThreadState();
    // The size in a PNG file's header, without decoding it.
    static std::optional<glm::ivec2> PeekPngSize(std::string_view encoded);
    // The size in a JPEG file's frame header, without decoding it.
    static std::optional<glm::ivec2> PeekJpegSize(std::string_view encoded);

    Color32& At(int x, int y) { return pixels[y * width + x]; }
    Color32 At(int x, int y) const { return pixels[y * width + x]; }

    void FlipVertically();
    std::string EncodePng() const;
    bool SavePng(const std::filesystem::path& path) const;
};

} // namespace Engine
