/*
 * Draws its text itself, from the vertices that textGenerator makes out of the settings in body. A
 * change redoes only as much as it needs: RefreshText starts from the text, LayOutAgain from the
 * placing of the letters, and RefreshVertices from the vertices alone. All three end by marking
 * the graphic as changed, and OnPopulateMesh then copies the vertices into place. OnUpdate feeds
 * in alternating texts and an animated colour.
 */
#include "game/ui/toolkit/text/TextEx.h"

#include "engine/canvas/RectTransform.h"

namespace VQX {

VQX_COMPONENT(TextEx, "VQX.TextEx");

void TextEx::SetBodyText(std::string text)
{
    bodyText = std::move(text);
    RefreshText();
}

void TextEx::AddText(const std::string& text)
{
    Awake();
    // The rect is fitted to the whole text, though only the added part goes to the generator.
    FitRectTo(bodyText + text);
    textGenerator.Populate_Add(text, body);
    SetAllDirty();
}

void TextEx::SetDiffernceParam(int before, int after)
{
    ClearSwitch();
    if (after != before) {
        // The texts arrive later, as entries that OnUpdate takes, so bodyText keeps its old value
        // for now.
        SwitchToDifference(before, after, std::to_string(after));
        return;
    }
    // Set before the colour, because SetBodyTextColor is what lays the text out.
    bodyText = std::to_string(before);
    SetBodyTextColor(DefaultTextColor());
}

void TextEx::SetBodyTextColor(Color color)
{
    // Awake saves the default colour from body, so it must run before the colour is overwritten.
    Awake();
    body.bodyTextColor = color;
    RefreshText();
}

Color TextEx::DefaultTextColor()
{
    Awake();
    return defaultTextColor;
}

void TextEx::SetBodyTextSize(int size)
{
    body.bodyTextSize = size;
    RefreshText();
}

void TextEx::SetBodyFontStyle(FontStyle style)
{
    body.bodyFontStyle = style;
    RefreshText();
}

void TextEx::SetFont(Asset<Font> font)
{
    body.font = std::move(font);
    RefreshText();
}

void TextEx::SetBodySpacing(int units)
{
    body.bodySpacing = units;
    // Spacing moves letters but does not change them, so the text need not be generated anew.
    LayOutAgain();
}

void TextEx::SetBodyLineSpacing(int units)
{
    body.bodyLineSpacing = units;
    LayOutAgain();
}

void TextEx::SetBodyOutLineEnable(bool isOutlined)
{
    body.bodyOutLineEnable = isOutlined;
    // An outline leaves the letters where they are, so only the vertices are made again.
    RefreshVertices();
}

void TextEx::SetBodyOutLineQuality(int copies)
{
    body.bodyOutLineQuality = copies;
    RefreshVertices();
}

void TextEx::SetBodyOutLineColor(Color color)
{
    body.bodyOutLineColor = color;
    RefreshVertices();
}

void TextEx::SetBodyOutLineDistance(Vector2 distance)
{
    body.bodyOutLineDistance = distance;
    RefreshVertices();
}

void TextEx::SetCallbackUpdateVertices(OnUpdateVertices callback)
{
    textGenerator.callbackUpdateVertices = std::move(callback);
}

void TextEx::RefreshText()
{
    Awake();
    // Fitting can change the rect, so it comes before the size is read. The size in turn must be
    // in body before Populate, and OnPopulateMesh uses it later.
    FitRectTo(bodyText);
    const Rect rect = GetRect();
    body.rectWidth = rect.width;
    body.rectHeight = rect.height;
    textGenerator.Populate(bodyText, body, true);
    SetAllDirty();
    if (body.font)
        body.font->ReportMissingGlyphs(bodyText);
}

void TextEx::RefreshVertices()
{
    textGenerator.RefreshVertices(body);
    SetAllDirty();
}

void TextEx::ListFields(Fields& fields)
{
    Graphic::ListFields(fields);
    FIELDS(fields, bodyText, isAutoResizeRect, animTextColor);
    fields("bodyTextSize", body.bodyTextSize);
    fields("bodyFontStyle", body.bodyFontStyle);
    fields("bodyTextColor", body.bodyTextColor);
    fields("bodySpacing", body.bodySpacing);
    fields("bodyLineSpacing", body.bodyLineSpacing);
    fields("bodyOutLineEnable", body.bodyOutLineEnable);
    fields("bodyOutLineQuality", body.bodyOutLineQuality);
    fields("bodyOutLineColor", body.bodyOutLineColor);
    fields("bodyOutLineDistance", body.bodyOutLineDistance);
}

const Texture* TextEx::MainTexture() const
{
    // Without a font there is no texture to draw with.
    return body.font ? &body.font->GetTexture() : nullptr;
}

LayoutSize TextEx::Measure(Axis axis)
{
    // Taken from the last layout, so the values are as recent as the latest refresh.
    const float preferred = axis == AxisX ? textGenerator.GetPreferredWidth() : textGenerator.GetPreferredHeight();
    return {.min = 0, .preferred = preferred, .flexible = 0};
}

void TextEx::OnCreate()
{
    Awake();
    fontSubscription = Font::TextureRebuilt().Subscribe(Bind(this, &TextEx::OnFontTextureRebuilt));
}

void TextEx::OnEnable()
{
    Graphic::OnEnable();
    // Catches up with field changes that came while the object was inactive, which OnFieldsChanged
    // leaves out.
    RefreshText();
}

void TextEx::OnUpdate()
{
    if (std::optional<Entry> entry = TakeDueEntry()) {
        bodyText = std::move(entry->text);
        // This also lays out the text assigned just above.
        SetBodyTextColor(entry->color);
    }
    // Acts only when the animated colour differs from that of the last frame, so a colour set by
    // other code stays until the animation moves on. If an entry is due in the same frame, the
    // animated colour wins.
    if (std::exchange(oldTextColor, animTextColor) != animTextColor)
        SetBodyTextColor(animTextColor);
}

void TextEx::OnDestroy()
{
    // There is a subscription only if OnCreate has run. Left in place, it would call into a
    // destroyed object.
    if (fontSubscription)
        Font::TextureRebuilt().Unsubscribe(*fontSubscription);
}

void TextEx::OnFieldsChanged()
{
    Graphic::OnFieldsChanged();
    if (IsActiveAndEnabled())
        RefreshText();
}

// The text keeps to the top left corner, whatever the pivot and whatever has become of the size since it was laid out.
void TextEx::OnPopulateMesh(VertexList& vertices)
{
    const Rect rect = GetRect();
    // The generator's vertices lie around the middle of the laid-out area. With a left edge at -50
    // and a laid-out width of 200 they move by 50, which puts the area's left edge back at -50.
    const Vector3 shift(rect.x + body.rectWidth / 2, rect.Max().y - body.rectHeight / 2, 0);
    // Shifts a copy, so that building the mesh repeatedly does not add up the shifts.
    vertices = textGenerator.Vertices();
    for (Vertex& vertex : vertices)
        vertex.position += shift;
}

void TextEx::Awake()
{
    if (std::exchange(isAwake, true))
        return;
    GetGameObject()->GetOrAddComponent<RectTransform>();
    // Saved once, before a setter that calls Awake first can change it.
    defaultTextColor = body.bodyTextColor;
}

void TextEx::FitRectTo(const std::string& text)
{
    if (!isAutoResizeRect)
        return;
    // Measures with a generator of its own, so the layout on show is not disturbed.
    calcTextGenerator.Populate(text, body, false);
    SetRectSize({calcTextGenerator.GetPreferredWidth(), calcTextGenerator.GetPreferredHeight()});
}

void TextEx::LayOutAgain()
{
    // The letters are placed first, since the vertices are made from them.
    textGenerator.RefreshTextInfos(body);
    RefreshVertices();
}

void TextEx::OnFontTextureRebuilt(const Font& font)
{
    // The event comes for every font. After a rebuild the glyphs may lie elsewhere in the texture,
    // so the old coordinates would show wrong letters.
    if (&font == body.font.Get())
        LayOutAgain();
}

} // namespace VQX
