#pragma once

#include "engine/canvas/text/Font.h"
#include "engine/graphics/Vertex.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Typeface;

// Triangles that share a texture. Without one they are plain colour.
struct PageLayer {
    const Texture* texture = nullptr;
    VertexList vertices;
};

struct PageFont {
    int size = 0;
    FontStyle style = FontStyle::Normal;
    bool isUnderlined = false;
    bool isStruck = false;

    int Ascent() const;
    int Height() const;
};

// Measures text in the default font with faces of its own, so that a page can be laid out away from the game's thread
// while the game draws with the shared font. It is made on the game's thread and then used on one thread at a time.
class PageMeasure {
public:
    PageMeasure();
    ~PageMeasure();

    int WidthOf(std::string_view text, const PageFont& font);

private:
    std::array<std::unique_ptr<Typeface>, 2> faces; // Regular and bold.
};

// Turns boxes, words and pictures into layers of triangles. Boxes are given as on a page, by their top left corner
// with y downwards; the vertices have y upwards from the same origin.
class PagePainter {
public:
    explicit PagePainter(const Rect& view) : clips{view} {}

    const Rect& Clip() const { return clips.back(); }
    void PushClip(const Rect& box);
    void PopClip();

    void Fill(const Rect& box, Color32 color, float cornerRadius = 0);
    void Picture(const Rect& box, const Texture& texture);
    void Text(Vector2 topLeft, std::string_view text, const PageFont& font, Color32 color);

    std::vector<PageLayer> TakeLayers() { return std::move(layers); }

private:
    void AddBox(const Rect& box, const Texture* texture, const Rect& uv, Color32 color);

    std::vector<Rect> clips;
    std::vector<PageLayer> layers;
};

} // namespace Engine
