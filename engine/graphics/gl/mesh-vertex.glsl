// Bones bend a vertex in the renderer's own space; the passes other than the surface move it further in the world's.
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
uniform vec2 engineViewportSize;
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

// However far a figure or a prop stands, its outline stands at least this far past its surface on screen, in pixels:
// a thinner hull falls between the pixels in places, and the line breaks into dashes.
const float LeastOutlinePixels = 1.5;
// A corner that faces the eye moves little on screen however far it is pushed, and its hull lies behind the surface
// anyway: it grows no more than this.
const float MostOutlineGrowth = 4.0;

// The corner of the outline's hull: the surface's, pushed out along its normal by the material's width, or further
// where that would stand less than the least width past the surface on screen.
vec4 OutlineCorner(vec4 surface, vec3 normal)
{
    vec4 pushed = vec4(surface.xyz + normal * _Outline_Width, surface.w);
    if (_Outline_Width <= 0.0)
        return pushed;
    vec4 from = engineWorldToClip * surface;
    vec4 to = engineWorldToClip * pushed;
    if (from.w <= 0.0 || to.w <= 0.0)
        return pushed;
    float pixels = length((to.xy / to.w - from.xy / from.w) * 0.5 * engineViewportSize);
    float growth = clamp(LeastOutlinePixels / max(pixels, 1e-6), 1.0, MostOutlineGrowth);
    return vec4(surface.xyz + normal * (_Outline_Width * growth), surface.w);
}

void main()
{
    mat4 skin = engineBoneCount > 0 ? Skin() : mat4(1.0);
    vec4 world = engineObjectToWorld * (skin * vec4(inPosition, 1.0));
    mat3 toWorld = mat3(engineObjectToWorld) * mat3(skin);
    worldNormal = normalize(toWorld * inNormal);
    worldTangent = vec4(normalize(toWorld * inTangent.xyz), inTangent.w);
#ifdef OUTLINE_PASS
    world = OutlineCorner(world, worldNormal);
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
