#include "engine/graphics/gl/MeshSource.h"

namespace Engine::Gl::MeshSource {

// Bones bend a vertex in the renderer's own space; the passes other than the surface move it further in the world's.
const std::string_view Vertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inTangent;
layout(location = 3) in vec2 inUv;
layout(location = 4) in vec2 inUv2;
layout(location = 5) in vec4 inColor;
layout(location = 6) in uvec4 inBoneIndex;
layout(location = 7) in vec4 inBoneWeight;
layout(std140) uniform EngineBones { mat4 engineBones[256]; };
uniform int engineBoneCount;
uniform mat4 engineObjectToWorld;
uniform mat4 engineWorldToClip;
uniform mat4 engineProjection;
uniform vec4 _Color;
uniform float _Outline_Width;
out vec4 color;
out vec2 uv;
out vec2 uv2;
out vec3 worldPosition;
out vec3 worldNormal;
out vec4 worldTangent;
out vec4 projectorPosition;

// The four bones in straight lines, with no branch: a software device works through both sides of a branch for a
// group of vertices anyway, and its loop over a table is slow. A bone beyond the renderer's weighs nothing and reads
// the first, so that no matrix beyond the bound ones is read; a weight of 0 adds nothing, as a skipped bone did.
mat4 Skin()
{
    bvec4 known = lessThan(inBoneIndex, uvec4(engineBoneCount));
    vec4 weight = mix(vec4(0.0), inBoneWeight, known);
    ivec4 bone = ivec4(inBoneIndex) * ivec4(known);
    float total = weight.x + weight.y + weight.z + weight.w;
    mat4 skin = engineBones[bone.x] * weight.x + engineBones[bone.y] * weight.y + engineBones[bone.z] * weight.z
        + engineBones[bone.w] * weight.w;
    return total == 0.0 ? mat4(1.0) : skin;
}

void main()
{
    mat4 skin = engineBoneCount > 0 ? Skin() : mat4(1.0);
    vec4 world = engineObjectToWorld * (skin * vec4(inPosition, 1.0));
    mat3 toWorld = mat3(engineObjectToWorld) * mat3(skin);
    worldNormal = normalize(toWorld * inNormal);
    worldTangent = vec4(normalize(toWorld * inTangent.xyz), inTangent.w);
#ifdef OUTLINE_PASS
    world.xyz += worldNormal * _Outline_Width;
#endif
#ifdef GROUND_SHADOW_PASS
    world = engineProjection * world;
#endif
    worldPosition = world.xyz;
#ifdef PROJECTION_PASS
    projectorPosition = engineProjection * world;
#else
    projectorPosition = vec4(0.0);
#endif
    vec4 straight = inColor * _Color;
    color = vec4(straight.rgb * straight.a, straight.a);
    uv = inUv;
    uv2 = inUv2;
    gl_Position = engineWorldToClip * world;
}
)";

// Lights come as colours times intensities; the directional light's direction points towards it, and is 0 without one.
const std::string_view FragmentPreamble = R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 worldTangent;
in vec4 projectorPosition;
uniform vec3 engineEye;
uniform vec2 engineClipPlanes;
uniform vec3 engineLightDirection;
uniform vec3 engineLightColor;
uniform int enginePointCount;
uniform vec4 enginePoints[4];
uniform vec3 enginePointColors[4];
uniform vec4 engineShadowColor;
uniform sampler2D _RampTex;
uniform vec4 _ShadowColor;
uniform vec4 _LightColor;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform vec4 _EmissionColor;
uniform vec4 _Outline_Color;

vec3 viewDirection;

vec3 DirectLight(vec3 normal)
{
    return engineLightColor * max(dot(normal, engineLightDirection), 0.0);
}

vec3 PointLights(vec3 normal)
{
    vec3 sum = vec3(0.0);
    for (int index = 0; index < enginePointCount; ++index) {
        vec3 towards = enginePoints[index].xyz - worldPosition;
        float fade = clamp(1.0 - length(towards) / enginePoints[index].w, 0.0, 1.0);
        sum += enginePointColors[index] * max(dot(normal, normalize(towards)), 0.0) * fade * fade;
    }
    return sum;
}

// Two tones, lit and shadowed, split where the ramp says (or halfway round without one), with a rim and emission.
// The device defines ENGINE_RAMP, ENGINE_POINT_LIGHTS and ENGINE_RIM only where a draw has them: a software device
// would otherwise work through the ramp's lookup, the lights' loop and the rim's power at every pixel, for nothing.
vec4 ToonShade(vec4 base)
{
    vec3 normal = normalize(worldNormal);
    float facing = dot(normal, engineLightDirection) * 0.5 + 0.5;
#ifdef ENGINE_RAMP
    float lit = texture(_RampTex, vec2(facing, 0.5)).r;
#else
    float lit = smoothstep(0.47, 0.53, facing);
#endif
    if (dot(engineLightDirection, engineLightDirection) == 0.0)
        lit = 0.0;
    vec3 tint = mix(_ShadowColor.rgb, _LightColor.rgb * engineLightColor, lit);
#ifdef ENGINE_POINT_LIGHTS
    tint += PointLights(normal);
#endif
    vec3 glow = _EmissionColor.rgb;
#ifdef ENGINE_RIM
    glow += _RimColor.rgb * pow(1.0 - max(dot(normal, viewDirection), 0.0), max(_RimPower, 0.01)) * _RimColor.a;
#endif
    return vec4(base.rgb * tint + glow * base.a, base.a);
}

// From 1 at the near plane's distance to 0 at the far one's.
float Nearness()
{
    float along = distance(worldPosition, engineEye);
    return 1.0 - clamp((along - engineClipPlanes.x) / (engineClipPlanes.y - engineClipPlanes.x), 0.0, 1.0);
}
#line 0
)";

const std::string_view FragmentMain = R"(
void main()
{
    viewDirection = normalize(engineEye - worldPosition);
    // The outline and the shadow call Shade only for what it discards; the rest of its work is left out.
#if defined(OUTLINE_PASS)
    Shade();
    result = vec4(_Outline_Color.rgb * _Outline_Color.a, _Outline_Color.a);
#elif defined(GROUND_SHADOW_PASS)
    Shade();
    result = engineShadowColor;
#else
    result = Shade();
#endif
#ifdef CUTS_OUT_SHAPE
    if (result.a < 0.5 * color.a)
        discard;
#endif
}
)";

} // namespace Engine::Gl::MeshSource
