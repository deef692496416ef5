/*
 * Checks how an avatar is put together from small parts made in code: merging their meshes and
 * bones, resetting blend shape normals, applying a body's proportions, naming bundles and writing
 * render settings to materials. In the tests that build, MakePart makes a skinned box on a joint
 * chain, RegisterParts hands it over by kind, and Build merges the parts of a kind into one
 * renderer and removes their objects. The fixture's constructor registers the base part, so the
 * skeleton is there before a test adds more. Triangle and vertex counts of a part are read before
 * Build.
 */
#include "game/avatar/AvatarBuilder.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarRenderConfig.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/avatar/SleeveBags.h"
#include "game/core/define/AvatarBundles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MeshShapes.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

// A part: a root object, a chain of joints from "root_base" one step along x each, and one skinned box bound to them.
struct TestPart {
    Ref<GameObject> root;
    Ref<SkinnedMeshRenderer> renderer;
};

// Hangs every vertex fully on the last joint, so one vertex is enough to tell which bone a merged
// mesh follows: slot 2, j_spine, for BaseJoints. With withWeights false the mesh still gets its
// bind poses but no weights at all.
TestPart MakePart(const std::string& name, const std::vector<std::string>& joints, const std::string& meshName,
                  const Asset<Material>& material, bool withWeights = true)
{
    TestPart part{.root = GameObject::Create(name)};
    Ref<GameObject> parent = part.root;
    std::vector<Ref<Transform>> bones;
    std::vector<Matrix4> bindPoses;
    for (const std::string& joint : joints) {
        // Each joint becomes the child of the one before, so the offsets add up: with BaseJoints,
        // j_hip stands at 0.1 and j_spine at 0.2.
        parent = GameObject::Create(joint, parent);
        if (joint != "root_base")
            parent->GetTransform()->SetLocalPosition({0.1f, 0, 0});
        bones.push_back(parent->GetTransform());
        // Taken while the chain stands in its rest pose, so skinning leaves the box where it is
        // until a joint moves.
        bindPoses.push_back(parent->GetTransform()->WorldToLocal());
    }
    Asset<Mesh> mesh = Engine::Testing::MakeBox(Vector3(0.1f));
    mesh->SetName(meshName);
    if (withWeights) {
        std::vector<BoneWeight> weights(mesh->VertexCount());
        for (BoneWeight& weight : weights) {
            weight.index[0] = static_cast<int>(bones.size()) - 1;
            weight.weight[0] = 1;
        }
        mesh->SetBoneWeights(std::move(weights));
    }
    mesh->SetBindPoses(bindPoses);
    // The renderer sits beside the joints, not among them, so the chain below root_base holds
    // bones only.
    const Ref<GameObject> holder = GameObject::Create("mesh", part.root);
    part.renderer = holder->AddComponent<SkinnedMeshRenderer>();
    part.renderer->SetSharedMesh(mesh);
    part.renderer->SetBones(bones);
    part.renderer->SetSharedMaterials({material});
    return part;
}

Asset<Material> Named(std::string name)
{
    Asset<Material> material = Material::Create();
    material->SetName(std::move(name));
    return material;
}

// Parts that use these names share the avatar's joints once merged. The slots 0, 1 and 2 in the
// checks follow this order.
const std::vector<std::string> BaseJoints = {"root_base", "j_hip", "j_spine"};

class AvatarBuilderTest : public EngineTest {
protected:
    AvatarBuilderTest()
    {
        body = std::make_shared<OstrelAvatarUnitParam>();
        builder.workGO = GameObject::Create("unit");
        builder.avatarUnitParam = body;
        // The members' initialisers run before this body, so skin exists by now. Registering the
        // base here also means that modelPartsList starts each test with one entry.
        base = MakePart("PRF_BASE_0000", BaseJoints, "BASE", skin);
        builder.RegisterParts(PartsKind::Base, base.root, nullptr, nullptr, 0);
    }

    // Gives an empty reference when the avatar has no child of that name, so a missing renderer
    // can be told from one with an empty mesh.
    Ref<SkinnedMeshRenderer> Merged(const Ref<GameObject>& avatar, std::string_view kind)
    {
        const Ref<GameObject> object = avatar->Find(kind);
        return object ? object->GetComponent<SkinnedMeshRenderer>() : Ref<SkinnedMeshRenderer>{};
    }

