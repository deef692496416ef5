/*
 * Drives the options screen with scripted touches and checks when a changed volume or quality is
 * kept, discarded or held for the next start. Before each test the fixture opens a blank menu and
 * then the options. The tests of leaving the screen first drag the music to 1, so a later 0.4
 * shows that the change was dropped. The live volume comes from SoundManager, the stored settings
 * from GameManager's config data.
 */
#include "engine/canvas/widgets/Slider.h"
#include "game/core/save/Config.h"
#include "game/resources/sound/SoundManager.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/PageStrength.h"

namespace VQX::Testing {
namespace {

constexpr const char* MusicSlider = "Asset_ToggleButtonSet_Label_BGM/Slider";
constexpr float DefaultMusicVolume = 0.4f;

class SettingsTest : public MenuTest {
protected:
    static float MusicVolume() { return SoundManager::GetVolume(SoundManager::CH_BGM); }

    void SetUp() override
    {
        OpenBlankMenu();
        OpenMenu(EMenuType::Option);
    }

    // Moves the volume away from its default, as a discard could not be told from no change
    // otherwise.
    void TurnMusicUp()
    {
        Drag(MusicSlider, {400, 0});
        ASSERT_EQ(MusicVolume(), 1);
    }
};

// The screen fades in first, and its panels come in after the fade.
TEST_F(SettingsTest, ThePanelsComeInOnceTheScreenHasFadedIn)
{
    // SetUp has already opened the options, so the test goes home first and can watch them open
    // afresh.
    OpenMenu(EMenuType::Home);
    EXPECT_TRUE(ComesInOnceTheFadeHasEnded(*this, "tap Button_home\ntap Button_Jump_None3", "Canvas_Config"));
}

TEST_F(SettingsTest, GoingBackAsksBeforeItDiscards)
{
    TurnMusicUp();
    Tap("Button_Back");
    Tap("Button_No");
    // "No" keeps both the new volume and the open screen, which the second tap on the back button
    // needs.
    EXPECT_EQ(MusicVolume(), 1);

    Tap("Button_Back");
    Tap("Button_Yes");
    WaitForMenu(EMenuType::Home);
    EXPECT_EQ(MusicVolume(), DefaultMusicVolume);
    EXPECT_EQ(GameManager::ConfigData().BgmVolume, DefaultMusicVolume);
}

TEST_F(SettingsTest, AJumpAsksBeforeItDiscards)
{
    TurnMusicUp();
    // The second of sleep gives a wrongly started jump time to show before the menu is checked.
    Play("tap Button_home\ntap Button_Jump_Other\ntap Button_No\nsleep 1");
    EXPECT_EQ(Root().NowMenuType(), EMenuType::Option);
    EXPECT_EQ(MusicVolume(), 1);

    Play("tap Button_home\ntap Button_Jump_Other\ntap Button_Yes\nscreen Other");
    EXPECT_EQ(MusicVolume(), DefaultMusicVolume);
}

TEST_F(SettingsTest, SavedValuesAskNothingAndTheQualityWaitsForTheNextStart)
{
    TurnMusicUp();
    Play("tap BUTTON_TAB_Graphic\ntap Button_Quality\ntap BUTTON_DECIDE\ntap Button_No\ntap Button_Back\nscreen Home");
    // The quality was decided on, yet the config still reads High; Low appears only after the
    // restart below.
    EXPECT_EQ(GameManager::ConfigData().nowQuality, EBattleQuality::High);
    Play("menu Option\ntap BUTTON_TAB_Graphic\nwait Button_Quality/gfx/Selected\ntap Button_Back\nscreen Home");

    Play("restart\nmenu Option");
    EXPECT_EQ(GameManager::ConfigData().nowQuality, EBattleQuality::Low);
    EXPECT_EQ(Wait(MusicSlider)->GetComponent<Slider>()->Value(), 1);
    EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(SettingsTest, LettingGoOfTheVoiceSliderPlaysASample)
{
    Drag("Asset_ToggleButtonSet_Label_VOICE/Slider", {400, 0});
    EXPECT_EQ(SoundManager::GetVolume(SoundManager::CH_VOICE), 1);
    EXPECT_TRUE(SoundManager::IsPlayCh(SoundManager::CH_VOICE));
}

} // namespace
} // namespace VQX::Testing
