#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "tests/support/CanvasTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <random>

namespace Engine::Testing {
namespace {

// A screen of flat views: a camera's canvas with a backdrop, and the overlay with half-clear panels, a masked pane
// and a picture drawn into, over which each frame changes a little.
class RedrawnAreasTest : public CanvasTest {
protected:
    RedrawnAreasTest()
    {
        camera->SetBackgroundColor(Blue);
        const Ref<Canvas> stage = AddCanvas(-1);
        stage->SetRenderMode(RenderMode::ScreenSpaceCamera);
        stage->SetWorldCamera(camera);
        backdrop = AddBox(stage, {0, 0, 120, 180}, Color{0.2f, 0.4f, 0.2f});
        panel = AddBox(canvas, {40, 30, 120, 90}, Color{1, 1, 1, 0.5f});
        small = AddBox(canvas, {60, 50, 12, 12}, Red);
        over = AddBox(canvas, {64, 54, 20, 20}, Color{0, 1, 0, 0.5f});
        const Ref<Image> pane = AddBox(canvas, {200, 100, 60, 60}, Color::White());
        pane->GetGameObject()->AddComponent<Mask>();
        inPane = AddBox(pane, {10, 10, 70, 20}, Red);
        Graphics::Blit(nullptr, *drawnInto);
        shown = Add<RawImage>(canvas, {260, 20, 40, 40});
        shown->SetTexture(drawnInto);
        group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    }

    // The picture that drawing the whole screen gives: what else draws into the screen makes the next frame do that.
    Bitmap DrawnWhole()
    {
        Graphics::Blit(nullptr, Graphics::ScreenTexture());
        Step();
        Bitmap whole = Graphics::Capture();
        EXPECT_EQ(Graphics::RedrawnAreas(), (std::vector{PixelRect{0, 0, ScreenWidth, ScreenHeight}}));
        return whole;
    }

    // A material that marks the stencil, or that is drawn only where it is not marked.
    static Asset<Material> StencilMaterial(StencilCompare compare, StencilOperation operation)
    {
        const Asset<Material> material = Material::Create();
        material->SetStencil({.reference = 1, .compare = compare, .operation = operation});
        return material;
    }

    static std::int64_t PixelsOf(const std::vector<PixelRect>& areas)
    {
        std::int64_t pixels = 0;
        for (const PixelRect& area : areas)
            pixels += std::int64_t{area.width} * area.height;
        return pixels;
    }

    Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    Ref<Image> backdrop;
    Ref<Image> panel;
    Ref<Image> small;
    Ref<Image> over;
    Ref<Image> inPane;
    Ref<RawImage> shown;
    Ref<CanvasGroup> group;
    Asset<RenderTexture> drawnInto = MakeAsset<RenderTexture>(8, 8);
};

// Each change is drawn only where it lies, and the picture is the one that drawing all of it gives.
TEST_F(RedrawnAreasTest, AFrameDrawsAnewOnlyWhereItsViewsChangedToThePixelsOfTheWholeScreen)
{
    const Asset<Texture> green = Texture::FromPixels(Bitmap(4, 4, Color32::From(Green)));
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"a place", [&] { small->GetComponent<RectTransform>()->SetOffsets({90, 40}, {102, 52}); }},
        {"a colour", [&] { small->SetColor(Green); }},
        {"a group's alpha", [&] { group->SetAlpha(0.25f); }},
        {"hidden", [&] { over->GetGameObject()->SetActive(false); }},
        {"shown again", [&] { over->GetGameObject()->SetActive(true); }},
        {"the order of two that overlap", [&] { over->GetGameObject()->SetSiblingIndex(1); }},
        {"within a mask", [&] { inPane->GetComponent<RectTransform>()->SetOffsets({-20, 30}, {50, 50}); }},
        {"a picture drawn into", [&] { Graphics::Blit(&*green, *drawnInto); }},
        {"the camera's view", [&] { backdrop->SetColor(Red); }},
    };
    Draw();
    for (const Change& change : changes) {
        Draw();
        change.make();
        Draw();
        const std::vector<PixelRect> redrawn = Graphics::RedrawnAreas();
        const Bitmap drawnInPart = picture;
        EXPECT_LT(PixelsOf(redrawn), ScreenWidth * ScreenHeight / 2) << change.what;
        EXPECT_TRUE(drawnInPart.pixels == DrawnWhole().pixels) << change.what;
    }
}

