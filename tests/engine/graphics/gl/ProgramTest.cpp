#include "engine/graphics/gl/Program.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/Context.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>

namespace Engine::Gl {
namespace {

using Points = std::array<float, 16>;

// The four point lights that the program in use holds, element by element.
Points PointsHeld()
{
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    Points held{};
    for (int element = 0; element < 4; ++element) {
        const GLint location =
            glGetUniformLocation(static_cast<GLuint>(program), fmt::format("enginePoints[{}]", element).c_str());
        glGetUniformfv(static_cast<GLuint>(program), location, &held[static_cast<std::size_t>(element) * 4]);
    }
    return held;
}

// Each program keeps the values that were set on it, so what one program was given is no reason to leave out the
// same values for another; and every element of an array goes up, not its first alone.
TEST(ProgramTest, ValuesReachTheProgramInUseAndEveryElementOfAnArray)
{
    RequireContext();
    const Shader& toon = *Shader::Find(ShaderNames::Toon);
    const Program first(toon, {.keywords = "ENGINE_POINT_LIGHTS "});
    const Program second(toon, {.keywords = "ENGINE_POINT_LIGHTS "});
    ASSERT_GE(first.EngineUniforms().points, 0);
    ASSERT_GE(second.EngineUniforms().points, 0);
    const Points lights = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Points moved = lights;
    moved[15] = 99;
    const auto set = [](const Program& program, const Points& points) {
        program.Use();
        program.Set(program.EngineUniforms().points, Program::Shape::Vector4, points);
    };

    set(first, lights);
    set(second, lights);
    EXPECT_EQ(PointsHeld(), lights);
    set(first, lights);
    EXPECT_EQ(PointsHeld(), lights);
    set(first, moved);
    EXPECT_EQ(PointsHeld(), moved);
    second.Use();
    EXPECT_EQ(PointsHeld(), lights);

    // A zero of the other sign is another value to the device.
    Points negativeZero = lights;
    negativeZero[0] = -0.0f;
    Points zero = lights;
    zero[0] = 0.0f;
    set(second, zero);
    set(second, negativeZero);
    EXPECT_TRUE(std::signbit(PointsHeld()[0]));
}

} // namespace
} // namespace Engine::Gl
