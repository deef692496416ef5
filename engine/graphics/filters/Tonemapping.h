#pragma once

#include "engine/base/EnumNames.h"
#include "engine/graphics/filters/ImageEffect.h"

namespace Engine {

// Brings the picture's light into the range of the screen by a curve that flattens towards white.
class Tonemapping : public ImageEffect {
public:
    // Photographic: 1 - e^(-exposure x). Reinhard: x / (1 + x) of the exposed light. Filmic: an S-curve that keeps the
    // shadows dense and rolls the highlights off; `whitePoint` is the light that it maps to white.
    enum class Curve { Photographic, Reinhard, Filmic };

    Curve GetCurve() const { return curve; }
    void SetCurve(Curve value) { curve = value; }
    float Exposure() const { return exposure; }
    void SetExposure(float value) { exposure = value; }
    float WhitePoint() const { return whitePoint; }
    void SetWhitePoint(float value) { whitePoint = value; }

    void ListFields(Fields& fields) override;
    void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) override;

protected:
    std::vector<std::string_view> ShaderNames() const override;

private:
    Curve curve = Curve::Photographic;
    float exposure = 1.5f;
    float whitePoint = 2;
};

EnumNames NamesOf(Tonemapping::Curve);

} // namespace Engine
