/*
 * Checks a component that looks through its renderer's materials at start, picks the first with
 * the highlight shader and writes the object's directions into it. StartLogged builds the object,
 * runs the frame in which the component starts and returns what it logged. The tests then compare
 * that log with the material's vectors and with whether the component is still there. The shader's
 * name is global state, which one test redirects and then puts back.
 */
#include "game/avatar/HighLightMaterialSet.h"

#include "engine/base/Log.h"
#include "engine/graphics/Shader.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;

class HighLightMaterialSetTest : public EngineTest {
protected:
    HighLightMaterialSetTest() { HighLightMaterialSet::NameShader(); }

    // The component's log from its start, on an object with a renderer of these materials.
    std::string StartLogged(std::vector<Asset<Material>> materials, bool withRenderer = true)
    {
        if (withRenderer)
            object->AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
        // The renderer has to be on the object by now, because the component looks for it in the
        // Step below and removes itself if there is none.
        highlight = object->AddComponent<HighLightMaterialSet>();
        Log::SetEnabled(true);
        // Capturing begins just before the frame and ends with the read below, so the returned
        // text holds this one start and nothing from building the object.
        testing::internal::CaptureStderr();
        Step();
        Log::SetEnabled(false);
        return testing::internal::GetCapturedStderr();
    }

    static Asset<Material> Named(std::string name, std::string_view shader)
    {
        Asset<Material> material = Material::Create(std::string(shader));
        material->SetName(std::move(name));
        return material;
    }

    Ref<GameObject> object = GameObject::Create("Blade");
    Ref<HighLightMaterialSet> highlight;
};

TEST_F(HighLightMaterialSetTest, TheFirstHighlightMaterialTurnsWithTheObject)
{
    const Asset<Material> plain = Named("SWD_hilt", ShaderNames::Toon);
    const Asset<Material> sheen = Named("SWD_blade", HighLightMaterialSet::ShaderName);
    const Asset<Material> later = Named("SWD_guard", HighLightMaterialSet::ShaderName);
    // Taken before the component runs, to show afterwards that the second highlight material was
    // not written.
    const Vector4 untouched = later->GetVector(HighLightMaterialSet::PropNameUpDir);
    // A quarter turn about z makes up (-1, 0, 0) and right (0, 1, 0), so neither expected
    // direction equals its unturned value.
    object->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    const std::string log = StartLogged({plain, sheen, later});

    EXPECT_THAT(log, testing::HasSubstr("Shader:SWD_hilt"));
    EXPECT_THAT(log, testing::HasSubstr("Shader:SWD_blade"));
    // The search logs each material it looks at and stops at the first match, so the third is
    // never named.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("SWD_guard")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("None _")));
    ASSERT_TRUE(highlight);
    const Vector4 up = sheen->GetVector(HighLightMaterialSet::PropNameUpDir);
    const Vector4 across = sheen->GetVector(HighLightMaterialSet::PropNameHighLightDir);
    EXPECT_NEAR(glm::length(up - Vector4(object->GetTransform()->Up(), 0)), 0, 1e-5f);
    // The highlight direction is the object's right negated, here (0, -1, 0), hence the sum rather
    // than a difference.
    EXPECT_NEAR(glm::length(across + Vector4(object->GetTransform()->Right(), 0)), 0, 1e-5f);
    EXPECT_EQ(later->GetVector(HighLightMaterialSet::PropNameUpDir), untouched);
}

TEST_F(HighLightMaterialSetTest, WithoutARendererOrAHighlightMaterialItRemovesItself)
{
    const std::string noShader = StartLogged({Named("SWD_hilt", ShaderNames::Toon)});
    EXPECT_THAT(noShader, testing::HasSubstr("No Shader:Shader Forge/HighLight3"));
    EXPECT_FALSE(object->GetComponent<HighLightMaterialSet>());

    // A fresh object is needed, since the first one already carries a renderer.
    object = GameObject::Create("Bare");
    EXPECT_THAT(StartLogged({}, false), testing::HasSubstr("No Renderer"));
    EXPECT_FALSE(object->GetComponent<HighLightMaterialSet>());
}

TEST_F(HighLightMaterialSetTest, AMaterialWithoutTheDirectionsIsDrivenAnyway)
{
    // The alias must be set before the material is created under that name, so that it gets a
    // shader without the two direction properties.
    Shader::Alias(HighLightMaterialSet::ShaderName, ShaderNames::Unlit);
    const std::string log = StartLogged({Named("SWD_blade", HighLightMaterialSet::ShaderName)});
    HighLightMaterialSet::NameShader();
    EXPECT_THAT(log, testing::HasSubstr("None _UpDir"));
    EXPECT_THAT(log, testing::HasSubstr("None _HighLightDir"));
    EXPECT_TRUE(object->GetComponent<HighLightMaterialSet>());
}

} // namespace
} // namespace VQX::Testing
