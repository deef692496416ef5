#include "engine/graphics/gl/Program.h"

#include "engine/graphics/Shader.h"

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

} // namespace

Program::Program(const Shader& shader, bool cutsOutShape) : program(glCreateProgram())
{
    const std::string fragmentSource =
        fmt::format("{}{}{}", FragmentPreamble, shader.source, cutsOutShape ? CutOutMain : PlainMain);
    AttachStage(program, GL_VERTEX_SHADER, VertexSource, shader.name);
    AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource, shader.name);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        LogBuffer log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("Shader \"{}\" does not link: {}", shader.name, log.data()));
    }
    FindUniforms();
}

Program::~Program()
{
    glDeleteProgram(program);
}

void Program::Use() const
{
    glUseProgram(program);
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