    // Hands the avatar out through the parameter and returns the log. Logging is on for the build
    // alone, so messages from registering the parts are not in the text.
    std::string BuildLogged(Ref<GameObject>& avatar)
    {
        Log::SetEnabled(true);
        testing::internal::CaptureStderr();
        avatar = builder.Build();
        Log::SetEnabled(false);
        return testing::internal::GetCapturedStderr();
    }

    Asset<Material> skin = Named("BODY");
    Asset<Material> cloth = Named("DRESS");
    std::shared_ptr<OstrelAvatarUnitParam> body;
    AvatarBuilder builder;
    TestPart base;
};

TEST_F(AvatarBuilderTest, TheAvatarHoldsTheMergedMeshesAndTheSkeletonAndNothingOfTheParts)
{
    const TestPart top = MakePart("TOP", BaseJoints, "DRESS_TOP", cloth);
    const TestPart skirt = MakePart("SKIRT", BaseJoints, "DRESS_SKIRT", cloth);
    const TestPart face = MakePart("FACE", BaseJoints, "FACE", skin);
    ASSERT_TRUE(builder.RegisterParts(PartsKind::Dress, top.root, nullptr, nullptr, 0));
    ASSERT_TRUE(builder.RegisterParts(PartsKind::Dress, skirt.root, nullptr, nullptr, 0));
    ASSERT_TRUE(builder.RegisterParts(PartsKind::Face, face.root, nullptr, nullptr, 0));
    // Read now, as Build removes the part's object and its renderer with it.
    const int boxTriangles = top.renderer->SharedMesh()->TriangleCount();

    const Ref<GameObject> avatar = builder.Build();
    ASSERT_TRUE(avatar);
    std::vector<std::string> children;
    for (const Ref<GameObject>& child : avatar->Children())
        children.push_back(child->Name());
    // The dress was registered before the face, so the order of the children goes by kind and not
    // by registration. The skeleton comes last.
    EXPECT_THAT(children, ElementsAre("Face", "Dress", "Shadow", "root_base"));
    EXPECT_EQ(avatar->Parent(), builder.workGO);
    EXPECT_TRUE(avatar->GetComponent<SleeveBags>()) << "her sleeves' bags hang by their weight after the animation";
    for (const char* gone : {"dummyParent", "TOP", "SKIRT", "FACE", "PRF_BASE_0000"})
        EXPECT_FALSE(Scenes::FindDeep(gone, Inactive::Include)) << gone;

    // The two dress parts of one material make one sub-mesh, of both boxes' triangles.
    const Ref<SkinnedMeshRenderer> dress = Merged(avatar, "Dress");
    ASSERT_EQ(dress->SharedMesh()->SubMeshCount(), 1);
    EXPECT_EQ(dress->SharedMesh()->TriangleCount(), 2 * boxTriangles);
    // Slot 2 is still j_spine, as in BaseJoints: the second dress part added no joints of its own,
    // because its names were already known.
    EXPECT_EQ(dress->Bones()[2]->GetGameObject()->Name(), "j_spine");
    // No shadow part was registered, yet the renderer is still made, with an empty mesh.
    EXPECT_EQ(Merged(avatar, "Shadow")->SharedMesh()->VertexCount(), 0);
}

