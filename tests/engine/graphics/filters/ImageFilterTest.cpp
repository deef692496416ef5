#include "engine/graphics/filters/ImageFilter.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Surface.h"
#include "tests/engine/graphics/filters/FilterTest.h"
#include "tests/support/ExpectedFaults.h"

#include <gmock/gmock.h>

#include <array>

namespace Engine::Testing {
namespace {

// Makes the picture grey, or, as the second of two, keeps only its green.
class GreyFilter : public ImageFilter {
public:
    void Render(const Camera&, const RenderTexture& source, const RenderTexture& destination) override
    {
        Graphics::Blit(&source, destination, material.Get());
    }

    Asset<Material> material = Material::Create("grayscale");
};

class GreenFilter : public ImageFilter {
public:
    void Render(const Camera&, const RenderTexture& source, const RenderTexture& destination) override
    {
        material->SetColor(Material::ColorProperty, {0, 1, 0, 1});
        Graphics::Blit(&source, destination, material.Get());
    }

    Asset<Material> material = Material::Create();
};

// Adds a little red where the picture lies, and says how often it was asked to.
class RedLightFilter : public ImageFilter {
public:
    void Render(const Camera&, const RenderTexture&, const RenderTexture&) override { ADD_FAILURE() << "not in place"; }
    bool AddsInPlace() const override { return true; }
    void AddInPlace(const Camera&, const RenderTexture& target, const PixelRect& area) override
    {
        ++added;
        material->SetColor(Material::ColorProperty, {1, 0, 0, 0.25f});
        Graphics::DrawOver(nullptr, WholeTexture, target, area, *material);
    }

    Asset<Material> material = Material::Create("default", BlendMode::Plus);
    int added = 0;
};

// Greys the picture, pixel by pixel, but says that it looks two pixels around, so that it runs near what was drawn.
class NearGreyFilter : public GreyFilter {
public:
    std::optional<int> Reach() const override { return 2; }
    void RenderParts(const Camera&, const RenderTexture& source, std::span<const PicturePart> drawn,
                     const RenderTexture& target) override
    {
        for (const PicturePart& part : drawn) {
            ++parts;
            Graphics::BlitArea(&source, part.from, target, part.area, material.Get());
        }
    }

    int parts = 0;
};

// The same, but it says that it leaves an area of the ground that it names as it is (which greying a blue ground does
// not, so that the picture shows where it ran).
class GroundKeepingGreyFilter : public NearGreyFilter {
public:
    bool KeepsAnAreaOf(const Color& color) const override { return color == ground; }

