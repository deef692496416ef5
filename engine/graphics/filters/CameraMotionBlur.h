#pragma once

#include "engine/graphics/filters/ImageEffect.h"

namespace Engine {

// Smears the picture the way the camera moved since the last frame: each pixel is followed back to where it was then
// and blurred along that path. Without a depth picture, everything is taken to lie `sceneDistance` away, which suits a
// camera that turns more than it travels.
class CameraMotionBlur : public ImageEffect {
public:
    float VelocityScale() const { return velocityScale; }
    void SetVelocityScale(float value) { velocityScale = value; }
    // The longest smear, in pixels.
    float MaxVelocity() const { return maxVelocity; }
    void SetMaxVelocity(float value) { maxVelocity = value; }
    float SceneDistance() const { return sceneDistance; }
    void SetSceneDistance(float value) { sceneDistance = value; }
    // The output of a depth pass of the same camera: white at the near plane, black at the far one.
    const Asset<Texture>& DepthTexture() const { return depthTexture; }
    void SetDepthTexture(Asset<Texture> texture) { depthTexture = std::move(texture); }

    void ListFields(Fields& fields) override;
    void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) override;

protected:
    // The next frame starts still, rather than with the whole way moved while it was off.
    void OnDisable() override { lastWorldToClip.reset(); }
    std::vector<std::string_view> ShaderNames() const override;

private:
    float velocityScale = 1;
    float maxVelocity = 8;
    float sceneDistance = 10;
    Asset<Texture> depthTexture;
    std::optional<Matrix4> lastWorldToClip;
};

} // namespace Engine
