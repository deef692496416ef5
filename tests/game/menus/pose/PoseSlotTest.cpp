#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/menus/dressup/KigaeData.h"
#include "game/menus/dressup/SetMaterialProperty.h"
#include "game/menus/pose/KigaePoseCtrls.h"
#include "game/menus/pose/PoseScene.h"
#include "tests/support/game/ResidentTest.h"

namespace VQX::Testing {
namespace {

using Menu::PoseSceneCharObj;
using Menu::PoseSceneData;
using Menu::KigaeData::CharDetails;
using Menu::KigaeData::CostumeInfo;

class PoseSlotTest : public ResidentTest {
protected:
    // A pose scene of two slots, with nothing built in them.
    Ref<PoseSceneData> TwoSlotScene()
    {
        const Ref<GameObject> top = GameObject::Create("PSM_TEST");
        const Ref<GameObject> slots = GameObject::Create("CharRoot", GameObject::Create("Root", top));
        GameObject::Create("Slot_0", slots);
        GameObject::Create("Slot_1", slots);
        return top->AddComponent<PoseSceneData>();
    }

    // A character's head on a neck, with a chest or without one, in a slot looking at a target to her left.
    Ref<Transform> AimedNeck(bool withChest)
    {
        const Ref<GameObject> slot = GameObject::Create("Slot");
        const Ref<GameObject> preview = GameObject::Create("Preview", slot);
        Ref<GameObject> below = preview;
        if (withChest)
            below = GameObject::Create("j_chest", preview);
        const Ref<GameObject> neck = GameObject::Create("j_neck", below);
        neck->GetTransform()->SetLocalPosition({0, 1.5f, 0});
        GameObject::Create("j_head", neck)->GetTransform()->SetLocalPosition({0, 0.1f, 0});
        const Ref<GameObject> target = GameObject::Create("Target");
        target->GetTransform()->SetPosition({-2, 1.6f, 2});
        const Ref<Menu::KigaePoseModelCtrl> model = slot->AddComponent<Menu::KigaePoseModelCtrl>();
        model->targetGO = target;
        Step(2);
        return neck->GetTransform();
    }
};

// Fault mended: a worn costume without its master row is built as her uniform.
TEST_F(PoseSlotTest, AWornCostumeWithoutARowIsHerUniform)
{
    CharDetails details("OVRA_0012");
    details.costumeList.clear();
    EXPECT_EQ(PoseSceneCharObj::CodesOf(details).costume, "CST_0012");
    CostumeInfo unknown;
    unknown.cstId = "CST_9999_99";
    details.costumeList.push_back(unknown);
    EXPECT_EQ(PoseSceneCharObj::CodesOf(details).costume, "CST_0012");
    EXPECT_EQ(PoseSceneCharObj::CodesOf(details).accessories[0], "");
}

// A chosen member that is no owned character leaves her slot empty, and so does a slot past the chosen ones.
TEST_F(PoseSlotTest, AnUnownedMemberLeavesHerSlotEmptyWithoutAFault)
{
    const Ref<PoseSceneData> scene = TwoSlotScene();
    Step();
    ASSERT_EQ(scene->ObjList().size(), 2u);
    Finish(scene->Load({nullptr}));
    for (const Ref<PoseSceneCharObj>& slot : scene->ObjList()) {
        ASSERT_TRUE(slot->ModelCtrl());
        EXPECT_EQ(slot->ModelCtrl()->UnitGO()->ChildCount(), 0);
        EXPECT_FALSE(slot->ModelCtrl()->ModelGO());
    }
}

// Fault mended: without the chest there is no facing to weigh the aim by, so the neck keeps its pose.
TEST_F(PoseSlotTest, WithoutAChestTheNeckAndHeadAreNotAimed)
{
    const Quaternion rest = NoRotation;
    const Ref<Transform> free = AimedNeck(false);
    EXPECT_LT(Angle(free->Rotation(), rest), 1e-3f);
    const Ref<Transform> aimed = AimedNeck(true);
    EXPECT_GT(Angle(aimed->Rotation(), rest), 1);
}

} // namespace
} // namespace VQX::Testing

namespace VQX::Testing {
namespace {

// A slot with its character built, the pose camera's stage in front of her and a target to her right.
class PoseSlotBuildTest : public ResidentTest {
protected:
    PoseSlotBuildTest()
    {
        stage->SetActive(false);
        GameObject::Create("Camera", stage)->AddComponent<Camera>();
        GameObject::Create("ObjRoot", stage);
        camera = stage->AddComponent<Menu::KigaePoseCameraCtrl>();
        stage->SetActive(true);

        slot->GetTransform()->SetPosition({0, 0, 1.2f});
        target->GetTransform()->SetPosition({-1.5f, 1.4f, 3});
        slot->SetActive(false);
        property = slot->AddComponent<Menu::SetMaterialProperty>();
        property->TargetMaterialNameList = {"DRESS_*", "BODY_*", "HAIR_*"};
        model = slot->AddComponent<Menu::KigaePoseModelCtrl>();
        model->targetGO = target;
        slot->SetActive(true);
        Step();
    }

