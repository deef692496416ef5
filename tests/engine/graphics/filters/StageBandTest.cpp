#include "engine/base/Fault.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/filters/Antialiasing.h"
#include "engine/graphics/filters/Bloom.h"

#include "tests/engine/graphics/filters/FilterTest.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace Engine::Testing {
namespace {

// A bloom that fails in the frames that it is told to.
class FailingBloom : public Bloom {
public:
    void SetFails(bool value) { fails = value; }

    void AddInPlaceOver(const Camera& camera, const RenderTexture& target, const PixelRect& area,
                        const FilterGround& ground) override
    {
        if (fails)
            throw std::runtime_error("the glow failed");
        Bloom::AddInPlaceOver(camera, target, area, ground);
    }

private:
    bool fails = false;
};

// One frame of a run: where the figure stands, the blooms' threshold, the interface panel's colour.
struct Frame {
    Vector2 figureAt;
    float threshold = 0.6f;
    Color panelColor{0.1f, 0.1f, 0.3f, 0.6f};
};

// A figure on a stage camera that smooths its edges and blooms, over a background camera that keeps its picture and
// under an interface camera that keeps what it draws over it: each frame is drawn anew only in a band round the
// figure, where it is and where it was, and shows what drawing all of it shows.
class StageBandTest : public FilterTest {
protected:
    // Whole blocks of the full bloom's glow, which it needs to take the backdrop's light for the view's.
    static constexpr int ViewHeight = 176;
    static constexpr int BackgroundLayer = 10;
    static constexpr int InterfaceLayer = 11;
    static constexpr Vector2 FigureSize{24, 40};

    StageBandTest()
    {
        Screen::SetResolution(ScreenWidth, ViewHeight, false);
        background->SetDepth(-1);
        background->SetBackgroundColor(Color::Gray(0.3f));
        background->SetCullingMask(1 << BackgroundLayer);
        background->SetKeepsPicture(true);
        const Ref<Canvas> backdrop = CanvasOn(background, BackgroundLayer);
        OnLayer(AddBox(backdrop, {130, 50, 40, 30}, Color::White()), BackgroundLayer);
        OnLayer(AddBox(backdrop, {0, 120, 90, 56}, Color::Gray(0.9f)), BackgroundLayer);
        OnLayer(AddBox(backdrop, {240, 0, 8, 176}, Color(0.2f, 0.6f, 0.95f)), BackgroundLayer);

        camera->SetClearMode(ClearMode::Depth);
        camera->SetCullingMask(~((1 << BackgroundLayer) | (1 << InterfaceLayer)));
        AddFilter<Antialiasing>();
        figure = AddBox(canvas, {0, 0, FigureSize.x, FigureSize.y}, Color::White());

        interface->SetDepth(1);
        interface->SetClearMode(ClearMode::Depth);
        interface->SetCullingMask(1 << InterfaceLayer);
        interface->SetKeepsPicture(true);
        const Ref<Canvas> panels = CanvasOn(interface, InterfaceLayer);
        panel = OnLayer(AddBox(panels, {100, 20, 120, 36}, Color(0.1f, 0.1f, 0.3f, 0.6f)), InterfaceLayer);
        OnLayer(AddBox(panels, {280, 140, 30, 30}, Color(1, 1, 1, 0.5f)), InterfaceLayer);
    }

    static Ref<Canvas> CanvasOn(const Ref<Camera>& onCamera, int layer)
    {
        const Ref<Canvas> added = AddCanvas(0);
        added->SetRenderMode(RenderMode::ScreenSpaceCamera);
        added->SetWorldCamera(onCamera);
        added->GetGameObject()->SetLayer(layer);
        return added;
    }

    static Ref<Image> OnLayer(Ref<Image> image, int layer)
    {
        image->GetGameObject()->SetLayer(layer);
        return image;
    }

