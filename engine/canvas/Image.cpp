/*
 * Builds the triangles of a sprite, or of a plain rectangle, stretched whole, in nine slices or
 * partly filled, and tells a layout its preferred size. The setters for sprite, type and fill only
 * store values and mark the graphic dirty; OnPopulateMesh reads them later. It fits the rectangle
 * with DrawnRect, then either adds a radial fan or cuts rectangle and texture by the same border
 * into cells and crops each to the visible part.
 */
#include "engine/canvas/Image.h"

#include "engine/base/Fields.h"
#include "engine/canvas/RectTransform.h"

#include <array>
#include <numbers>

namespace Engine {
namespace {

// Where a point of `rect` lies in `target`, if the one is stretched over the other.
Vector2 MapPoint(Vector2 point, const Rect& rect, const Rect& target)
{
    return target.Min() + (point - rect.Min()) / rect.Size() * target.Size();
}

void AddVisiblePart(VertexList& vertices, const Rect& rect, const Rect& uv, const Rect& visible, Color32 color)
{
    const Rect part = rect.Intersection(visible);
    // Cropping moves the texture corners along: if the left 25 of a cell's 100 units are visible,
    // they get the left quarter of its texture part. The emptiness test also keeps MapPoint from
    // dividing by zero.
    if (!rect.IsEmpty() && !part.IsEmpty())
        AddQuad(vertices, part, Rect::FromCorners(MapPoint(part.Min(), rect, uv), MapPoint(part.Max(), rect, uv)),
                color);
}

// The four lines each way that cut a rectangle into nine.
std::array<Vector2, 4> SliceLines(const Rect& rect, const SpriteBorder& border, Vector2 scale)
{
    return {rect.Min(), rect.Min() + Vector2(border.left, border.bottom) * scale,
            rect.Max() - Vector2(border.right, border.top) * scale, rect.Max()};
}

// In a rectangle too small for it the border shrinks evenly, so that round corners stay round.
float BorderScale(const Rect& rect, const SpriteBorder& border)
{
    const Vector2 needed(border.left + border.right, border.top + border.bottom);
    // Neither share exceeds 1, so a border never grows: 20 + 20 units in a width of 30 give 0.75,
    // and 15 + 15 fit exactly.
    const Vector2 room = rect.Size() / glm::max(needed, rect.Size());
    return std::min(room.x, room.y);
}

Rect LinearFillPart(const Rect& rect, FillOrigin origin, float amount)
{
    const Vector2 size = rect.Size() * amount;
    switch (origin) {
    case FillOrigin::Left:
        return {rect.x, rect.y, size.x, rect.height};
    case FillOrigin::Right:
        return {rect.Max().x - size.x, rect.y, size.x, rect.height};
    case FillOrigin::Top:
        return {rect.x, rect.Max().y - size.y, rect.width, size.y};
    default:
        return {rect.x, rect.y, rect.width, size.y};
    }
}

// A fan round the middle, of one triangle for each eighth of a turn: those end at the corners and the sides' middles.
void AddRadialFill(VertexList& vertices, const Rect& rect, FillOrigin origin, float turns, Color32 color)
{
    constexpr float Eighth = 0.125f;
    constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
    const auto vertexAt = [&](Vector2 uv) {
        return Vertex{.position = {MapPoint(uv, WholeTexture, rect), 0}, .color = color, .uv = uv, .uv2 = uv};
    };
    const auto onEdge = [&](float swept) {
        // Left starts at half a turn and each next origin a quarter further clockwise, so this
        // relies on the order of FillOrigin: Top gives 0.25, straight up. Positive turns lower the
        // angle, which runs clockwise.
        const float angle = FullTurn * (0.5f - static_cast<int>(origin) * 0.25f - std::copysign(swept, turns));
        const Vector2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes the point out to the unit square's edge. The
        // angle is measured in that square, so an eighth ends at a corner even in an oblong
        // rectangle.
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    const float total = std::abs(turns);
    // An amount of 0.3 gives three triangles, the last from 0.25 to 0.3; an amount of 0 gives
    // none.
    for (int eighth = 0; eighth * Eighth < total; ++eighth) {
        const float swept = eighth * Eighth;
        vertices.insert(vertices.end(),
                        {vertexAt(Vector2(0.5f)), onEdge(swept), onEdge(std::min(swept + Eighth, total))});
    }
}

} // namespace

ENGINE_COMPONENT(Image, "Image");

EnumNames NamesOf(ImageType)
{
    using enum ImageType;
    static constexpr EnumName Names[] = {{Simple, "simple"}, {Sliced, "sliced"}, {Filled, "filled"}};
    return Names;
}

EnumNames NamesOf(FillOrigin)
{
    using enum FillOrigin;
    static constexpr EnumName Names[] = {{Left, "left"}, {Top, "top"}, {Right, "right"}, {Bottom, "bottom"}};
    return Names;
}

void Image::ListFields(Fields& fields)
{
    Graphic::ListFields(fields);
    FIELDS(fields, sprite, type, preserveAspect, fillCenter);
    fields("fill", fillAmount);
    FIELDS(fields, fillOrigin, radial, clockwise);
}

void Image::SetSprite(Asset<Sprite> newSprite)
{
    if (newSprite && sprite == newSprite)
        return;
    sprite = std::move(newSprite);
    SetAllDirty();
}

void Image::SetType(ImageType newType)
{
    type = newType;
    // The type decides whether the border counts, and so what Measure returns: more than the
    // vertices is out of date.
    SetAllDirty();
}

void Image::SetPreserveAspect(bool preserves)
{
    preserveAspect = preserves;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount)
{
    if (std::exchange(fillAmount, amount) != amount)
        SetVerticesDirty();
}

void Image::SetLinearFill(FillOrigin origin)
{
    fillOrigin = origin;
    radial = false;
    SetType(ImageType::Filled);
}

void Image::SetRadialFill(FillOrigin origin, bool isClockwise)
{
    fillOrigin = origin;
    radial = true;
    clockwise = isClockwise;
    SetType(ImageType::Filled);
}

void Image::SetNativeSize()
{
    if (sprite)
        SetRectSize(sprite->Size());
}

const Texture* Image::MainTexture() const
{
    return sprite ? sprite->GetTexture().Get() : nullptr;
}

LayoutSize Image::Measure(Axis axis)
{
    const SpriteBorder border = DrawnBorder();
    // A sprite with a border asks only for room for that border: 12 left and 12 right prefer a
    // width of 24, however wide the sprite is.
    if (!border.IsEmpty())
        return {.min = 0, .preferred = axis == AxisX ? border.left + border.right : border.top + border.bottom};
    return {.min = 0, .preferred = sprite ? sprite->Size()[axis] : 0};
}

void Image::OnPopulateMesh(VertexList& vertices)
{
    const Rect rect = DrawnRect();
    if (rect.IsEmpty())
        return;
    const Color32 vertexColor = Color32::From(GetColor());
    const bool isFilled = type == ImageType::Filled;
    // The fan stretches the whole texture over the rectangle; border and fillCenter play no part
    // in it.
    if (isFilled && radial) {
        AddRadialFill(vertices, rect, fillOrigin, clockwise ? FillAmount() : -FillAmount(), vertexColor);
        return;
    }

    const Rect visible = isFilled ? LinearFillPart(rect, fillOrigin, FillAmount()) : rect;
    const SpriteBorder border = DrawnBorder();
    const auto lines = SliceLines(rect, border, Vector2(BorderScale(rect, border)));
    // Borders become shares of the texture: 16 pixels of a 64 pixel wide sprite put the line at
    // 0.25.
    const auto uvLines = SliceLines(WholeTexture, border, sprite ? 1.0f / sprite->Size() : Vector2(0));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            // With an empty border the outer lines coincide, so eight cells have no area and are
            // skipped, and the middle one is drawn whatever fillCenter says.
            if (fillCenter || border.IsEmpty() || row != 1 || column != 1)
                AddVisiblePart(vertices, cell(lines), cell(uvLines), visible, vertexColor);
        }
    }
}

Rect Image::DrawnRect() const
{
    const Rect rect = GetRect();
    if (!preserveAspect || !sprite || rect.IsEmpty())
        return rect;
    // A 50 by 50 sprite in 200 by 100 has room (4, 2), so scale 2 and shrink (0.5, 1): it is drawn
    // 100 by 100.
    const Vector2 room = rect.Size() / sprite->Size();
    const float scale = std::min(room.x, room.y);
    // The origin is the pivot, so shrinking towards it leaves the picture on the pivot's side.
    const Vector2 shrink = scale / room;
    return Rect::FromCorners(rect.Min() * shrink, rect.Max() * shrink);
}

SpriteBorder Image::DrawnBorder() const
{
    return sprite && type != ImageType::Simple ? sprite->Border() : SpriteBorder{};
}

} // namespace Engine