    Ref<GameObject> stage = GameObject::Create("ObjCtrl");
    Ref<Menu::KigaePoseCameraCtrl> camera;
    Ref<GameObject> slot = GameObject::Create("Slot_0");
    Ref<GameObject> target = GameObject::Create("LookTarget");
    Ref<Menu::SetMaterialProperty> property;
    Ref<Menu::KigaePoseModelCtrl> model;
};

// Aimed once, she keeps her aim; 2.6 m from the camera on the level, the material takes a field of view of 22.
TEST_F(PoseSlotBuildTest, SheIsAimedOnceAndKeepsItAndTheFieldOfViewFollowsTheDistance)
{
    Finish(model->LoadModel("OVRA_0001", "CST_0001", "", "", "", "SWD_0001"));
    ASSERT_TRUE(model->ModelGO());
    const Ref<Transform> neck = model->ModelGO()->FindDeep("j_neck")->GetTransform();
    const Quaternion before = neck->Rotation();
    model->SetLook();
    model->cameraCtrl = camera;
    const Quaternion aimed = neck->Rotation();
    EXPECT_GT(Angle(before, aimed), 1);
    StepSeconds(2);
    EXPECT_LT(Angle(aimed, neck->Rotation()), 1e-2f);
    EXPECT_NEAR(model->CamFov(), 22, 0.05f);
    EXPECT_TRUE(model->ModelGO()->FindDeep("j_weapon_R"));
}

// Fault mended: her head joint leaned back towards the crown, and aimed by the joint's own forward she bowed her head
// by a third of a right angle, her eyes narrowed under the brow; a target straight ahead at her head's height now
// leaves the head nearly as it stands.
TEST_F(PoseSlotBuildTest, ATargetAheadAtHerHeightKeepsHerHeadUp)
{
    Finish(model->LoadModel("OVRA_0006", "CST_0006", "", "", "", ""));
    ASSERT_TRUE(model->ModelGO());
    const Ref<Transform> head = model->ModelGO()->FindDeep("j_head")->GetTransform();
    target->GetTransform()->SetPosition({0, head->Position().y, 4});
    const Quaternion before = head->Rotation();
    model->SetLook();
    EXPECT_LT(Angle(before, head->Rotation()), 8);
}

// The eye joint rests where the eyes' turn comes back to, looking where her face does; aimed, it glances towards the
// target, as far as its limits: 3 degrees either way about its x, 175 to 181 about its y, never rolled.
TEST_F(PoseSlotBuildTest, HerEyesGlanceTowardsTheTargetWithinTheirLimits)
{
    struct Case {
        const char* where;
        Vector3 offset; // from her head, in the slot's space: she faces +z
    };
    for (const Case& sample : std::vector<Case>{{"ahead", {0, 0, 4}},
                                                {"far to one side", {-4, 0, 1}},
                                                {"far to the other", {4, 0, 1}},
                                                {"low ahead", {0, -2.5f, 3}},
                                                {"high ahead", {0, 2.5f, 3}}}) {
        Finish(model->LoadModel("OVRA_0006", "CST_0006", "", "", "", ""));
        ASSERT_TRUE(model->ModelGO());
        const Ref<Transform> head = model->ModelGO()->FindDeep("j_head")->GetTransform();
        const Ref<GameObject> eyeJoint = model->ModelGO()->FindDeep("j_eye");
        ASSERT_TRUE(eyeJoint);
        const Ref<Transform> eye = eyeJoint->GetTransform();
        EXPECT_LT(Angle(eye->LocalRotation(), FromEulerAngles({0, 180, 270})), 0.05f);
        EXPECT_LT(glm::degrees(std::acos(glm::dot(eye->Forward(), -head->Forward()))), 0.1f) << sample.where;

        target->GetTransform()->SetPosition(head->Position() + sample.offset);
        model->SetLook();
        const Vector3 angles = eye->LocalEulerAngles();
        EXPECT_TRUE(angles.x <= 3.001f || angles.x >= 356.999f) << sample.where << " " << angles.x;
        EXPECT_GE(angles.y, 174.999f) << sample.where;
        EXPECT_LE(angles.y, 181.001f) << sample.where;
        EXPECT_NEAR(angles.z, 270, 0.01f) << sample.where;

        const Vector3 toTarget = Normalized(target->GetTransform()->Position() - eye->Position());
        const float face = glm::dot(-head->Forward(), toTarget);
        const float eyes = glm::dot(eye->Forward(), toTarget);
        if (sample.offset.x == 0 && sample.offset.y == 0)
            EXPECT_NEAR(eyes, 1, 1e-3f);
        else
            EXPECT_GT(eyes, face + 1e-4f) << sample.where;
    }
}

} // namespace
} // namespace VQX::Testing
