// The engine's shaders for meshes, under the names of ShaderNames. Their sources see what gl/MeshSource.cpp gives.
#include "engine/graphics/Shader.h"

namespace Engine {
namespace {

using Tags = std::vector<std::pair<std::string_view, std::string_view>>;

const Tags OpaqueTags = {{"RenderType", "Opaque"}};
const Tags TransparentTags = {{"RenderType", "Transparent"}};

// The toon family's properties, which ToonShade reads, and what they are before a material sets them. "_Color_ID"
// is the number of the character's attribute colour, which a scene's render settings write for the game to read back.
const std::vector<std::string_view> ToonProperties = {"_RampTex",       "_ShadowColor",   "_LightColor",
                                                      "_RimColor",      "_RimPower",      "_EmissionColor",
                                                      "_Outline_Width", "_Outline_Color", "_Color_ID"};
const std::vector<ShaderDefault> ToonDefaults = {{"_ShadowColor", 0.62f, 0.56f, 0.66f, 1},
                                                 {"_RimColor", 1, 1, 1, 0},
                                                 {"_RimPower", 3},
                                                 {"_EmissionColor", 0, 0, 0, 0},
                                                 {"_Outline_Color", 0.16f, 0.11f, 0.13f, 1}};

std::vector<std::string_view> ToonPlus(std::vector<std::string_view> more)
{
    more.insert(more.begin(), ToonProperties.begin(), ToonProperties.end());
    return more;
}

std::vector<ShaderDefault> ToonDefaultsPlus(std::vector<ShaderDefault> more)
{
    more.insert(more.begin(), ToonDefaults.begin(), ToonDefaults.end());
    return more;
}

const ShaderRegistration Toon({.name = ShaderNames::Toon,
                               .properties = ToonProperties,
                               .defaults = ToonDefaults,
                               .source = R"(
vec4 Shade()
{
    vec4 base = texture(_MainTex, uv) * color;
#ifdef ALPHA_CUTOUT
    if (base.a < 0.5)
        discard;
#endif
    return ToonShade(base);
}
)",
                               .drawsMeshes = true,
                               .hasOutline = true,
                               .tags = OpaqueTags});

// The surface burns away where the noise is below the threshold, with a glowing edge just above it.
const ShaderRegistration
    Dissolve({.name = ShaderNames::Dissolve,
              .properties = ToonPlus({"_DissolveTex", "_Dissolve", "_EdgeColor", "_EdgeWidth"}),
              .defaults = ToonDefaultsPlus({{"_EdgeColor", 1, 0.55f, 0.2f, 1}, {"_EdgeWidth", 0.05f}}),
              .source = R"(
uniform sampler2D _DissolveTex;
uniform float _Dissolve;
uniform vec4 _EdgeColor;
uniform float _EdgeWidth;
vec4 Shade()
{
    float noise = texture(_DissolveTex, uv).r;
    if (noise < _Dissolve * 1.001)
        discard;
    vec4 shaded = ToonShade(texture(_MainTex, uv) * color);
    float edge = 1.0 - smoothstep(0.0, max(_EdgeWidth, 0.0001), noise - _Dissolve);
    return vec4(mix(shaded.rgb, _EdgeColor.rgb * shaded.a, edge * _EdgeColor.a * step(0.0001, _Dissolve)), shaded.a);
}
)",
              .drawsMeshes = true,
              .hasOutline = true,
              .tags = OpaqueTags});

const ShaderRegistration Emission({.name = ShaderNames::Emission,
                                   .properties = {"_EmissionTex", "_EmissionColor"},
                                   .defaults = {{"_EmissionColor", 1, 1, 1, 1}},
                                   .source = R"(
uniform sampler2D _EmissionTex;
vec4 Shade()
{
    vec4 base = texture(_MainTex, uv) * color;
    return vec4(base.rgb + texture(_EmissionTex, uv).rgb * _EmissionColor.rgb * _EmissionColor.a * base.a, base.a);
}
)",
                                   .drawsMeshes = true,
                                   .tags = OpaqueTags});

