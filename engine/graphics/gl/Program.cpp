/*
 * Builds a device program from a shader's text and the engine's text round it, then finds its
 * uniforms and sets their values. The constructor picks the mesh or the flat stages, links them,
 * and only then looks up locations, which do not exist before linking. A stage that does not
 * compile or a program that does not link throws with the device's log. Set remembers the last
 * values for each location and skips the device call when they are the same, so values set past it
 * would go unnoticed.
 */
#include "engine/graphics/gl/Program.h"

#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/MeshSource.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace Engine::Gl {
namespace {

// The shader's own text follows the preambles; its errors are counted in its own lines.
constexpr std::string_view BodyLines = "#line 0\n";

constexpr std::string_view FlatVertex =
#include "engine/graphics/gl/flat-vertex.glsl.inc"
    ;
constexpr std::string_view FlatPreamble =
#include "engine/graphics/gl/flat-preamble.glsl.inc"
    ;
constexpr std::string_view FlatMain =
#include "engine/graphics/gl/flat-main.glsl.inc"
    ;

// In the order of MeshPass.
constexpr std::array<std::string_view, 4> PassDefines = {"", "#define OUTLINE_PASS\n", "#define GROUND_SHADOW_PASS\n",
                                                         "#define PROJECTION_PASS\n"};
constexpr std::string_view CutsOutShapeDefine = "#define CUTS_OUT_SHAPE\n";
constexpr std::string_view PlacesVerticesDefine = "#define ENGINE_PLACES_VERTICES\n";

using LogBuffer = std::array<char, 2048>;

// Each keyword is defined, so that `#ifdef` can test it.
std::string Defines(const ProgramVariant& variant)
{
    // at() throws for a pass outside the four listed.
    std::string defines(PassDefines.at(variant.meshPass));
    if (variant.cutsOutShape)
        defines += CutsOutShapeDefine;
    for (std::size_t start = 0; start < variant.keywords.size();) {
        // The last keyword has no space after it, so find gives npos; without the min, end + 1
        // would wrap to 0 and the loop would start over. Two spaces in a row give an empty word,
        // which is skipped: "FOG  LIT" defines FOG and LIT.
        const std::size_t end = std::min(variant.keywords.find(' ', start), variant.keywords.size());
        if (end > start)
            defines += fmt::format("#define {}\n", variant.keywords.substr(start, end - start));
        start = end + 1;
    }
    return defines;
}

void AttachMeshStages(GLuint program, const Shader& shader, const ProgramVariant& variant)
{
    // Both stages get the same defines, so that they agree on the pass and keywords. The version
    // goes before them because GLSL ES takes #version only at the very start.
    const std::string defines = Defines(variant);
    AttachStage(program, GL_VERTEX_SHADER, fmt::format("{}{}{}", ShaderVersion, defines, MeshSource::Vertex),
                shader.name);
    // The shader's source stands between the preambles, whose declarations it can use, and the
    // main part, which comes after the shader's functions are declared.
    AttachStage(program, GL_FRAGMENT_SHADER,
                fmt::format("{}{}{}{}{}{}{}", ShaderVersion, defines, FlatPreamble, MeshSource::FragmentPreamble,
                            BodyLines, shader.source, MeshSource::FragmentMain),
                shader.name);
}

void AttachFlatStages(GLuint program, const Shader& shader, const ProgramVariant& variant)
{
    const std::string defines = Defines(variant);
    // A shader with its own placement has that text added after the engine's vertex text, and the
    // define, which must come before both, tells the engine's text so. Without one, the engine's
    // text stands alone.
    const bool places = !shader.placement.empty();
    AttachStage(program, GL_VERTEX_SHADER,
                fmt::format("{}{}{}{}{}{}", ShaderVersion, defines, places ? PlacesVerticesDefine : "", FlatVertex,
                            places ? BodyLines : "", shader.placement),
                shader.name);
    AttachStage(program, GL_FRAGMENT_SHADER,
                fmt::format("{}{}{}{}{}{}", ShaderVersion, defines, FlatPreamble, BodyLines, shader.source, FlatMain),
                shader.name);
}

// A uniform in a block has no location and cannot be set with glUniform; the device gives -1 as
// the block of those outside any.
bool IsInBlock(GLuint program, GLuint index)
{
    GLint block = -1;
    glGetActiveUniformsiv(program, 1, &index, GL_UNIFORM_BLOCK_INDEX, &block);
    return block >= 0;
}

} // namespace

