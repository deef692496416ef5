#pragma once

#include "engine/base/EnumNames.h"
#include "engine/graphics/filters/ImageEffect.h"

namespace Engine {

// Smooths the stairs along edges after the picture is drawn.
class Antialiasing : public ImageEffect {
public:
    // The first four follow the edge's direction, each tuned as its name says; the fifth blurs across the edge's
    // normal; the last blends four samples between the pixels wherever an edge is found. Scenes keep the numbers.
    enum class Mode {
        FastLight = 0,
        FastConsole = 1,
        FastPresetA = 2,
        FastPresetB = 3,
        NormalFilter = 4,
        SuperSample = 5
    };

    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }

    void ListFields(Fields& fields) override;
    void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) override;
    std::optional<int> Reach() const override;
    bool ReadsOutlineMarks() const override;
    bool KeepsAnAreaOf(const Color& color) const override;
    void RenderParts(const Camera& camera, const RenderTexture& source, std::span<const PicturePart> parts,
                     const RenderTexture& target) override;

protected:
    std::vector<std::string_view> ShaderNames() const override;

private:
    // The sieve and the pass of an edge-following mode over the parts.
    void BlitSievedParts(const RenderTexture& source, std::span<const PicturePart> parts, const RenderTexture& target);
    // The material of the mode's pass.
    Material& ModePass();
    // For the parts by the picture's edge, a material for the pass.
    Material& PassByTheEdge(const Material& pass);
    bool FollowsEdges() const;

    Mode mode = Mode::FastPresetB;
    Asset<Material> passByTheEdge;
};

EnumNames NamesOf(Antialiasing::Mode);

} // namespace Engine
