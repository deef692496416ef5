// The engine's shaders for pictures, masks and what lies behind them.
#include "engine/graphics/Shader.h"

namespace Engine {
namespace {

constexpr std::string_view PlainSource =
#include "engine/graphics/shaders/default.glsl.inc"
    ;
const ShaderRegistration Plain({.name = "default", .source = PlainSource});

constexpr std::string_view GrayscaleSource =
#include "engine/graphics/shaders/grayscale.glsl.inc"
    ;
const ShaderRegistration Grayscale({.name = "grayscale", .source = GrayscaleSource});

// The picture's shape in the graphic's colour.
constexpr std::string_view SilhouetteSource =
#include "engine/graphics/shaders/silhouette.glsl.inc"
    ;
const ShaderRegistration Silhouette({.name = "silhouette", .source = SilhouetteSource});

// The mask lets through what is white and opaque in it.
constexpr std::string_view AlphaMaskSource =
#include "engine/graphics/shaders/alpha-mask.glsl.inc"
    ;
const ShaderRegistration AlphaMask({.name = "alpha-mask", .source = AlphaMaskSource});

// Covers with `_Color` as its alpha grows, the dark parts of the mask first; evenly without a mask.
constexpr std::string_view WipeSource =
#include "engine/graphics/shaders/wipe.glsl.inc"
    ;
const ShaderRegistration Wipe({.name = "wipe", .source = WipeSource});

// Cuts away the parts where the mask is darker than `_Range`.
constexpr std::string_view CutoutSource =
#include "engine/graphics/shaders/cutout.glsl.inc"
    ;
const ShaderRegistration Cutout({.name = "cutout", .source = CutoutSource});

// Turns what lies behind into shades of `_MonoColor` (mid grey is neutral), as strongly as its alpha says.
constexpr std::string_view MonochromeSource =
#include "engine/graphics/shaders/monochrome.glsl.inc"
    ;
const ShaderRegistration Monochrome({.name = "monochrome", .readsBackdrop = true, .source = MonochromeSource});

// Blurs what lies behind by `_Radius` pixels.
constexpr std::string_view FrostedSource =
#include "engine/graphics/shaders/frosted.glsl.inc"
    ;
const ShaderRegistration Frosted({.name = "frosted", .readsBackdrop = true, .source = FrostedSource});

// A soft round glow in the graphic's colour, worked out at each pixel of its rectangle: the same glow stretched from
// a picture costs a software device a filtered read at each of them, a quarter more.
constexpr std::string_view RadialGlowSource =
#include "engine/graphics/shaders/radial-glow.glsl.inc"
    ;
const ShaderRegistration RadialGlow({.name = "radial-glow", .source = RadialGlowSource});

} // namespace
} // namespace Engine
