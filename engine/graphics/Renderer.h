#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"

namespace Engine {

// The base of what draws in the world, for every camera that sees its object's layer, sorted among the canvases.
class Renderer : public Drawable {
public:
    void ListFields(Fields& fields) override;

    const Asset<Material>& GetMaterial() const { return material; }
    void SetMaterial(Asset<Material> newMaterial) { material = std::move(newMaterial); }

private:
    Asset<Material> material;
};

} // namespace Engine