// A part's outline hull joins the merged mesh's hull; a part without one lends it its own triangles there, and a kind
// whose parts have none has none.
TEST_F(AvatarBuilderTest, TheMergedMeshCarriesTheHullsOfThePartsThatHaveOne)
{
    const TestPart top = MakePart("TOP", BaseJoints, "DRESS_TOP", cloth);
    const TestPart skirt = MakePart("SKIRT", BaseJoints, "DRESS_SKIRT", cloth);
    const TestPart face = MakePart("FACE", BaseJoints, "FACE", skin);
    const Asset<Mesh> hull = Engine::Testing::MakeGrid({0.2f, 0.2f});
    std::vector<BoneWeight> onHip(hull->VertexCount());
    for (BoneWeight& weight : onHip) {
        // Slot 1 is j_hip, while the box's own vertices hang on slot 2, so the weights tell the
        // hull's vertices from the box's.
        weight.index[0] = 1;
        weight.weight[0] = 1;
    }
    hull->SetBoneWeights(std::move(onHip));
    top.renderer->SharedMesh()->SetOutlineHull(hull, 0.002f);
    ASSERT_TRUE(builder.RegisterParts(PartsKind::Dress, top.root, nullptr, nullptr, 0));
    ASSERT_TRUE(builder.RegisterParts(PartsKind::Dress, skirt.root, nullptr, nullptr, 0));
    ASSERT_TRUE(builder.RegisterParts(PartsKind::Face, face.root, nullptr, nullptr, 0));
    const int boxTriangles = skirt.renderer->SharedMesh()->TriangleCount();
    const int boxVertices = skirt.renderer->SharedMesh()->VertexCount();

    const Ref<GameObject> avatar = builder.Build();
    ASSERT_TRUE(avatar);
    const Mesh& dress = *Merged(avatar, "Dress")->SharedMesh();
    ASSERT_TRUE(dress.OutlineHull());
    const Mesh& merged = *dress.OutlineHull();
    ASSERT_EQ(merged.SubMeshCount(), dress.SubMeshCount());
    EXPECT_EQ(merged.TriangleCount(), hull->TriangleCount() + boxTriangles);
    EXPECT_EQ(merged.VertexCount(), hull->VertexCount() + boxVertices);
    // Its weights go by the bones' names: the hull's first bone slot of its own is her hips.
    EXPECT_EQ(Merged(avatar, "Dress")->Bones()[merged.BoneWeights()[0].index[0]]->GetGameObject()->Name(), "j_hip");
    // Mesh and hull are drawn with the renderer's one bone list, so both need the same bind poses;
    // otherwise the outline would part from the dress as soon as a joint moves.
    EXPECT_EQ(merged.BindPoses(), dress.BindPoses());
    // The skirt's own triangles add no error, so the 0.002 given with the top's hull remains.
    EXPECT_FLOAT_EQ(dress.OutlineHullError(), 0.002f);
    EXPECT_FALSE(Merged(avatar, "Face")->SharedMesh()->OutlineHull());
}

TEST_F(AvatarBuilderTest, AnAttachedPartKeepsItsBonesApartAndGetsTheirNamesBack)
{
    const TestPart sword = MakePart("SWORD", {"root_base", "j_hip"}, "SWD_0001", cloth);
    // This overload takes the bone to hang from. The part's root goes under j_spine instead of
    // being matched with the avatar's root_base.
    ASSERT_TRUE(builder.RegisterParts(PartsKind::Dress, sword.root, "j_spine", Vector3(0), Vector3(0), 1, true, nullptr,
                                      nullptr, 0));
    const Ref<GameObject> avatar = builder.Build();
    ASSERT_TRUE(avatar);
    const Ref<GameObject> spine = avatar->FindDeep("j_spine");
    ASSERT_TRUE(spine);
    ASSERT_EQ(spine->ChildCount(), 1);
    // The root keeps a name that starts with "additive", while the joint below it has its plain
    // "j_hip" again. Two nodes of the avatar then bear that name, so a search for the grip has to
    // start at the sword's root.
    const Ref<GameObject> swordRoot = spine->Child(0);
    EXPECT_THAT(swordRoot->Name(), testing::StartsWith("additive"));
    ASSERT_EQ(swordRoot->ChildCount(), 1);
    EXPECT_EQ(swordRoot->Child(0)->Name(), "j_hip");
    EXPECT_NE(swordRoot->Child(0), avatar->FindDeep("j_hip"));
    EXPECT_EQ(swordRoot->GetTransform()->LocalPosition(), Vector3(0));
    // Its vertices follow its own grip, not her hips.
    const auto& bones = Merged(avatar, "Dress")->Bones();
    // Looks for the transform itself, as the name "j_hip" would match her own hips as well.
    EXPECT_NE(std::ranges::find(bones, swordRoot->Child(0)->GetTransform()), bones.end());
}

