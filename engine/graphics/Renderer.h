#pragma once

#include "engine/base/EnumNames.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"

#include <vector>

namespace Engine {

// Whether a renderer throws a shadow, and whether it is seen itself.
enum class ShadowCasting { Off, On, ShadowsOnly };
EnumNames NamesOf(ShadowCasting);

// The base of what draws in the world, for every camera that sees its object's layer, sorted among the canvases.
//
// A renderer shares its materials with all that hold them, until something asks for its own: Materials() then copies
// each one, names the copy "<name> (Instance)" and uses the copies from then on.
class Renderer : public Drawable {
public:
    void ListFields(Fields& fields) override;

    // The first of the shared materials.
    const Asset<Material>& GetMaterial() const;
    void SetMaterial(Asset<Material> newMaterial);
    const std::vector<Asset<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Asset<Material>> newMaterials);

    // The renderer's own copies, made on the first call (and again for materials set since).
    const std::vector<Asset<Material>>& Materials();
    // The first of them; empty if it has no material.
    Asset<Material> InstanceMaterial();

    ShadowCasting GetShadowCasting() const { return shadowCasting; }
    void SetShadowCasting(ShadowCasting casting) { shadowCasting = casting; }
    bool ReceivesShadows() const { return receivesShadows; }
    void SetReceivesShadows(bool receives) { receivesShadows = receives; }

private:
    std::vector<Asset<Material>> materials;
    // Those of `materials` that are this renderer's own copies.
    std::vector<const Material*> instances;
    ShadowCasting shadowCasting = ShadowCasting::On;
    bool receivesShadows = true;
};

} // namespace Engine
