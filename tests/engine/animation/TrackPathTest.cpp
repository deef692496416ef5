#include "engine/animation/AnimatedField.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct TrackPathCase {
    std::string path;
    Ref<GameObject> root;
    Ref<GameObject> expected;
};

// A model under a stage:
//   stage / model / { hip / { spine / arm, leg }, hip / { spine / hand }, hand }, prop / { spine / arm }
// with two "hip" siblings and a "spine/arm" in two subtrees.
class TrackPathTest : public Testing::EngineTest {
protected:
    const Ref<GameObject> stage = GameObject::Create("stage");
    const Ref<GameObject> model = GameObject::Create("model", stage);
    const Ref<GameObject> firstHip = GameObject::Create("hip", model);
    const Ref<GameObject> firstSpine = GameObject::Create("spine", firstHip);
    const Ref<GameObject> firstArm = GameObject::Create("arm", firstSpine);
    const Ref<GameObject> leg = GameObject::Create("leg", firstHip);
    const Ref<GameObject> secondHip = GameObject::Create("hip", model);
    const Ref<GameObject> secondSpine = GameObject::Create("spine", secondHip);
    const Ref<GameObject> deepHand = GameObject::Create("hand", secondSpine);
    const Ref<GameObject> hand = GameObject::Create("hand", model);
    const Ref<GameObject> prop = GameObject::Create("prop", stage);
    const Ref<GameObject> propSpine = GameObject::Create("spine", prop);
    const Ref<GameObject> propArm = GameObject::Create("arm", propSpine);

    // Each path, the root that it is looked for below and the object that it finds.
    std::vector<TrackPathCase> Cases() const
    {
        return {
            {".", model, model},
            {"hip", model, firstHip},
            // The second of two siblings of one name, where only it has the rest.
            {"hip/spine/hand", model, deepHand},
            // A child of the root before anything deeper; the first subtree before the next.
            {"hand", model, hand},
            {"spine/arm", stage, firstArm},
            {"spine/hand", stage, deepHand},
            // Below the root, however deep.
            {"arm", model, firstArm},
            // A clip made on the whole model, played on its parts: the leading steps go.
            {"PRF_MODEL/hip/leg", model, leg},
            {"PRF_MODEL/root/spine/arm", prop, propArm},
            // Steps that start at the object or above it.
            {"./hand", model, hand},
            {"../prop/spine/arm", model, propArm},
            {"hip/../hand", model, hand},
            {"hip//leg", model, leg},
            {"hip/", model, firstHip},
            {"wing", model, nullptr},
            {"hip/spine/wing", model, nullptr},
        };
    }
};

TEST_F(TrackPathTest, APathFindsTheFirstObjectDepthFirstThatHasItBelow)
{
    for (const TrackPathCase& each : Cases())
        EXPECT_EQ(FindTrackObject(*each.root, each.path), each.expected) << each.path;
}

// As an animator binds a clip's tracks: one finder for each root, every path asked twice, all but the first of a root
// answered from the names that it has listed.
TEST_F(TrackPathTest, OneFinderForManyPathsFindsWhatEachPathFindsAlone)
{
    std::map<GameObject*, TrackObjects> finders;
    for (int round = 0; round < 2; ++round) {
        for (const TrackPathCase& each : Cases()) {
            TrackObjects& objects = finders.try_emplace(each.root.Get(), *each.root).first->second;
            EXPECT_EQ(objects.Find(each.path), each.expected) << each.path << " in round " << round;
        }
    }
}

} // namespace
} // namespace Engine
