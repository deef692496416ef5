/*
 * Keeps the list of enabled cameras and turns a camera's settings into view and projection maths.
 * Enabling and disabling keep the list up to date, and the lookups read it. The matrices and the
 * conversions between screen and world rest on the same view matrix, pixel viewport and view
 * height, so a change to one of these shifts them all together. Drawing itself is handed to
 * Graphics.
 */
#include "engine/graphics/Camera.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/base/StableSort.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr int LayerCount = 32;

// In the order of enabling. The pointers own nothing, so a camera must be taken out by OnDisable
// before it goes.
PerRun<std::vector<Camera*>> enabledCameras;

} // namespace

ENGINE_COMPONENT(Camera, "Camera");

EnumNames NamesOf(ClearMode)
{
    using enum ClearMode;
    static constexpr EnumName Names[] = {{SolidColor, "color"}, {Depth, "depth"}, {Nothing, "nothing"}};
    return Names;
}

std::vector<Camera*> Camera::All()
{
    // Sorts a copy: Main depends on the order of enabling, and callers can go through the result
    // while cameras come and go.
    std::vector<Camera*> cameras = *enabledCameras;
    StableSort(cameras, [](const Camera* first, const Camera* second) { return first->depth < second->depth; });
    return cameras;
}

Ref<Camera> Camera::Main()
{
    // Goes by the order of enabling, not by depth: of two tagged cameras, the one enabled earlier
    // is found.
    for (Camera* camera : *enabledCameras) {
        if (camera->GetGameObject()->Tag() == "MainCamera")
            return camera;
    }
    return {};
}

// The culling matrix, the replacement shader with its tag and the kept picture are not listed.
void Camera::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    fields("clear", clearMode);
    FIELDS(fields, background, cullingMask, depth, orthographic, orthographicSize, fieldOfView, nearClip, farClip,
           viewport, targetTexture, depthTexture, keepsPicture);
}

void Camera::SetKeepsPicture(bool keeps)
{
    keepsPicture = keeps;
    // Lets go of the texture and the recorded pieces, so that keeping starts from nothing if it is
    // turned on again.
    if (!keeps)
        kept = {};
}

// Replaces both, so an empty `newDepth` drops the former depth texture, which SetTargetTexture
// would leave.
void Camera::SetTargetBuffers(Asset<RenderTexture> color, Asset<RenderTexture> newDepth)
{
    targetTexture = std::move(color);
    depthTexture = std::move(newDepth);
}

Matrix4 Camera::CullingMatrix() const
{
    // A matrix that was set does not follow the camera when it moves; it holds until it is reset.
    return cullingMatrix.value_or(WorldToClip());
}

void Camera::SetReplacementShader(const Shader* shader, std::string tag)
{
    // Only the pointer is held, so the shader must live for as long as it is set here.
    replacementShader = shader;
    replacementTag = std::move(tag);
}

// Copies setting by setting, so a new one must be added here as well. The kept picture stays each
// camera's own.
void Camera::CopyFrom(const Camera& other)
{
    clearMode = other.clearMode;
    background = other.background;
    cullingMask = other.cullingMask;
    depth = other.depth;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearClip = other.nearClip;
    farClip = other.farClip;
    viewport = other.viewport;
    targetTexture = other.targetTexture;
    depthTexture = other.depthTexture;
    cullingMatrix = other.cullingMatrix;
    replacementShader = other.replacementShader;
    replacementTag = other.replacementTag;
    keepsPicture = other.keepsPicture;
}

bool Camera::SeesLayer(int layer) const
{
    // The range is checked first, as shifting by a negative number or by 32 is undefined. A mask
    // of 5 sees layers 0 and 2; AllLayers, -1, has every bit set.
    return layer >= 0 && layer < LayerCount && (cullingMask >> layer & 1) != 0;
}

void Camera::SetClipPlanes(float nearDistance, float farDistance)
{
    nearClip = nearDistance;
    farClip = farDistance;
}