// What lies beneath a box that moves in every frame is kept once two frames drew it alike, and laid down beneath it:
// a box on its own, and one within a mask, beneath which lies the mask's shape, all of whose triangles let it show.
TEST_F(RedrawnAreasTest, WhatStandsStillBeneathWhatMovesShowsAsDrawn)
{
    struct Mover {
        const char* what;
        Ref<Image> box;
        Rect start;
    };
    const std::vector<Mover> movers = {
        {"a box", small, {60, 50, 12, 12}},
        {"a box within a mask", inPane, {10, 10, 70, 20}},
    };
    constexpr int Frames = 6;
    constexpr float Step = 3;
    for (const Mover& mover : movers) {
        Draw();
        for (int frame = 1; frame <= Frames; ++frame) {
            const Vector2 from = mover.start.Min() + Vector2(Step * static_cast<float>(frame), 0);
            mover.box->GetComponent<RectTransform>()->SetOffsets(from, from + mover.start.Size());
            Draw();
            const Bitmap drawnInPart = picture;
            EXPECT_LT(PixelsOf(Graphics::RedrawnAreas()), ScreenWidth * ScreenHeight / 2) << mover.what << frame;
            // The same frame again, all of it.
            Graphics::Blit(nullptr, Graphics::ScreenTexture());
            EXPECT_TRUE(drawnInPart.pixels == Graphics::Capture().pixels) << mover.what << " in frame " << frame;
        }
    }
}

// Frame after frame of small changes anywhere (places, colours, order, what is shown, texts whose glyphs grow the
// atlas, a group's alpha, a picture drawn into, within masks one in another, within a clip and around a material's
// stencil mark), each frame drawn in
// part over the last: every few frames the screen is what drawing all of it gives. An area left out would stay wrong
// on the screen until the next drawing of all of it.
// A picture whose material marks the stencil leaves its mark for all that comes after it, as a portrait's face keeps
// her body from being drawn over it: the body that changes is drawn anew with the mark under it, though a box that
// marks nothing lies between them (over both, so that the list keeps it between them).
TEST_F(RedrawnAreasTest, WhatMovesOverAStencilMarkMadeBeforeItShowsAsDrawn)
{
    const Ref<Image> face = AddBox(canvas, {100, 20, 40, 40}, Red);
    face->SetMaterial(StencilMaterial(StencilCompare::Always, StencilOperation::Replace));
    AddBox(canvas, {135, 30, 20, 20}, Green);
    const Ref<Image> body = AddBox(canvas, {90, 10, 60, 30}, Color{0.9f, 0.8f, 0.2f});
    body->SetMaterial(StencilMaterial(StencilCompare::NotEqual, StencilOperation::Keep));
    Draw();
    for (int frame = 1; frame <= 4; ++frame) {
        body->SetColor(Color{0.9f, 0.8f, 0.2f * static_cast<float>(frame)});
        Draw();
        const Bitmap drawnInPart = picture;
        EXPECT_LT(PixelsOf(Graphics::RedrawnAreas()), ScreenWidth * ScreenHeight / 2) << frame;
        EXPECT_TRUE(drawnInPart.pixels == DrawnWhole().pixels) << "frame " << frame;
    }
}