const ShaderRegistration Unlit({.name = ShaderNames::Unlit,
                                .source = "vec4 Shade() { return texture(_MainTex, uv) * color; }",
                                .drawsMeshes = true,
                                .tags = OpaqueTags});

// The picture lies along the projector's view; without one, a round shadow that fades out towards its rim. It draws
// only as a projector's material.
const ShaderRegistration ProjectorShadow({.name = ShaderNames::ProjectorShadow,
                                          .defaults = {{"_Color", 0, 0, 0, 0.5f}},
                                          .source = R"(
vec4 Shade()
{
#ifndef PROJECTION_PASS
    discard;
#endif
    if (projectorPosition.w <= 0.0)
        discard;
    vec3 inView = projectorPosition.xyz / projectorPosition.w;
    if (any(greaterThan(abs(inView), vec3(1.0))))
        discard;
    vec2 at = inView.xy * 0.5 + 0.5;
    float cover = textureSize(_MainTex, 0).x > 1 ? texture(_MainTex, at).a
                                                 : 1.0 - smoothstep(0.35, 1.0, length(inView.xy));
    return vec4(_Color.rgb, 1.0) * _Color.a * cover;
}
)",
                                          .drawsMeshes = true,
                                          .writesDepth = false,
                                          .isTransparent = true,
                                          .tags = TransparentTags});

// With no alpha, a premultiplied colour adds itself to what lies behind.
const ShaderRegistration EffectAdditive({.name = ShaderNames::EffectAdditive,
                                         .source = R"(
vec4 Shade()
{
    vec4 base = texture(_MainTex, uv) * color;
    return vec4(base.rgb, 0.0);
}
)",
                                         .drawsMeshes = true,
                                         .writesDepth = false,
                                         .cull = CullFaces::None,
                                         .isTransparent = true,
                                         .tags = TransparentTags});

const ShaderRegistration EffectAlpha({.name = ShaderNames::EffectAlpha,
                                      .source = "vec4 Shade() { return texture(_MainTex, uv) * color; }",
                                      .drawsMeshes = true,
                                      .writesDepth = false,
                                      .cull = CullFaces::None,
                                      .isTransparent = true,
                                      .tags = TransparentTags});

// Toon with a bright band where the surface faces the highlight's direction, turned about the up direction.
const ShaderRegistration
    Highlight({.name = ShaderNames::Highlight,
               .properties = ToonPlus({"_UpDir", "_HighLightDir", "_HighLightColor", "_HighLightWidth"}),
               .defaults = ToonDefaultsPlus({{"_UpDir", 0, 1, 0, 0},
                                             {"_HighLightDir", 1, 0, 0, 0},
                                             {"_HighLightColor", 1, 1, 1, 0.6f},
                                             {"_HighLightWidth", 0.25f}}),
               .source = R"(
uniform vec4 _UpDir;
uniform vec4 _HighLightDir;
uniform vec4 _HighLightColor;
uniform float _HighLightWidth;
vec4 Shade()
{
    vec4 shaded = ToonShade(texture(_MainTex, uv) * color);
    vec3 normal = normalize(worldNormal);
    vec3 across = normalize(_HighLightDir.xyz - dot(_HighLightDir.xyz, _UpDir.xyz) * _UpDir.xyz + vec3(1e-6));
    float band = smoothstep(1.0 - max(_HighLightWidth, 0.001), 1.0, dot(normal, across));
    return vec4(shaded.rgb + _HighLightColor.rgb * _HighLightColor.a * band * shaded.a, shaded.a);
}
)",
               .drawsMeshes = true,
               .hasOutline = true,
               .tags = OpaqueTags});

// Draws everything opaque, whatever its own tags: a replacement pass may use it with no tag.
const ShaderRegistration Depth({.name = ShaderNames::Depth,
                                .source = "vec4 Shade() { return vec4(vec3(Nearness()), 1.0); }",
                                .drawsMeshes = true,
                                .tags = OpaqueTags});

} // namespace
} // namespace Engine