    // The pictures of the frames, each drawn anew only where the band asks if `isWhole` is false, or else all of it:
    // a picture copied into the screen before each leaves it holding no frame to draw over.
    std::vector<Bitmap> Run(std::span<const Frame> frames, bool isWhole)
    {
        std::vector<Bitmap> pictures;
        bandFrames = 0;
        for (const Frame& frame : frames) {
            figure->GetRectTransform()->SetOffsets(frame.figureAt, frame.figureAt + FigureSize);
            for (const Ref<BloomBase>& bloom : blooms)
                bloom->SetThreshold(frame.threshold);
            panel->SetColor(frame.panelColor);
            Step();
            if (isWhole)
                Graphics::Blit(nullptr, Graphics::ScreenTexture());
            pictures.push_back(Graphics::Capture());
            bandFrames += IsDrawnInABand() ? 1 : 0;
        }
        return pictures;
    }

    static int DifferingPixels(const Bitmap& first, const Bitmap& second)
    {
        int differing = 0;
        for (std::size_t index = 0; index < first.pixels.size(); ++index)
            differing += first.pixels[index] == second.pixels[index] ? 0 : 1;
        return differing;
    }

    static bool IsDrawnInABand()
    {
        const std::vector<PixelRect> redrawn = Graphics::RedrawnAreas();
        const RenderTexture& screen = Graphics::ScreenTexture();
        return redrawn.size() != 1 || redrawn.front() != PixelRect{0, 0, screen.Width(), screen.Height()};
    }

    // The full bloom spread less widely than its default, whose glow would reach over most of so small a view, and
    // the finest in enough rounds that its blur takes more than one pass.
    void AddBlooms()
    {
        constexpr int RoundsOfTwoPasses = 3;
        const auto full = AddFilter<Bloom>();
        full->SetBlurSpread(1);
        blooms.push_back(full);
        for (const auto resolution : {BloomOptimized::Resolution::Low, BloomOptimized::Resolution::High}) {
            const auto optimised = AddFilter<BloomOptimized>();
            optimised->SetResolution(resolution);
            if (resolution == BloomOptimized::Resolution::High)
                optimised->SetBlurIterations(RoundsOfTwoPasses);
            blooms.push_back(optimised);
        }
        for (const Ref<BloomBase>& bloom : blooms)
            bloom->SetIntensity(1.5f);
    }