TEST_F(RedrawnAreasTest, ManyFramesOfChangesDrawnInPartShowWhatTheWholeScreenShows)
{
    constexpr int Frames = 400;
    constexpr int FramesBetweenLooks = 5;
    const Ref<Image> outer = AddBox(canvas, {20, 100, 80, 60}, Color{0.3f, 0.3f, 0.8f});
    outer->GetGameObject()->AddComponent<Mask>();
    const Ref<Image> inOuter = AddBox(outer, {5, 5, 40, 20}, Color{0.9f, 0.6f, 0.1f, 0.7f});
    const Ref<Image> inner = AddBox(outer, {30, 20, 40, 30}, Color::White());
    inner->GetGameObject()->AddComponent<Mask>();
    const Ref<Image> inInner = AddBox(inner, {-10, 5, 50, 10}, Green);
    const Ref<Image> clip = AddBox(canvas, {150, 10, 100, 50}, Color{0.5f, 0.5f, 0.5f});
    clip->GetGameObject()->AddComponent<RectMask>();
    const Ref<Image> inClip = AddBox(clip, {-10, 5, 60, 20}, Red);
    const Ref<Image> marking = AddBox(canvas, {100, 20, 40, 40}, Red);
    marking->SetMaterial(StencilMaterial(StencilCompare::Always, StencilOperation::Replace));
    const Ref<Image> plain = AddBox(canvas, {135, 30, 20, 20}, Green);
    const Ref<Image> unmarked = AddBox(canvas, {90, 10, 60, 30}, Color{0.9f, 0.8f, 0.2f});
    unmarked->SetMaterial(StencilMaterial(StencilCompare::NotEqual, StencilOperation::Keep));
    const std::vector<Ref<Image>> boxes = {backdrop, panel,   small,  over,    inPane, outer,   inOuter,
                                           inner,    inInner, inClip, marking, plain,  unmarked};
    const std::vector<Ref<Text>> texts = {Add<Text>(canvas, {10, 10, 200, 30}), Add<Text>(outer, {0, 30, 80, 30})};
    const std::vector<std::string> words = {"静止", "動く花びら", "abc",    "灯里の刀",
                                            "千冬", "12345",      "雪月花", "xyz!?"};
    const Asset<Texture> green = Texture::FromPixels(Bitmap(4, 4, Color32::From(Green)));
    std::mt19937 random(11);
    const auto any = [&](const auto& choices) { return choices[random() % choices.size()]; };
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const std::vector<std::function<void()>> changes = {
        [&] {
            const Vector2 from(between(-20, 200), between(-10, 120));
            any(boxes)->GetComponent<RectTransform>()->SetOffsets(from, from + Vector2(between(4, 60), between(4, 40)));
        },
        [&] { any(boxes)->SetColor(Color{between(0, 1), between(0, 1), between(0, 1), between(0.2f, 1)}); },
        [&] {
            const Ref<GameObject> object = any(boxes)->GetGameObject();
            object->SetActive(!object->IsActiveSelf());
        },
        [&] { any(boxes)->GetGameObject()->SetSiblingIndex(static_cast<int>(random() % 3)); },
        [&] { any(texts)->SetText(any(words) + any(words)); },
        [&] { group->SetAlpha(between(0, 1)); },
        [&] { random() % 2 ? Graphics::Blit(&*green, *drawnInto) : Graphics::Blit(nullptr, *drawnInto); },
    };
    int drawnInPart = 0;
    Draw();
    for (int frame = 1; frame <= Frames; ++frame) {
        if (random() % 2)
            any(changes)();
        Draw();
        drawnInPart += PixelsOf(Graphics::RedrawnAreas()) < ScreenWidth * ScreenHeight ? 1 : 0;
        if (frame % FramesBetweenLooks != 0)
            continue;
        const Bitmap shown = picture;
        EXPECT_TRUE(shown.pixels == DrawnWhole().pixels) << "frame " << frame;
    }
    // Most changes are small: the frames that drew all of the screen tell nothing of the areas.
    EXPECT_GT(drawnInPart, Frames * 3 / 4);
}

