/*
 * Exercises the running game from its start onwards: the configuration and picture of the first
 * frames, the quality and resolution, the copied sounds, the input lock and the touch effects. The
 * tests that need prepared files or settings write them first and call StartGame afterwards,
 * because the start is what acts on them. Others call a single service directly and compare what
 * it leaves on the disk or the screen. Time moves only as a test steps, sleeps or plays, so the
 * order of those calls is part of what is checked.
 */
#include "tests/support/game/HubTest.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/device/Screen.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/InputLock.h"
#include "game/core/run/NeverSleep.h"
#include "game/core/run/ResidentSounds.h"
#include "game/core/run/Touches.h"
#include "game/core/save/Config.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "game/ui/toolkit/layout/Resolution.h"

namespace VQX::GameManager {
namespace {

using Testing::HubTest;
using namespace std::string_literals;

// Works on a clone of the current configuration, so that the settings other than the two qualities
// are saved as they were. Leaving out `next` stores Invalid, the value that a start also leaves
// once it has applied a chosen quality.
void SetQuality(EBattleQuality now, EBattleQuality next = EBattleQuality::Invalid)
{
    PrefsData::DATA_CONFIG config = ConfigData().Clone();
    config.nowQuality = now;
    config.nextQuality = next;
    SaveConfig(config);
}

TEST_F(HubTest, AFirstStartWritesTheConfigurationAndEntersTheTitle)
{
    // The s suffix keeps the zero bytes: as a plain C string the expected start would end after
    // "VQX", and the nine bytes behind it would go unchecked.
    EXPECT_THAT(*Files::Read(GameDefine::CONFIG_DATA_PATH()), testing::StartsWith("VQX\0\1\0\0\0\0\0\0\0"s));

    StartGame();
    Journey::ListScene("PlainRoot", "title");
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    Play("reach title");
    EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSleepSetting);

