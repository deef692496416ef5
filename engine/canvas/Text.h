#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/TextLayout.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
EnumNames NamesOf(TextAnchor);

// How far the anchor lies from the left and from the top: 0, 0.5 or 1.
Vector2 AlignmentFactors(TextAnchor anchor);

// Shows a text, with glyphs made for the very size at which it is drawn. What does not fit runs over the rectangle.
//
// Indices count the UTF-16 units of the shown text, which has no tags. Mesh effects get one quad for each of them, in
// order, empty where nothing shows; outline and shadow are made afterwards from what the effects leave.
class Text : public Graphic, public LayoutSource {
public:
    void ListFields(Fields& fields) override;

    const std::string& GetText() const { return setting.text; }
    void SetText(std::string text);
    int FontSize() const { return setting.fontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const;
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor anchor);
    // Whether it reads tags: see StyledText.
    bool SupportsRichText() const { return setting.rich; }
    void SetSupportRichText(bool supports);
    bool Wraps() const { return setting.wrap; }
    void SetWrap(bool wraps);
    // A factor on the usual distance between lines.
    void SetLineSpacing(float factor);
    // Lets the text shrink down to that font size until it fits the rectangle; 0 does not.
    void SetBestFit(int smallestSize);

    float OutlineWidth() const { return outlineWidth; }
    Color OutlineColor() const { return outlineColor; }
    void SetOutline(float width, Color color);
    void SetShadow(Vector2 offset, Color color);

    // As it is laid out in the present rectangle.
    const TextLayout& CurrentLayout();
    std::vector<int> LineStarts();
    // Unwrapped; and wrapped to the present width.
    float PreferredWidth();
    float PreferredHeight();

    // The place of a caret before the unit of that index: as high as the line, of no width, in the text's own units.
    Rect CaretRect(int index);
    // The caret index nearest to a point.
    int IndexAt(Vector2 localPoint);

    const Texture* MainTexture() const override;
    void AdaptToScale(float pixelsPerUnit) override;
    LayoutSize Measure(Axis axis) override;

protected:
    void OnEnable() override;
    void OnFieldsChanged() override;
    void OnPopulateMesh(VertexList& vertices) override;
    void OnFinishMesh(VertexList& vertices) override;

private:
    // All that the layout depends on, but for the rectangle.
    struct Setting {
        std::string text;
        int fontSize = 24;
        bool bold = false;
        bool italic = false;
        bool rich = true;
        bool wrap = true;
        float lineSpacing = 1;
        int smallestSize = 0;

        bool operator==(const Setting&) const = default;
    };

    template <class T>
    void Change(T& value, T newValue);
    const StyledText& Styled();
    TextLayout LayOut(float fontSize, float width);
    TextLayout LayOutToFit(Vector2 size);
    Vector2 LineOrigin(const TextLayout::Line& line);
    Glyph GlyphAt(int index, float outline);
    void AddCopies(VertexList& target, const VertexList& quads, float outline, Vector2 offset, Color color);

    Setting setting;
    TextAnchor alignment = TextAnchor::MiddleLeft;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vector2 shadowOffset{};
    Color shadowColor = {0, 0, 0, 0.5f};

    std::optional<Setting> styledSetting;
    StyledText styled;
    std::optional<Vector2> layoutSize;
    TextLayout layout;

    // Pixels to a unit: of the glyphs in the mesh, and when it was last drawn.
    float glyphScale = 1;
    float drawnScale = 0;
    std::int64_t drawnFrame = -1;
    int fontGeneration = 0;
};

} // namespace Engine