TEST_F(AvatarBuilderTest, APartWithoutRootBaseIsLoggedAndLeftOut)
{
    const Ref<GameObject> loose = GameObject::Create("LOOSE");
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    // The object has no children at all, so there is no root_base to take joints from, and the
    // call refuses it.
    EXPECT_FALSE(builder.RegisterParts(PartsKind::Dress, loose, nullptr, nullptr, 0));
    Log::SetEnabled(false);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("not found root_base. Name=LOOSE"));
    // The one entry is the base from the constructor; a refused part must not leave an entry
    // behind for Build to merge.
    EXPECT_EQ(builder.modelPartsList.size(), 1u);
}

// A mesh without weights once let every later mesh's weights slide against its vertices; its vertices now hang on
// the root bone, and a bone that no part brings is bound to the root bone rather than to nothing.
TEST_F(AvatarBuilderTest, MissingWeightsAndBonesFallToTheRootBone)
{
    const TestPart bare = MakePart("BARE", BaseJoints, "DRESS_BARE", cloth, false);
    const TestPart later = MakePart("LATER", BaseJoints, "DRESS_LATER", skin);
    // RegisterParts needs a root_base below the part's root, so one is added after the mesh is
    // bound to j_lost. Without it the part would be refused, as LOOSE is above, and j_lost would
    // never reach the build.
    const TestPart lost = MakePart("LOST", {"j_lost"}, "DRESS_LOST", skin);
    // Its only node is no "root_base" of any part, so the name reaches no node of the skeleton.
    GameObject::Create("root_base", lost.root);
    ASSERT_TRUE(builder.RegisterParts(PartsKind::Dress, bare.root, nullptr, nullptr, 0));
    ASSERT_TRUE(builder.RegisterParts(PartsKind::Dress, later.root, nullptr, nullptr, 0));
    ASSERT_TRUE(builder.RegisterParts(PartsKind::Dress, lost.root, nullptr, nullptr, 0));

    Ref<GameObject> avatar;
    const std::string log = BuildLogged(avatar);
    ASSERT_TRUE(avatar);
    EXPECT_THAT(log, HasSubstr("vertex num=24, boneWeightNum=0"));
    EXPECT_THAT(log, HasSubstr("error. boneName=j_lost"));

    const Ref<SkinnedMeshRenderer> dress = Merged(avatar, "Dress");
    const std::vector<BoneWeight>& weights = dress->SharedMesh()->BoneWeights();
    // Weights belong to vertices by their place in the list. BARE was registered first and has 24
    // vertices, so entries 0 to 23 are its own and 24 is the first of LATER. Were BARE's entries
    // left out, LATER's weights would start at 0 and the sizes would differ.
    ASSERT_EQ(std::ssize(weights), dress->SharedMesh()->VertexCount());
    EXPECT_EQ(weights[0].index[0], 0);
    EXPECT_EQ(weights[0].weight[0], 1);
    // The next box's vertices still name j_spine.
    EXPECT_EQ(weights[24].index[0], 2);
    const auto& bones = dress->Bones();
    EXPECT_TRUE(std::ranges::all_of(bones, [](const Ref<Transform>& bone) { return bool(bone); }));
    // j_lost is no joint of the base, so it takes a new slot at the end, and that slot points to
    // the root.
    EXPECT_EQ(bones.back()->GetGameObject()->Name(), "root_base");
}