// A list over sparkles that move behind its panel and nearly opaque ground, with a scroll bar whose handle moves as
// its rows do: once the start past the panel and the ground has stood long enough to pay for its picture, the picture
// is kept there and brought up to date where the sparkles and the handle were and are, so the rows are drawn from
// where they would be with the sparkles standing still; and every frame, scrolling or standing, is what drawing all of
// it gives.
TEST_F(RedrawnAreasTest, AListOverMovingSparklesDrawsFromPastItsGroundToThePixelsOfTheWholeScreen)
{
    const Ref<Canvas> list = AddCanvas(1);
    const std::vector<Ref<Image>> sparkles = {
        AddBox(list, {262, 100, 12, 12}, Color{1, 1, 0.6f, 0.8f}),
        AddBox(list, {270, 118, 10, 8}, Color{1, 0.9f, 0.7f, 0.6f}),
        AddBox(list, {256, 126, 9, 11}, Color{0.9f, 1, 1, 0.7f}),
    };
    AddBox(list, {20, 20, 280, 140}, Color{0.3f, 0.3f, 0.6f, 0.5f});
    AddBox(list, {288, 30, 6, 120}, Color{0.5f, 0.5f, 0.5f});
    const Ref<Image> handle = AddBox(list, {288, 120, 6, 30}, Color::White());
    AddBox(list, {24, 24, 260, 132}, Color{0.13f, 0.15f, 0.34f, 0.94f});
    const Ref<Image> rows = AddBox(list, {30, 30, 250, 120}, Color::Clear());
    rows->GetGameObject()->AddComponent<RectMask>();
    const Ref<Image> content = AddBox(rows, {0, 0, 250, 120}, Color::Clear());
    for (int row = 0; row < 8; ++row) {
        const float y = static_cast<float>(row) * 24;
        AddBox(content, {4, y, 200, 20}, Color{0.8f, 0.7f, 0.5f, 0.9f});
        AddBox(content, {180, y + 4, 12, 12}, Red);
    }
    int frame = 0;
    const auto moveSparkles = [&] {
        for (std::size_t index = 0; index < sparkles.size(); ++index) {
            const Ref<RectTransform> place = sparkles[index]->GetComponent<RectTransform>();
            const Vector2 shift(0, static_cast<float>((frame + static_cast<int>(index)) % 3));
            place->SetOffsets(place->OffsetMin() + shift, place->OffsetMax() + shift);
        }
    };
    const auto moveRows = [&] {
        content->GetComponent<RectTransform>()->SetOffsets({0, 3.0f * frame}, {250, 120 + 3.0f * frame});
    };
    const auto scroll = [&] {
        moveRows();
        handle->GetComponent<RectTransform>()->SetOffsets({288, 120.0f - frame}, {294, 150.0f - frame});
    };
    struct Phase {
        const char* what;
        int frames;
        bool scrolls;
    };
    const std::vector<Phase> phases = {{"scrolling", 10, true}, {"standing", 4, false}, {"scrolling again", 4, true}};
    // By then the picture past the ground has paid for itself.
    constexpr int FramesToKeepIt = 5;
    Draw();
    std::vector<std::pair<std::string, Graphics::DrawnFrom>> startsOfFrames;
    for (const Phase& phase : phases) {
        for (int inPhase = 0; inPhase < phase.frames; ++inPhase) {
            ++frame;
            moveSparkles();
            if (phase.scrolls)
                scroll();
            Draw();
            const Bitmap drawnInPart = picture;
            const std::string what = fmt::format("{}, frame {}", phase.what, inPhase);
            EXPECT_LT(PixelsOf(Graphics::RedrawnAreas()), ScreenWidth * ScreenHeight) << what;
            if (phase.scrolls && frame > FramesToKeepIt)
                startsOfFrames.emplace_back(what, Graphics::RedrawnFrom());
            EXPECT_TRUE(drawnInPart.pixels == DrawnWhole().pixels) << what;
        }
    }
    // Where the rows are drawn from when they alone move.
    for (int still = 0; still < FramesToKeepIt; ++still) {
        ++frame;
        moveRows();
        Draw();
    }
    const Graphics::DrawnFrom pastTheGround = Graphics::RedrawnFrom();
    EXPECT_GT(pastTheGround.vertex, 0);
    for (const auto& [what, from] : startsOfFrames)
        EXPECT_EQ(from, pastTheGround) << what;
}

