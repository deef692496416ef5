#include "engine/graphics/gl/LevelPass.h"

#include "engine/graphics/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace Engine::Gl::LevelPass {
namespace {

constexpr std::string_view Name = "level pass";
constexpr std::string_view VertexSource =
#include "engine/graphics/gl/level-vertex.glsl.inc"
    ;
constexpr std::string_view FragmentSource =
#include "engine/graphics/gl/level-fragment.glsl.inc"
    ;
// The viewport's corners in the order of the fan.
constexpr std::array<float, 8> Corners = {-1, -1, 1, -1, 1, 1, -1, 1};

// What the pass turns off, and puts back.
constexpr std::array<GLenum, 5> Switches = {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DEPTH_TEST, GL_CULL_FACE};

// Made when first wanted, and kept, like the context, for the process.
struct Pass {
    GLuint program = 0;
    GLuint corners = 0;
    GLuint vertices = 0;
    GLuint framebuffer = 0;

    Pass()
    {
        program = glCreateProgram();
        AttachStage(program, GL_VERTEX_SHADER, fmt::format("{}{}", ShaderVersion, VertexSource), Name);
        AttachStage(program, GL_FRAGMENT_SHADER, fmt::format("{}{}", ShaderVersion, FragmentSource), Name);
        LinkProgram(program, Name);
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "picture"), Unit);

        glGenVertexArrays(1, &vertices);
        glBindVertexArray(vertices);
        glGenBuffers(1, &corners);
        glBindBuffer(GL_ARRAY_BUFFER, corners);
        glBufferData(GL_ARRAY_BUFFER, sizeof(Corners), Corners.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glGenFramebuffers(1, &framebuffer);
    }
};

Pass& ThePass()
{
    static auto* const pass = new Pass;
    return *pass;
}

// What the pass changes of the device's state, put back as it was.
class KeptState {
public:
    KeptState()
    {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        glGetBooleanv(GL_COLOR_WRITEMASK, colorMask.data());
        for (std::size_t index = 0; index < Switches.size(); ++index)
            switches[index] = glIsEnabled(Switches[index]);
    }

    KeptState(const KeptState&) = delete;
    KeptState& operator=(const KeptState&) = delete;

    ~KeptState()
    {
        glUseProgram(static_cast<GLuint>(program));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glBindVertexArray(static_cast<GLuint>(vertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
        for (std::size_t index = 0; index < Switches.size(); ++index) {
            if (switches[index])
                glEnable(Switches[index]);
            else
                glDisable(Switches[index]);
        }
    }

private:
    GLint program = 0;
    GLint drawFramebuffer = 0;
    GLint readFramebuffer = 0;
    std::array<GLint, 4> viewport{};
    GLint vertexArray = 0;
    GLint arrayBuffer = 0;
    GLint activeTexture = 0;
    std::array<GLboolean, 4> colorMask{};
    std::array<GLboolean, Switches.size()> switches{};
};

void Prepare(const Pass& pass, GLuint texture)
{
    glUseProgram(pass.program);
    glBindVertexArray(pass.vertices);
    for (const GLenum each : Switches)
        glDisable(each);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0 + Unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Samples only the lowest of those levels of the bound texture, as a filter that does not reduce reads no other, so
// that another level may be drawn into meanwhile. Drawing into the highest spares a software device a program of
// its own for the reductions from level 0, which it would make for a texture that ends at that level.
void SampleLevels(int lowest, int highest, Filter filter)
{
    const GLint glFilter = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, lowest);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, highest);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

// Every level can be sampled again, as by default.
void SampleAllLevels()
{
    constexpr GLint AllLevels = 1000;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, AllLevels);
}

void Draw()
{
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(Corners.size() / 2));
}

} // namespace

void DrawOver(unsigned texture, Filter filter)
{
    const KeptState kept;
    Prepare(ThePass(), texture);
    SampleLevels(0, 0, filter);
    Draw();
    SampleAllLevels();
}

// Each reduction halves the one before, rounding down, until both sides are 1.
void MakeReductions(unsigned texture, int width, int height)
{
    const KeptState kept;
    const Pass& pass = ThePass();
    Prepare(pass, texture);
    glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
    for (int level = 1; width > 1 || height > 1; ++level) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        SampleLevels(level - 1, level, Filter::Linear);
        glViewport(0, 0, width, height);
        Draw();
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    SampleAllLevels();
}

} // namespace Engine::Gl::LevelPass