TEST_F(AvatarBuilderTest, ResetNormalKeepsFrameZeroOfEachShapeAtFullWeight)
{
    Asset<Mesh> mesh = base.renderer->SharedMesh();
    const std::vector<Vector3> first(mesh->VertexCount(), Vector3(0, 1, 0));
    const std::vector<Vector3> second(mesh->VertexCount(), Vector3(0, 2, 0));
    // The first frame moves each vertex by 1 at weight 50, the second by 2 at weight 100. After
    // the reset only the first is left, now at 100, so the shape at full weight moves a vertex by
    // 1 and not by 2.
    mesh->AddBlendShapeFrame("mouth_a", {.weight = 50, .vertices = first, .normals = first});
    mesh->AddBlendShapeFrame("mouth_a", {.weight = 100, .vertices = second});
    const Asset<Mesh> hull = Engine::Testing::MakeBox(Vector3(0.2f));
    mesh->SetOutlineHull(hull);
    // The renderer is given a clone, while mesh still holds the source, so the checks below can
    // compare the two.
    ResetBlendShapeNormal::resetNormal(*base.renderer);

    const Mesh& copy = *base.renderer->SharedMesh();
    EXPECT_NE(&copy, mesh.Get());
    EXPECT_EQ(copy.Name(), mesh->Name() + "(clone)");
    ASSERT_EQ(copy.BlendShapeCount(), 1);
    ASSERT_EQ(copy.BlendShapes()[0].frames.size(), 1u);
    EXPECT_EQ(copy.BlendShapes()[0].frames[0].weight, 100);
    EXPECT_EQ(copy.BlendShapes()[0].frames[0].vertices, first);
    EXPECT_TRUE(copy.BlendShapes()[0].frames[0].normals.empty());
    // The clone refers to the very same hull, not to a copy of it.
    EXPECT_EQ(copy.OutlineHull(), hull);
}

// Copies of one model (a wave's voids) share the reset mesh, and so what the device makes of it, which takes the
// reduced triangles that the model made as it loaded; not once either has changed since.
TEST_F(AvatarBuilderTest, ResetNormalSharesOneCopyOfAMeshWhileNeitherChanges)
{
    const Asset<Mesh> source = base.renderer->SharedMesh();
    // Each call makes a fresh renderer on the source, because resetNormal replaces the mesh of the
    // renderer it is given.
    const auto renderersOfTheSource = [&] {
        const Ref<SkinnedMeshRenderer> renderer = GameObject::Create("copy")->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(source);
        return renderer;
    };
    const Ref<SkinnedMeshRenderer> first = renderersOfTheSource();
    const Ref<SkinnedMeshRenderer> second = renderersOfTheSource();
    // Makes the source's reduced triangles before the first reset, so that there is something for
    // the copy to take over.
    source->ReducedTriangles(0);
    ResetBlendShapeNormal::resetNormal(*first);
    ResetBlendShapeNormal::resetNormal(*second);
    EXPECT_NE(first->SharedMesh(), source);
    EXPECT_EQ(first->SharedMesh(), second->SharedMesh());
    EXPECT_TRUE(first->SharedMesh()->HasReducedTriangles()) << "those its source made as it loaded";

    // Writes back the same triangles. The content stays equal, but the call counts as a change, so
    // this copy is no longer handed out for the source.
    first->SharedMesh()->SetTriangles(first->SharedMesh()->Triangles(0), 0);
    const Ref<SkinnedMeshRenderer> afterTheCopyChanged = renderersOfTheSource();
    ResetBlendShapeNormal::resetNormal(*afterTheCopyChanged);
    EXPECT_NE(afterTheCopyChanged->SharedMesh(), first->SharedMesh());

    // Now the source changes instead. The copy made for afterTheCopyChanged no longer fits it, so
    // the next reset makes another, which has the halved list.
    std::vector<std::uint32_t> fewer = source->Triangles(0);
    fewer.resize(fewer.size() / 2);
    source->SetTriangles(fewer, 0);
    const Ref<SkinnedMeshRenderer> afterTheSourceChanged = renderersOfTheSource();
    ResetBlendShapeNormal::resetNormal(*afterTheSourceChanged);
    EXPECT_NE(afterTheSourceChanged->SharedMesh(), afterTheCopyChanged->SharedMesh());
    EXPECT_EQ(afterTheSourceChanged->SharedMesh()->Triangles(0), fewer);
}

