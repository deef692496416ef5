/*
 * Passes text, size and colour on to the Text of the same object, which TextSystem looks up on
 * first use, saving its colour as the base colour. Texts that alternate come from TextSwitch:
 * OnUpdate takes the entry that is due and applies it. Spacing and rotation do not touch the text.
 * They shift and turn the finished letter quads in ModifyMesh, so a change to either must rebuild
 * the graphic.
 */
#include "game/ui/toolkit/text/TextController.h"

#include "engine/base/Strings.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "game/ui/toolkit/ListIndex.h"

#include <fmt/format.h>

namespace VQX {

VQX_COMPONENT(TextController, "VQX.TextController");

namespace {

int QuadCount(const VertexList& vertices)
{
    return static_cast<int>(vertices.size()) / VerticesPerQuad;
}

std::span<Vertex> QuadAt(VertexList& vertices, int index)
{
    // The index must be below QuadCount, or the span would reach past the vertices.
    return std::span(vertices).subspan(index * VerticesPerQuad, VerticesPerQuad);
}

void TurnLeft(std::span<Vertex> quad)
{
    // The first and the fourth vertex are opposite corners.
    const Vector3 centre = (quad[0].position + quad[3].position) / 2.0f;
    for (Vertex& vertex : quad) {
        // A corner at (10, 4) from the centre goes to (-4, 10), a quarter turn to the left. The
        // texture coordinates stay, so the picture turns with the corners.
        const Vector3 arm = vertex.position - centre;
        vertex.position = {centre.x - arm.y, centre.y + arm.x, 0};
    }
}

} // namespace

std::string TextController::GetText()
{
    return TextSystem() ? mTextSystem->GetText() : "";
}

void TextController::SetText(std::string text)
{
    if (TextSystem())
        mTextSystem->SetText(std::move(text));
}

void TextController::SetFontSize(int size)
{
    if (TextSystem())
        mTextSystem->SetFontSize(size);
}

Color TextController::TextColor()
{
    // The palette's colour goes first, even if another was set directly since.
    if (const int index = UseTextColorIndex(); index >= 0)
        return textColorList[index];
    return TextSystem() ? mTextSystem->GetColor() : Color::White();
}

Color TextController::BaseTextColor()
{
    // Called for its side effect: the first lookup stores the base colour.
    TextSystem();
    return baseTextColor;
}

void TextController::SetTextColor(Color color)
{
    // The lookup in TextSystem comes before the new colour is set, so the base colour is still the
    // original one.
    if (TextSystem())
        mTextSystem->SetColor(color);
}

void TextController::SetTextColorRGB(Color color)
{
    if (TextSystem())
        mTextSystem->SetColor(color.WithAlpha(mTextSystem->GetColor().a));
}

void TextController::SetTextColorDefault()
{
    SetTextColor(BaseTextColor());
}

void TextController::SetTextColor(int textColorIndex, bool forceRefresh)
{
    const int before = UseTextColorIndex();
    SetUseTextColorIndex(textColorIndex);
    // Picking the same index again keeps a colour that was set directly in the meantime, unless
    // forceRefresh asks for the palette's.
    if (UseTextColorIndex() >= 0 && (UseTextColorIndex() != before || forceRefresh))
        SetTextColor(TextColor());
}

int TextController::UseTextColorIndex() const
{
    // Checked on each reading too, since both the index and the palette are listed fields and can
    // change without the setter.
    return IndexInto(textColorList, useTextColorIndex);
}

void TextController::SetUseTextColorIndex(int index)
{
    useTextColorIndex = static_cast<float>(IndexInto(textColorList, index));
}

void TextController::SetDiffernceParam(int before, int after, bool addPlus)
{
    // Ends an earlier switch first, or its entries would go on replacing the new text.
    ClearSwitch();
    // With addPlus, 12 becomes "＋12"; 0 and negative numbers get no plus.
    std::string afterText = fmt::format("{}{}", addPlus && after > 0 ? "＋" : "", after);
    // Equal values have no difference to show, so the text is set once, in the base colour.
    if (after != before) {
        SwitchToDifference(before, after, std::move(afterText));
        return;
    }
    SetText(std::move(afterText));
    SetTextColorDefault();
}

void TextController::SetSpacing(int units)
{
    if (std::exchange(spacing, units) != units)
        RebuildGraphic();
}

void TextController::SetRotate(bool rotates)
{
    isRotate = rotates;
    RebuildGraphic();
}

Ref<Text> TextController::TextSystem()
{
    // Only a Text that was found is kept; until then each call searches again.
    if (mTextSystem)
        return mTextSystem;
    mTextSystem = GetComponent<Text>();
    if (mTextSystem) {
        // SpreadLetters and RotateLetters match quads to letters by position, which tags in the
        // text would upset.
        mTextSystem->SetSupportRichText(false);
        baseTextColor = mTextSystem->GetColor();
    }
    return mTextSystem;
}

Ref<RectTransform> TextController::GetRectTransform() const
{
    return GetComponent<RectTransform>();
}

void TextController::ListFields(Fields& fields)
{
    MeshEffect::ListFields(fields);
    FIELDS(fields, spacing, isRotate, nonrotatableCharacters, useTextColorIndex, textColorList);
}

void TextController::ModifyMesh(VertexList& vertices)
{
    // Reads the member without a lookup, so the mesh stays as it is until TextSystem has found the
    // Text.
    if (!mTextSystem)
        return;
    if (spacing != 0 && !mTextSystem->SupportsRichText())
        SpreadLetters(vertices);
    // Spreading moves whole quads and turning keeps each quad's centre, so neither disturbs the
    // other.
    if (isRotate)
        RotateLetters(vertices);
}

void TextController::OnCreate()
{
    TextSystem();
}

void TextController::OnUpdate()
{
    if (std::optional<Entry> entry = TakeDueEntry()) {
        SetText(std::move(entry->text));
        SetTextColor(entry->color);
    }
}

void TextController::OnDestroy()
{
    if (mTextSystem)
        mTextSystem->SetMaterial({});
}

// Each line grows away from the side that it is aligned to.
void TextController::SpreadLetters(VertexList& vertices) const
{
    const float alignment = AlignmentFactors(mTextSystem->Alignment()).x;
    std::vector<int> bounds = mTextSystem->LineStarts();
    // The end of the text closes the last line, so each line runs from its bound to the next.
    // Counts are in UTF-16 units, with one quad to each.
    bounds.push_back(Strings::Utf16Length(mTextSystem->GetText()));

    for (std::size_t line = 0; line + 1 < bounds.size(); ++line) {
        const int start = bounds[line];
        const int length = bounds[line + 1] - start;
        // The mesh may hold fewer quads than the text has letters, so both limits are checked.
        for (int place = 0; place < length && start + place < QuadCount(vertices); ++place) {
            // Five letters with a spacing of 2 move by 0 to 8 when the factor is 0, by -4 to 4
            // when it is 0.5, and by -8 to 0 when it is 1.
            const float shift = (place - alignment * (length - 1)) * spacing;
            for (Vertex& vertex : QuadAt(vertices, start + place))
                vertex.position.x += shift;
        }
    }
}

void TextController::RotateLetters(VertexList& vertices) const
{
    // Converted to UTF-16 so that a letter's index is also that of its quad.
    const std::u16string letters = Strings::ToUtf16(mTextSystem->GetText());
    const std::u16string excepted = Strings::ToUtf16(nonrotatableCharacters);
    for (int index = 0; index < std::ssize(letters) && index < QuadCount(vertices); ++index) {
        if (excepted.find(letters[index]) == std::u16string::npos)
            TurnLeft(QuadAt(vertices, index));
    }
}

namespace ExtTextController {

void SetText_Safe(Ref<TextController> self, std::string text)
{
    if (self)
        self->SetText(std::move(text));
}

void SetTextColor_Safe(Ref<TextController> self, Color color)
{
    if (self)
        self->SetTextColor(color);
}

void SetTextColorRGB_Safe(Ref<TextController> self, Color color)
{
    if (self)
        self->SetTextColorRGB(color);
}

void SetFontSize_Safe(Ref<TextController> self, int size)
{
    if (self)
        self->SetFontSize(size);
}

} // namespace ExtTextController
} // namespace VQX
