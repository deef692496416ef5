#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

// Shades the graphic on its object from one colour to another: from top to bottom, or from left to right.
class Gradient : public MeshEffect {
public:
    void ListFields(Fields& fields) override;

    void SetColors(Color start, Color end);
    void ModifyMesh(VertexList& vertices) override;

private:
    Color from = Color::White();
    Color to = Color::White();
    bool horizontal = false;
};

} // namespace Engine
