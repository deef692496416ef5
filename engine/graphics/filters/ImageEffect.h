#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/filters/ImageFilter.h"

#include <string_view>

namespace Engine {

class Material;
class Texture;

// The shader of ImageEffect::Blur.
constexpr std::string_view BlurShader = "filter/blur";

// The base of the standard filters, which can say whether this device can run them.
class ImageEffect : public ImageFilter {
public:
    // Whether every shader that the filter draws with compiles here.
    bool CheckResources();

protected:
    // The filter's own material for a shader, made when first wanted.
    Material& PassMaterial(std::string_view shaderName);
    // Replaces all of `destination` with `source` drawn through a pass material.
    void Pass(const Texture& source, const RenderTexture& destination, std::string_view shaderName);
    // Softens `texture` in rounds of a pass across and one down, with `spread` pixels between taps; `spare` has its
    // size and ends with no use.
    void Blur(const RenderTexture& texture, const RenderTexture& spare, float spread, int rounds);
    // The names of the shaders that Render uses.
    virtual std::vector<std::string_view> ShaderNames() const = 0;

private:
    std::vector<Asset<Material>> materials;
};

} // namespace Engine