// The skeleton of the proportions: the spine to an eye of the head, and the left arm.
class ProportionsTest : public EngineTest {
protected:
    // The joints are made without any scale of their own, so the factors set here are the only
    // ones in the results. The numbers differ, 1.1, 0.9 and 1.2, so a factor that is missing or
    // applied twice shows in the product.
    ProportionsTest()
    {
        Ref<GameObject> parent = avatar;
        for (const char* joint : {"root_base", "j_hip", "e_spine", "j_spine", "j_chest", "j_neck", "j_head", "j_eye"})
            parent = GameObject::Create(joint, parent);
        const Ref<GameObject> collar = GameObject::Create("j_collar_L", avatar->FindDeep("j_chest"));
        const Ref<GameObject> arm = GameObject::Create("j_arm_L", collar);
        const Ref<GameObject> hand = GameObject::Create("j_hand_L", arm);
        GameObject::Create("j_weapon_R", hand);
        body.rootScale = 1.1f;
        body.headScale = 0.9f;
        body.armLength = 1.2f;
        body.weaponPositionR = {0.05f, 0, 0};
        body.weaponRotationR = {0, 90, 0};
    }

    // The name must be one of the joints made in the constructor, as the node is used directly.
    Vector3 WorldScaleOf(std::string_view name) { return WorldScale(*avatar->FindDeep(name)->GetTransform()); }

    void Adjust(bool isUnscaled)
    {
        // The list runs from parents to children: root_base first, then down the spine to the eye,
        // then the arm as far as the weapon.
        std::vector<Ref<Transform>> nodes;
        for (const Ref<GameObject>& object : {avatar->FindDeep("root_base")})
            nodes.push_back(object->GetTransform());
        for (const char* name : {"j_hip", "e_spine", "j_spine", "j_chest", "j_neck", "j_head", "j_eye", "j_collar_L",
                                 "j_arm_L", "j_hand_L", "j_weapon_R"})
            nodes.push_back(avatar->FindDeep(name)->GetTransform());
        body.AdjustTransform(nodes, isUnscaled);
    }

    Ref<GameObject> avatar = GameObject::Create("Avatar");
    OstrelAvatarUnitParam body;
};

// The scales are products of floats, so an exact comparison could fail in the last digits.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(ProportionsTest, EveryJointEndsWithItsOwnFactorsTimesTheRootScale)
{
    Adjust(false);
    // The head has 0.9 times 1.1, which is 0.99, and the eye below it the same. The arm has 1.2
    // times 1.1, which is 1.32, along x only. The hand is back at 1.1, so the arm's stretch must
    // not pass on to its children.
    ExpectNear(WorldScaleOf("j_head"), Vector3(0.99f));
    ExpectNear(WorldScaleOf("j_arm_L"), {1.32f, 1.1f, 1.1f});
    ExpectNear(WorldScaleOf("j_eye"), Vector3(0.99f));
    ExpectNear(WorldScaleOf("j_hand_L"), Vector3(1.1f));
    const Transform& weapon = *avatar->FindDeep("j_weapon_R")->GetTransform();
    // This is weaponPositionR unchanged: it is a local position, so the root scale is not
    // multiplied into it.
    ExpectNear(weapon.LocalPosition(), {0.05f, 0, 0});
    ExpectNear(WorldScaleOf("j_weapon_R"), Vector3(1.1f));
}

TEST_F(ProportionsTest, UnscaledModeGivesOneEverywhereAndKeepsTheWeaponsFitting)
{
    Adjust(false);
    const Transform& weapon = *avatar->FindDeep("j_weapon_R")->GetTransform();
    const Quaternion fitted = weapon.LocalRotation();
    const Vector3 fittedScale = weapon.LocalScale();
    // Runs on nodes that the first call has already scaled, so it has to undo those factors; the
    // 1.1 of the root would otherwise remain in every joint.
    Adjust(true);
    for (const char* name : {"root_base", "j_head", "j_arm_L", "j_eye"})
        ExpectNear(WorldScaleOf(name), Vector3(1));
    ExpectNear(weapon.LocalPosition(), {0.05f, 0, 0});
    // Compared exactly with the values after the scaled pass, since this mode must leave the
    // weapon's rotation and local scale as they were.
    EXPECT_EQ(weapon.LocalRotation(), fitted);
    EXPECT_EQ(weapon.LocalScale(), fittedScale);
}

