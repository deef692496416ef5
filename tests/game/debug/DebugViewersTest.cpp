/*
 * Checks two debug viewers: one shows downloaded characters by number, the other plays cues from
 * the loaded sound banks. Each fixture opens its viewer in SetUp, and the tests then work through
 * its fields and buttons. The sound tests compare the viewer's lists with SoundManager, the state
 * that both share, so they do not depend on fixed bank names.
 */
#include "engine/canvas/widgets/InputField.h"
#include "game/debug/DebugDownloadCharaView.h"
#include "game/debug/DebugSoundViewMenu.h"
#include "game/resources/sound/SoundManager.h"
#include "game/resources/sound/SoundSets.h"
#include "game/ui/overlays/ProgressOverlays.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "game/ui/toolkit/pickers/ComboBox.h"
#include "tests/driver/Roots.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Dbg {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(DownloadCharaNumbers, NameCharactersWithAtLeastFourDigits)
{
    // Numbers are padded to four digits but not cut: 7 gives 0007, 12345 keeps all five. 0 is a
    // valid number, while -1 gives an empty id.
    for (const auto& [number, id] : {std::pair{7, "OVRA_0007"}, {12345, "OVRA_12345"}, {0, "OVRA_0000"}, {-1, ""}})
        EXPECT_EQ(DebugDownloadCharaView::CharacterIdOf(number), id) << number;
}

class DownloadCharaViewTest : public Testing::GameTest {
protected:
    void SetUp() override { Play("start debug_DownloadCharaView"); }

    static Ref<DebugDownloadCharaView> View()
    {
        return SceneRootBridge::Instance()->NowRoot().As<DebugDownloadCharaView>();
    }

    static void TypeInto(const char* input, std::string_view text)
    {
        // The field name is added to the canvas path, so a caller passes just the last part.
        View()->Find<InputField>(std::string("Canvas_debugDownloadCharaView/") + input)->SetText(text);
    }
};

TEST_F(DownloadCharaViewTest, ShowsTheChosenCharactersAndLeavesTheOthersToChance)
{
    TypeInto("CharaNo00", "2");
    TypeInto("CharaNo01", "-4");
    TypeInto("CharaNo02", "7");
    // A negative number is kept as typed; it is text that is no number that gives NoCharacter.
    EXPECT_EQ(View()->CharaNo(1), -4);
    TypeInto("CharaNo01", "abc");
    EXPECT_EQ(View()->CharaNo(1), DebugDownloadCharaView::NoCharacter);

    Tap("ReloadButton");
    // Slot 01 has no chosen character, so its name is left to chance and not checked here.
    Expect("Data00/Text_Name", "汐見");
    Expect("Data02/Text_Name", "花房");

    TypeInto("CharaNo00", "3");
    // The new number shows in the slot after a reload.
    Tap("ReloadButton");
    Expect("Data00/Text_Name", "穂積");
    Tap("ReturnButton");
    Play("reach debug_SceneJump");
    // Leaving the viewer must not leave the download display on the screen.
    EXPECT_FALSE(GameManager::IsDispDownLoadingUI());
}

class SoundViewTest : public Testing::GameTest {
protected:
    // The sound set is loaded before the viewer opens, so that the viewer finds banks to list.
    void SetUp() override
    {
        Play("start");
        Journey::Run(*this, "the sound set", GameManager::ChangeSoundReference(false));
        Journey::ChangeRoot(*this, DebugSoundViewMenu::RootTagName);
    }

    Ref<DebugSoundViewMenu> Viewer() { return Wait("DebugSoundView")->GetComponent<DebugSoundViewMenu>(); }
    Ref<ComboBox> Cues() { return Viewer()->Find<ComboBox>("Canvas_debugSoundView/CueNameComboBox"); }
};

TEST_F(SoundViewTest, PlaysTheChosenCueOnTheChannelOfTheButton)
{
    const std::vector<std::string> banks = SoundManager::GetLoadedDataBankNameList();
    // The lines below read banks[0], which needs at least one bank.
    ASSERT_FALSE(banks.empty());
    EXPECT_THAT(Viewer()->DataBankNames(), ElementsAreArray(banks));
    EXPECT_THAT(Viewer()->CueNames(), ElementsAreArray(SoundManager::FindLoadedDataBank(banks[0])->GetCueNameList()));
    EXPECT_EQ(Cues()->SelectedIndex(), 0);

    Tap("Button01");
    // Button01 plays on the sound effect channel; the voice channel must stay silent.
    EXPECT_TRUE(SoundManager::IsPlayCh(SoundManager::CH_SE));
    EXPECT_FALSE(SoundManager::IsPlayCh(SoundManager::CH_VOICE));
}

TEST_F(SoundViewTest, UnregisteringMovesToTheNextBankUntilNoneIsLeft)
{
    std::vector<std::string> banks = SoundManager::GetLoadedDataBankNameList();
    // Two banks are needed so that one is left to move to after the first is unregistered.
    ASSERT_GE(banks.size(), 2u);
    Tap("UnRegisterButton");
    // Repeats on the local copy what the button did: the selected first bank goes and the next
    // takes its place.
    banks.erase(banks.begin());
    EXPECT_THAT(Viewer()->DataBankNames(), ElementsAreArray(banks));
    EXPECT_THAT(Viewer()->CueNames(), ElementsAreArray(SoundManager::FindLoadedDataBank(banks[0])->GetCueNameList()));

    // Each tap removes one bank, so the loop ends when the list is empty.
    while (!Viewer()->DataBankNames().empty())
        Tap("UnRegisterButton");
    EXPECT_THAT(Viewer()->CueNames(), IsEmpty());
    // Silences what may still be playing and lets a step pass, so that a busy BGM channel
    // afterwards could only come from the tap on Button00.
    SoundManager::StopSoundAll();
    Step();
    Tap("Button00");
    EXPECT_FALSE(SoundManager::IsPlayCh(SoundManager::CH_BGM));
}

} // namespace
} // namespace VQX::Dbg
