/*
 * Builds whole avatars from unit, costume, accessory and weapon codes through BuildAvatarCoroutine
 * and checks the finished model, the log and how her skirt moves. The fixture puts a hook in front
 * of the resident's equipment lookup, so a test can add costumes by asset id before it builds; the
 * destructor puts the saved hooks back. Build runs the coroutine to its end, keeps the callback's
 * model and dress in the fixture and returns what was logged. The tests then search the model's
 * nodes, merged renderers and materials.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarBuilder.h"
#include "game/avatar/AvatarResident.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/avatar/SpringBone.h"
#include "tests/support/game/ResidentTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Pair;
using EquipParts = OstrelAvatarEquipParam::EquipParts;

// Costumes that the sample lacks, found before the resident's own.
std::map<std::string, Asset<OstrelAvatarEquipParam>, std::less<>>& ExtraEquipment()
{
    static std::map<std::string, Asset<OstrelAvatarEquipParam>, std::less<>> extra;
    return extra;
}

Asset<OstrelAvatarEquipParam> Costume(std::vector<EquipParts> parts)
{
    auto costume = std::make_shared<OstrelAvatarEquipParam>();
    costume->partsHolderList.push_back({.partsList = std::move(parts)});
    return costume;
}

EquipParts Dress(std::string modelID)
{
    return {.modelType = OstrelAvatarEquipParam::ModelType::Dress, .modelID = std::move(modelID)};
}

class AvatarBuildTest : public ResidentTest {
protected:
    // The order matters: saved copies the hooks before the lookup is replaced, and Original gets
    // that copy, so the fallback reaches the resident's own lookup. Copying the installed hooks
    // after the replacement would make the lambda call itself without end for an id that
    // ExtraEquipment lacks.
    AvatarBuildTest() : saved(InstalledAvatarResident())
    {
        InstalledAvatarResident().equipParam = [](std::string_view id) {
            const auto found = ExtraEquipment().find(id);
            return found != ExtraEquipment().end() ? found->second : Original().equipParam(id);
        };
        Original() = saved;
    }

    ~AvatarBuildTest() override
    {
        InstalledAvatarResident() = saved;
        ExtraEquipment().clear();
    }

    // Static because the lambda captures nothing: it reaches this copy without holding a pointer
    // to a fixture.
    static AvatarResidentHooks& Original()
    {
        static AvatarResidentHooks hooks;
        return hooks;
    }

    // Builds her and gives the log; `built` is the callback's model, or none when it was not called.
    std::string Build(AvatarBuilder::Codes codes)
    {
        unit = GameObject::Create("unit");
        unit->GetTransform()->SetLocalPosition({2, 0, 1});
        // The callback holds both results by shared pointer, so it writes to the same objects
        // however often it is copied. Only a return value of 0 counts as called; otherwise built
        // becomes an empty reference, which also drops the model of an earlier Build.
        const auto result = std::make_shared<PostBuildCbParam>();
        const auto called = std::make_shared<bool>(false);
        Log::SetEnabled(true);
        testing::internal::CaptureStderr();
        Finish(AvatarBuilder::BuildAvatarCoroutine(
            unit, std::move(codes),
            [result, called](int ret, const PostBuildCbParam& param) {
                *called = ret == 0;
                *result = param;
            },
            {}, {}, {}, {}, {}, true, false));
        Log::SetEnabled(false);
        built = *called ? result->modelGO : Ref<GameObject>{};
        dress = result->avatarEquipParts_Dress;
        // This also ends the capture, which has to happen before a test can call Build again.
        return testing::internal::GetCapturedStderr();
    }

    AvatarResidentHooks saved;
    Ref<GameObject> unit;
    Ref<GameObject> built;
    std::optional<EquipParts> dress;
};

TEST_F(AvatarBuildTest, ADualWardenHoldsASwordInEachHandWithItsOwnBones)
{
    const std::string log =
        Build({.unitCode = "OVRA_0006", .cstCode = "CST_0000", .acsCode0 = "ACS_0001", .wepCode = "SWD_0003"});
    ASSERT_TRUE(built) << log;
    EXPECT_EQ(built->Name(), "Avatar");
    EXPECT_EQ(built->Parent(), unit);
    EXPECT_THAT(log, testing::Not(HasSubstr("Unknown Bone")));
    EXPECT_THAT(log, testing::Not(HasSubstr("error.")));
    // Inactive objects are searched as well, so a part that was only switched off would be found.
    for (const char* gone : {"dummyParent", "PRF_BASE_0000", "PRF_SHADOW_0000", "MDL_HAIR_0006_00", "MDL_SWD_0003"})
        EXPECT_FALSE(Scenes::FindDeep(gone, Inactive::Include)) << gone;
    ASSERT_TRUE(dress);
    EXPECT_EQ(dress->modelID, "DRESS_0001");

    // Each hand holds the sword and its shadow, whose grips are named "j_hip" again but are no joint of her hips.
    const Ref<GameObject> hip = built->Find("root_base/j_hip");
    ASSERT_TRUE(hip);
    for (const char* hand : {"j_weapon_R", "j_weapon_L"}) {
        const Ref<GameObject> weapon = built->FindDeep(hand);
        ASSERT_TRUE(weapon) << hand;
        ASSERT_EQ(weapon->ChildCount(), 2) << hand;
        for (const Ref<GameObject>& sword : weapon->Children()) {
            EXPECT_THAT(sword->Name(), testing::StartsWith("additive"));
            ASSERT_TRUE(sword->Find("j_hip"));
        }
    }
    // An index of 0 or more means that the merged face mesh still has the shape "eye_close".
    const Ref<SkinnedMeshRenderer> face = built->Find<SkinnedMeshRenderer>("Face");
    ASSERT_TRUE(face);
    EXPECT_GE(face->SharedMesh()->BlendShapeIndex("eye_close"), 0);
    EXPECT_EQ(built->Find<SkinnedMeshRenderer>("Shadow")->GetShadowCasting(), ShadowCasting::ShadowsOnly);
}

// How far the tip of each skirt bone is inside the capsules of its legs, at most.
float DeepestInLegs(const SpringManager& springs)
{
    // Starting from 0 makes a skirt clear of the legs give 0 rather than a negative depth. Bones
    // without any capsule give 0 too.
    float deepest = 0;
    for (const Ref<SpringBone>& bone : springs.springBones) {
        if (!bone->trs->GetGameObject()->Name().starts_with("j_skirt"))
            continue;
        for (const Ref<SpringCollider>& leg : bone->colliders) {
            Vector3 p0;
            Vector3 p1;
            // A collider that gives no capsule has no segment to measure against.
            if (!leg->GetCapsulePos(p0, p1))
                continue;
            CollSegment segment;
            segment.SetEdges(p0, p1);
            Vector3 closest;
            float along = 0;
            const float distance = SpringUtil::PointSegmentDistance(closest, along, bone->currTipPos, segment);
            // The surfaces touch where the distance equals the sum of the radii. With a leg of
            // 0.06, a bone of 0.01 and a distance of 0.05, the tip is 0.02 deep.
            deepest = std::max(deepest, leg->radius + bone->radius - distance);
        }
    }
    return deepest;
}

TEST_F(AvatarBuildTest, HerSkirtStaysOutOfHerLegsWhileSheWalks)
{
    const std::string log = Build({.unitCode = "OVRA_0002", .cstCode = "CST_0100", .wepCode = "SWD_0002"});
    ASSERT_TRUE(built) << log;
    const Ref<SpringManager> springs = built->GetComponent<SpringManager>();
    ASSERT_TRUE(springs);
    // Counts the skirt bones that have at least one capsule. Without this check the test could
    // pass with nothing measured, as DeepestInLegs gives 0 when no bone or capsule fits.
    const auto legs = std::ranges::count_if(springs->springBones, [](const Ref<SpringBone>& bone) {
        return bone->trs->GetGameObject()->Name().starts_with("j_skirt") &&
               std::ranges::any_of(bone->colliders, [](const Ref<SpringCollider>& collider) {
                   Vector3 p0;
                   Vector3 p1;
                   return collider->GetCapsulePos(p0, p1);
               });
    });
    ASSERT_GT(legs, 0) << "the skirt's bones know the thighs";
    Resources::AddFolder(ContentFolder::ProgramFolder() + "/test-content");
    // Replaces the controller that the build gave her, so the steps below play the walk.
    built->GetComponent<Animator>()->SetController(Resources::Load<AnimatorController>("avatar_gallery_walk"));

    // Two steps of each foot.
    float deepest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // The maximum is kept over all frames, so one bad frame in the middle of the walk fails
        // the test, not just a bad last pose.
        deepest = std::max(deepest, DeepestInLegs(*springs));
    }
    EXPECT_LT(deepest, 0.002f);
}

TEST_F(AvatarBuildTest, TwoDressesShowTheFirstAndAMissingModelOrWeaponIsLeftOut)
{
    // The key is "AEP_" and the costume code, which is how CST_9001 below reaches this entry.
    ExtraEquipment()["AEP_CST_9001"] = Costume({Dress("DRESS_0002"),
                                                Dress("DRESS_0001"),
                                                {.combineType = OstrelAvatarEquipParam::CombineType::Additive,
                                                 .modelType = OstrelAvatarEquipParam::ModelType::Accessory,
                                                 .modelID = "ACS_0099",
                                                 .connectBone = "j_head"}});
    const std::string log = Build({.unitCode = "OVRA_0001", .cstCode = "CST_9001", .wepCode = "SWD_0404"});
    ASSERT_TRUE(built) << log;
    EXPECT_THAT(log, HasSubstr("multi dress is invalid."));
    ASSERT_TRUE(dress);
    EXPECT_EQ(dress->modelID, "DRESS_0002");
    // The unknown sword code leaves the hand empty, and the unknown accessory adds no root under
    // the head; neither stops the build.
    EXPECT_FALSE(built->FindDeep("j_weapon_R")->ChildCount());
    EXPECT_FALSE(built->FindDeep("j_head")->FindDeep("additive001_root_base"));
}

TEST_F(AvatarBuildTest, ACostumeWithoutItsAssetStopsWithoutTheCallback)
{
    // AEP_CST_0404 is found neither in ExtraEquipment nor by the resident. The build ends before
    // it calls back or puts anything under the unit.
    const std::string log = Build({.unitCode = "OVRA_0001", .cstCode = "CST_0404"});
    EXPECT_FALSE(built);
    EXPECT_THAT(log, HasSubstr("no avatar constume param. id=AEP_CST_0404"));
    EXPECT_EQ(unit->ChildCount(), 0);
    // Here the unit's own asset is the missing one, and the message names the unit's id instead of
    // the costume's.
    EXPECT_THAT(Build({.unitCode = "OVRA_0404", .cstCode = "CST_0000"}),
                HasSubstr("no avatar unit param. id=AUP_OVRA_0404"));
}

// The name of each "_MainTex" that the renderer draws, by the name of its material.
std::map<std::string, std::string> MainTextures(SkinnedMeshRenderer& renderer)
{
    std::map<std::string, std::string> names;
    for (const Asset<Material>& material : renderer.Materials()) {
        if (const Asset<Texture> texture = material->GetTexture(Material::MainTextureProperty)) {
            std::string name = material->Name();
            // Cuts the mark of a renderer's own copy, so "DRESS_top (Instance)" becomes
            // "DRESS_top". Without the mark, find gives npos and the whole name stays.
            name = name.substr(0, name.find(" (Instance)"));
            // Materials without a main texture get no entry, which the check for the skin relies
            // on. Of two materials with one name, the later wins.
            names[name] = texture->Name();
        }
    }
    return names;
}

TEST_F(AvatarBuildTest, SwapTexturesRecolourTheDressAndTheSwordByTheirModelsNames)
{
    // The costume, accessory and sword codes end in 0101, but the models drawn are DRESS_0002,
    // ACS_0001 and SWD_0001, each with the picture of set 01. Texture names go by the model, not
    // by the code.
    const std::string log =
        Build({.unitCode = "OVRA_0002", .cstCode = "CST_0101", .acsCode0 = "ACS_0101", .wepCode = "SWD_0101"});
    ASSERT_TRUE(built) << log;
    const std::map<std::string, std::string> drawn = MainTextures(*built->Find<SkinnedMeshRenderer>("Dress"));
    EXPECT_THAT(drawn, Contains(Pair("DRESS_hakama", "DRESS_0002_01_D")));
    EXPECT_THAT(drawn, Contains(Pair("DRESS_top", "DRESS_0002_01_D")));
    EXPECT_THAT(drawn, Contains(Pair("SWD_0001_grip", "SWD_0001_01_D")));
    EXPECT_THAT(drawn, Contains(Pair("SWD_0001_blade", "SWD_0001_01_D")));
    EXPECT_THAT(drawn, Contains(Pair("ACS_0001_petal", "ACS_0001_01_D")));
    EXPECT_FALSE(drawn.contains("BODY_skin")) << "the skin has no picture to swap";

    // A set that the bundle lacks is no error, and the swap above wrote the renderer's own copies only: this dress
    // shows the picture it was made with.
    EquipParts missing = Dress("DRESS_0002");
    // Set 7 would be the picture DRESS_0002_07_D.
    missing.textureSwap = 7;
    ExtraEquipment()["AEP_CST_9002"] = Costume({missing});
    const std::string second = Build({.unitCode = "OVRA_0002", .cstCode = "CST_9002"});
    ASSERT_TRUE(built) << second;
    EXPECT_THAT(MainTextures(*built->Find<SkinnedMeshRenderer>("Dress")),
                Contains(Pair("DRESS_hakama", "DRESS_0002_00_D")));
}

} // namespace
} // namespace VQX::Testing
