#pragma once

#include "engine/base/EnumNames.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Vertex.h"

#include <deque>
#include <optional>

namespace Engine {

// A ribbon that follows its object through the world, turned towards the camera, such as the trace of a blade. Each
// point of it lives `time` seconds; the width and colour run from the head to the tail. A disabled trail keeps its
// points and draws nothing; call Clear when it comes back, or it joins its head to where it was.
class TrailRenderer : public Renderer {
public:
    // Seconds that a point of the trail lasts.
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    void SetWidths(float head, float tail);
    // Whether moving adds points; while it does not, the tail still shrinks.
    bool IsEmitting() const { return emitting; }
    void SetEmitting(bool isEmitting) { emitting = isEmitting; }
    void SetColors(std::vector<Color> headToTail) { colors = std::move(headToTail); }

    void Clear();

    void ListFields(Fields& fields) override;
    void Draw(DrawList& list) override;

protected:
    void OnLateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };

    float Lifetime() const;
    void AgeAndDrop(float seconds);
    void Follow(Vector3 position);
    void AddSegment(const Point& from, const Point& to, Vector3 eye);
    Vector3 SideAt(const Point& point, Vector3 along, Vector3 eye) const;
    Color32 ColorAt(const Point& point) const;

    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0;
    // Moves shorter than this only move the head.
    float minVertexDistance = 0.05f;
    bool emitting = true;
    std::vector<Color> colors = {Color::White(), Color::Clear()};
    BlendMode blend = BlendMode::Alpha;

    // From the tail; each lives `time` seconds from when the object passed it.
    std::deque<Point> points;
    // Where the object is now: the trail runs from its last point to here.
    std::optional<Vector3> head;
    VertexList vertices;
};

} // namespace Engine
