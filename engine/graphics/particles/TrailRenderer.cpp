/*
 * Records where a moving object has been and draws the path as a ribbon facing the camera. Each
 * late update ages the stored points, drops the expired ones and then takes in the new position.
 * Draw joins what is left from oldest to newest and closes the gap to the head. Width, colour and
 * texture coordinate all come from a point's age, so the ribbon thins even while the object stands
 * still.
 */
#include "engine/graphics/particles/TrailRenderer.h"

#include "engine/base/EvenKeys.h"
#include "engine/base/Fields.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/particles/PlainMaterials.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

// A trail whose points die at once would divide by nothing.
constexpr float ShortestTime = 0.001f;

} // namespace

ENGINE_COMPONENT(TrailRenderer, "TrailRenderer");

void TrailRenderer::SetWidths(float head, float tail)
{
    startWidth = head;
    endWidth = tail;
}

void TrailRenderer::Clear()
{
    // Without points or a head Draw shows nothing, until Follow has set both again.
    points.clear();
    head.reset();
}

void TrailRenderer::ListFields(Fields& fields)
{
    Renderer::ListFields(fields);
    FIELDS(fields, time, startWidth, endWidth, minVertexDistance, emitting, colors, blend);
}

void TrailRenderer::Draw(DrawList& list)
{
    if (points.empty() || !head)
        return;
    vertices.clear();
    for (std::size_t index = 1; index < points.size(); ++index)
        AddSegment(points[index - 1], points[index], list.Eye());
    // The head has age 0, so the ribbon meets the object at its full starting width.
    AddSegment(points.back(), {*head}, list.Eye());
    const Material* material = GetMaterial() ? GetMaterial().Get() : &PlainMaterial(blend);
    list.Add(vertices, Matrix4(1), {.material = material, .testsDepth = true});
}

// After the animation, so that the trail follows the pose of this frame.
void TrailRenderer::OnLateUpdate()
{
    // Ageing comes first, so that a point added in this frame starts at age 0.
    AgeAndDrop(Engine::Time::Delta());
    Follow(GetTransform()->Position());
}

float TrailRenderer::Lifetime() const
{
    return std::max(time, ShortestTime);
}

void TrailRenderer::AgeAndDrop(float seconds)
{
    for (Point& point : points)
        point.age += seconds;
    // Points join at the back and age alike, so the oldest are in front and the first young one
    // ends the search.
    while (!points.empty() && points.front().age >= time)
        points.pop_front();
}

void TrailRenderer::Follow(Vector3 position)
{
    if (!emitting)
        return;
    head = position;
    // Measured from the last stored point, so slow moves add up: at a distance of 0.05, steps of
    // 0.03 add a point on the second.
    if (points.empty() || glm::distance(points.back().position, position) >= minVertexDistance)
        points.push_back({position});
}

void TrailRenderer::AddSegment(const Point& from, const Point& to, Vector3 eye)
{
    const Vector3 along = to.position - from.position;
    // This happens whenever Follow has just stored the head as a point too.
    if (glm::dot(along, along) == 0)
        return;
    const Vector3 fromSide = SideAt(from, along, eye);
    const Vector3 toSide = SideAt(to, along, eye);
    const float fromU = Clamp01(from.age / Lifetime());
    const float toU = Clamp01(to.age / Lifetime());
    const Vertex corners[4] = {
        {from.position + fromSide, ColorAt(from), {fromU, 1}},
        {to.position + toSide, ColorAt(to), {toU, 1}},
        {to.position - toSide, ColorAt(to), {toU, 0}},
        {from.position - fromSide, ColorAt(from), {fromU, 0}},
    };
    for (const int corner : {0, 1, 2, 2, 3, 0})
        vertices.push_back(corners[corner]);
}

Vector3 TrailRenderer::SideAt(const Point& point, Vector3 along, Vector3 eye) const
{
    // At age 0.25 of 0.5 seconds, widths of 0.2 and 0 give 0.1, half of it on each side.
    const float width = Lerp(startWidth, endWidth, point.age / Lifetime());
    const Vector3 side = glm::cross(along, eye - point.position);
    const float length = glm::length(side);
    return length > 0 ? side * (width / 2 / length) : Vector3(0);
}

Color32 TrailRenderer::ColorAt(const Point& point) const
{
    return Color32::From(AlongKeys(colors, point.age / Lifetime(), Color::White()));
}

} // namespace Engine
