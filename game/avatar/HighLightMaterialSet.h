#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// Turns a highlight material's sheen with this object: its up direction and its left become the shader's. The shared
// material is written, so every renderer that uses it follows this one object.
class HighLightMaterialSet : public Component {
public:
    static constexpr std::string_view ShaderName = "Ostrel/HighLight3";
    static constexpr std::string_view PropNameUpDir = "_UpDir";
    static constexpr std::string_view PropNameHighLightDir = "_HighLightDir";

    // Gives the engine's highlight shader the name that stored materials use; before any content is read.
    static void NameShader();

    Ref<Transform> trans;
    Asset<Material> mat;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Asset<Material> FindMaterial() const;
};

} // namespace VQX
