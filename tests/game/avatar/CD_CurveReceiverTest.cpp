#include "game/avatar/CD_CurveReceiver.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/avatar/SpringBone.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;
using SetType = CD_CurveReceiver::SetType;

Asset<Material> Toon(std::string name)
{
    Asset<Material> material = Material::Create(std::string(Engine::ShaderNames::Toon));
    material->SetName(std::move(name));
    return material;
}

// A model with a dress of two materials of one family and a hair material, another object sharing the dress's top,
// and a spring bone; and a receiver of floats that reaches them.
class CurveReceiverTest : public EngineTest {
protected:
    CurveReceiverTest()
    {
        const Ref<GameObject> model = GameObject::Create("Model");
        dress = GameObject::Create("Dress", model)->AddComponent<MeshRenderer>();
        dress->SetSharedMaterials({top, Toon("HAIR_main")});
        other = GameObject::Create("Other")->AddComponent<MeshRenderer>();
        other->SetSharedMaterials({top});
        spring = GameObject::Create("Tail", model)->AddComponent<SpringBone>();

        receiver = GameObject::Create("Receiver")->AddComponent<CD_CurveReceiver>();
        receiver->useType = CD_CurveReceiver::UseType::Float;
        receiver->sendTargetList = {
            {.setType = SetType::ShaderProperty,
             .searchTargetGOName = "Model",
             .searchRendererGOName = "Dress",
             .searchMaterialName = "DRESS_0002_top",
             .searchPropertyName = "_RimPower"},
            {.setType = SetType::SetValue,
             .searchTargetGOName = "Tail",
             .searchComponentName = "NoSuchComponent",
             .searchMemberName = "radius"},
            {.setType = SetType::SetValue,
             .searchTargetGOName = "Tail",
             .searchComponentName = "SpringBone",
             .searchMemberName = "radius"},
            {.setType = SetType::MaterialMaskProperty,
             .searchTargetGOName = "Model",
             .searchMaterialMaskName = "x",
             .searchMaterialMaskPropertyName = "x",
             .targetMaterialMaskName = "*",
             .targetMaterialMaskRemoveNameList = {"top"},
             .targetMaterialMaskPropertyName = "_Outline_Width"},
        };
    }

    // As a curve clip writes it: into the field of that name, and then the component hears of the change.
    void Curve(std::string_view key, double value)
    {
        struct Writer : Fields {
            std::string_view key;
            double value;
            void Visit(std::string_view visited, Field field) override
            {
                if (visited == key)
                    field.Kind() == FieldKind::Integer ? void(field.SetInteger(static_cast<int>(value)))
                                                       : field.SetNumber(value);
            }
        } writer;
        writer.key = key;
        writer.value = value;
        receiver->ListFields(writer);
        receiver->FieldsChanged();
    }

    Asset<Material> top = Toon("DRESS_0001_top");
    Ref<MeshRenderer> dress;
    Ref<MeshRenderer> other;
    Ref<SpringBone> spring;
    Ref<CD_CurveReceiver> receiver;
};

TEST_F(CurveReceiverTest, AFloatDrivesTheMaterialsCopyTheFamilysMaskAndAFieldPastAMissingOne)
{
    Curve("FloatVal", 7.5);
    // The family pattern finds "DRESS_0001_top" for "DRESS_0002_top", on the dress's own copy only.
    EXPECT_EQ(dress->Materials()[0]->GetFloat("_RimPower"), 7.5f);
    EXPECT_NE(other->SharedMaterials()[0]->GetFloat("_RimPower"), 7.5f);
    // The target that names no component is passed over, and the next one still gets the value.
    EXPECT_EQ(spring->radius, 7.5f);
    // The mask reaches the shared hair material, not the top that it leaves out.
    EXPECT_EQ(dress->SharedMaterials()[1]->GetFloat("_Outline_Width"), 7.5f);
    EXPECT_NE(top->GetFloat("_Outline_Width"), 7.5f);

    // A write of another kind changes nothing.
    receiver->SetIntVal(3);
    EXPECT_EQ(receiver->IntVal(), 0);
    Curve("IntVal", 4);
    EXPECT_EQ(receiver->IntVal(), 0);
    EXPECT_EQ(receiver->FloatVal(), 7.5f);
}

} // namespace
} // namespace VQX::Testing
