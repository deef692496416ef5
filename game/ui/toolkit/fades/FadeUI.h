#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Material;
class RenderTexture;
class Texture;
} // namespace Engine

namespace VQX {

// A wipe: whenever its range changes, it draws a texture through a cut-out material into a render texture, which the
// mask on its object shows.
class FadeUI : public Component {
public:
    void ListFields(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    float cutoutRange = 0;
    Asset<Material> mat;
    Asset<RenderTexture> rt;
    Asset<Texture> texture;
    Asset<Texture> maskTexture;
    float beforeCutoutRange = -1;
};

} // namespace VQX