    Color ground;
};

class ThrowingFilter : public ImageFilter {
public:
    void Render(const Camera&, const RenderTexture&, const RenderTexture&) override
    {
        throw std::runtime_error("no picture");
    }
};

// The same, for a filter with a reach that keeps every ground.
class ThrowingNearFilter : public ThrowingFilter {
public:
    std::optional<int> Reach() const override { return 2; }
    bool KeepsAnAreaOf(const Color&) const override { return true; }
    void RenderParts(const Camera&, const RenderTexture&, std::span<const PicturePart>, const RenderTexture&) override
    {
        throw std::runtime_error("no parts");
    }
};

// Keeps the red pixels of the picture and leaves the rest to the pass, which paints them green.
const ShaderRegistration KeepsRed({.name = "test/keeps-red", .source = R"(
vec4 Shade()
{
    vec4 pixel = texture(_MainTex, uv);
    if (pixel.g > 0.0 || pixel.b > 0.0)
        discard;
    return pixel;
}
)"});
// The same, for a sieve that discards what it leaves itself: the clear pixels that it keeps are marked too.
const ShaderRegistration KeepsRedAndClear({.name = "test/keeps-red-and-clear",
                                           .source = R"(
vec4 Shade()
{
    vec4 pixel = texture(_MainTex, uv);
    if (pixel.g > 0.0 || pixel.b > 0.0)
        discard;
    return pixel;
}
)",
                                           .discardsWhatItLeaves = true});
const ShaderRegistration PaintsGreen({.name = "test/paints-green",
                                      .source = "vec4 Shade() { return vec4(0, 1, 0, 1); }"});

using ImageFilterTest = FilterTest;

TEST_F(ImageFilterTest, FiltersRunInTheirOrderOnTheCameraAndSkipTheDisabled)
{
    AddBox(canvas, {0, 0, 160, 180}, Red);
    const auto grey = AddFilter<GreyFilter>();
    Draw();
    EXPECT_TRUE(Shows(80, 90, {0.299f, 0.299f, 0.299f}));

    const auto green = AddFilter<GreenFilter>();
    grey->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Shows(80, 90, Color::Black()));
    grey->SetEnabled(true);
    Draw();
    EXPECT_TRUE(Shows(80, 90, {0, 0.299f, 0}));
    EXPECT_TRUE(Shows(240, 90, Color::Black()));
}

TEST_F(ImageFilterTest, AFilteredViewportKeepsWhatLiesAroundAndBehindIt)
{
    const Ref<Camera> backdrop = GameObject::Create("Backdrop")->AddComponent<Camera>();
    backdrop->SetDepth(-1);
    backdrop->SetBackgroundColor(Blue);
    camera->SetClearMode(ClearMode::Depth);
    camera->SetViewport({0.5f, 0, 0.5f, 1});
    AddBox(canvas, {0, 0, 320, 90}, Red);
    AddFilter<GreyFilter>();
    Draw();
    EXPECT_TRUE(Shows(80, 40, Blue));
    EXPECT_TRUE(Shows(240, 40, {0.299f, 0.299f, 0.299f}));
    EXPECT_TRUE(Shows(240, 140, {0.114f, 0.114f, 0.114f}));
}

TEST_F(ImageFilterTest, ACameraIntoATextureFiltersWhatItDrawsThere)
{
    const auto texture = MakeAsset<RenderTexture>(64, 32);
    camera->SetTargetTexture(texture);
    AddBox(canvas, {0, 0, 320, 180}, Red);
    AddFilter<GreyFilter>();
    Draw();
    EXPECT_EQ(texture->ReadPixels().At(32, 16), Color32::From(Color::Gray(0.299f)));
    EXPECT_TRUE(Shows(160, 90, Color::Black()));
}

// Before and after a filter that needs a picture of its own, and in a viewport over what another camera drew.
TEST_F(ImageFilterTest, AFilterThatAddsLightWorksWhereThePictureLies)
{
    const Ref<Camera> backdrop = GameObject::Create("Backdrop")->AddComponent<Camera>();
    backdrop->SetDepth(-1);
    backdrop->SetBackgroundColor(Blue);
    camera->SetClearMode(ClearMode::Depth);
    camera->SetViewport({0.5f, 0, 0.5f, 1});
    AddBox(canvas, {0, 0, 320, 90}, Green);
    const auto red = AddFilter<RedLightFilter>();
    Draw();
    EXPECT_TRUE(Shows(80, 40, Blue));
    EXPECT_TRUE(Shows(240, 40, {0.25f, 1, 0}));
    EXPECT_TRUE(Shows(240, 140, {0.25f, 0, 1}));

    AddFilter<GreyFilter>();
    const auto secondRed = AddFilter<RedLightFilter>();
    Draw();
    const float grey = 0.299f * 0.25f + 0.587f;
    EXPECT_TRUE(Shows(240, 40, {grey + 0.25f, grey, grey}));
    EXPECT_TRUE(Shows(80, 40, Blue));
    EXPECT_EQ(red->added, 2);
    EXPECT_EQ(secondRed->added, 1);
}

TEST_F(ImageFilterTest, OverWhatLiesBehindAFilterWithAReachRunsOnlyNearWhatTheCameraDrew)
{
    const Ref<Camera> backdrop = GameObject::Create("Backdrop")->AddComponent<Camera>();
    backdrop->SetDepth(-1);
    backdrop->SetBackgroundColor(Blue);
    camera->SetClearMode(ClearMode::Depth);
    AddBox(canvas, {40, 40, 40, 40}, Red);
    AddBox(canvas, {200, 100, 40, 40}, Red);
    const auto grey = AddFilter<NearGreyFilter>();
    const auto red = AddFilter<RedLightFilter>();
    Draw();
    const Color greyRed{0.299f + 0.25f, 0.299f, 0.299f};
    const Color greyBlue{0.114f + 0.25f, 0.114f, 0.114f};
    EXPECT_EQ(grey->parts, 1) << "the canvas draws both boxes at once";
    EXPECT_EQ(red->added, 1);
    EXPECT_TRUE(Shows(60, 60, greyRed));
    EXPECT_TRUE(Shows(220, 120, greyRed));
    EXPECT_TRUE(Shows(38, 60, greyBlue)) << "within its reach of the box";
    EXPECT_TRUE(Shows(60, 81, greyBlue));
    EXPECT_TRUE(Shows(30, 60, {0.25f, 0, 1}))
        << "beyond it and the grid that the parts keep to, what lies behind keeps its colour; the light adds to all";
    EXPECT_TRUE(Shows(150, 20, {0.25f, 0, 1}));
    EXPECT_TRUE(Shows(150, 90, greyBlue)) << "between the two, where they are drawn together";

    camera->SetClearMode(ClearMode::SolidColor);
    camera->SetBackgroundColor(Blue);
    Draw();
    EXPECT_TRUE(Shows(150, 20, greyBlue)) << "the picture of a camera that clears is all its own";
}

TEST_F(ImageFilterTest, ACameraThatClearsToAGroundThatItsFiltersKeepRunsThemOnlyNearWhatItDrew)
{
    camera->SetClearMode(ClearMode::SolidColor);
    camera->SetBackgroundColor(Blue);
    AddBox(canvas, {40, 40, 40, 40}, Red);
    const auto grey = AddFilter<GroundKeepingGreyFilter>();
    const auto red = AddFilter<RedLightFilter>();
    const Color greyRed{0.299f + 0.25f, 0.299f, 0.299f};
    const Color greyBlue{0.114f + 0.25f, 0.114f, 0.114f};
    for (const Color ground : {Blue, Green}) {
        SCOPED_TRACE(ground == Blue ? "a ground that the filter keeps" : "a ground that it changes");
        grey->ground = ground;
        grey->parts = 0;
        Draw();
        EXPECT_TRUE(Shows(60, 60, greyRed));
        EXPECT_TRUE(Shows(38, 60, greyBlue)) << "within its reach of the box";
        EXPECT_TRUE(Shows(150, 20, ground == Blue ? Color{0.25f, 0, 1} : greyBlue));
        EXPECT_EQ(grey->parts, ground == Blue ? 1 : 0) << "over the whole view it draws the view as one picture";
    }
    EXPECT_EQ(red->added, 2) << "the light adds to all of it either way";
}

// What the camera drew may fill the view, so that its filter writes all of it and none of the ground shows; once it
// draws less, the ground is back around it.
TEST_F(ImageFilterTest, OverItsGroundAViewThatTheCameraFillsShowsWhatItDrewEverywhere)
{
    camera->SetClearMode(ClearMode::SolidColor);
    camera->SetBackgroundColor(Blue);
    const Ref<Image> box = AddBox(canvas, {0, 0, ScreenWidth, ScreenHeight}, Red);
    const auto grey = AddFilter<GroundKeepingGreyFilter>();
    grey->ground = Blue;
    const Color greyRed{0.299f, 0.299f, 0.299f};
    Draw();
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(ScreenWidth - 1, ScreenHeight - 1), std::pair(150, 20)})
        EXPECT_TRUE(Shows(x, y, greyRed)) << x << ", " << y;

    box->GetRectTransform()->SetOffsets({140, 70}, {180, 110});
    Draw();
    EXPECT_TRUE(Shows(ScreenWidth / 2, ScreenHeight / 2, greyRed));
    EXPECT_TRUE(Shows(0, 0, Blue));
    EXPECT_TRUE(Shows(ScreenWidth - 1, ScreenHeight - 1, Blue));
}

