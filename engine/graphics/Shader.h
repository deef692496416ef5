#pragma once

#include <string_view>
#include <vector>

namespace Engine {

// A way to colour pixels. Shaders are part of the program, never of the content: a material picks one by name.
//
// `source` is GLSL ES 3.00 that defines `vec4 Shade()`, whose result is multiplied by its alpha, as all textures are.
// It can read `uv`, `uv2`, `color` (the vertex colour times `_Color`), `_Color` and `_MainTex`, and declares a uniform
// of type float, vec4 or sampler2D for each further property.
struct Shader {
    std::string_view name;
    // Those beyond `_Color` and `_MainTex`. Until a material sets them, numbers are 0 and textures white.
    std::vector<std::string_view> properties;
    // Gives the shader `_Backdrop`, all that was drawn before it, and `BackdropUv()`. This costs a copy of the screen.
    bool readsBackdrop = false;
    std::string_view source;

    static const Shader* Find(std::string_view name);
    static const Shader& Default();
};

// A constant of this type at namespace scope makes a shader known.
struct ShaderRegistration {
    explicit ShaderRegistration(Shader shader);
};

} // namespace Engine
