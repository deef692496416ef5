#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Vertex.h"

#include <vector>

namespace Engine {

// A line through a list of points, a band of its width turned towards the camera, in one colour from its start to its
// end. The points are in world space, or in its object's space when `useWorldSpace` is off.
class LineRenderer : public Renderer {
public:
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    const std::vector<Vector3>& Positions() const { return positions; }
    void SetPosition(int index, Vector3 point);
    void SetWidths(float start, float end);
    void SetColors(Color start, Color end);
    Color StartColor() const { return startColor; }
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool isWorld) { useWorldSpace = isWorld; }
    // Drawn over what stands before it, as debug lines are.
    void SetOverGeometry(bool isOver) { overGeometry = isOver; }

    void ListFields(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    Vector3 WorldPoint(int index) const;
    void AddSegment(int index, Vector3 eye);

    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool overGeometry = false;
    BlendMode blend = BlendMode::Alpha;
    VertexList vertices;
};

} // namespace Engine
