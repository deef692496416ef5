#include "engine/graphics/filters/Bloom.h"
#include "engine/scene/GameObject.h"
#include "game/core/save/PoseSave.h"
#include "game/menus/dressup/KigaeBgCtrl.h"
#include "game/menus/pose/MenuKigaePose.h"
#include "tests/support/game/MenuTest.h"

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

using Menu::KigaePoseBgCtrl;
using Menu::MenuKigaePose;

// The first two rows of the photo mode's background table, and the bloom values that its rows leave as they are.
constexpr const char* FirstBg = "ILT_BG_M_0001_00";
constexpr const char* SecondBg = "ILT_BG_M_0002_01";
constexpr float TableThreshold = 0.6f;
constexpr float TableIntensity = 1.4f;

class PoseStartTest : public MenuTest {
protected:
    Ref<KigaePoseBgCtrl> OpenPose()
    {
        OpenMenu(EMenuType::KigaePose);
        const Ref<MenuKigaePose> screen = Root().NowMenuScene().As<MenuKigaePose>();
        EXPECT_TRUE(screen);
        return screen ? screen->BgCtrl() : Ref<KigaePoseBgCtrl>{};
    }

    static std::string SavedBgId()
    {
        PrefsData::DATA_POSE record;
        EXPECT_EQ(PrefsData::LoadPoseData(record), PrefsData::EResult::Success);
        return record.bgId;
    }
};

// The first visit saves its choice before a background shows, with no background in it: that choice still shows the
// first row, with the row's bloom on the characters' camera rather than the engine's, and the next visit the same.
TEST_F(PoseStartTest, AChoiceWithoutABackgroundShowsTheFirstWithItsBloom)
{
    LogIn();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        const Ref<KigaePoseBgCtrl> bg = OpenPose();
        ASSERT_TRUE(bg);
        EXPECT_EQ(bg->nowBgId, FirstBg);
        const Ref<Engine::Bloom> bloom = bg->GetGameObject()->Find<Engine::Bloom>("Camera");
        ASSERT_TRUE(bloom);
        EXPECT_FLOAT_EQ(bloom->Threshold(), TableThreshold);
        EXPECT_FLOAT_EQ(bloom->Intensity(), TableIntensity);
        OpenMenu(EMenuType::Home);
        EXPECT_EQ(SavedBgId(), FirstBg);
    }
}

TEST_F(PoseStartTest, ASavedBackgroundShowsAgain)
{
    LogIn();
    OpenPose()->ChangeBG(std::string(SecondBg));
    OpenMenu(EMenuType::Home);
    EXPECT_EQ(SavedBgId(), SecondBg);
    EXPECT_EQ(OpenPose()->nowBgId, SecondBg);
}

// The back key while a chosen pose's warden is being put together, at each frame of her build: the screen leaves once
// she stands, where her build went on over the unloaded pose scene's objects and ended in a fault.
TEST_F(PoseStartTest, LeavingWhileAPoseIsPutTogetherWaitsForHer)
{
    // She is put together over fewer frames than these, from the first that the back key is taken in.
    constexpr int BuildFrames = 12;
    constexpr double FrameSeconds = 1.0 / 30;
    LogIn();
    for (int frames = 1; frames <= BuildFrames; ++frames) {
        SCOPED_TRACE(frames);
        OpenPose();
        Play("wait PSM_0001/Root/CharRoot/Slot_0/root/Avatar\n"
             "tap BtnPose\n"
             "tap PoseItem_POSE_01\n"
             "tap Pose/Pose/ButtonView/Button_Yes\n"
             "gone PSM_0001/Root/CharRoot/Slot_0/root/Avatar\n"
             "wait PSM_0001/Root/CharRoot/Slot_0");
        Play(fmt::format("sleep {}\nback\nscreen Home", frames * FrameSeconds));
    }
}

} // namespace
} // namespace VQX::Testing
