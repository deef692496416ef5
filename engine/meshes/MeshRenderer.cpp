/*
 * Draws a mesh that no bones bend: the world bounds, worked out from the transform, first test the
 * mesh against a camera and then go with it into SubmitMesh.
 */
#include "engine/meshes/MeshRenderer.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshDrawing.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(MeshRenderer, "MeshRenderer");

void MeshRenderer::ListFields(Fields& fields)
{
    Renderer::ListFields(fields);
    FIELDS(fields, mesh);
}

Bounds MeshRenderer::WorldBounds() const
{
    return mesh ? mesh->GetBounds().Transformed(GetTransform()->LocalToWorld()) : Bounds{};
}

bool MeshRenderer::IsSeenBy(const Camera* camera) const
{
    return mesh && Renderer::IsSeenBy(camera) && CameraSees(*camera, WorldBounds());
}

void MeshRenderer::Draw(DrawList& list)
{
    // The submission holds only a reference to the bounds, so they need a local that lives until
    // SubmitMesh returns.
    const Bounds bounds = WorldBounds();
    SubmitMesh(
        list,
        {.renderer = *this, .mesh = *mesh, .localToWorld = GetTransform()->LocalToWorld(), .worldBounds = bounds});
}

void MeshRenderer::OnEnable()
{
    Renderer::OnEnable();
}

void MeshRenderer::OnDisable()
{
    Renderer::OnDisable();
}

} // namespace Engine
