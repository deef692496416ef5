#pragma once

#include "engine/base/EnumNames.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Engine {

// What a camera wipes before it draws.
enum class ClearMode { SolidColor, Depth, Nothing };
EnumNames NamesOf(ClearMode);

struct Ray {
    Vector3 origin{};
    Vector3 direction{};
};

// Draws what lies along its object's z axis, to the screen or into a texture. Cameras draw in order of their depth.
class Camera : public Component {
public:
    static constexpr int AllLayers = -1;

    // The enabled ones, in the order in which they draw.
    static std::vector<Camera*> All();
    // The first enabled one whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    void ListFields(Fields& fields) override;

    ClearMode GetClearMode() const { return clearMode; }
    void SetClearMode(ClearMode mode) { clearMode = mode; }
    Color BackgroundColor() const { return background; }
    void SetBackgroundColor(Color color) { background = color; }
    // One bit for each layer.
    int CullingMask() const { return cullingMask; }
    void SetCullingMask(int mask) { cullingMask = mask; }
    bool SeesLayer(int layer) const;
    float Depth() const { return depth; }
    void SetDepth(float newDepth) { depth = newDepth; }

    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool isOrthographic) { orthographic = isOrthographic; }
    // Half the height of the view.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    // From bottom to top.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClip() const { return nearClip; }
    float FarClip() const { return farClip; }
    void SetClipPlanes(float nearDistance, float farDistance);

    // The part of the target that it draws to, from 0 to 1.
    Rect Viewport() const { return viewport; }
    void SetViewport(const Rect& rect) { viewport = rect; }
    // None: the screen.
    const Asset<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(Asset<RenderTexture> texture) { targetTexture = std::move(texture); }

    Rect ViewportInPixels() const;
    float Aspect() const;
    // How much of the world it sees from bottom to top at a distance.
    float ViewHeightAt(float distance) const;
    // Along its z axis.
    float DistanceTo(Vector3 worldPoint) const;
    Matrix4 WorldToClip() const;

    // A screen point is in pixels from the bottom left; its z is the distance from the camera.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Ray ScreenPointToRay(Vector2 screenPoint) const;

    // Draws now, enabled or not.
    void Render() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Matrix4 WorldToView() const;

    ClearMode clearMode = ClearMode::SolidColor;
    Color background = Color::Black();
    int cullingMask = AllLayers;
    float depth = 0;
    bool orthographic = false;
    float orthographicSize = 360;
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Rect viewport = {0, 0, 1, 1};
    Asset<RenderTexture> targetTexture;
};

} // namespace Engine