void AttachStage(unsigned program, unsigned kind, std::string_view source, std::string_view shaderName)
{
    const GLuint stage = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a zero.
    glShaderSource(stage, 1, &text, &length);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // Only marks the stage for deletion: it lives on while attached, so its status and log can
    // still be read below, and it goes when the program does.
    glDeleteShader(stage);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        // Starts zeroed, so that the text ends properly even if the device writes no log; a longer
        // log is cut to fit.
        LogBuffer log{};
        glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("Shader \"{}\" does not compile: {}", shaderName, log.data()));
    }
}

void LinkProgram(unsigned program, std::string_view shaderName)
{
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        LogBuffer log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("Shader \"{}\" does not link: {}", shaderName, log.data()));
    }
}

Program::Program(const Shader& shader, const ProgramVariant& variant) : program(glCreateProgram())
{
    if (shader.drawsMeshes)
        AttachMeshStages(program, shader, variant);
    else
        AttachFlatStages(program, shader, variant);
    LinkProgram(program, shader.name);
    FindUniforms();
    FindEngineUniforms();
}

Program::~Program()
{
    glDeleteProgram(program);
}

void Program::Use() const
{
    glUseProgram(program);
}

namespace {

// Told apart bit for bit, so that a value set again as -0 or as another NaN reaches the device too.
bool HoldsAlready(std::span<const float> held, std::span<const float> values)
{
    // Spans of different lengths are never equal, so an array set again with fewer elements is
    // sent.
    return std::ranges::equal(held, values, [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    });
}

} // namespace

// The program must be in use: glUniform writes to the current program, and this does not call Use.
void Program::Set(int location, Shape shape, std::span<const float> values) const
{
    // The location is -1 for a uniform that the linked program does not have or has optimized
    // away, so callers need not check.
    if (location < 0)
        return;
    std::vector<float>& held = HeldAt(location);
    // Empty means never set, as HeldAt has just made the entry.
    if (!held.empty() && HoldsAlready(held, values))
        return;
    held.assign(values.begin(), values.end());
    // The device wants the number of elements, not floats: 32 floats are 2 matrices, or 8 of
    // Vector4.
    const auto count = [&](std::size_t components) { return static_cast<GLsizei>(values.size() / components); };
    switch (shape) {
    case Shape::Int:
        // Reads the first value alone and drops its fraction.
        glUniform1i(location, static_cast<GLint>(values[0]));
        break;
    case Shape::Float:
        glUniform1fv(location, count(1), values.data());
        break;
    case Shape::Vector2:
        glUniform2fv(location, count(2), values.data());
        break;
    case Shape::Vector3:
        glUniform3fv(location, count(3), values.data());
        break;
    case Shape::Vector4:
        glUniform4fv(location, count(4), values.data());
        break;
    case Shape::Matrix4:
        // GL_FALSE: the values are already column by column.
        glUniformMatrix4fv(location, count(16), GL_FALSE, values.data());
        break;
    }
}

std::vector<float>& Program::HeldAt(int location) const
{
    // setValues stays sorted by location, which the search relies on, so a new entry goes in where
    // the search ended. An insertion can move the entries, so the reference returned holds only
    // until the next new location.
    auto held = std::ranges::lower_bound(setValues, location, {}, &Held::location);
    if (held == setValues.end() || held->location != location)
        held = setValues.insert(held, {location, {}});
    return held->values;
}

void Program::FindEngineUniforms()
{
    const auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
    engineUniforms = {.objectToWorld = at("engineObjectToWorld"),
                      .worldToClip = at("engineWorldToClip"),
                      .projection = at("engineProjection"),
                      .eye = at("engineEye"),
                      .clipPlanes = at("engineClipPlanes"),
                      .lightDirection = at("engineLightDirection"),
                      .lightColor = at("engineLightColor"),
                      .pointCount = at("enginePointCount"),
                      .points = at("enginePoints"),
                      .pointColors = at("enginePointColors"),
                      .shadowColor = at("engineShadowColor"),
                      .viewportSize = at("engineViewportSize"),
                      .marksOutlines = at("engineMarksOutlines"),
                      .pictureColor = at("enginePictureColor")};
}

void Program::FindUniforms()
{
    // The samplers' units are set below with glUniform1i, which needs this program in use.
    Use();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // Each sampler keeps the unit given here, counted from 0 in the order in which the device
    // lists them; skipped uniforms take none.
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        // Uniforms in blocks and the engine's own are left out, so that uniforms lists just what a
        // material may set.
        if (IsInBlock(program, static_cast<GLuint>(index)) ||
            std::string_view(name.data()).starts_with(MeshSource::EnginePrefix))
            continue;

        // The name is kept as the device reports it, which for an array ends in "[0]".
        Uniform uniform{.name = name.data(), .location = glGetUniformLocation(program, name.data())};
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY) {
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
