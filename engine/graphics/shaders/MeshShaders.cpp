// The engine's shaders for meshes, under the names of ShaderNames. Their sources see what gl/mesh-preamble.glsl gives.
#include "engine/graphics/Shader.h"

namespace Engine {
namespace {

using Tags = std::vector<std::pair<std::string_view, std::string_view>>;

const Tags OpaqueTags = {{"RenderType", "Opaque"}};
const Tags TransparentTags = {{"RenderType", "Transparent"}};

// The outlines' ink, unless a material gives its own.
const ShaderDefault OutlineInk = {"_Outline_Color", 0.16f, 0.11f, 0.13f, 1};

// What the toon family's properties, which ToonShade reads, are before a material sets them. "_Color_ID" is the
// number of the character's attribute colour, which a scene's render settings write for the game to read back: no
// program reads it.
const std::vector<ShaderDefault> ToonDefaults = {{"_ShadowColor", 0.62f, 0.56f, 0.66f, 1},
                                                 {"_RimColor", 1, 1, 1, 0},
                                                 {"_RimPower", 3},
                                                 {"_EmissionColor", 0, 0, 0, 0},
                                                 OutlineInk};
const std::vector<std::string_view> ToonUnread = {"_Color_ID"};

std::vector<ShaderDefault> ToonDefaultsPlus(std::vector<ShaderDefault> more)
{
    more.insert(more.begin(), ToonDefaults.begin(), ToonDefaults.end());
    return more;
}

constexpr std::string_view ToonSource =
#include "engine/graphics/shaders/toon.glsl.inc"
    ;
const ShaderRegistration Toon({.name = ShaderNames::Toon,
                               .unreadProperties = ToonUnread,
                               .defaults = ToonDefaults,
                               .source = ToonSource,
                               .drawsMeshes = true,
                               .hasOutline = true,
                               .tags = OpaqueTags});

// The surface burns away where the noise is below the threshold, with a glowing edge just above it.
constexpr std::string_view DissolveSource =
#include "engine/graphics/shaders/dissolve.glsl.inc"
    ;
const ShaderRegistration
    Dissolve({.name = ShaderNames::Dissolve,
              .unreadProperties = ToonUnread,
              .defaults = ToonDefaultsPlus({{"_EdgeColor", 1, 0.55f, 0.2f, 1}, {"_EdgeWidth", 0.05f}}),
              .source = DissolveSource,
              .drawsMeshes = true,
              .hasOutline = true,
              .tags = OpaqueTags});

constexpr std::string_view EmissionSource =
#include "engine/graphics/shaders/emission.glsl.inc"
    ;
// An opaque surface without an outline is line art where it is as dark as the outlines' ink (IsLineArt): the shaders
// that draw none compare with the same ink, so that a sky or a glow, which reads white there, is smoothed as any.
const ShaderRegistration Emission({.name = ShaderNames::Emission,
                                   .defaults = {{"_EmissionColor", 1, 1, 1, 1}, OutlineInk},
                                   .source = EmissionSource,
                                   .drawsMeshes = true,
                                   .tags = OpaqueTags});

constexpr std::string_view UnlitSource =
#include "engine/graphics/shaders/unlit.glsl.inc"
    ;
const ShaderRegistration Unlit({.name = ShaderNames::Unlit,
                                .defaults = {OutlineInk},
                                .source = UnlitSource,
                                .drawsMeshes = true,
                                .tags = OpaqueTags});

// The picture lies along the projector's view; without one, a round shadow that fades out towards its rim. It draws
// only as a projector's material.
constexpr std::string_view ProjectorShadowSource =
#include "engine/graphics/shaders/projector-shadow.glsl.inc"
    ;
const ShaderRegistration ProjectorShadow({.name = ShaderNames::ProjectorShadow,
                                          .defaults = {{"_Color", 0, 0, 0, 0.5f}},
                                          .source = ProjectorShadowSource,
                                          .drawsMeshes = true,
                                          .writesDepth = false,
                                          .isTransparent = true,
                                          .tags = TransparentTags});

// With no alpha, a premultiplied colour adds itself to what lies behind.
constexpr std::string_view EffectAdditiveSource =
#include "engine/graphics/shaders/effect-additive.glsl.inc"
    ;
const ShaderRegistration EffectAdditive({.name = ShaderNames::EffectAdditive,
                                         .source = EffectAdditiveSource,
                                         .drawsMeshes = true,
                                         .writesDepth = false,
                                         .cull = CullFaces::None,
                                         .isTransparent = true,
                                         .tags = TransparentTags});

constexpr std::string_view EffectAlphaSource =
#include "engine/graphics/shaders/effect-alpha.glsl.inc"
    ;
const ShaderRegistration EffectAlpha({.name = ShaderNames::EffectAlpha,
                                      .source = EffectAlphaSource,
                                      .drawsMeshes = true,
                                      .writesDepth = false,
                                      .cull = CullFaces::None,
                                      .isTransparent = true,
                                      .tags = TransparentTags});

// Toon with a bright band where the surface faces the highlight's direction, turned about the up direction.
constexpr std::string_view HighlightSource =
#include "engine/graphics/shaders/highlight.glsl.inc"
    ;
const ShaderRegistration Highlight({.name = ShaderNames::Highlight,
                                    .unreadProperties = ToonUnread,
                                    .defaults = ToonDefaultsPlus({{"_UpDir", 0, 1, 0, 0},
                                                                  {"_HighLightDir", 1, 0, 0, 0},
                                                                  {"_HighLightColor", 1, 1, 1, 0.6f},
                                                                  {"_HighLightWidth", 0.25f}}),
                                    .source = HighlightSource,
                                    .drawsMeshes = true,
                                    .hasOutline = true,
                                    .tags = OpaqueTags});

// Laid over the surface under it after everything opaque, by the share of each pixel that it covers: it writes no
// depth, so strokes on one surface lie over one another in the order of their sub-meshes. The edge pass's marks
// under it stay, since its pixels keep their cover. Its materials are the toon's, outline width and all, though it
// draws no outline.
constexpr std::string_view StrokeSource =
#include "engine/graphics/shaders/stroke.glsl.inc"
    ;
const ShaderRegistration Stroke({.name = ShaderNames::Stroke,
                                 .unreadProperties = {"_Color_ID", "_Outline_Width"},
                                 .defaults = ToonDefaults,
                                 .source = StrokeSource,
                                 .drawsMeshes = true,
                                 .writesDepth = false,
                                 .isTransparent = true,
                                 .keepsCover = true,
                                 .tags = TransparentTags});

// Draws everything opaque, whatever its own tags: a replacement pass may use it with no tag.
constexpr std::string_view DepthSource =
#include "engine/graphics/shaders/depth.glsl.inc"
    ;
const ShaderRegistration
    Depth({.name = ShaderNames::Depth, .source = DepthSource, .drawsMeshes = true, .tags = OpaqueTags});

} // namespace
} // namespace Engine
