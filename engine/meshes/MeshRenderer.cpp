#include "engine/meshes/MeshRenderer.h"

#include "engine/base/Fault.h"
#include "engine/base/Fields.h"
#include "engine/meshes/Mesh.h"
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
    return mesh && Renderer::IsSeenBy(camera);
}

void MeshRenderer::Draw(DrawList& /*list*/)
{
    NotBuilt("drawing meshes");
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