TEST(AvatarBundles, NamesFollowTheirIds)
{
    std::string bundle;
    std::string asset;
    // The bundle is the id in lower case under the folder of its kind; the asset is "MDL_", the id
    // and the number in two digits.
    ASSERT_TRUE(BattleDefine::CreateHairBundle("HAIR_0006", 0, "", bundle, asset));
    EXPECT_EQ(bundle, "avatar/hair/hair_0006");
    EXPECT_EQ(asset, "MDL_HAIR_0006_00");
    // Faces put the number into the bundle's name as well, so each number has a bundle of its own.
    // Hair and dresses have it in the asset's name only.
    ASSERT_TRUE(BattleDefine::CreateFaceBundle("FACE_0002", 1, bundle, asset));
    EXPECT_EQ(bundle + " " + asset, "avatar/face/face_0002_01 MDL_FACE_0002_01");
    ASSERT_TRUE(BattleDefine::CreateDressBudle("DRESS_0001", 3, "b", bundle, asset));
    EXPECT_EQ(bundle + " " + asset, "avatar/dress/dress_0001 MDL_DRESS_0001_03b");
    ASSERT_TRUE(BattleDefine::CreateAccessoryBundle("ACS_0002", "", bundle, asset));
    EXPECT_EQ(bundle + " " + asset, "avatar/acs/acs_0002 MDL_ACS_0002");
    ASSERT_TRUE(BattleDefine::CreateSwordBundle("SWD_0009", "", bundle, asset));
    EXPECT_EQ(bundle + " " + asset, "avatar/swd/swd_0009 MDL_SWD_0009");
    EXPECT_EQ(BattleDefine::CreateSwapTextureID("DRESS_0001", 2), "DRESS_0001_02_D");
    // One id has a letter among its digits, one has too few digits, one has no number, and the
    // last is well formed but of another kind. The strings still hold the sword's names when the
    // loop starts, so a refusal has to clear them.
    for (const char* wrong : {"HAIR_00x1", "HAIR_01", "FACE", "DRESS_0001"}) {
        EXPECT_FALSE(BattleDefine::CreateHairBundle(wrong, 0, "", bundle, asset)) << wrong;
        EXPECT_TRUE(bundle.empty() && asset.empty());
    }
}

} // namespace
} // namespace VQX::Testing

namespace VQX::Testing {
namespace {

class AvatarConfigTest : public Engine::Testing::EngineTest {
protected:
    AvatarConfigTest()
    {
        // The second name holds both BODY and DRESS, which lets a test see which of the two kinds
        // wins.
        for (const char* name : {"HAIR_main", "BODY_DRESS_skin"}) {
            Asset<Material> material = Material::Create(std::string(Engine::ShaderNames::Toon));
            material->SetName(name);
            shared.push_back(material);
        }
        // Materials() gives the renderer's own copies while shared keeps the originals, so a test
        // can see which of them a config wrote.
        renderer = GameObject::Create("Dress")->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMaterials(shared);
    }

