#pragma once

#include "engine/graphics/filters/ImageFilter.h"

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace Engine {

class Material;
class Texture;

// Lays a fog over the picture whose colour, and strength (its alpha), run through `gradient` from `startDistance` to
// `endDistance`. The distance comes from a depth pass of the same camera (white at the near plane, black at the far
// one); without one, the picture's height stands for it, its bottom at the start and its top at the end, as suits
// ground that recedes to a horizon.
class GradientFog : public ImageFilter {
public:
    GradientFog();

    const std::vector<Color>& Gradient() const { return gradient; }
    void SetGradient(std::vector<Color> colors);
    float StartDistance() const { return startDistance; }
    float EndDistance() const { return endDistance; }
    void SetDistances(float start, float end);
    const Asset<Texture>& DepthTexture() const { return depthTexture; }
    void SetDepthTexture(Asset<Texture> texture) { depthTexture = std::move(texture); }

    void ListFields(Fields& fields) override;
    void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) override;

protected:
    void OnFieldsChanged() override { ramp = {}; }

private:
    Asset<Texture> MakeRamp() const;

    std::vector<Color> gradient = {Color::Clear(), Color::White()};
    float startDistance = 0;
    float endDistance = 100;
    Asset<Texture> depthTexture;
    Asset<Texture> ramp;
    Asset<Material> material;
};

} // namespace Engine
