#include "engine/graphics/Shader.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>

namespace Engine {
namespace {

std::map<std::string_view, Shader>& Registry()
{
    static std::map<std::string_view, Shader> shaders;
    return shaders;
}

// The names that a game gave, and the shaders they stand for.
struct Aliases {
    std::deque<std::string> names;
    std::map<std::string_view, const Shader*> shaders;
};

PerRun<Aliases> aliasTable;

Aliases& AliasTable()
{
    return *aliasTable;
}

const ShaderRegistration Plain({.name = "default", .source = R"(
vec4 Shade() { return texture(_MainTex, uv) * color; }
)"});

const ShaderRegistration Grayscale({.name = "grayscale", .source = R"(
vec4 Shade()
{
    vec4 texel = texture(_MainTex, uv);
    return vec4(vec3(Luminance(texel.rgb)), texel.a) * color;
}
)"});

// The picture's shape in the graphic's colour.
const ShaderRegistration Silhouette({.name = "silhouette", .source = R"(
vec4 Shade() { return texture(_MainTex, uv).a * color; }
)"});

// The mask lets through what is white and opaque in it.
const ShaderRegistration AlphaMask({.name = "alpha-mask", .properties = {"_AlphaMaskTex"}, .source = R"(
uniform sampler2D _AlphaMaskTex;
vec4 Shade() { return texture(_MainTex, uv) * color * texture(_AlphaMaskTex, uv2).r; }
)"});

// Covers with `_Color` as its alpha grows, the dark parts of the mask first; evenly without a mask.
const ShaderRegistration Wipe({.name = "wipe", .properties = {"_MaskTex"}, .source = R"(
uniform sampler2D _MaskTex;
const float Softness = 0.15;
vec4 Shade()
{
    float cover = _Color.a;
    if (textureSize(_MaskTex, 0).x > 1)
        cover = clamp((cover * (1.0 + Softness) - texture(_MaskTex, uv).r) / Softness, 0.0, 1.0);
    return vec4(_Color.rgb, 1.0) * cover;
}
)"});

// Cuts away the parts where the mask is darker than `_Range`.
const ShaderRegistration Cutout({.name = "cutout", .properties = {"_MaskTex", "_Range"}, .source = R"(
uniform sampler2D _MaskTex;
uniform float _Range;
vec4 Shade() { return texture(_MainTex, uv) * color * step(_Range * 1.001, texture(_MaskTex, uv).r); }
)"});

// Turns what lies behind into shades of `_MonoColor` (mid grey is neutral), as strongly as its alpha says.
const ShaderRegistration
    Monochrome({.name = "monochrome", .properties = {"_MonoColor"}, .readsBackdrop = true, .source = R"(
uniform vec4 _MonoColor;
vec4 Shade()
{
    float shade = Luminance(textureLod(_Backdrop, BackdropUv(), 0.0).rgb);
    return vec4(min(shade * 2.0 * _MonoColor.rgb, 1.0), 1.0) * _MonoColor.a;
}
)"});

// Blurs what lies behind by `_Radius` pixels.
const ShaderRegistration Frosted({.name = "frosted", .properties = {"_Radius"}, .readsBackdrop = true, .source = R"(
uniform float _Radius;
vec4 Shade()
{
    vec2 reach = 0.5 * _Radius / vec2(textureSize(_Backdrop, 0));
    vec2 across = vec2(reach.x, -reach.y);
    vec2 centre = BackdropUv();
    float level = log2(max(_Radius, 1.0));
    vec3 sum = textureLod(_Backdrop, centre + reach, level).rgb + textureLod(_Backdrop, centre - reach, level).rgb
        + textureLod(_Backdrop, centre + across, level).rgb + textureLod(_Backdrop, centre - across, level).rgb;
    return vec4(sum * 0.25, 1.0) * color * texture(_MainTex, uv).a;
}
)"});

} // namespace

const Shader* Shader::Find(std::string_view name)
{
    if (const auto found = Registry().find(name); found != Registry().end())
        return &found->second;
    const auto alias = AliasTable().shaders.find(name);
    return alias == AliasTable().shaders.end() ? nullptr : alias->second;
}

bool Shader::Alias(std::string_view name, std::string_view target)
{
    const Shader* shader = Find(target);
    if (!shader)
        return false;
    Aliases& aliases = AliasTable();
    if (const auto known = aliases.shaders.find(name); known != aliases.shaders.end()) {
        known->second = shader;
        return true;
    }
    aliases.shaders.emplace(aliases.names.emplace_back(name), shader);
    return true;
}

const ShaderDefault* Shader::DefaultOf(std::string_view property) const
{
    const auto found = std::ranges::find(defaults, property, &ShaderDefault::name);
    return found == defaults.end() ? nullptr : &*found;
}

std::string_view Shader::Tag(std::string_view key) const
{
    const auto found = std::ranges::find(tags, key, &std::pair<std::string_view, std::string_view>::first);
    return found == tags.end() ? std::string_view() : found->second;
}

const Shader& Shader::Default()
{
    static const Shader& shader = *Find("default");
    return shader;
}

ShaderRegistration::ShaderRegistration(Shader shader)
{
    const std::string_view name = shader.name;
    Registry().emplace(name, std::move(shader));
}

} // namespace Engine
