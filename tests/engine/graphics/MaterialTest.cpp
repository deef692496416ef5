#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// Declares a property that it never reads, which the compiler leaves out of the program.
const ShaderRegistration ReadsOne({.name = "test/reads-one", .source = R"(
uniform float _Read;
uniform float _Unread;
vec4 Shade() { return texture(_MainTex, uv) * color * _Read; }
)"});

const ShaderRegistration DoesNotCompile({.name = "test/broken", .source = "vec4 Shade() { return _Nothing; }"});

class MaterialTest : public EngineTest {};

// A material has the properties that its shader's programs read, besides those every shader has: the toon's are
// read only by the parts of it that a draw turns on (a ramp, a rim) or by its outline.
TEST_F(MaterialTest, HasThePropertiesItsProgramsRead)
{
    struct Case {
        std::string_view shader;
        std::string_view property;
        bool has;
    };
    const Case cases[] = {
        {"test/reads-one", "_Read", true},
        {"test/reads-one", "_Unread", false},
        {"default", "_Color", true},
        {"default", "_StencilComp", true},
        {"default", "_MaskTex", false},
        {"wipe", "_MaskTex", true},
        {"frosted", "_Radius", true},
        {"frosted", "_Backdrop", false},
        {ShaderNames::Toon, "_ShadowColor", true},
        {ShaderNames::Toon, "_RampTex", true},
        {ShaderNames::Toon, "_RimPower", true},
        {ShaderNames::Toon, "_Outline_Width", true},
        {ShaderNames::Toon, "_Outline_Color", true},
        {ShaderNames::Toon, "_Color_ID", true},
        {ShaderNames::Toon, "_DissolveTex", false},
        {ShaderNames::Dissolve, "_DissolveTex", true},
        {ShaderNames::Emission, "_EmissionTex", true},
        {ShaderNames::Emission, "_RampTex", false},
        {ShaderNames::Unlit, "_ShadowColor", false},
        {"test/broken", "_Nothing", false},
        {"test/broken", "_Color", true},
    };
    for (const Case& test : cases) {
        const Material material{std::string(test.shader)};
        EXPECT_EQ(material.HasProperty(test.property), test.has) << test.shader << " " << test.property;
    }
}

} // namespace
} // namespace Engine::Testing
