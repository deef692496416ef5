#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

// Turns the graphic's rectangle into the ellipse within it, in its colour at the middle and fading out to nothing at
// the rim: whole at the middle, `kneeAlpha` of it at `knee` of the way out, and none at the rim, straight between.
// A glow drawn so takes no picture: on a software device a large glow's pixels each cost a filtered read of one.
class RadialGlow : public MeshEffect {
public:
    void ListFields(Fields& fields) override;

    void ModifyMesh(VertexList& vertices) override;

private:
    float knee = 0.4f;
    float kneeAlpha = 0.4f;
};

} // namespace Engine