TEST_F(ImageFilterTest, AFilterThatFailsIsPassedOver)
{
    AddBox(canvas, {0, 0, 320, 180}, Red);
    AddFilter<ThrowingFilter>();
    AddFilter<GreyFilter>();
    const ExpectedFaults faults;
    Draw();
    ASSERT_FALSE(faults.Messages().empty());
    EXPECT_THAT(faults.Messages()[0], testing::HasSubstr("no picture"));
    EXPECT_TRUE(Shows(80, 90, {0.299f, 0.299f, 0.299f}));
}

// Over a ground that its filters keep, the next filter reads the picture as drawn, and with none the view shows it.
TEST_F(ImageFilterTest, AFilterWithAReachThatFailsOverItsGroundIsPassedOver)
{
    camera->SetBackgroundColor(Blue);
    AddBox(canvas, {40, 40, 40, 40}, Red);
    AddFilter<ThrowingNearFilter>();
    const ExpectedFaults faults;
    Draw();
    EXPECT_THAT(faults.Messages(), testing::Contains(testing::HasSubstr("no parts")));
    EXPECT_TRUE(Shows(60, 60, Red));
    EXPECT_TRUE(Shows(150, 20, Blue));

    const auto grey = AddFilter<GroundKeepingGreyFilter>();
    grey->ground = Blue;
    Draw();
    EXPECT_TRUE(Shows(60, 60, {0.299f, 0.299f, 0.299f}));
    EXPECT_EQ(grey->parts, 1);
}

