#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/meshes/Bounds.h"

namespace Engine {

class Mesh;

// Draws a mesh where its object is: sub-mesh i with material i (the last material serves the sub-meshes beyond).
class MeshRenderer : public Renderer {
public:
    void ListFields(Fields& fields) override;

    const Asset<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(Asset<Mesh> newMesh) { mesh = std::move(newMesh); }

    // The mesh's bounds in the world.
    Bounds WorldBounds() const;

    bool IsSeenBy(const Camera* camera) const override;
    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Asset<Mesh> mesh;
};

} // namespace Engine