// Rounds the corners rather than the size, so that viewports sharing an edge leave no gap: split
// at 0.3, a target 101 pixels wide gives 30 and 71. At least one pixel remains each way, which
// keeps the divisions by height from meeting zero.
Rect Camera::ViewportInPixels() const
{
    const Vector2 targetSize = targetTexture ? targetTexture->Size() : Screen::Size();
    const Vector2 low = glm::round(viewport.Min() * targetSize);
    const Vector2 high = glm::round(viewport.Max() * targetSize);
    return Rect::FromCorners(low, glm::max(high, low + 1.0f));
}

float Camera::Aspect() const
{
    const Rect pixels = ViewportInPixels();
    return pixels.width / pixels.height;
}

float Camera::ViewHeightAt(float distance) const
{
    // An orthographic view is as high at any distance: size 360 gives 720. With a field of view of
    // 60 degrees, distance 10 gives 2 * 10 * tan(30°), about 11.5.
    return 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

float Camera::DistanceTo(Vector3 worldPoint) const
{
    // Negative for a point behind the camera.
    return (WorldToView() * Vector4(worldPoint, 1)).z;
}

Matrix4 Camera::WorldToClip() const
{
    if (!orthographic)
        return glm::perspectiveLH(glm::radians(fieldOfView), Aspect(), nearClip, farClip) * WorldToView();
    // Size 360 on a target of 1280 by 720 gives a half width of 640.
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip) * WorldToView();
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const
{
    const Vector3 inView = WorldToView() * Vector4(worldPoint, 1);
    const Rect pixels = ViewportInPixels();
    const float viewHeight = ViewHeightAt(inView.z);
    // One scale serves both axes. In perspective the view height is 0 at the camera's own
    // distance, and the point then falls on the viewport's centre; behind the camera it is
    // negative, which mirrors the point, so callers should look at the sign of z.
    const float pixelsPerUnit = viewHeight != 0 ? pixels.height / viewHeight : 0;
    return {pixels.Center() + Vector2(inView) * pixelsPerUnit, inView.z};
}

// Undoes WorldToScreenPoint for the same distance. In perspective, distance 0 gives the camera's
// position for every screen point.
Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const
{
    const Rect pixels = ViewportInPixels();
    const Vector2 across = (Vector2(screenPoint) - pixels.Center()) * ViewHeightAt(screenPoint.z) / pixels.height;
    return GetTransform()->Position() + GetTransform()->Rotation() * Vector3(across, screenPoint.z);
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const
{
    // Starts on the near plane and aims at the same pixel on the far one, which suits both
    // projections. The two planes must differ, or there is no direction to normalize.
    const Vector3 origin = ScreenToWorldPoint({screenPoint, nearClip});
    return {origin, glm::normalize(ScreenToWorldPoint({screenPoint, farClip}) - origin)};
}

void Camera::Render() const
{
    Graphics::RenderCamera(*this);
}

void Camera::RenderWithShader(const Shader& shader, std::string tag)
{
    const Shader* formerShader = replacementShader;
    std::string formerTag = std::exchange(replacementTag, std::move(tag));
    replacementShader = &shader;
    // Puts the former shader and tag back after Render, so the replacement lasts for this one
    // drawing.
    const ScopeExit restore([&] {
        replacementShader = formerShader;
        replacementTag = std::move(formerTag);
    });
    Render();
}

void Camera::OnEnable()
{
    enabledCameras->push_back(this);
}

void Camera::OnDisable()
{
    std::erase(*enabledCameras, this);
}

Matrix4 Camera::WorldToView() const
{
    // The inverse of the camera's placement: first moves by the negated position, then turns back.
    // The conjugate is the inverse only for a unit rotation. The object's scale plays no part.
    // From an unturned camera at z = -10, the world's origin lies at z = 10.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform()->Rotation())), -GetTransform()->Position());
}

} // namespace Engine
