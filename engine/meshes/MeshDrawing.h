#pragma once

#include "engine/base/Math.h"
#include "engine/graphics/DrawList.h"

#include <span>

namespace Engine {

class Camera;
class Mesh;
class Renderer;
struct Bounds;

namespace Gl {
class ShapeBuffer;
}

// A renderer's mesh as it is to be drawn now.
struct MeshSubmission {
    const Renderer& renderer;
    const Mesh& mesh;
    Matrix4 localToWorld{1.0f};
    Bounds const& worldBounds;
    // Whether bones bend the mesh.
    bool isSkinned = false;
    // Positions and normals that bones bent or blend shapes changed; none for the mesh's own. The hull's are its own.
    Gl::ShapeBuffer* shapes = nullptr;
    Gl::ShapeBuffer* hullShapes = nullptr;
    // Where the mesh lies as it is bent now, in the world, where that is known more closely than worldBounds: it
    // tells the area of the picture that the mesh covers.
    const Bounds* bentBounds = nullptr;
    // Closer again, where known: what makes boxes in the world that hold between them the triangles of the mesh and
    // of its hull that the passes drew.
    DrawList::CoverMaker bentCover;
};

// Adds each sub-mesh, in each pass that its material, the lights and the projectors ask for, to the list.
void SubmitMesh(DrawList& list, const MeshSubmission& submission);

// Whether a camera sees the bounds, by its culling matrix.
bool CameraSees(const Camera& camera, const Bounds& worldBounds);

} // namespace Engine
