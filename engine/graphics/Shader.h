#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The names under which the engine's shaders for meshes are known. A game gives them its own names with Shader::Alias.
namespace ShaderNames {
// Lit in bands from "_RampTex", with a rim light, "_ShadowColor", "_EmissionColor" and an outline by inverted hull
// that is "_Outline_Width" thick (0: none) in "_Outline_Color".
inline constexpr std::string_view Toon = "toon";
// Toon, burnt away where "_DissolveTex" is darker than "_Dissolve" (0 to 1), with an edge of "_EdgeColor".
inline constexpr std::string_view Dissolve = "dissolve";
// Unlit, with "_EmissionTex" times "_EmissionColor" added.
inline constexpr std::string_view Emission = "emission";
inline constexpr std::string_view Unlit = "unlit";
// A projector's picture, darkening what it falls on.
inline constexpr std::string_view ProjectorShadow = "projector-shadow";
// Effects: added to what lies behind, or laid over it; they write no depth.
inline constexpr std::string_view EffectAdditive = "effect-additive";
inline constexpr std::string_view EffectAlpha = "effect-alpha";
// A sheen across the surface, from "_HighLightDir" about "_UpDir", in "_HighLightColor".
inline constexpr std::string_view Highlight = "highlight";
// A fine stroke painted on a surface (a shine, a lock's line): toon, laid over what lies under it by the share of
// each pixel that it covers across its width, which its second coordinates give (see stroke.glsl).
inline constexpr std::string_view Stroke = "stroke";
// For replacement passes: the distance from the camera, white near and black far.
inline constexpr std::string_view Depth = "depth";
} // namespace ShaderNames

// What a property reads until a material sets it; a number is the first component.
struct ShaderDefault {
    std::string_view name;
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
};

// Which faces a mesh shader leaves out.
enum class CullFaces { Back, Front, None };

// A way to colour pixels. Shaders are part of the program, never of the content: a material picks one by name.
//
// `source` is GLSL ES 3.00 that defines `vec4 Shade()`, whose result is multiplied by its alpha, as all textures are;
// it lives in a .glsl file beside the shader's registration, which the build makes a string literal of. It can read
// `uv`, `uv2`, `color` (the vertex colour times `_Color`), `_Color` and `_MainTex`, and declares a uniform of type
// float, vec4 or sampler2D for each further property: the uniforms that its programs read are its properties. A
// shader for meshes can read besides `worldPosition`, `worldNormal` and `viewDirection` (towards the camera), and call
// `DirectLight(normal)` and `PointLights(normal)`, which sum the lights of the renderer's layer; `#ifdef` tests the
// material's keywords.
struct Shader {
    std::string_view name;
    // Properties that a material has although no program of the shader reads them: the game writes them to read
    // them back, or they are kept for a shader that stands in for one that reads them.
    std::vector<std::string_view> unreadProperties;
    // Until a material sets its properties, numbers are 0, colours and textures white, and vectors 0, unless
    // `defaults` says otherwise.
    std::vector<ShaderDefault> defaults;
    // Gives the shader `_Backdrop`, all that was drawn before it, and `BackdropUv()`. This costs a copy of the screen.
    bool readsBackdrop = false;
    std::string_view source;
    // For a flat shader: GLSL ES 3.00 that defines `void Place()`, which the vertex program calls after it has passed
    // the vertex on as it came, so that the device can move the vertices by what it drew before, as a texture holds
    // it. It reads `inPosition`, `inUv`, `inUv2` and the material's properties (a texture declared `highp`), and
    // writes `gl_Position`, `uv` and `uv2`.
    std::string_view placement;

    // Meshes drawn with it test and write depth (unless `writesDepth` is off) and leave out faces as `cull` says.
    bool drawsMeshes = false;
    bool writesDepth = true;
    CullFaces cull = CullFaces::Back;
    // Also draws the mesh's inverted hull, pushed out along the normals by "_Outline_Width", in "_Outline_Color".
    bool hasOutline = false;
    // Drawn after everything opaque, from far to near.
    bool isTransparent = false;
    // For a transparent shader: leaves each pixel's cover as it was drawn, so that the marks of the view's edge pass
    // (OutlineMark, LineArtMark) under what it lays on the surface stay.
    bool keepsCover = false;
    // For a flat shader whose material writes the stencil: whether its program itself discards the pixels that are
    // not to be marked, so that a clear pixel that it keeps is marked too. Otherwise a pixel under half covered is left
    // unmarked, as the clear parts of a mask's picture are.
    bool discardsWhatItLeaves = false;
    // For a flat shader: its picture is sampled at the nearest texel, as one shown as it stands. A program that reads
    // whole texels at their middles (`textureLodOffset` at its own place) costs a software device less than one that
    // fetches them by their places, which works out a level for each pixel, and the picture's edge keeps its taps
    // past the edge inside, as a clamp of their places would.
    bool samplesNearest = false;
    // Such as {"RenderType", "Opaque"}: a replacement pass draws with a shader only what has a tag it has.
    std::vector<std::pair<std::string_view, std::string_view>> tags;

    static const Shader* Find(std::string_view name);
    static const Shader& Default();
    // Makes `name` find the shader that `target` finds; false if none does.
    static bool Alias(std::string_view name, std::string_view target);

    // The value of a tag, or empty.
    std::string_view Tag(std::string_view key) const;
    const ShaderDefault* DefaultOf(std::string_view property) const;
};

// A constant of this type at namespace scope makes a shader known.
struct ShaderRegistration {
    explicit ShaderRegistration(Shader shader);
};

} // namespace Engine
