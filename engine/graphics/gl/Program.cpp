#include "engine/graphics/gl/Program.h"

#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/MeshSource.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Engine::Gl {
namespace {

constexpr std::string_view VertexSource = R"(#version 300 es
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec2 inUv2;
uniform vec4 _Color;
out vec4 color;
out vec2 uv;
out vec2 uv2;
void main()
{
    vec4 straight = inColor * _Color;
    color = vec4(straight.rgb * straight.a, straight.a);
    uv = inUv;
    uv2 = inUv2;
    gl_Position = inPosition;
}
)";

constexpr std::string_view FragmentPreamble = R"(#version 300 es
precision highp float;
precision highp sampler2D;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _Backdrop;
in vec4 color;
in vec2 uv;
in vec2 uv2;
out vec4 result;
float Luminance(vec3 rgb) { return dot(rgb, vec3(0.299, 0.587, 0.114)); }
vec2 BackdropUv() { return gl_FragCoord.xy / vec2(textureSize(_Backdrop, 0)); }
#line 0
)";

constexpr std::string_view Version = "#version 300 es\n";
// In the order of MeshPass.
constexpr std::array<std::string_view, 4> PassDefines = {"", "#define OUTLINE_PASS\n", "#define GROUND_SHADOW_PASS\n",
                                                         "#define PROJECTION_PASS\n"};

constexpr std::string_view PlainMain = "void main() { result = Shade(); }";
constexpr std::string_view CutOutMain = "void main() { result = Shade(); if (result.a < 0.5 * color.a) discard; }";

using LogBuffer = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum kind, std::string_view source, std::string_view shaderName)
{
    const GLuint stage = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(stage, 1, &text, &length);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        LogBuffer log{};
        glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("Shader \"{}\" does not compile: {}", shaderName, log.data()));
    }
}

// Each keyword is defined, so that `#ifdef` can test it.
std::string Defines(const ProgramVariant& variant)
{
    std::string defines(PassDefines.at(variant.meshPass));
    if (variant.cutsOutShape)
        defines += "#define CUTS_OUT_SHAPE\n";
    for (std::size_t start = 0; start < variant.keywords.size();) {
        const std::size_t end = std::min(variant.keywords.find(' ', start), variant.keywords.size());
        if (end > start)
            defines += fmt::format("#define {}\n", variant.keywords.substr(start, end - start));
        start = end + 1;
    }
    return defines;
}

void AttachMeshStages(GLuint program, const Shader& shader, const ProgramVariant& variant)
{
    const std::string defines = Defines(variant);
    // The flat preamble ends with its `#line`, so the mesh preamble follows it first.
    const std::string_view flatPreamble = FragmentPreamble.substr(FragmentPreamble.find('\n') + 1);
    AttachStage(program, GL_VERTEX_SHADER, fmt::format("{}{}{}", Version, defines, MeshSource::Vertex), shader.name);
    AttachStage(program, GL_FRAGMENT_SHADER,
                fmt::format("{}{}{}{}{}{}", Version, defines, flatPreamble.substr(0, flatPreamble.rfind("#line")),
                            MeshSource::FragmentPreamble, shader.source, MeshSource::FragmentMain),
                shader.name);
}

void AttachFlatStages(GLuint program, const Shader& shader, const ProgramVariant& variant)
{
    const std::string fragmentSource =
        fmt::format("{}{}{}", FragmentPreamble, shader.source, variant.cutsOutShape ? CutOutMain : PlainMain);
    AttachStage(program, GL_VERTEX_SHADER, VertexSource, shader.name);
    AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource, shader.name);
}

bool IsInBlock(GLuint program, GLuint index)
{
    GLint block = -1;
    glGetActiveUniformsiv(program, 1, &index, GL_UNIFORM_BLOCK_INDEX, &block);
    return block >= 0;
}

} // namespace

Program::Program(const Shader& shader, const ProgramVariant& variant) : program(glCreateProgram())
{
    if (shader.drawsMeshes)
        AttachMeshStages(program, shader, variant);
    else
        AttachFlatStages(program, shader, variant);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        LogBuffer log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("Shader \"{}\" does not link: {}", shader.name, log.data()));
    }
    FindUniforms();
    FindEngineUniforms();
    if (const GLuint bones = glGetUniformBlockIndex(program, MeshSource::BonesBlock.data()); bones != GL_INVALID_INDEX)
        glUniformBlockBinding(program, bones, 0);
}

Program::~Program()
{
    glDeleteProgram(program);
}

void Program::Use() const
{
    glUseProgram(program);
}

void Program::FindEngineUniforms()
{
    const auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
    engineUniforms = {.boneCount = at("engineBoneCount"),
                      .objectToWorld = at("engineObjectToWorld"),
                      .worldToClip = at("engineWorldToClip"),
                      .projection = at("engineProjection"),
                      .eye = at("engineEye"),
                      .clipPlanes = at("engineClipPlanes"),
                      .lightDirection = at("engineLightDirection"),
                      .lightColor = at("engineLightColor"),
                      .pointCount = at("enginePointCount"),
                      .points = at("enginePoints"),
                      .pointColors = at("enginePointColors"),
                      .shadowColor = at("engineShadowColor")};
}

void Program::FindUniforms()
{
    Use();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        if (IsInBlock(program, static_cast<GLuint>(index)) ||
            std::string_view(name.data()).starts_with(MeshSource::EnginePrefix))
            continue;

        Uniform uniform{.name = name.data(), .location = glGetUniformLocation(program, name.data())};
        if (type == GL_SAMPLER_2D) {
            uniform.type = Type::Texture;
            uniform.unit = nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
        } else if (type == GL_FLOAT_VEC4) {
            uniform.type = Type::Color;
        }
        uniforms.push_back(std::move(uniform));
    }
}

} // namespace Engine::Gl
