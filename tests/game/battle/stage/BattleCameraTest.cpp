/*
 * Drives the battle camera through requests and checks which of its four rigs plays, where that
 * rig stands and what the main camera hangs under. A request finds the rig of its animation,
 * pauses the base rig when another one takes over, and comes after the registered callbacks and
 * the restore that an ended cutscene has left. The background and the character view are tested
 * here because they work with the same main camera. The last test plays real camera clips from the
 * sample content, while the others need no assets.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/stage/BattleBackground.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/stage/BattleCharaRender.h"
#include "game/battle/stage/BattleCmdInputParam.h"
#include "tests/support/EngineTest.h"

namespace VQX::Battle {
namespace {

using ReqType = BattleCameraCtrl::ReqType;
using Rig = BattleCameraCtrl::AnimSetType;

// Camera states are compared by the hash of their name, and this makes the tests use the same hash
// function as the battle code.
int Hash(std::string_view state)
{
    return BattleDefine::StringToHash(state);
}

class BattleCameraTest : public Engine::Testing::EngineTest {
protected:
    // Init comes first because it builds the rigs under the controller, and SetupCameraInstance
    // then has a rig to hang the main camera on. The return root is ready by then, since members
    // with initializers are made before this body runs.
    BattleCameraTest()
    {
        controller = GameObject::Create("BattleCtrl");
        camera.Init(controller->GetTransform(), returnRoot);
        mainCamera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera.SetupCameraInstance(mainCamera);
    }

    Ref<GameObject> controller;
    Ref<GameObject> returnRoot = GameObject::Create("cutRetUnits");
    BattleCameraCtrl camera;
    Ref<Camera> mainCamera;
};

// The command phase's camera stands where its row of the parameters says, the first row's for an id that none has, and
// is handed back for the battle to keep; without the parameters there is none.
TEST_F(BattleCameraTest, TheCommandCameraIsTheRowOfItsIdElseTheFirstAndNoneWithoutParameters)
{
    BattleCmdInputParam param;
    param.cmdInputCamList = {{.code = "near", .posx = 1, .posy = 2, .posz = 3, .rotx = 10, .roty = 20, .rotz = 30},
                             {.code = "far", .posx = 4, .posy = 5, .posz = 6, .rotx = 40, .roty = 50, .rotz = 60}};
    const struct {
        const char* id;
        CameraPose expected;
    } cases[] = {{"far", {{4, 5, 6}, {40, 50, 60}}}, {"missing", {{1, 2, 3}, {10, 20, 30}}}};
    for (const auto& c : cases) {
        // The id "far" finds the second row, and "missing", which no row has, falls back to the
        // first. The assertion guards the reads of the optional that follow.
        const std::optional<CameraPose> pose = SetupCmdInputCamera(&camera, nullptr, &param, "", c.id);
        ASSERT_TRUE(pose) << c.id;
        EXPECT_EQ(pose->position, c.expected.position) << c.id;
        EXPECT_EQ(pose->eulerDegrees, c.expected.eulerDegrees) << c.id;
    }
    EXPECT_FALSE(SetupCmdInputCamera(&camera, nullptr, nullptr, "", "far"));
}

TEST_F(BattleCameraTest, EachStatePlaysOnItsRig)
{
    // The names are close but the rigs are not: atk and chn play on Indiv, while satk and schn
    // play on SysOth. A name that is not known also ends on SysOth.
    const struct {
        std::string_view state;
        Rig rig;
    } cases[] = {
        {"bse_02", Rig::SysBse}, {"atk_01_00", Rig::Indiv}, {"chn", Rig::Indiv},      {"ohg", Rig::Indiv},
        {"vic", Rig::Indiv},     {"los_01", Rig::SysOth},   {"satk_07", Rig::SysOth}, {"schn_05", Rig::SysOth},
        {"fix", Rig::NoAnim},    {"empty", Rig::SysOth},    {"unknown", Rig::SysOth},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleCameraCtrl::GetAnimSetType(Hash(c.state)), c.rig) << c.state;
    // Here the lookup goes the other way, from the hash to the request type, and it has to settle
    // on Chain.
    EXPECT_EQ(BattleCameraCtrl::GetAnimReqByAnimHash(Hash("chn")), ReqType::Chain) << "chn is the chain, never __0010";
}

TEST_F(BattleCameraTest, TheRigsHangUnderTheControllerAndTheCameraUnderTheCurrentOne)
{
    // Each rig is a base object with an animated child, and the base rig comes first and NoAnim
    // last. The count is asserted because Child(3) is read below.
    ASSERT_EQ(controller->ChildCount(), 4);
    EXPECT_EQ(controller->Child(0)->Name(), "CameraBase_SysBse");
    EXPECT_EQ(controller->Child(3)->Child(0)->Name(), "CameraAnim_NoAnim");
    EXPECT_EQ(mainCamera->GetGameObject()->Parent()->Name(), "CameraAnim_SysBse");
    // The camera is turned by half a circle inside its rig, so a rig's forward direction is the
    // opposite of the camera's.
    EXPECT_NEAR(mainCamera->GetGameObject()->GetTransform()->LocalEulerAngles().y, 180, 1e-3f);
}

TEST_F(BattleCameraTest, AFixedCameraTakesItsFieldOfViewFromTheRigsScale)
{
    // No clip drives this rig, so the request sets it up itself: the position goes to the base
    // object and the field of view to the z scale of its child.
    camera.RequestAnim(ReqType::Fix, {1, 2, 3}, NoRotation, 0, nullptr, -1, -1);
    EXPECT_EQ(camera.CurAnimSetType(), Rig::NoAnim);
    EXPECT_EQ(camera.CurrentAnimHash(), Hash("fix"));
    const Ref<GameObject> anim = mainCamera->GetGameObject()->Parent();
    EXPECT_EQ(anim->Name(), "CameraAnim_NoAnim");
    EXPECT_EQ(anim->GetTransform()->LocalScale().z, BattleCameraCtrl::FixFieldOfView);
    EXPECT_EQ(anim->Parent()->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(camera.IsPlayBase());
}

TEST_F(BattleCameraTest, ABaseRequestFacesAlongTheLineAndTheOthersPauseIt)
{
    // The position and rotation are given here to show that a base does not follow them.
    camera.RequestAnimByHash(Hash("bse_02"), {5, 0, 0}, FromEulerAngles({0, 30, 0}), 0, nullptr, -1, -1);
    CameraAnimSet* base = camera.GetAnimSet(Rig::SysBse);
    // Angles read back between 0 and 360, so -90 shows as 270.
    EXPECT_NEAR(base->cameraBaseTr->LocalEulerAngles().y, 270, 1e-3f) << "(0, -90, 0) whatever the rotation";
    EXPECT_TRUE(camera.IsPlayBase());

    // The other rig takes over, but the base is paused and not stopped, so it keeps its state for
    // the return.
    camera.RequestAnim(ReqType::Lose00, Vector3(0), NoRotation, 0, nullptr, -1, -1);
    EXPECT_TRUE(base->isPause);
    EXPECT_EQ(camera.CurAnimSetType(), Rig::SysOth);

    // __BaseSEL goes back to the paused base, from where it stood.
    camera.RequestAnim(ReqType::__BaseSEL, {7, 7, 7}, NoRotation, 0, nullptr, -1, -1);
    EXPECT_FALSE(base->isPause);
    EXPECT_EQ(base->currentAnimHash, Hash("bse_02"));
    // Neither (5, 0, 0) nor the (7, 7, 7) of the second request shows: the base rig stands at the
    // origin.
    EXPECT_EQ(base->cameraBaseTr->LocalPosition(), Vector3(0));
}

TEST_F(BattleCameraTest, BaseFlagsChangeOnlyWithTwoValidBases)
{
    // One valid base is not enough to change between, so the flags are ignored and the four bases
    // stay allowed. IsBaseFlag counts from 1, while the array counts from 0.
    camera.SetSysCameraFlags({true, false, false, false});
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(camera.IsBaseFlag(i));
    // With two valid bases the flags are taken over, and bases 2 and 4 drop out.
    camera.SetSysCameraFlags({true, false, true, false});
    EXPECT_TRUE(camera.IsBaseFlag(1));
    EXPECT_FALSE(camera.IsBaseFlag(2));
    EXPECT_TRUE(camera.IsBaseFlag(3));
    for (int draw = 0; draw < 20; ++draw) {
        // Forgetting the current state makes __BaseSEL choose a base anew, where it would
        // otherwise go back to the one that was playing. The choice can differ from one request to
        // the next, so it is repeated to catch a base that is switched off.
        camera.GetAnimSet(Rig::SysBse)->currentAnimHash = 0;
        camera.RequestAnim(ReqType::__BaseSEL, Vector3(0), NoRotation, 0, nullptr, -1, -1);
        const int hash = camera.CurrentAnimHash();
        EXPECT_TRUE(hash == Hash("bse_01") || hash == Hash("bse_03"));
    }
}

TEST_F(BattleCameraTest, PrePlayCallbacksRunOnceEachBeforeEveryRequest)
{
    // A static counter lets the lambda do without a capture. It outlives the test, so it is set to
    // 0 again for a repeated run.
    static int calls = 0;
    calls = 0;
    const BattleCameraCtrl::FuncPrePlayCamera count = [](CameraAnimSet*) { ++calls; };
    camera.RegisterPrePlayCamera(count);
    // The second registration of the same callback adds nothing, which is why one request gives
    // one call and one removal is enough.
    camera.RegisterPrePlayCamera(count);
    EXPECT_TRUE(camera.ExistPrePlayCamera(count));
    camera.RequestAnimByHash(0, Vector3(0), NoRotation, 0, nullptr, -1, -1);
    EXPECT_EQ(calls, 1) << "a hash of 0 still calls them, and changes no rig";
    EXPECT_EQ(camera.CurAnimSetType(), Rig::SysBse);
    camera.UnregisterPrePlayCamera(count);
    EXPECT_FALSE(camera.ExistPrePlayCamera(count));
}

// An ended cutscene holds the camera: the base does not count as playing until the next request runs the restore with
// the work it held, and takes the camera back from the cutscene; meanwhile the camera the cutscene filmed with stands
// under the cutscene return root. The main camera, which the cutscene filmed with, then hangs under the rig about to
// play; a scene's own camera goes, and the main camera comes back on.
BattleFCMDWork* restored = nullptr;
// Restore is handed over as a plain function and can't reach the fixture, so it leaves its
// findings in these variables.
bool wasHeldInRestore = false;
BattleCameraCtrl* heldCamera = nullptr;

// Notes which work it was given and whether the camera still counts as held at that moment. It
// must run after the hold has ended, so that requests it makes itself would not meet the same hold
// again.
void Restore(BattleFCMDWork& held)
{
    restored = &held;
    wasHeldInRestore = heldCamera->IsHeldForCutscene();
}

TEST_F(BattleCameraTest, AnEndedCutsceneHoldsTheCameraUntilTheNextRequestRestoresAndTakesItBack)
{
    // Both cases run on the same camera controller, so the second also shows that the first left
    // nothing behind.
    for (const bool isOwnCamera : {false, true}) {
        SCOPED_TRACE(isOwnCamera ? "the scene's own camera" : "the main camera");
        restored = nullptr;
        heldCamera = &camera;
        // The base has to be playing before the hold, or the later check that it does not count as
        // playing would prove nothing.
        camera.RequestAnimByHash(Hash("bse_02"), Vector3(0), NoRotation, 0, nullptr, -1, -1);
        ASSERT_TRUE(camera.IsPlayBase());
        const Ref<Transform> cameraAnim = GameObject::Create("Camera Anim")->GetTransform();
        const Ref<Camera> own = GameObject::Create("Own Camera")->AddComponent<Camera>();
        // With a camera of its own the scene films with that one and the main camera is switched
        // off. Without one, the main camera is lent out and hung under the scene's animated
        // transform.
        const Ref<Camera> filming = camera.CameraForCutscene({.own = isOwnCamera ? own : nullptr, .under = cameraAnim});
        EXPECT_EQ(filming, isOwnCamera ? own : mainCamera);
        EXPECT_EQ(mainCamera->IsEnabled(), !isOwnCamera);
        if (!isOwnCamera)
            EXPECT_EQ(mainCamera->GetGameObject()->GetTransform()->Parent(), cameraAnim);

        const auto work = std::make_shared<BattleFCMDWork>(true);
        // The filming camera moves to the return root, out of the cutscene's objects, so it is not
        // destroyed together with them.
        camera.HoldForCutscene(work, filming, &Restore);
        EXPECT_EQ(filming->GetGameObject()->Parent(), returnRoot) << "kept while the cutscene's scene unloads";
        EXPECT_EQ(camera.LastPlayCutsceneFCMD(), work);
        EXPECT_FALSE(camera.IsPlayBase());
        // This one request does the whole return: it ends the hold, runs the restore with the held
        // work, and puts the main camera, switched on, under the rig that plays next.
        camera.RequestAnim(ReqType::__BaseSEL, Vector3(0), NoRotation, 0, nullptr, -1, -1);
        EXPECT_EQ(restored, work.get());
        EXPECT_FALSE(wasHeldInRestore) << "the restore finds the camera let go";
        EXPECT_FALSE(camera.LastPlayCutsceneFCMD());
        EXPECT_TRUE(camera.IsPlayBase());
        EXPECT_TRUE(mainCamera->IsEnabled());
        EXPECT_EQ(mainCamera->GetGameObject()->GetTransform()->Parent(),
                  camera.GetAnimSet(Rig::SysBse)->cameraAnimator->GetGameObject()->GetTransform());
        // A frame has to pass before the destroyed camera's reference reads as empty. In the first
        // case that camera was not used to film, so it must still be there.
        Step();
        EXPECT_EQ(static_cast<bool>(own), !isOwnCamera);

        restored = nullptr;
        // Nothing is held any more, so a further request must not run the restore a second time.
        camera.RequestAnim(ReqType::__BaseSEL, Vector3(0), NoRotation, 0, nullptr, -1, -1);
        EXPECT_FALSE(restored) << "the restore runs once";
    }
}

TEST_F(BattleCameraTest, AShakeEndsWhereTheRigStood)
{
    // This state plays on SysOth, which takes the requested position, so the shake starts from (1,
    // 1, 1).
    camera.RequestAnimByHash(Hash("satk_01"), {1, 1, 1}, NoRotation, 0, nullptr, -1, -1);
    camera.Shake(0.3f, 0.5f, 0.1f, 25, 90);
    Step(3);
    const Ref<Transform> base = camera.GetAnimSet(Rig::SysOth)->cameraBaseTr;
    EXPECT_NE(base->LocalPosition(), Vector3(1, 1, 1));
    // Half a second is past the end of the shake. The position is compared exactly, so the shake
    // has to end by putting back the starting point, as adding and removing offsets could leave a
    // small remainder.
    StepSeconds(0.5);
    EXPECT_EQ(base->LocalPosition(), Vector3(1, 1, 1));
}

TEST_F(BattleCameraTest, TheBackgroundKeepsRootsThatWereOffAndRestoresTheClearColour)
{
    BattleBackground background;
    const Ref<GameObject> on = GameObject::Create("On");
    const Ref<GameObject> off = GameObject::Create("Off");
    // Switched off before Setup, so the background has to remember that this root was not on when
    // it took over the scene.
    off->SetActive(false);
    mainCamera->SetBackgroundColor(Color::White());
    background.Setup(on->GetScene(), camera, mainCamera);
    EXPECT_EQ(camera.CurAnimSetType(), Rig::NoAnim) << "it starts on the fixed camera";
    const Ref<Camera> main = camera.CameraMain();

    // White is the colour in use at the moment of hiding, and the one that must come back.
    main->SetBackgroundColor(Color::White());
    background.SetRootActive(false);
    // Hiding twice must not save the state twice: the second call would find black and the roots
    // already off, and showing would then restore those.
    background.SetRootActive(false);
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_EQ(main->BackgroundColor(), Color::Black());
    background.SetRootActive(true);
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_FALSE(off->IsActiveSelf());
    EXPECT_EQ(main->BackgroundColor(), Color::White());
}

TEST_F(BattleCameraTest, TheCharacterViewIsBuiltOnceAndLeavesNoTextureBehind)
{
    // These handles do not keep the textures alive. They read as empty once the textures are
    // destroyed, which the end of the test relies on.
    std::vector<Asset<RenderTexture>> made;
    for (int battle = 0; battle < 3; ++battle) {
        BattleCharaRender view;
        view._InitRender3D(controller, mainCamera, nullptr);
        // The second call finds the view already built.
        view._InitRender3D(controller, mainCamera, nullptr);
        ASSERT_TRUE(view.renderCharaCamera);
        EXPECT_EQ(view.renderCharaCamera->GetGameObject()->Name(), "Chara Camera");
        EXPECT_EQ(view.renderCharaCamera->TargetTexture(), view.renderCharaColorTex);
        EXPECT_FALSE(view.renderCharaCamera->IsEnabled()) << "shown only while a unit is chosen";
        view.SetShown(true);
        EXPECT_TRUE(view.renderCharaCamera->IsEnabled());
        made.push_back(view.renderCharaColorTex);
        made.push_back(view.renderCharaDepthTex);
        // Release gives the textures up, and the step after it lets the destruction take effect
        // before the next battle builds its own pair.
        view.Release();
        Step();
    }
    EXPECT_EQ(made.size(), 6u) << "one pair a battle";
    for (const Asset<RenderTexture>& texture : made)
        EXPECT_FALSE(texture);
}

TEST_F(BattleCameraTest, TheSampleSystemCamerasIdleThroughTheirTwoBasesAndCarryTheirFieldOfView)
{
    const std::string path = ContentFolder::StreamingAssetsPath() + "/AssetBundles/Linux/mot/scam/mot_scam_00";
    const std::shared_ptr<Bundle> bundle = Bundle::Open(Files::Read(path).value_or(""), path);
    const Asset<OstrelAnimatorOverrideController> set = bundle->Load<OstrelAnimatorOverrideController>("scam_00");
    ASSERT_TRUE(set);
    std::array<bool, 4> valid{};
    // The clips are numbered from 01 while the flags are indexed from 0, so flag 0 stands for
    // _bse_01. This set has the first two.
    for (int i = 0; i < 4; ++i)
        valid[static_cast<std::size_t>(i)] = set->IsValidAnimClip(fmt::format("_bse_{:02}", i + 1), 1);
    EXPECT_EQ(valid, (std::array<bool, 4>{true, true, false, false}));
    // Two valid bases are enough for the flags to be accepted, so the choice below is between
    // bse_01 and bse_02 and cannot fall on a base without a clip.
    camera.SetSysCameraFlags(valid);
    camera.SetSysAnimatorController(set->InstantiateFromIndex(1));

    camera.RequestAnim(ReqType::__BaseSEL, Vector3(0), NoRotation, 0, nullptr, -1, -1);
    const int first = camera.CurrentAnimHash();
    EXPECT_TRUE(first == Hash("bse_01") || first == Hash("bse_02"));
    // The clip writes the transform as it plays, so frames have to pass before the scale and
    // position can be read from it.
    Step(2);
    const Ref<Transform> anim = camera.CurrentAnimator()->GetGameObject()->GetTransform();
    EXPECT_GT(anim->LocalScale().z, 30) << "the field of view rides on the scale";
    EXPECT_GT(anim->LocalPosition().y, 1.5f);
    // Between actions the idle camera moves on to the other base each time one has played to its end.
    const Ref<BattleCtrlNx> battle = GameObject::Create("Battle")->AddComponent<BattleCtrlNx>();
    std::vector<int> played{first};
    for (int i = 0; i < 4; ++i) {
        // Each pass is long enough for the current clip to reach its end. The camera controller is
        // a plain object and no component of the scene, so stepping the engine does not update it
        // and the test has to call Update.
        StepSeconds(6.1);
        camera.Update();
        played.push_back(camera.CurrentAnimHash());
    }
    // Starts at 1 because each entry is compared with the one before it. With two bases allowed, a
    // change each time means that they alternate.
    for (std::size_t i = 1; i < played.size(); ++i) {
        EXPECT_NE(played[i], played[i - 1]);
        EXPECT_TRUE(played[i] == Hash("bse_01") || played[i] == Hash("bse_02"));
    }

    camera.RequestAnim(ReqType::Lose00, Vector3(0), NoRotation, 0, nullptr, -1, -1);
    // The animator reports the hash of the state it is in, so this shows that the request reached
    // the real controller and not just the camera's own record.
    EXPECT_EQ(camera.CurrentAnimator()->GetCurrentAnimatorStateInfo(0).shortNameHash, Hash("los_01"));
}

} // namespace
} // namespace VQX::Battle