// The pass draws only what the sieve left, in each area given, and a sieve's marks do not outlast its blit.
TEST_F(ImageFilterTest, ASievedBlitPassesOnlyWhatTheSieveLeftInEachPart)
{
    constexpr int Side = 32;
    Bitmap halves(Side, Side, Color32::From(Blue));
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side / 2; ++x)
            halves.At(x, y) = Color32::From(Red);
    }
    const auto redAndBlue = MakeAsset<Texture>(halves);
    const auto allBlue = MakeAsset<Texture>(Bitmap(Side, Side, Color32::From(Blue)));
    const auto target = MakeAsset<RenderTexture>(Side * 3, Side);
    Graphics::Blit(allBlue.Get(), *target);
    const auto sieve = Material::Create("test/keeps-red", BlendMode::Replace);
    const auto pass = Material::Create("test/paints-green", BlendMode::Replace);
    const auto expectColumns = [&](std::initializer_list<std::pair<int, Color>> columns) {
        const Bitmap seen = target->ReadPixels();
        for (const auto& [x, expected] : columns) {
            for (const int y : {0, Side / 2, Side - 1})
                EXPECT_EQ(seen.At(x, y), Color32::From(expected)) << x << ", " << y;
        }
    };
    const PicturePart left{.from = WholeTexture, .area = {0, 0, Side, Side}};
    const PicturePart middle{.from = WholeTexture, .area = {Side, 0, Side, Side}};
    const std::array both{left, middle};
    Graphics::BlitSieved(redAndBlue.Get(), both, *target, *sieve, *pass);
    expectColumns({{0, Red},
                   {Side / 2 - 1, Red},
                   {Side / 2, Green},
                   {Side - 1, Green},
                   {Side, Red},
                   {Side * 3 / 2, Green},
                   {Side * 2, Blue}});
    Graphics::BlitSieved(allBlue.Get(), {&middle, 1}, *target, *sieve, *pass);
    expectColumns({{0, Red}, {Side, Green}, {Side * 3 / 2 - 1, Green}, {Side * 2 - 1, Green}, {Side * 3 - 1, Blue}});
}