// Petals fall all over home's card and its glow, between and under its buttons: a picture kept past them would be
// drawn anew under every petal, with the card and the glow beneath, which costs more than the buttons that it would
// leave undrawn, so the frames are drawn from the first petal on, over the picture of the card and the glow; and
// every frame is what drawing all of it gives.
TEST_F(RedrawnAreasTest, PetalsOverHomeAreDrawnFromTheFirstPetalToThePixelsOfTheWholeScreen)
{
    for (const Ref<Image>& drawnBefore : {backdrop, panel, small, over})
        drawnBefore->GetGameObject()->SetActive(false);
    inPane->GetGameObject()->Parent()->SetActive(false);
    shown->GetGameObject()->SetActive(false);
    const Ref<Canvas> home = AddCanvas(1);
    AddBox(home, {0, 0, ScreenWidth, ScreenHeight}, Color{0.6f, 0.5f, 0.7f});
    AddBox(home, {0, 0, ScreenWidth, ScreenHeight}, Color{0.9f, 0.8f, 0.8f, 0.4f});
    constexpr int Petals = 6;
    std::vector<Ref<Image>> petals;
    for (int petal = 0; petal < Petals; ++petal)
        petals.push_back(AddBox(home, {}, Color{1, 0.8f, 0.9f, 0.7f}));
    AddBox(home, {10, 100, 300, 40}, Color{0.1f, 0.1f, 0.2f, 0.6f});
    for (int button = 0; button < 4; ++button)
        AddBox(home, {20.0f + 72 * static_cast<float>(button), 106, 64, 28}, Color{0.9f, 0.9f, 1, 0.8f});
    AddBox(home, {0, 160, ScreenWidth, 20}, Color{0.2f, 0.2f, 0.3f, 0.7f});
    const auto fall = [&](int frame) {
        for (int petal = 0; petal < Petals; ++petal) {
            const Vector2 from(static_cast<float>(20 + 30 * petal + frame % 7),
                               static_cast<float>(150 - (frame * 3 + 23 * petal) % 90));
            petals[static_cast<std::size_t>(petal)]->GetComponent<RectTransform>()->SetOffsets(from,
                                                                                               from + Vector2(6, 5));
        }
    };
    constexpr int Frames = 16;
    constexpr int FramesToKeepIt = 6;
    // The first petal's corners follow the card's and the glow's, six for each box.
    constexpr int FirstPetalsVertex = 2 * 6;
    fall(0);
    Draw();
    for (int frame = 1; frame <= Frames; ++frame) {
        fall(frame);
        Draw();
        const Bitmap drawnInPart = picture;
        EXPECT_LT(PixelsOf(Graphics::RedrawnAreas()), ScreenWidth * ScreenHeight) << "frame " << frame;
        if (frame > FramesToKeepIt)
            EXPECT_EQ(Graphics::RedrawnFrom().vertex, FirstPetalsVertex) << "frame " << frame;
        EXPECT_TRUE(drawnInPart.pixels == DrawnWhole().pixels) << "frame " << frame;
    }
}

TEST_F(RedrawnAreasTest, AFrameDrawsAllOfTheScreenWhenItsViewsChange)
{
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"the clear colour", [&] { camera->SetBackgroundColor(Green); }},
        {"the viewport", [&] { camera->SetViewport({0, 0, 0.5f, 1}); }},
        {"the screen's size", [&] { Screen::SetResolution(ScreenWidth / 2, ScreenHeight / 2, false); }},
    };
    for (const Change& change : changes) {
        Draw();
        Draw();
        change.make();
        Draw();
        EXPECT_EQ(PixelsOf(Graphics::RedrawnAreas()), std::int64_t{Screen::Width()} * Screen::Height()) << change.what;
    }
}

} // namespace
} // namespace Engine::Testing
