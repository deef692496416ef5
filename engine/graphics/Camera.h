#pragma once

#include "engine/base/EnumNames.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/DrawnAreas.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What a camera wipes before it draws.
enum class ClearMode { SolidColor, Depth, Nothing };
EnumNames NamesOf(ClearMode);

struct Shader;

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
    // A texture of the format Depth, of the target's size, that keeps the depth of what the camera drew; none: the
    // depth is the camera's own and is lost. Meshes hide one another by depth either way.
    const Asset<RenderTexture>& DepthTexture() const { return depthTexture; }
    void SetTargetBuffers(Asset<RenderTexture> color, Asset<RenderTexture> depth);

    // Whether it keeps its picture, to lay it down again, copied, for as long as what it sees stays the same: for a
    // background that stands still behind what moves. It draws afresh when anything it would draw changes (a
    // picture, a colour, its place or its view). This holds for a camera that clears to a solid colour, draws
    // flat triangles only, with no image filter, and neither keeps depth nor is heard; any other draws every frame.
    bool KeepsPicture() const { return keepsPicture; }
    void SetKeepsPicture(bool keeps);

    // What a camera that keeps its picture has kept.
    struct KeptPicture {
        Asset<RenderTexture> picture;
        // What the kept picture shows, and what the camera drew the last time.
        std::uint64_t shows = 0;
        std::uint64_t lastDrawn = 0;
        // Where the picture holds anything, for a camera that lays it over what lies behind.
        std::vector<PixelRect> cover;
        // For such a camera: the view that the picture was drawn for, the flat pieces that it shows, and those that
        // the camera drew the last time where that was not the picture, so that a picture that changes in a few
        // places is drawn anew only there.
        PixelRect view;
        std::optional<std::vector<FlatPiece>> pieces;
        std::optional<std::vector<FlatPiece>> lastPieces;
    };
    KeptPicture& Kept() const { return kept; }

    // From the world to the clip space by which it leaves out what lies outside its view; normally WorldToClip().
    Matrix4 CullingMatrix() const;
    void SetCullingMatrix(const Matrix4& matrix) { cullingMatrix = matrix; }
    void ResetCullingMatrix() { cullingMatrix.reset(); }

    // Draws in place of every material's shader one whose `tag` has the same value (all of them with no tag), and
    // leaves out what has none.
    void SetReplacementShader(const Shader* shader, std::string tag);
    void ResetReplacementShader() { SetReplacementShader(nullptr, {}); }
    const Shader* ReplacementShader() const { return replacementShader; }
    const std::string& ReplacementTag() const { return replacementTag; }

    // Takes over every setting of the other camera (but not its place, which is its object's).
    void CopyFrom(const Camera& other);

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
    // Draws now with the replacement shader, as SetReplacementShader says, and then as before.
    void RenderWithShader(const Shader& shader, std::string tag);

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
    Asset<RenderTexture> depthTexture;
    std::optional<Matrix4> cullingMatrix;
    const Shader* replacementShader = nullptr;
    std::string replacementTag;
    bool keepsPicture = false;
    mutable KeptPicture kept;
};

// A component on a camera's object that this implements hears before the camera draws, wherever it draws from.
class CameraListener {
public:
    virtual void OnPreRender(const Camera& camera) = 0;

protected:
    ~CameraListener() = default;
};

} // namespace Engine
