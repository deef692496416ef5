/*
 * Runs tweens frame by frame and compares what they write with values worked out by hand. Thirty
 * steps make one second, so a frame count divided by 30 gives the time on a tween's clock. A tween
 * is started through Tweens, shaped by chained setters, and then moves on only as the test steps
 * the engine. The fixture holds the moved object and a counter that completion callbacks raise.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public Testing::EngineTest {
protected:
    Vector3 Place() const { return transform->LocalPosition(); }

    const Ref<GameObject> object = GameObject::Create("moved");
    const Ref<Transform> transform = object->GetTransform();
    int completions = 0;
};

TEST(EaseTest, NamesAndNumbersGiveTheStandardCurves)
{
    // Each row ties a name to its number and to the curve's value at 0.25. Unset follows 1 - 0.75
    // * 0.75 = 0.4375, and InBack shows that a curve may leave the range from 0 to 1.
    const struct {
        const char* name;
        int number;
        float atQuarter;
    } cases[] = {{"Unset", 0, 0.4375f},       {"Linear", 1, 0.25f},         {"OutSine", 3, 0.38268f},
                 {"InOutQuad", 7, 0.125f},    {"InCubic", 8, 0.015625f},    {"OutExpo", 18, 0.82322f},
                 {"InOutCirc", 22, 0.06699f}, {"OutElastic", 24, 0.91161f}, {"InBack", 26, -0.06414f},
                 {"OutBounce", 30, 0.47266f}, {"INTERNAL_Zero", 36, 1}};
    for (const auto& [name, number, atQuarter] : cases) {
        const Ease ease = ParseEnum<Ease>(name).value();
        EXPECT_EQ(static_cast<int>(ease), number);
        EXPECT_NEAR(ApplyEase(ease, 0.25f), atQuarter, 1e-4f) << name;
    }
    EXPECT_FALSE(ParseEnum<Ease>("outquad"));
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterTheDelayAndCompletesOnce)
{
    const Tween tween = Tweens::LocalMove(transform, {40, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    tween.OnComplete([this] { ++completions; });
    Step(10);
    // The delay lasts 15 frames, so this move at frame 10 still sets the start. By frame 30 the
    // tween has run for half its second: 10 + (40 - 10) / 2 = 25.
    transform->SetLocalPosition({10, 0, 0});
    Step(20);
    EXPECT_NEAR(Place().x, 25, 0.01f);

    // At scale 0 the tween's clock stands still, so 30 more frames do not finish it and the last
    // 15 are still to run afterwards.
    Time::SetScale(0);
    Step(30);
    EXPECT_FALSE(tween.IsDone());
    Time::SetScale(1);
    Step(15);
    EXPECT_TRUE(tween.IsDone());
    Step(5);
    EXPECT_EQ(Place().x, 40);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrWhenKilled)
{
    Tweens::ScaleX(transform, 0, 1).OnComplete([this] { ++completions; });
    float value = 0;
    Tweens::Value(object, 0, 10, 1, [&value](float next) { value = next; })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Endless, Tween::LoopType::Yoyo);
    // The value tween belongs to the object and not to the transform, so it lives on. After 36
    // frames it has gone up to 10 in one second and back for 0.2: 10 - 2 = 8.
    Tweens::KillAll(transform);
    Step(36);
    EXPECT_EQ(transform->LocalScale().x, 1);
    EXPECT_NEAR(value, 8, 0.01f);

    Tweens::LocalMoveY(transform, 5, 1).OnComplete([this] { ++completions; });
    // Ends the endless tween too, whose callback writes to a local variable of this test.
    object->DestroyNow();
    Step(40);
    EXPECT_NEAR(value, 8, 0.01f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, JumpsPathsAndShakesEndWhereTheyShould)
{
    // A quarter of the way along, x is 8 / 4 = 2 and the first of the two jumps is at its top.
    Tweens::LocalJump(transform, {8, 0, 0}, 5, 2, 2);
    Step(15);
    EXPECT_LT(glm::distance(Place(), Vector3(2, 5, 0)), 0.01f);
    Step(45);
    EXPECT_EQ(Place(), Vector3(8, 0, 0));

    // The path starts where the transform stands, at (8, 0, 0), and is 10 + 30 = 40 long. Half the
    // time covers 20: all of the first leg and 10 of the second.
    Tweens::Path(transform, {{8, 10, 0}, {8, 10, 30}}, 1, PathType::Linear).SetEase(Ease::Linear);
    Step(15);
    EXPECT_LT(glm::distance(Place(), Vector3(8, 10, 10)), 0.01f);
    Step(15);
    Tweens::Path(transform, {{0, 0, 0}, {1, 2, 3}}, 1, PathType::CatmullRom);
    Step(30);
    EXPECT_EQ(Place(), Vector3(1, 2, 3));

    Tweens::ShakePosition(transform, 1, Vector3(4), 10, 90);
    Step(3);
    EXPECT_NEAR(glm::distance(Place(), Vector3(1, 2, 3)), 4, 0.01f);
    Step(27);
    EXPECT_EQ(Place(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, ACatmullRomPathRunsThroughEveryWaypointAtAnEvenPace)
{
    const std::vector<Vector3> waypoints{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    transform->SetLocalPosition(waypoints.front());
    Tweens::Path(transform, waypoints, 3, PathType::CatmullRom).SetEase(Ease::Linear);
    std::vector<float> nearest(waypoints.size(), 1e9f);
    std::vector<float> strides;
    // The path takes 90 frames; the five beyond them find it at rest on its last waypoint.
    for (int frame = 0; frame < 95; ++frame) {
        const Vector3 before = Place();
        Step();
        strides.push_back(glm::distance(before, Place()));
        for (size_t i = 0; i < waypoints.size(); ++i)
            nearest[i] = std::min(nearest[i], glm::distance(Place(), waypoints[i]));
    }
    // A waypoint can fall between two frames, so the limit is about the length of one stride: 30
    // units or a little more over 90 frames.
    for (const float distance : nearest)
        EXPECT_LT(distance, 0.35f);
    // A third of the way, a frame covers about as much ground as at the start and the end.
    EXPECT_NEAR(strides[30], strides[5], 0.15f * strides[5]);
    EXPECT_NEAR(strides[30], strides[85], 0.15f * strides[5]);
}

} // namespace
} // namespace Engine
