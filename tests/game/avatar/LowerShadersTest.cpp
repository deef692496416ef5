#include "game/avatar/LowerShaders.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/Context.h"
#include "engine/graphics/gl/Program.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;

class LowerShadersTest : public EngineTest {};

TEST_F(LowerShadersTest, TheRendererOwnCopiesOfTheToonTakeTheCheaperShader)
{
    const Asset<Material> toon = Material::Create(std::string(ShaderNames::Toon));
    const Asset<Material> unlit = Material::Create(std::string(ShaderNames::Unlit));
    const Ref<MeshRenderer> renderer = GameObject::Create("Dress")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({toon, unlit});

    LowerShaders::SetLowerShader(renderer.Get());

    EXPECT_EQ(renderer->Materials()[0]->GetShader().name, LowerShaders::ToonLowName);
    EXPECT_EQ(renderer->Materials()[1]->GetShader().name, ShaderNames::Unlit);
    EXPECT_EQ(toon->GetShader().name, ShaderNames::Toon) << "the shared material is left as it was";
}

TEST_F(LowerShadersTest, AShaderWithoutItsReplacementOrWithoutAnyIsKept)
{
    EXPECT_EQ(LowerShaders::LowerOf("Ostrel/ToonShader_rim_StencilOut"), LowerShaders::ToonLowName);
    EXPECT_EQ(LowerShaders::LowerOf("Ostrel/ToonEnemy"), "Ostrel/ToonEnemyLow");
    EXPECT_EQ(LowerShaders::LowerOf(ShaderNames::Unlit), std::nullopt);
    EXPECT_EQ(Shader::Find("Ostrel/ToonEnemyLow"), nullptr) << "no enemy shader of our own: such a material stays";
    EXPECT_NE(Shader::Find(LowerShaders::ToonLowName), nullptr);
    LowerShaders::SetLowerShader(nullptr);
}

// No journey plays at the low quality, so only this shows that its toon builds on the device, with each way the device
// may ask for it: a cut-out material and a picture of one colour handed over as a flat value.
TEST_F(LowerShadersTest, TheCheaperToonBuildsForEveryVariantTheDeviceAsksOf)
{
    Gl::RequireContext();
    const Shader& low = *Shader::Find(LowerShaders::ToonLowName);
    for (const char* keywords : {"", "ALPHA_CUTOUT ", "ENGINE_PLAIN_PICTURE ", "ALPHA_CUTOUT ENGINE_PLAIN_PICTURE "})
        EXPECT_NO_THROW(Gl::Program(low, {.keywords = keywords})) << "keywords: " << keywords;
}

} // namespace
} // namespace VQX::Testing
