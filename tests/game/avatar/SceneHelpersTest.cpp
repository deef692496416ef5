#include "game/avatar/SceneHelpers.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;

class SceneHelpersTest : public EngineTest {};

TEST_F(SceneHelpersTest, FollowersTakeWhatTheyAreToldOfTheirSource)
{
    const Ref<GameObject> parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    const Ref<GameObject> source = GameObject::Create("Source", parent);
    source->GetTransform()->SetPosition({1, 2, 3});
    source->GetTransform()->SetLocalEulerAngles({0, 0, 30});

    const Ref<TracePosition> trace = GameObject::Create("Trace")->AddComponent<TracePosition>();
    trace->targetTrans = source->GetTransform();
    const Ref<BattleSimpleShadow> shadow = GameObject::Create("Shadow")->AddComponent<BattleSimpleShadow>();
    shadow->GetTransform()->SetPosition({0, 0.01f, 0});
    shadow->SetAttachTransform(source->GetTransform());
    const Ref<EffectUtil::TransformConnector> connector =
        GameObject::Create("Effect")->AddComponent<EffectUtil::TransformConnector>();
    connector->Init(source->GetTransform(), {0, 0, 1}, {0, 0, 0}, 2);
    Step();

    // The local rotation is copied, not the world one.
    EXPECT_EQ(trace->GetTransform()->LocalRotation(), source->GetTransform()->LocalRotation());
    EXPECT_NEAR(glm::length(trace->GetTransform()->Position() - Vector3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(shadow->GetTransform()->Position().y, 0.01f, 1e-6f);
    EXPECT_NEAR(shadow->GetTransform()->Position().z, 3, 1e-5f);
    const Vector3 expected = source->GetTransform()->Position() + source->GetTransform()->Rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(glm::length(connector->GetTransform()->Position() - expected), 0, 1e-5f);
    EXPECT_EQ(connector->GetTransform()->LocalScale(), Vector3(2));
}

TEST_F(SceneHelpersTest, AShakeMovesOnlyWhatItsTypeSaysAndTheFieldOfViewWantsAScaleAboveOne)
{
    const Ref<ShakeCam> still = GameObject::Create("Still")->AddComponent<ShakeCam>();
    still->type = ShakeCam::NoiseType::None;
    const Ref<ShakeCam> turning = GameObject::Create("Turning")->AddComponent<ShakeCam>();
    turning->type = ShakeCam::NoiseType::Rotation;
    turning->rotationShakeSpeed = 50;
    Step(3);
    EXPECT_EQ(still->GetTransform()->LocalRotation(), NoRotation);
    EXPECT_EQ(turning->GetTransform()->LocalPosition(), Vector3(0));
    EXPECT_NE(turning->GetTransform()->LocalRotation(), NoRotation);

    const Ref<GameObject> rig = GameObject::Create("CameraRig");
    const Ref<Camera> camera = GameObject::Create("Camera", rig)->AddComponent<Camera>();
    camera->SetFieldOfView(30);
    const Ref<ScaleFovCamera> converter = rig->AddComponent<ScaleFovCamera>();
    rig->GetTransform()->SetLocalScale({1, 1, 1});
    Step();
    EXPECT_EQ(camera->FieldOfView(), 30);
    rig->GetTransform()->SetLocalScale({1, 1, 42});
    converter->ResetCamera(camera);
    EXPECT_EQ(camera->FieldOfView(), 42);
}

} // namespace
} // namespace VQX::Testing