    std::vector<Asset<Material>> shared;
    Ref<SkinnedMeshRenderer> renderer;
};

TEST_F(AvatarConfigTest, TheFirstMatchingOutlinePatternWritesTheRenderersCopyOnly)
{
    const float before = shared[0]->GetFloat("_Outline_Width");
    const Ref<AvatarOutlineConfig> config = GameObject::Create("config")->AddComponent<AvatarOutlineConfig>();
    // The first two patterns both fit "HAIR_main", and the earlier one gives 0.01.
    // "BODY_DRESS_skin" fits neither and goes on to "[", which is no valid expression: it has to
    // count as no match and must not stop the others.
    config->matchList = {{"^HA", 0.01f}, {"HAIR", 0.02f}, {"[", 0.5f}};
    config->ApplyConfig(*renderer);
    EXPECT_EQ(renderer->Materials()[0]->GetFloat("_Outline_Width"), 0.01f);
    EXPECT_EQ(renderer->Materials()[1]->GetFloat("_Outline_Width"), before);
    EXPECT_EQ(shared[0]->GetFloat("_Outline_Width"), before);
}

TEST_F(AvatarConfigTest, ShadowColoursGoByTheMaterialsKindTheDressFirst)
{
    const Ref<AvatarRenderConfig> config = GameObject::Create("config")->AddComponent<AvatarRenderConfig>();
    config->hairShadowColor = {0.5f, 0, 0, 1};
    config->dressShadowColor = {0, 0.5f, 0, 1};
    config->lightColor = {0.9f, 0.9f, 0.8f, 1};
    // With true as the last argument the colours land on the shared materials, unlike the outline
    // widths above.
    config->ApplyConfig(*renderer, 5, true);
    EXPECT_EQ(shared[0]->GetColor("_ShadowColor"), config->hairShadowColor);
    EXPECT_EQ(shared[1]->GetColor("_ShadowColor"), config->dressShadowColor);
    EXPECT_EQ(shared[1]->GetColor("_LightColor"), config->lightColor);
    // A face counts as body, and a name of no known kind, here a sword's, gives Invalid.
    EXPECT_EQ(AvatarRenderConfig::MaterialTypeOf("FACE_skin"), AvatarRenderConfig::AvatarMaterialType::Body);
    EXPECT_EQ(AvatarRenderConfig::MaterialTypeOf("SWD_blade"), AvatarRenderConfig::AvatarMaterialType::Invalid);
}

TEST_F(AvatarConfigTest, AFaceFallsOnlyPartWayTowardsTheBodysShadow)
{
    const Ref<AvatarRenderConfig> config = GameObject::Create("config")->AddComponent<AvatarRenderConfig>();
    config->bodyShadowColor = {0.6f, 0.4f, 0.4f, 1};
    config->lightColor = {1, 1, 1, 1};
    EXPECT_EQ(config->ShadowColorOf("BODY_skin"), config->bodyShadowColor);
    // Green is 0.4 in the body's shadow and 1 in the light, so a partial blend lies strictly
    // between the two.
    const Color face = config->ShadowColorOf("FACE_skin");
    EXPECT_GT(face.g, config->bodyShadowColor.g);
    EXPECT_LT(face.g, config->lightColor.g);
    EXPECT_EQ(config->ShadowColorOf("FACE_iris"), face);
}

TEST_F(AvatarConfigTest, TheAttributeGivesTheColourNumberAndNoAttributeLeavesIt)
{
    constexpr int Untouched = 9;
    const Ref<AvatarRenderConfig> config = GameObject::Create("config")->AddComponent<AvatarRenderConfig>();
    // Attributes 1, 5 and 7 give one less than themselves, while 8 and 9 share 3. With 0 the
    // material has to keep the number it had.
    for (const auto& [attribute, colorId] : {std::pair{1, 0}, {5, 4}, {7, 6}, {8, 3}, {9, 3}, {0, Untouched}}) {
        // Set again for each pair; otherwise attribute 0 would read the 3 that attribute 9 left
        // behind.
        shared[0]->SetInt("_Color_ID", Untouched);
        config->ApplyConfig(*renderer, attribute, true);
        EXPECT_EQ(shared[0]->GetInt("_Color_ID"), colorId) << "attribute " << attribute;
    }
}

TEST_F(AvatarConfigTest, TheHipsPositionGoesToTheDressMaterialEveryFrame)
{
    const Ref<GameObject> model = renderer->GetGameObject();
    const Ref<GameObject> hip = GameObject::Create("j_hip", model);
    hip->GetTransform()->SetPosition({0.5f, 0.9f, 0});
    const Ref<SendShaderProperty> sender = model->AddComponent<SendShaderProperty>();
    // The test gives the sender neither a node nor a material. After one frame it has found j_hip
    // below its own object and the renderer's second material by itself.
    Step();
    ASSERT_TRUE(sender->material);
    EXPECT_EQ(sender->material->Name(), renderer->Materials()[1]->Name());
    EXPECT_EQ(sender->property, "_ZOffsetBase");
    EXPECT_EQ(sender->material->GetVector("_ZOffsetBase"), Vector4(0.5f, 0.9f, 0, 0));
    // A second position shows that the value is sent again on a later frame, not just once at the
    // start.
    hip->GetTransform()->SetPosition({0, 1, 0});
    Step();
    EXPECT_EQ(renderer->Materials()[1]->GetVector("_ZOffsetBase"), Vector4(0, 1, 0, 0));
}

} // namespace
} // namespace VQX::Testing
