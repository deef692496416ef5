#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

namespace Engine {
class Material;
class RawImage;
class RenderTexture;
struct Shader;
} // namespace Engine

// Cameras that draw characters into textures, which a 2D layer then shows.
namespace VQX {

// Draws a depth picture of what its camera sees into a texture, with a replacement shader, just before the camera
// draws. Its depth camera is the child "Chara Depth Camera".
class DepthRenderer : public Component, public CameraListener {
public:
    static constexpr std::string_view DepthCameraName = "Chara Depth Camera";
    static constexpr std::string_view ReplacementTag = "RenderType";

    Ref<Camera> targetCamera;
    Ref<Camera> depthCamera;
    const Shader* replacementShader = nullptr;
    Asset<RenderTexture> targetTexture;

    void OnPreRender(const Camera& camera) override;

protected:
    void OnStart() override;
};

// Has its camera draw into a texture half the size of a raw image, which shows it.
class TargetRendererCameraCtrl : public Component {
public:
    void ListFields(Fields& fields) override;
    const Asset<RenderTexture>& RenderColorTex() const { return renderColorTex; }

    Ref<GameObject> topGO;
    Ref<Camera> cam;
    Ref<RawImage> rawImage;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Asset<RenderTexture> renderColorTex;
};

// Has its camera draw colour and depth into textures the size of a raw image, which shows the colour through a copy
// of a material that reads the depth as "_DepthTex".
class TargetRendererDepthCameraCtrl : public Component {
public:
    static constexpr std::string_view DepthTextureName = "depth_tex";

    void ListFields(Fields& fields) override;
    const Asset<RenderTexture>& RenderColorTex() const { return renderColorTex; }
    const Asset<RenderTexture>& RenderDepthTex() const { return renderDepthTex; }
    void ChangeTargetImage(const Ref<RawImage>& inRawImage);

    Ref<GameObject> topGO;
    Ref<Camera> cam;
    Ref<Camera> depthCam;
    std::string replacementShader; // by name
    Ref<RawImage> rawImage;
    Asset<Material> material;
    Ref<DepthRenderer> renderDepthCtrl;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Task EnableDepthCamera();
    void MakeTextures(const RawImage& image);
    void ShowOn(RawImage& image);

    Asset<RenderTexture> renderColorTex;
    Asset<RenderTexture> renderDepthTex;
};

// Stops its camera from culling anything near it: whatever lies within about 50,000 units before or behind it counts
// as seen. It switches on only at start; disabling it brings back the normal culling.
class NotCullingCamera : public Component {
public:
    static constexpr float Reach = 99999;
    static constexpr float NearReach = 0.001f;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Ref<Camera> _cam;
};

} // namespace VQX
