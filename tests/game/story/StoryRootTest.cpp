/*
 * Follows a story from its entry to the root that comes after it: leaving by the skip button,
 * going on to a second script, and failing to load. The tests tap the same buttons as a player and
 * then wait for the Menu or Title root. Those that start from a quest first write its progress and
 * script into the shared user data.
 */
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundManager.h"
#include "game/resources/sound/SoundSets.h"
#include "game/story/scene/StoryRoute.h"
#include "tests/support/game/StoryTest.h"

namespace VQX::Adv {
namespace {

using GameDefine::EQuestProgressStatus;

class StoryRootTest : public Testing::StoryTest {
protected:
    void Skip()
    {
        // Without this wait the tap could come while the story is still opening, which a later
        // test covers by itself.
        Wait("Window00");
        Tap("SkipButton");
        Tap("Button_Yes");
    }

    // Returns a reference, so what a test sets is what the story reads on entry.
    static UserQuestTemporaryData& Quest() { return GameManager::GetUserData().SelectQuestTemp(); }
};

TEST_F(StoryRootTest, AStoryGivesBackAllThatItHasLoaded)
{
    Journey::Run(*this, "the music banks", GameManager::ChangeSoundReference(false));
    // Counted after the music banks are in and before the story starts, so an equal count at the
    // end means the story's own bundles were released.
    const int bundlesBefore = AssetBundleManager::GetAssetBundleCount().total;
    EnterStory();
    Play("read 着任の前に");
    EXPECT_TRUE(SoundManager::IsRegisteredBank(Prologue));

    Skip();
    Journey::WaitForRoot(*this, RootTag::Menu);
    EXPECT_EQ(AssetBundleManager::GetAssetBundleCount().total, bundlesBefore);
    EXPECT_FALSE(SoundManager::IsRegisteredBank(Prologue) || SoundManager::IsRegisteredBank("SE_CMN_STR"));
    EXPECT_FALSE(SoundManager::IsPlayCh(SoundManager::CH_BGM));
}

TEST_F(StoryRootTest, AnEpisodePlaysItsSecondScriptAndReturnsToTheLibrary)
{
    EnterStory({std::string(Prologue), std::string(RootTag::Menu), false, true, std::string(Prologue)});
    const Ref<AdventureManager> first = Manager();
    Skip();
    // The Ref turns false once its manager is destroyed. Asking for Manager() alone would be true
    // at once, and the second Skip() would press the first script's button.
    WaitUntil("the second script", [&] { return !first && Manager(); });
    Skip();
    Journey::WaitForRoot(*this, RootTag::Menu);

    EXPECT_EQ(RouteAfterEpisode("").startMenuType, MenuDefine::EMenuType::Episode);
}

TEST_F(StoryRootTest, AnOrdinaryQuestsStoryEndsInTheMenusRatherThanBeginningAgain)
{
    Quest().SetAfterBattleAdventureScriptID(Prologue);
    Quest().SetProgress(EQuestProgressStatus::StartAdvAfterBtl);
    // Empty arguments leave the choice of script to the quest data set above.
    EnterStory({});
    Expect("MsgText", "運河と社の都");
    Skip();
    Journey::WaitForRoot(*this, RootTag::Menu);

    // It has no story before its battle.
    Quest().SetProgress(EQuestProgressStatus::StartAdvBeforeBtl);
    EnterStory({});
    Journey::WaitForRoot(*this, RootTag::Menu);
}

TEST_F(StoryRootTest, ASkipPressedWhileTheStoryIsStillOpeningIsTaken)
{
    GameManager::GotoAdventurePart({std::string(Prologue), std::string(RootTag::Menu)}, 0);
    // Tapped directly because Skip() would first wait for the window.
    Tap("SkipButton");
    Tap("Button_Yes");
    Journey::WaitForRoot(*this, RootTag::Menu);
}

TEST_F(StoryRootTest, AScriptThatCannotBeLoadedEndsAtTheTitle)
{
    // The title scene has to be listed before the error's button asks for it.
    Journey::ListScene("FirstRoot", RootTag::Title);
    GameManager::GotoAdventurePart({std::string("ADV_NO_SUCH"), std::string(RootTag::Menu)}, 0);
    Tap("Button_ReturnTitle");
    Journey::WaitForRoot(*this, RootTag::Title);
}

} // namespace
} // namespace VQX::Adv