    const Ref<Camera> background = GameObject::Create("BgCamera")->AddComponent<Camera>();
    const Ref<Camera> interface = GameObject::Create("UICamera")->AddComponent<Camera>();
    Ref<Image> figure;
    Ref<Image> panel;
    std::vector<Ref<BloomBase>> blooms;
    int bandFrames = 0;
};

// Small steps, a step far across the view, the view's edges, the figure over the lamp and under the panel, a new
// threshold and a changed panel, which draw the whole view, and the figure at rest.
constexpr std::array Frames = {
    Frame{.figureAt = {20, 30}},
    Frame{.figureAt = {23, 31}},
    Frame{.figureAt = {140, 45}},
    Frame{.figureAt = {143, 48}},
    Frame{.figureAt = {120, 10}},
    Frame{.figureAt = {300, 140}},
    Frame{.figureAt = {-8, 150}},
    Frame{.figureAt = {-8, 150}},
    Frame{.figureAt = {230, 70}, .threshold = 0.8f},
    Frame{.figureAt = {232, 70}, .threshold = 0.8f},
    Frame{.figureAt = {234, 72}, .threshold = 0.8f, .panelColor = {0.5f, 0.1f, 0.1f, 0.7f}},
    Frame{.figureAt = {236, 74}, .threshold = 0.8f, .panelColor = {0.5f, 0.1f, 0.1f, 0.7f}},
};

TEST_F(StageBandTest, EachFrameDrawnInABandShowsWhatDrawingAllOfItShows)
{
    AddBlooms();
    for (std::size_t kind = 0; kind < blooms.size(); ++kind) {
        for (std::size_t other = 0; other < blooms.size(); ++other)
            blooms[other]->SetEnabled(other == kind);
        // Twice, so that both kept pictures are kept before the frames that are compared.
        Run(Frames, false);
        const std::vector<Bitmap> inBands = Run(Frames, false);
        EXPECT_GE(bandFrames, 6) << "bloom " << kind;
        const std::vector<Bitmap> whole = Run(Frames, true);
        EXPECT_EQ(bandFrames, 0) << "bloom " << kind;
        for (std::size_t frame = 0; frame < Frames.size(); ++frame)
            EXPECT_EQ(DifferingPixels(inBands[frame], whole[frame]), 0) << "bloom " << kind << ", frame " << frame;
    }
}

// Without a filter that adds light, the band is the figure and what the smoothing reads round it.
TEST_F(StageBandTest, AStageThatOnlySmoothsItsEdgesIsDrawnInABandToo)
{
    Run(Frames, false);
    const std::vector<Bitmap> inBands = Run(Frames, false);
    EXPECT_GE(bandFrames, 6);
    const std::vector<Bitmap> whole = Run(Frames, true);
    for (std::size_t frame = 0; frame < Frames.size(); ++frame)
        EXPECT_EQ(DifferingPixels(inBands[frame], whole[frame]), 0) << "frame " << frame;
}

// A frame whose glow failed lays none where it draws, here all of the view for its new threshold, and the next, which
// draws over it, draws all of it: a band is drawn only over what a frame that ran all its filters left.
TEST_F(StageBandTest, AFrameAfterOneWhoseGlowFailedDrawsAllOfIt)
{
    constexpr std::size_t FailingFrame = 8;
    const Ref<FailingBloom> bloom = AddFilter<FailingBloom>();
    bloom->SetBlurSpread(1);
    blooms.push_back(bloom);
    const FaultWatcher failures([](const Fault&) {});
    const auto run = [&](bool isWhole) {
        std::vector<Bitmap> pictures;
        for (std::size_t frame = 0; frame < Frames.size(); ++frame) {
            bloom->SetFails(frame == FailingFrame);
            pictures.push_back(Run({&Frames[frame], 1}, isWhole).front());
        }
        return pictures;
    };
    run(false);
    const std::vector<Bitmap> inBands = run(false);
    const std::vector<Bitmap> whole = run(true);
    for (std::size_t frame = 0; frame < Frames.size(); ++frame)
        EXPECT_EQ(DifferingPixels(inBands[frame], whole[frame]), 0) << "frame " << frame;
}

// A stage that draws a pane blurring what lies behind it, which reads round its triangles and would read the last
// frame's picture past the band, is drawn whole, as it draws by itself.
TEST_F(StageBandTest, AStageThatReadsWhatLiesBehindItDrawsAllOfIt)
{
    const Ref<Image> pane = AddBox(canvas, {60, 100, 60, 40}, Color::White());
    pane->SetMaterial(Material::Create("frosted"));
    Run(Frames, false);
    const std::vector<Bitmap> drawn = Run(Frames, false);
    EXPECT_EQ(bandFrames, 0);
    const std::vector<Bitmap> whole = Run(Frames, true);
    for (std::size_t frame = 0; frame < Frames.size(); ++frame)
        EXPECT_EQ(DifferingPixels(drawn[frame], whole[frame]), 0) << "frame " << frame;
}

// A stage whose glow the bloom cannot take from the background's alone (a view that is no whole number of the glow's
// pixels) is drawn whole in every frame.
TEST_F(StageBandTest, AGlowThatReadsAllOfThePictureDrawsAllOfIt)
{
    Screen::SetResolution(ScreenWidth, ViewHeight + 3, false);
    AddBlooms();
    Run(Frames, false);
    Run(Frames, false);
    EXPECT_EQ(bandFrames, 0);
}

} // namespace
} // namespace Engine::Testing
