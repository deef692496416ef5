#include "engine/graphics/filters/CameraMotionBlur.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr std::string_view SmearShader = "filter/camera-smear";

// `_Reproject` takes a point in the camera's present space to where the camera saw it last frame; `_View` turns the
// picture's -1 to 1 into that space at a distance of 1 (or at any distance, for an orthographic camera, when z is 0).
constexpr std::string_view SmearSource =
#include "engine/graphics/filters/camera-smear.glsl.inc"
    ;
const ShaderRegistration Smear({.name = SmearShader, .source = SmearSource});
// Distances from the depth texture rather than the one scene distance: a program of its own, so that the other reads
// no depth.
constexpr std::string_view ByDepthKeyword = "SMEAR_BY_DEPTH";

Matrix4 CameraToWorld(const Camera& camera)
{
    const Transform& transform = *camera.GetTransform();
    return glm::translate(Matrix4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
}

// What one unit of the picture's -1 to 1 spans in the camera's space, at a distance of 1 for a perspective camera.
Color ViewSpan(const Camera& camera)
{
    const float halfHeight = camera.ViewHeightAt(1) / 2;
    return {halfHeight * camera.Aspect(), halfHeight, camera.IsOrthographic() ? 0.0f : 1.0f, 0};
}

Color ColumnOf(const Matrix4& matrix, int column)
{
    return {matrix[column].x, matrix[column].y, matrix[column].z, matrix[column].w};
}

} // namespace

ENGINE_COMPONENT(CameraMotionBlur, "CameraMotionBlur");

void CameraMotionBlur::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, velocityScale, maxVelocity, sceneDistance, depthTexture);
}

void CameraMotionBlur::Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination)
{
    const Matrix4 worldToClip = camera.WorldToClip();
    const Matrix4 reproject = lastWorldToClip.value_or(worldToClip) * CameraToWorld(camera);
    lastWorldToClip = worldToClip;

    Material& smear = PassMaterial(SmearShader);
    for (int column = 0; column < 4; ++column)
        smear.SetColor(fmt::format("_Reproject{}", column), ColumnOf(reproject, column));
    smear.SetColor("_View", ViewSpan(camera));
    if (depthTexture)
        smear.EnableKeyword(ByDepthKeyword);
    else
        smear.DisableKeyword(ByDepthKeyword);
    smear.SetColor("_Planes", {camera.NearClip(), camera.FarClip(), sceneDistance, 0});
    smear.SetColor("_Smear", {velocityScale, maxVelocity, 0, 0});
    smear.SetTexture("_DepthTex", depthTexture);
    Pass(source, destination, SmearShader);
}

std::vector<std::string_view> CameraMotionBlur::ShaderNames() const
{
    return {SmearShader};
}

} // namespace Engine
