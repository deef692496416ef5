#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace Engine::Testing {

// An overlay canvas on a small black screen, on which one unit is one pixel, and a look at what is drawn there.
class CanvasTest : public EngineTest {
protected:
    static constexpr int ScreenWidth = 320;
    static constexpr int ScreenHeight = 180;
    static constexpr Color Red{1, 0, 0};
    static constexpr Color Green{0, 1, 0};
    static constexpr Color Blue{0, 0, 1};

    CanvasTest()
    {
        Screen::SetResolution(ScreenWidth, ScreenHeight, false);
        canvas = AddCanvas(0);
    }

    static Ref<Canvas> AddCanvas(int order)
    {
        const Ref<GameObject> object = GameObject::Create("Canvas");
        object->AddComponent<RectTransform>();
        object->AddComponent<CanvasScaler>()->SetRule({.reference = {ScreenWidth, ScreenHeight}});
        const Ref<Canvas> added = object->AddComponent<Canvas>();
        added->SetSortingOrder(order);
        return added;
    }

    // A new object with a T. The area is counted from the parent's bottom left corner.
    template <class T>
    static Ref<T> Add(Ref<Component> parent, const Rect& area)
    {
        const Ref<GameObject> object = GameObject::Create("Object", parent->GetGameObject());
        const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
        rect->SetAnchors({}, {});
        rect->SetOffsets(area.Min(), area.Max());
        return object->AddComponent<T>();
    }

    static Ref<Image> AddBox(Ref<Component> parent, const Rect& area, Color color)
    {
        const Ref<Image> image = Add<Image>(parent, area);
        image->SetColor(color);
        return image;
    }

    void Draw()
    {
        Step();
        picture = Graphics::Capture();
    }

    // How far apart two colours are in the channel where they differ most.
    static int ChannelDistance(Color32 first, Color32 second)
    {
        return std::max({std::abs(first.r - second.r), std::abs(first.g - second.g), std::abs(first.b - second.b)});
    }

    // Counted from the bottom left corner.
    Color32 PixelAt(int x, int y) const { return picture.At(x, picture.height - 1 - y); }

    testing::AssertionResult Shows(int x, int y, Color expected, int tolerance = 2) const
    {
        const Color32 seen = PixelAt(x, y);
        const Color32 wanted = Color32::From(expected);
        if (ChannelDistance(seen, wanted) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("the pixel is {} {} {}", seen.r, seen.g, seen.b);
    }

    Ref<Canvas> canvas;
    Bitmap picture;
};

} // namespace Engine::Testing
