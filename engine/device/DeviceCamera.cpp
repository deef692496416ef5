#include "engine/device/DeviceCamera.h"

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/canvas/text/Typeface.h"
#include "engine/device/Webcam.h"
#include "engine/graphics/gl/Surface.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <map>

namespace Engine::DeviceCamera {
namespace {

struct Pattern {
    const char* name;
    bool isFrontFacing;
    int width;
    int height;
};

constexpr std::array<Pattern, 2> Patterns = {{
    {BackPatternName, false, 1280, 720},
    {FrontPatternName, true, 640, 480},
}};

// The classic bars, in the order they stand left to right.
constexpr std::array<Color32, 7> BarColours = {{
    {192, 192, 192, 255},
    {192, 192, 0, 255},
    {0, 192, 192, 255},
    {0, 192, 0, 255},
    {192, 0, 192, 255},
    {192, 0, 0, 255},
    {0, 0, 192, 255},
}};
// Under the bars.
constexpr Color32 StripColour = {32, 32, 48, 255};
constexpr float BarSpeed = 0.1f; // of the width each second
constexpr const char* TextFamily = "Noto Sans CJK JP";
// The upright layouts show only the middle of a landscape picture, about a fifth of its width in the dress-up's AR
// column, so the lettering stands in the middle and fits within that, less a margin.
constexpr float LetteringWidthShare = 0.18f;
constexpr std::string_view ClockSizing = "00:00:00.00"; // the clock's letters, which are all as wide as these
// The size of a texture whose camera delivers nothing, which the first-frame wait tells from a picture.
constexpr int UnknownSize = 16;

struct Choices {
    bool useWebcam = false;
};

PerRun<Choices> choices;

// The path of a listed webcam of that name, or nothing.
std::string WebcamPathOf(const std::string& name)
{
    if (!choices->useWebcam)
        return {};
    for (const Webcam::Listing& listing : Webcam::List()) {
        if (listing.name == name)
            return listing.path;
    }
    return {};
}

const Pattern* PatternOf(const std::string& name)
{
    for (const Pattern& pattern : Patterns) {
        if (name == pattern.name)
            return &pattern;
    }
    return nullptr;
}

} // namespace

// A pattern's letters: each glyph is rasterized when first written and kept, since the clock changes every frame.
struct Lettering {
    Typeface face{TextFamily, true};
    std::map<std::pair<char32_t, int>, GlyphImage> glyphs;

    const GlyphImage& Glyph(char32_t character, int pixelSize)
    {
        const auto key = std::make_pair(character, pixelSize);
        auto found = glyphs.find(key);
        if (found == glyphs.end())
            found = glyphs.emplace(key, face.Rasterize(character, pixelSize, false, 0)).first;
        return found->second;
    }
};

namespace {

// Writes white text with a dark edge into bottom-up pixels, its baseline at (x, baseline) from the top.
void DrawText(Lettering& lettering, std::vector<Color32>& pixels, int width, int height, std::string_view text, int x,
              int baseline, int pixelSize)
{
    int pen = x;
    for (const char32_t character : Strings::ToUtf32(text)) {
        const GlyphImage& glyph = lettering.Glyph(character, pixelSize);
        for (int row = 0; row < glyph.height; ++row) {
            const int y = baseline - glyph.top + row;
            if (y < 0 || y >= height)
                continue;
            for (int column = 0; column < glyph.width; ++column) {
                const int px = pen + glyph.left + column;
                const std::uint8_t cover = glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)];
                if (px < 0 || px >= width || cover == 0)
                    continue;
                Color32& target = pixels[static_cast<std::size_t>((height - 1 - y) * width + px)];
                const auto blend = [cover](std::uint8_t under) {
                    return static_cast<std::uint8_t>((under * (255 - cover) + 255 * cover) / 255);
                };
                target = {blend(target.r), blend(target.g), blend(target.b), 255};
            }
        }
        pen += static_cast<int>(std::lround(lettering.face.Advance(character).value_or(0.5f) * pixelSize));
    }
}

// The text's width at one pixel of size.
float UnitWidth(Lettering& lettering, std::string_view text)
{
    float width = 0;
    for (const char32_t character : Strings::ToUtf32(text))
        width += lettering.face.Advance(character).value_or(0.5f);
    return width;
}

Color32 Lightened(Color32 colour)
{
    return {static_cast<std::uint8_t>(colour.r / 2 + 100), static_cast<std::uint8_t>(colour.g / 2 + 100),
            static_cast<std::uint8_t>(colour.b / 2 + 100), 255};
}

} // namespace

std::vector<Device> Devices()
{
    std::vector<Device> devices;
    for (const Pattern& pattern : Patterns)
        devices.push_back({pattern.name, pattern.isFrontFacing});
    if (choices->useWebcam) {
        for (const Webcam::Listing& listing : Webcam::List())
            devices.push_back({listing.name, true});
    }
    return devices;
}

