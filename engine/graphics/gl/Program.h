#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
struct Shader;
}

namespace Engine::Gl {

// The line that every stage's text begins with.
inline constexpr std::string_view ShaderVersion = "#version 300 es\n";

// Compiles one stage of a program from its whole text and attaches it, and links the program; each throws with the
// device's log where the text does not compile or the stages do not link, naming the shader in the message.
void AttachStage(unsigned program, unsigned kind, std::string_view source, std::string_view shaderName);
void LinkProgram(unsigned program, std::string_view shaderName);

// What a program of a shader is made for, beyond the shader itself.
struct ProgramVariant {
    // The mostly transparent pixels are not drawn at all, so that they leave no mark in the stencil.
    bool cutsOutShape = false;
    // For mesh shaders: the pass (see MeshPass), and the material's keywords, each defined.
    std::uint8_t meshPass = 0;
    std::string keywords;

    auto operator<=>(const ProgramVariant&) const = default;
};

// A shader, compiled for the device.
class Program {
public:
    enum class Type { Float, Color, Texture };
    // How the values that Set is given are handed to the device: an int, floats, vectors or 4x4 matrices.
    enum class Shape : std::uint8_t { Int, Float, Vector2, Vector3, Vector4, Matrix4 };

    struct Uniform {
        std::string name;
        Type type = Type::Float;
        int location = -1;
        // For textures.
        int unit = 0;
    };

    // Throws if the shader does not compile.
    // Where the engine's own uniforms of a mesh shader are; -1 for those it does not use.
    struct MeshUniforms {
        int objectToWorld = -1;
        int worldToClip = -1;
        int projection = -1;
        int eye = -1;
        int clipPlanes = -1;
        int lightDirection = -1;
        int lightColor = -1;
        int pointCount = -1;
        int points = -1;
        int pointColors = -1;
        int shadowColor = -1;
        int viewportSize = -1;
        int marksOutlines = -1;
        int pictureColor = -1;
    };

    Program(const Shader& shader, const ProgramVariant& variant);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const;
    // The material's; the engine's own uniforms are found by Location.
    const std::vector<Uniform>& Uniforms() const { return uniforms; }
    const MeshUniforms& EngineUniforms() const { return engineUniforms; }
    // Sets the uniform at the location (nothing at -1) of this program, which is in use, unless it holds those values
    // already: a program keeps its uniforms while others are in use, and most of a draw's are those of the last draw
    // with the same program, where each call costs a software device some hundreds of instructions.
    void Set(int location, Shape shape, std::span<const float> values) const;

private:
    void FindUniforms();
    void FindEngineUniforms();
    // What Set last gave the location: none yet, the first time.
    std::vector<float>& HeldAt(int location) const;

    unsigned program = 0;
    std::vector<Uniform> uniforms;
    MeshUniforms engineUniforms;
    // What Set last gave each location it was given, in the locations' order. Kept by location rather than at it: a
    // driver may hand out locations far apart, and a program has a few dozen uniforms at most.
    struct Held {
        int location;
        std::vector<float> values;
    };
    mutable std::vector<Held> setValues;
};

} // namespace Engine::Gl