    // One reason is set and another cleared, in that order: clearing Movie must not undo what
    // Battle still asks for.
    SetNeverSleep(ENeverSleep::Battle, true);
    SetNeverSleep(ENeverSleep::Movie, false);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
}

// The title begins under white once the residents are ready; the start whitens its first frame already, so that the
// window never shows a frame of black before it, and the frames that load under it show nothing new, the bars' overlay
// coming in among them.
TEST_F(HubTest, AStartThatLeadsToTheTitleIsWhiteFromItsFirstFrame)
{
    StartGame();
    Step();
    EXPECT_EQ(Fade()->FadeColor(), Color::White());
    EXPECT_TRUE(Application::IsPictureCover());
    for (int frame = 2; frame <= 3; ++frame) {
        Step();
        EXPECT_TRUE(Application::IsPictureUnchanged()) << "frame " << frame;
    }
}

TEST_F(HubTest, AChosenQualityTakesOverAtTheNextStart)
{
    SetQuality(EBattleQuality::High, EBattleQuality::Low);
    StartGame();
    // The pending quality moves into the current one and its place is emptied. The bundle variant
    // and the screen size below must follow Low too, not the High that was saved as current.
    EXPECT_EQ(ConfigData().nowQuality, EBattleQuality::Low);
    EXPECT_EQ(ConfigData().nextQuality, EBattleQuality::Invalid);
    EXPECT_THAT(AssetBundleManager::ActiveVariants(), testing::ElementsAre("low"));
    EXPECT_EQ(Screen::Size(), Vector2(960, 540));
}

// Files that a write beside a save file was making when the game was killed, and a file of another name.
TEST_F(HubTest, AStartRemovesTheTemporaryFilesOfSavesCutOffBeforeTheirEnd)
{
    const std::string leftovers[] = {GameDefine::USER_DATA_PATH() + ".Ab12Cd",
                                     GameDefine::CONFIG_DATA_PATH() + ".q9W8e7"};
    // Each of these matches by half: the first stands beside a save file but ends in three
    // characters instead of six, the second has a fitting ending on a name that is no save's.
    const std::string others[] = {GameDefine::USER_DATA_PATH() + ".1st", Folders::Data() + "/notes.Ab12Cd"};
    for (const std::string& path : {leftovers[0], leftovers[1], others[0], others[1]})
        ASSERT_TRUE(Files::Write(path, "half a save"));

    StartGame();
    for (const std::string& path : leftovers)
        EXPECT_FALSE(Files::Exists(path)) << path;
    for (const std::string& path : others)
        EXPECT_TRUE(Files::Exists(path)) << path;
    EXPECT_TRUE(Files::Exists(GameDefine::CONFIG_DATA_PATH()));
}

TEST_F(HubTest, TheResolutionIsLoweredToTheQualitysTarget)
{
    // The width is brought down to the target and the height keeps the proportion: 2400 to 1280
    // turns 1080 into 576, and 2048 to 1280 turns 1536 into 960. A screen of 1000 is already
    // narrower than 1280 and is not enlarged.
    const struct {
        EBattleQuality quality;
        glm::ivec2 screen;
        Vector2 expected;
    } cases[] = {
        {EBattleQuality::High, {2400, 1080}, {1280, 576}},
        {EBattleQuality::Middle, {2400, 1080}, {960, 432}},
        {EBattleQuality::High, {2048, 1536}, {1280, 960}},
        {EBattleQuality::High, {1000, 600}, {1000, 600}},
    };
    for (const auto& [quality, screen, expected] : cases) {
        SetQuality(quality);
        // Set anew for each case, since SetupResolution changes the very size that it starts from.
        Screen::SetResolution(screen.x, screen.y, false);
        SetupResolution();
        EXPECT_EQ(Screen::Size(), expected);
    }
}

TEST_F(HubTest, AResidentSoundThatCannotBeReadKeepsItsEarlierCopy)
{
    const std::string copy = GameDefine::PersistentDataPath() + "/SE_TITLE.acb";
    const std::optional<std::string> original = Files::Read(ContentFolder::StreamingAssetsPath() + "/SE_TITLE.acb");
    ASSERT_TRUE(original);
    EXPECT_EQ(Files::Read(copy), original);

    // The content now points at a folder without this sound, so the copying finds no source. The
    // original was read beforehand and can still be compared.
    ContentFolder::Use(GameDefine::TemporaryCachePath());
    Journey::Run(*this, "the copying", ExtractObbDatasets());
    EXPECT_EQ(Files::Read(copy), original);
}

TEST_F(HubTest, TheResidentSoundsAreCopiedWholeInAFewFrames)
{
    constexpr std::int64_t MostFrames = 5;
    const std::string name = "TITLE_CALL_OVRA_0023.acb";
    const std::string copy = GameDefine::PersistentDataPath() + "/" + name;
    // With the earlier copy gone, the bytes compared at the end must come from this copying.
    ASSERT_TRUE(Files::Remove(copy));

    const std::int64_t start = Time::FrameCount();
    Journey::Run(*this, "the copying", ExtractObbDatasets());
    EXPECT_LE(Time::FrameCount() - start, MostFrames);
    EXPECT_EQ(Files::Read(copy), Files::Read(ContentFolder::StreamingAssetsPath() + "/" + name));
}

TEST_F(HubTest, TheInputLockServesOneButtonAndFreesAMomentAfterIt)
{
    const Ref<Component> first = GameObject::Create("First")->GetComponent<Component>();
    const Ref<Component> second = GameObject::Create("Second")->GetComponent<Component>();
    ASSERT_TRUE(SetInputBtn(first));
    // A release by a button that does not hold the lock changes nothing. IsUseInputBtn is false
    // for the holder and true for the others.
    ReleaseInputBtn(second);
    EXPECT_FALSE(IsUseInputBtn(first));
    EXPECT_TRUE(IsUseInputBtn(second));

    // The holder's release takes effect late: a frame afterwards even the same button is refused,
    // and after a further 0.1 seconds another one gets the lock.
    ReleaseInputBtn(first);
    Step();
    EXPECT_FALSE(SetInputBtn(first));
    Sleep(0.1f);
    ASSERT_TRUE(SetInputBtn(second));

    // Without a button the release works at once, whoever holds the lock, so no frame is stepped
    // before the next claim.
    ReleaseInputBtn();
    ASSERT_TRUE(SetInputBtn(first));
    first->GetGameObject()->DestroyNow();
    EXPECT_TRUE(SetInputBtn(second)) << "a destroyed holder must not keep the lock";
}

TEST_F(HubTest, APressShowsATouchEffectAndOnlyAMoveASwipeEffect)
{
    // Counts only living systems, as one that has played out may still be found in the scene.
    const auto playing = [](std::string_view name) {
        return std::ranges::count_if(Scenes::FindAll<ParticleSystem>(), [name](const auto& effect) {
            return effect->Name() == name && effect->IsAlive();
        });
    };
    EnterPlainRoot("title");
    int ends = 0;
    InputEventTouchEnd().Subscribe([&ends](Vector2) { ++ends; });

    PressAt({400, 300}, 0.05f);
    EXPECT_EQ(playing("TouchEffect"), 1);
    EXPECT_EQ(playing("SwipeEffect"), 0);
    Shot("touch-effect.png");

    DragFrom({400, 300}, {300, 100});
    EXPECT_GT(playing("SwipeEffect"), 0);
    Shot("swipe-effect.png");
    Sleep(1);
    EXPECT_EQ(playing("TouchEffect") + playing("SwipeEffect"), 0);
    // The press and the drag each end one touch.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(TouchUtil::GetTouch(), TouchUtil::NoTouch);
}

} // namespace
} // namespace VQX::GameManager
