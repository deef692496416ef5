#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "game/ui/toolkit/text/TextExGenerator.h"
#include "game/ui/toolkit/text/TextSwitch.h"

namespace VQX {

// A text with runs of colour and size, in the markup of TextExGenerator. It starts at its rectangle's top left corner,
// and can give the rectangle its own size.
class TextEx : public Graphic, public LayoutSource, public TextSwitch {
public:
    using OnUpdateVertices = TextExGenerator::OnUpdateVertices;

    static constexpr int OUT_LINE_QUALITY_MIN = 4;
    static constexpr int OUT_LINE_QUALITY_MAX = 10;

    const std::string& BodyText() const { return bodyText; }
    void SetBodyText(std::string text);
    // Shows more after the body text, until that is next generated.
    void AddText(const std::string& text);
    // Shows a value that is about to change: the new one and the difference in turn, until ClearSwitch.
    void SetDiffernceParam(int before, int after);

    int BodyTextSize() const { return body.bodyTextSize; }
    void SetBodyTextSize(int size);
    FontStyle BodyFontStyle() const { return body.bodyFontStyle; }
    void SetBodyFontStyle(FontStyle style);
    Color BodyTextColor() const { return body.bodyTextColor; }
    void SetBodyTextColor(Color color);
    // The colour that the text was created with.
    Color DefaultTextColor();
    const Asset<Font>& GetFont() const { return body.font; }
    void SetFont(Asset<Font> font);
    int BodySpacing() const { return body.bodySpacing; }
    void SetBodySpacing(int units);
    int BodyLineSpacing() const { return body.bodyLineSpacing; }
    void SetBodyLineSpacing(int units);

    bool BodyOutLineEnable() const { return body.bodyOutLineEnable; }
    void SetBodyOutLineEnable(bool isOutlined);
    int BodyOutLineQuality() const { return body.bodyOutLineQuality; }
    void SetBodyOutLineQuality(int copies);
    Color BodyOutLineColor() const { return body.bodyOutLineColor; }
    void SetBodyOutLineColor(Color color);
    Vector2 BodyOutLineDistance() const { return body.bodyOutLineDistance; }
    void SetBodyOutLineDistance(Vector2 distance);

    // It takes effect when the text is next generated.
    bool IsAutoResizeRect() const { return isAutoResizeRect; }
    void SetAutoResizeRect(bool resizes) { isAutoResizeRect = resizes; }
    void SetEnable(bool enable) { SetEnabled(enable); }
    void SetCallbackUpdateVertices(OnUpdateVertices callback);

    void RefreshText();
    // For a caller that has displaced characters of the generator.
    void RefreshVertices();
    TextExGenerator& CachedTextGenerator() { return textGenerator; }
    TextExGenerator& CalcTextGenerator() { return calcTextGenerator; }

    void ListFields(Fields& fields) override;
    const Texture* MainTexture() const override;
    LayoutSize Measure(Axis axis) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnFieldsChanged() override;
    void OnPopulateMesh(VertexList& vertices) override;

private:
    void Awake();
    void FitRectTo(const std::string& text);
    void LayOutAgain();
    void OnFontTextureRebuilt(const Font& font);

    std::string bodyText;
    TextExGenerator::Settings body{.font = Font::Default()};
    bool isAutoResizeRect = false;
    // For clips: each change of it becomes the body's colour.
    Color animTextColor = Color::White();

    Color oldTextColor = Color::White();
    Color defaultTextColor = Color::White();
    TextExGenerator textGenerator;
    TextExGenerator calcTextGenerator;
    std::optional<Subscription> fontSubscription;
    bool isAwake = false;
};

} // namespace VQX
