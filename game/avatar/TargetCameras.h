#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/filters/ImageFilter.h"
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

// A depth renderer on a camera that keeps framing a target, as the league's view of a character does.
class DepthRendererPvE : public DepthRenderer {
public:
    void ListFields(Fields& fields) override;

    Vector3 BaseCamPos{0, 0.1f, 1.3f};
    Vector3 OffsetTargetPos{0.27f, -0.07f, 0};
    float BaseFieldOfView = 40;
    Ref<GameObject> TargetGO;

protected:
    void OnStart() override;
    void OnFixedUpdate() override;
};

// A camera that draws its colours and its depth into textures of its own, the size of the screen, and follows a
// parent camera.
class DepthCamera : public Component {
public:
    const Asset<RenderTexture>& DepthTex() const { return m_depthTex; }
    const Asset<RenderTexture>& ColorTex() const { return m_colorTex; }
    void SetParentCamera(Ref<Camera> camera) { parentCamera = std::move(camera); }

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    Asset<RenderTexture> m_colorTex;
    Asset<RenderTexture> m_depthTex;
    Ref<Camera> _cam;
    Ref<Camera> parentCamera;
};

// Puts its camera's picture over a key colour, through a depth camera of its own and a compositing material.
class ChromaKeyEffect : public ImageFilter {
public:
    void ListFields(Fields& fields) override;

    void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) override;
    // The stored settings into the time scale and the material.
    void ApplySettings();

    bool _timeStop = false;
    bool _alphaChannel = false;
    bool _antiFlag = false;
    Color _backColor{0, 1, 0, 1};
    Asset<Material> postMaterial;
    Ref<Camera> targetCam;
    Ref<Camera> depthCam;
    Ref<DepthCamera> depthCamera;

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
