/*
 * Checks the look-at arithmetic of the dress-up model and the building of the model itself. The
 * first two tests pass plain angles to static functions and need no scene. The others share a
 * stage where a change or load runs as a task, and they step the game until the task's handle
 * turns false before they look into the object tree.
 */
#include "engine/graphics/Camera.h"
#include "engine/scene/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/menus/dressup/KigaeModelCtrl.h"
#include "game/menus/dressup/KigaeMotionCtrl.h"
#include "game/menus/dressup/MenuKigaeCurtain.h"
#include "game/menus/dressup/SetMaterialProperty.h"
#include "tests/support/game/ResidentTest.h"

namespace VQX::Testing {
namespace {

using Menu::KigaeModelCtrl;

constexpr float Near = 1e-4f;

// A turn the other way comes out as 360 less the turn: 180 gives the neck 320, which is 40 back.
// At full facing, 90 stops at 40 for the neck and 20 for the head. At half facing both come to 10,
// so the neck loses more of its turn than the head does.
TEST(KigaeLookAtTest, NeckAndHeadOffsetsTurnAtMostTheirLimitsWeightedByFacing)
{
    struct Case {
        float angle;
        float facing;
        float neck;
        float head;
    };
    for (const Case& sample : std::vector<Case>{
             {10, 1, 10, 10},
             {90, 1, 40, 20},
             {90, 0.5f, 10, 10},
             // Exactly half round takes the second branch.
             {180, 1, 320, 340},
             {180, 0.5f, 350, 350},
             {350, 1, 350, 350},
             {30, 0, 0, 0},
         }) {
        EXPECT_NEAR(KigaeModelCtrl::NeckOffset(sample.angle, sample.facing).x, sample.neck, Near) << sample.angle;
        EXPECT_NEAR(KigaeModelCtrl::HeadOffset(sample.angle, sample.facing).y, sample.head, Near) << sample.angle;
    }
    EXPECT_FLOAT_EQ(KigaeModelCtrl::FacingWeight(1), 0);
    EXPECT_FLOAT_EQ(KigaeModelCtrl::FacingWeight(-1), 1);
    EXPECT_FLOAT_EQ(KigaeModelCtrl::FacingWeight(0), 0.5f);
}

TEST(KigaeLookAtTest, AnglesBlendAlongTheShorterArc)
{
    // From 350 to 10 the short way is up by 20, so half of it gives 360, which is not wrapped to
    // 0. From 10 to 350 it is down by 20 and gives 0. A gap of exactly 180 goes upwards here, to
    // 90.
    const Vector3 blended = KigaeModelCtrl::LeapRot({350, 10, 0}, {10, 350, 180}, 0.5f);
    EXPECT_NEAR(blended.x, 360, Near);
    EXPECT_NEAR(blended.y, 0, Near);
    EXPECT_NEAR(blended.z, 90, Near);
}

// The dress-up stage with its controllers, building a sample warden.
class KigaeModelTest : public ResidentTest {
protected:
    KigaeModelTest()
    {
        // The stage stays inactive while it is put together, so the name patterns and objRoot are
        // set before the components become active.
        stage->SetActive(false);
        GameObject::Create("Camera", stage)->AddComponent<Camera>();
        const Ref<GameObject> root = GameObject::Create("ObjRoot", stage);
        GameObject::Create("Curtain", stage)->AddComponent<Menu::MenuKigaeCurtain>();
        stage->AddComponent<Menu::KigaeMotionCtrl>();
        stage->AddComponent<Menu::KigaeCameraCtrl>();
        property = stage->AddComponent<Menu::SetMaterialProperty>();
        property->TargetMaterialNameList = {"DRESS_*", "BODY_*", "HAIR_*"};
        model = stage->AddComponent<KigaeModelCtrl>();
        model->objRoot = root->GetTransform();
        stage->SetActive(true);
        Step();
    }

    Ref<GameObject> stage = GameObject::Create("KigaeModelCtrl");
    Ref<Menu::SetMaterialProperty> property;
    Ref<KigaeModelCtrl> model;
};

TEST_F(KigaeModelTest, AChangeBuildsHerBehindTheCurtainAndMakesHerHittable)
{
    int placed = 0;
    model->initModelPosition = [&placed] { ++placed; };
    const TaskHandle change = model->Start(model->ChangeModel("OVRA_0001", "CST_0000", "", 0, "", "", "", {}));
    // The flag has to be up as soon as Start returns, before any further step.
    EXPECT_TRUE(model->IsChange());
    ASSERT_TRUE(StepUntil([&] { return !change; }));
    EXPECT_FALSE(model->IsChange());
    EXPECT_EQ(placed, 1);
    const Ref<GameObject> unit = stage->FindDeep("unit");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->GetTransform()->Parent()->GetGameObject()->Name(), "ObjRoot");
    const Ref<GameObject> chest = unit->FindDeep("j_chest");
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->GetComponent<CapsuleCollider>());
    EXPECT_GT(property->MaterialCount(), 0u);
    // With the created values a field of view of 30 gives this width.
    EXPECT_NEAR(property->TargetValue(), 0.00435f, 1e-5f);
}

TEST_F(KigaeModelTest, ASecondBuildReplacesTheFirst)
{
    for (int build = 0; build < 2; ++build) {
        const TaskHandle load = model->Start(model->LoadModel("OVRA_0001", "CST_0000", "", "", "", ""));
        ASSERT_TRUE(StepUntil([&] { return !load; }));
    }
    // A build that left the earlier model in place would give two children here.
    EXPECT_EQ(stage->FindDeep("unit")->ChildCount(), 1);
}

// Her eyes, neck and head turn after a look far to her side has faded in, the eyes within their limits and towards it.
TEST_F(KigaeModelTest, SheGlancesTowardsALookFarToHerSide)
{
    // The look follows the camera's first child.
    const Ref<GameObject> far = GameObject::Create("Far", stage->FindDeep("Camera"));
    const TaskHandle change = model->Start(model->ChangeModel("OVRA_0001", "CST_0000", "", 0, "", "", "", {}));
    ASSERT_TRUE(StepUntil([&] { return !change; }));
    const Ref<GameObject> unit = stage->FindDeep("unit");
    const Ref<Transform> eye = unit->FindDeep("j_eye")->GetTransform();
    const Ref<Transform> head = unit->FindDeep("j_head")->GetTransform();
    // The head bone exists only after the build, so the target is placed now: 3 to the side and 2
    // along z, about 56 degrees off that axis.
    far->GetTransform()->SetPosition(head->Position() + Vector3{3, 0, 2});
    StepSeconds(2);

    const Vector3 angles = eye->LocalEulerAngles();
    EXPECT_TRUE(angles.x <= 3.001f || angles.x >= 356.999f) << angles.x;
    EXPECT_GE(angles.y, 174.999f);
    EXPECT_LE(angles.y, 181.001f);
    EXPECT_NEAR(angles.z, 270, 0.01f);
    const Vector3 toTarget = Normalized(far->GetTransform()->Position() - eye->Position());
    // The face looks along the head bone's negated forward axis. Between unit vectors a larger dot
    // product means a smaller angle, so the eyes must be closer to the target than the face is.
    EXPECT_GT(glm::dot(eye->Forward(), toTarget), glm::dot(-head->Forward(), toTarget) + 1e-4f);
    EXPECT_GT(toTarget.x * (-head->Forward()).x, 0) << "her face turns towards it too";
}

} // namespace
} // namespace VQX::Testing