void SetUseWebcam(bool use)
{
    choices->useWebcam = use;
}

LiveTexture::LiveTexture(const std::string& deviceName, int requestedWidth, int requestedHeight, int requestedFps)
    : LiveTexture(deviceName, [&]() -> std::unique_ptr<Webcam> {
          const std::string path = WebcamPathOf(deviceName);
          return path.empty() ? nullptr : Webcam::Open(path, requestedWidth, requestedHeight, requestedFps);
      }())
{}

// A pattern has its own size; a webcam the one it delivers.
LiveTexture::LiveTexture(std::string name, std::unique_ptr<Webcam> camera)
    : Texture(camera ? camera->Width() : (PatternOf(name) ? PatternOf(name)->width : UnknownSize),
              camera ? camera->Height() : (PatternOf(name) ? PatternOf(name)->height : UnknownSize)),
      deviceName(std::move(name)), webcam(std::move(camera))
{}

LiveTexture::~LiveTexture() = default;

void LiveTexture::Play()
{
    isPlaying = true;
}

void LiveTexture::Stop()
{
    isPlaying = false;
}

bool LiveTexture::DidUpdateThisFrame() const
{
    if (!isPlaying)
        return false;
    if (!webcam)
        return PatternOf(deviceName) != nullptr;
    DrawFrame();
    return isWebcamFrame;
}

void LiveTexture::DrawFrame() const
{
    const std::int64_t frame = Time::FrameCount();
    if (frame == drawnFrame && !pixels.empty())
        return;
    drawnFrame = frame;
    if (webcam) {
        isWebcamFrame = webcam->Read(pixels);
        if (pixels.empty())
            pixels.assign(static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 255});
        return;
    }
    DrawPattern();
}

// Bars that move sideways, a band that runs down, the camera's name and the frame clock's time.
void LiveTexture::DrawPattern() const
{
    const double seconds = Time::UnscaledElapsed();
    DrawBars(static_cast<int>(std::fmod(seconds * BarSpeed, 1.0) * width),
             static_cast<int>(std::fmod(seconds * 0.25, 1.0) * height));
    if (!lettering)
        lettering = std::make_unique<Lettering>();
    const auto total = static_cast<std::int64_t>(seconds * 100);
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}.{:02}", total / 360000, total / 6000 % 60, total / 100 % 60, total % 100);
    const float widest = std::max(UnitWidth(*lettering, deviceName), UnitWidth(*lettering, ClockSizing));
    const int size = std::min(height / 12, static_cast<int>(width * LetteringWidthShare / widest));
    const auto centred = [&](std::string_view text) {
        return (width - static_cast<int>(std::lround(UnitWidth(*lettering, text) * size))) / 2;
    };
    DrawText(*lettering, pixels, width, height, deviceName, centred(deviceName), height * 2 / 3 + size * 3 / 2, size);
    DrawText(*lettering, pixels, width, height, clock, centred(clock), height * 2 / 3 + size * 3, size);
}

// The bars fill the top two thirds, shifted sideways, over a dark strip; the band lightens the rows it crosses. Every
// row of a kind is the same, so each kind is made once and copied.
void LiveTexture::DrawBars(int shift, int band) const
{
    const auto count = static_cast<std::size_t>(width);
    std::vector<Color32> bars(count);
    for (int x = 0; x < width; ++x) {
        const int bar = ((x + shift) % width) * static_cast<int>(BarColours.size()) / width;
        bars[static_cast<std::size_t>(x)] = BarColours[static_cast<std::size_t>(bar)];
    }
    std::vector<Color32> lightBars(count);
    std::ranges::transform(bars, lightBars.begin(), Lightened);
    const std::vector<Color32> strip(count, StripColour);
    const std::vector<Color32> lightStrip(count, Lightened(StripColour));

    pixels.resize(count * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const bool inBand = std::abs(y - band) < height / 40;
        const std::vector<Color32>& row =
            y < height * 2 / 3 ? (inBand ? lightBars : bars) : (inBand ? lightStrip : strip);
        std::ranges::copy(row, pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * count));
    }
}

Bitmap LiveTexture::ReadPixels() const
{
    DrawFrame();
    Bitmap bitmap(width, height);
    bitmap.pixels = pixels;
    bitmap.FlipVertically();
    return bitmap;
}

Gl::Surface& LiveTexture::DeviceSurface() const
{
    if (!surface)
        surface = std::make_unique<Gl::Surface>(width, height, Gl::Surface::Format::Color);
    if (isPlaying && drawnFrame != Time::FrameCount()) {
        DrawFrame();
        surface->WriteOpaqueRows(0, height, pixels.data());
    }
    return *surface;
}

} // namespace Engine::DeviceCamera