// However many sieved blits follow one another on a target, each passes all that its own sieve left, wherever a sieve
// before it kept pixels: the first blit keeps the left half, every later one the right.
TEST_F(ImageFilterTest, SievedBlitsInARowEachPassAllThatTheirOwnSieveLeft)
{
    constexpr int Side = 32;
    const auto redOnOneSide = [&](bool left) {
        Bitmap halves(Side, Side, Color32::From(Blue));
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side / 2; ++x)
                halves.At(left ? x : Side - 1 - x, y) = Color32::From(Red);
        }
        return MakeAsset<Texture>(halves);
    };
    const auto redLeft = redOnOneSide(true);
    const auto redRight = redOnOneSide(false);
    const auto allBlue = MakeAsset<Texture>(Bitmap(Side, Side, Color32::From(Blue)));
    const auto target = MakeAsset<RenderTexture>(Side, Side);
    const auto sieve = Material::Create("test/keeps-red", BlendMode::Replace);
    const auto pass = Material::Create("test/paints-green", BlendMode::Replace);
    const PicturePart whole{.from = WholeTexture, .area = {0, 0, Side, Side}};
    Graphics::BlitSieved(redLeft.Get(), {&whole, 1}, *target, *sieve, *pass);
    constexpr int Blits = 2 * Gl::Surface::MostMaterialMark + 2;
    for (int blit = 0; blit < Blits; ++blit) {
        Graphics::Blit(allBlue.Get(), *target);
        Graphics::BlitSieved(redRight.Get(), {&whole, 1}, *target, *sieve, *pass);
        const Bitmap seen = target->ReadPixels();
        EXPECT_EQ(seen.At(0, Side / 2), Color32::From(Green)) << "blit " << blit;
        EXPECT_EQ(seen.At(Side - 1, Side / 2), Color32::From(Red)) << "blit " << blit;
    }
}

// A sieved blit finds none of the marks that a material left in the target's stencil before it.
TEST_F(ImageFilterTest, ASievedBlitFindsNoMarkThatADrawingBeforeItLeft)
{
    constexpr int Side = 32;
    const auto allBlue = MakeAsset<Texture>(Bitmap(Side, Side, Color32::From(Blue)));
    const auto target = MakeAsset<RenderTexture>(Side, Side);
    const auto marker = Material::Create("default", BlendMode::Replace);
    marker->SetStencil({.reference = 1, .compare = StencilCompare::Always, .operation = StencilOperation::Replace});
    Graphics::Blit(allBlue.Get(), *target, marker.Get());
    const auto sieve = Material::Create("test/keeps-red", BlendMode::Replace);
    const auto pass = Material::Create("test/paints-green", BlendMode::Replace);
    const PicturePart whole{.from = WholeTexture, .area = {0, 0, Side, Side}};
    Graphics::BlitSieved(allBlue.Get(), {&whole, 1}, *target, *sieve, *pass);
    const Bitmap seen = target->ReadPixels();
    for (const int at : {0, Side / 2, Side - 1})
        EXPECT_EQ(seen.At(at, at), Color32::From(Green)) << at;
}

// A clear pixel that a sieve keeps is marked only where the sieve says that it discards what it leaves by itself; a
// stencil written by any other picture leaves out what is under half covered, as a mask's picture's clear parts.
TEST_F(ImageFilterTest, ASieveThatDiscardsWhatItLeavesMarksTheClearPixelsThatItKeeps)
{
    constexpr int Side = 32;
    Bitmap clearAndBlue(Side, Side, Color32::From(Blue));
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side / 2; ++x)
            clearAndBlue.At(x, y) = Color32::From(Color::Clear());
    }
    const auto picture = MakeAsset<Texture>(clearAndBlue);
    const auto pass = Material::Create("test/paints-green", BlendMode::Replace);
    const PicturePart whole{.from = WholeTexture, .area = {0, 0, Side, Side}};
    for (const auto& [sieveName, clearBecomes] :
         {std::pair("test/keeps-red-and-clear", Color::Clear()), std::pair("test/keeps-red", Green)}) {
        const auto target = MakeAsset<RenderTexture>(Side, Side);
        Graphics::Blit(picture.Get(), *target);
        const auto sieve = Material::Create(sieveName, BlendMode::Replace);
        Graphics::BlitSieved(picture.Get(), {&whole, 1}, *target, *sieve, *pass);
        const Bitmap seen = target->ReadPixels();
        EXPECT_EQ(seen.At(2, Side / 2), Color32::From(clearBecomes)) << sieveName;
        EXPECT_EQ(seen.At(Side - 2, Side / 2), Color32::From(Green)) << sieveName;
    }
}

} // namespace
} // namespace Engine::Testing
