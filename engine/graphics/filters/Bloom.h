#pragma once

#include "engine/base/EnumNames.h"
#include "engine/graphics/filters/BlurTaps.h"
#include "engine/graphics/filters/ImageEffect.h"

namespace Engine {

// What bright parts shed over their neighbours: the light above `threshold`, softened and added back `intensity` times.
class BloomBase : public ImageEffect {
public:
    float Threshold() const { return threshold; }
    void SetThreshold(float value) { threshold = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }

    void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) override;
    bool AddsInPlace() const override { return true; }
    void AddInPlace(const Camera& camera, const RenderTexture& target, const PixelRect& area) override;
    // Over a ground that stays the same, the light above the threshold is taken from it once, and from the picture
    // again only where the camera drew.
    void AddInPlaceOver(const Camera& camera, const RenderTexture& target, const PixelRect& area,
                        const FilterGround& ground) override;
    // There the glow differs from the ground's within the blur's reach of the blocks that the bright pass takes
    // anew, and the picture takes it in a pixel of the glow further.
    std::optional<GroundReach> ReachOver(const FilterGround& ground, const RenderTexture& target,
                                         const PixelRect& area) const override;

protected:
    BloomBase(float threshold, float intensity) : threshold(threshold), intensity(intensity) {}

    std::vector<std::string_view> ShaderNames() const override;
    // How many times smaller than the picture the glow is made, and how it is softened there.
    virtual int Reduction() const = 0;
    virtual float Spread() const = 0;
    virtual int Rounds() const = 0;

    float threshold;
    float intensity;

private:
    // The glow of that area of the picture: its light above the threshold, reduced and softened.
    void MakeGlow(const RenderTexture& picture, const PixelRect& area);
    // The same where the picture holds the ground but in the parts that it says were drawn.
    void MakeGlowOver(const RenderTexture& picture, const PixelRect& area, const FilterGround& ground);
    // Lays the glow over that area of the target, only within those areas of it if any are given.
    void LayGlow(const RenderTexture& target, const PixelRect& area, std::span<const PixelRect> within = {});
    // Whether the ground's light can stand for the picture's where it holds the ground: the bright pass reads both
    // alike where the ground is as large as the target, whose view fills it in whole blocks of the glow.
    bool CanTakeLightFrom(const FilterGround& ground, const RenderTexture& target, const PixelRect& area) const;
    // The light of the ground above the threshold, reduced: made again when the ground or the threshold changes.
    void KeepGroundLight(const FilterGround& ground, const PixelRect& area);
    // Takes the light above the threshold of the blocks of the glow that meet the areas, and those beside them.
    void BrightenBlocksMeeting(std::span<const PixelRect> areas, const RenderTexture& picture, const PixelRect& area);
    // The reduced picture is kept from frame to frame, and made again only when the view's size changes.
    void KeepGlowTextures(int width, int height);
    // Whether the box round the glow's light is found from its lit tiles, where the glow has too many pixels for
    // the vertices to read; and if so finds them, for glowOver.
    bool FindsBoxInTiles() const;
    void FindBoxFromTiles();
    // Softens the glow in rounds, each reaching further: as few passes across and down as take them all.
    void BlurGlow();
    std::vector<BlurPassTaps> BlurPassesOfRounds() const;
    // How many pixels of the glow away its blur reads, along either direction.
    int BlurReach() const;

    Asset<RenderTexture> glow;
    Asset<RenderTexture> spare;
    // The ground's light, reduced as the glow is, and what it was made of.
    struct GroundLight {
        Asset<RenderTexture> light;
        std::uint64_t shows = 0;
        float threshold = 0;
    };
    GroundLight groundLight;
    // Where the glow holds light, tile by tile, for a glow whose box is found from them.
    Asset<RenderTexture> litTiles;
    // Lays the glow over the picture where it lies.
    Asset<Material> glowOver;
};

// The full bloom. Its glow is made at an eighth of the picture's size: softened as widely as it is, it is as smooth
// there as at a quarter, and the blur's passes cost a quarter as much.
class Bloom : public BloomBase {
public:
    Bloom() : BloomBase(0.5f, 0.5f) {}

    // Pixels of a quarter-size picture between the taps of the blur.
    float BlurSpread() const { return blurSpread; }
    void SetBlurSpread(float value) { blurSpread = value; }
    int BlurIterations() const { return blurIterations; }
    void SetBlurIterations(int value) { blurIterations = value; }

    void ListFields(Fields& fields) override;

protected:
    int Reduction() const override;
    float Spread() const override;
    int Rounds() const override;

private:
    float blurSpread = 2.5f;
    int blurIterations = 2;
};

// A cheaper bloom for slow devices: fewer rounds, made at half or a quarter of the picture's size.
class BloomOptimized : public BloomBase {
public:
    enum class Resolution { Low, High };

    BloomOptimized() : BloomBase(0.25f, 0.75f) {}

    // Four pixels of the picture between the taps of the blur, whatever the resolution.
    float BlurSize() const { return blurSize; }
    void SetBlurSize(float value) { blurSize = value; }
    int BlurIterations() const { return blurIterations; }
    void SetBlurIterations(int value) { blurIterations = value; }
    Resolution GetResolution() const { return resolution; }
    void SetResolution(Resolution value) { resolution = value; }

    void ListFields(Fields& fields) override;

protected:
    int Reduction() const override;
    float Spread() const override;
    int Rounds() const override;

private:
    float blurSize = 1;
    int blurIterations = 1;
    Resolution resolution = Resolution::Low;
};

EnumNames NamesOf(BloomOptimized::Resolution);

} // namespace Engine
