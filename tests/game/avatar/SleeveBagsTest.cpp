#include "game/avatar/SleeveBags.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;

constexpr Vector3 Along{1, 0, 0};
constexpr Vector3 Calm = SleeveBags::CalmDownL;
// The calm way square to the forearm, and the way square to both.
const Vector3 CalmRound = Normalized(Calm - Along * Calm.x);
const Vector3 Aside = glm::cross(Along, CalmRound);

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(SleeveBagsWay, FallsDownWithinTheClamp)
{
    struct Case {
        const char* forearm;
        Vector3 down;
        Vector3 fall;
    };
    const Case cases[] = {
        {"calm", Calm, Calm},
        {"level, its calm side down", CalmRound, CalmRound},
        {"level, turned a little", Normalized(CalmRound + Aside * 0.5f), Normalized(CalmRound + Aside * 0.5f)},
        // Never back along it towards the elbow: square to it, down as far as that goes.
        {"raised", Normalized(CalmRound - Along), CalmRound},
        // Upright there is no way down round it: the calm way.
        {"upright", -Along, CalmRound},
        // Never nearer the forearm than as she stands calm.
        {"hanging straight", Along, Calm},
        // Never round it by more than a right angle from the calm way, lest the corners come up through the arm.
        {"level, turned over", -CalmRound + Aside * 0.1f, Aside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forearm);
        ExpectNear(SleeveBags::WayOfFall(c.down, Along, Calm), c.fall, 1e-3f);
    }
}

// A forearm with its bag's joint 0.18 along it, as the skeleton has them.
class SleeveBagsTest : public EngineTest {
protected:
    SleeveBagsTest()
    {
        forearm = GameObject::Create("j_forearm_L", body)->GetTransform();
        cuff = GameObject::Create("j_cuff_L", forearm->GetGameObject())->GetTransform();
        cuff->SetLocalPosition(CuffAtRest);
    }

    static constexpr Vector3 CuffAtRest{0.18f, 0, 0};
    Ref<GameObject> body = GameObject::Create("body");
    Ref<Transform> forearm;
    Ref<Transform> cuff;
};

TEST_F(SleeveBagsTest, AfterTheAnimationTheBagsJointMovesByTheSpanTowardsWhereTheBagFalls)
{
    body->AddComponent<SleeveBags>();
    // Calm, where the calm way points down, it stays.
    forearm->SetRotation(FromToRotation(Calm, {0, -1, 0}));
    Step();
    ExpectNear(cuff->LocalPosition(), CuffAtRest);

    // Level, its calm side down, the bag falls straight down.
    forearm->SetRotation(FromToRotation(CalmRound, {0, -1, 0}));
    Step();
    ExpectNear(cuff->LocalPosition(), CuffAtRest + (CalmRound - Calm) * SleeveBags::BagSpan);
}

} // namespace
} // namespace VQX::Testing
