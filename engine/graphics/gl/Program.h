#pragma once

#include <string>
#include <vector>

namespace Engine {
struct Shader;
}

namespace Engine::Gl {

// A shader, compiled for the device.
class Program {
public:
    enum class Type { Float, Color, Texture };

    struct Uniform {
        std::string name;
        Type type = Type::Float;
        int location = -1;
        // For textures.
        int unit = 0;
    };

    // With `cutsOutShape` the mostly transparent pixels are not drawn at all, so that they leave no mark in the
    // stencil. Throws if the shader does not compile.
    Program(const Shader& shader, bool cutsOutShape);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const;
    const std::vector<Uniform>& Uniforms() const { return uniforms; }

private:
    void FindUniforms();

    unsigned program = 0;
    std::vector<Uniform> uniforms;
};

} // namespace Engine::Gl
