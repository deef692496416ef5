#include "engine/base/Files.h"
#include "game/core/run/Session.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"
#include "game/menus/quests/MenuQuestStorySelect.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/MenuTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

constexpr const char* Window = "Canvas_Quest_StoryDetailSelect/anchor_main/anim_main/Asset_QuestBase/Img_Window001/";
constexpr const char* Chapters = "Chapter_BG/Mask/Scroll View/Viewport/Content/";
constexpr const char* Quests = "Quest_BG/Scroll View/Viewport/Content/";

// The quest selection against the test server's quest trees, as the fixed player.
class QuestStorySelectTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        OpenBlankMenu();
        GameManager::CallbackLogin(
            Files::Read(fmt::format("{}/api/v1/login2.json", Testing::GameServer::RepliesFolder())).value());
        GameManager::CallbackSharedSecurityKey(Testing::GameServer::SessionKey);
    }

    void Open(std::string kind, QuestStorySelectSettings::MenuType type)
    {
        Root().RequestChangeMenu_QuestStoryDetailSelect({.kindID = std::move(kind), .menuType = type});
        WaitForMenu(EMenuType::QuestStoryDetailSelect);
        screen = Root().NowMenuScene().As<MenuQuestStorySelect>();
        WaitUntil("the list", [this] { return screen->Step() == MenuQuestStorySelect::EStep::SelectList_Main; });
    }

    void TapChapter(int index) { TapLabelled(std::string(Window) + Chapters, index); }
    void TapQuest(int index) { TapLabelled(std::string(Window) + Quests, index); }

    // Taps the row whose button carries that index.
    void TapLabelled(const std::string& content, int index)
    {
        const Ref<GameObject> list = screen->Find(content.substr(content.find('/') + 1));
        ASSERT_TRUE(list);
        for (const auto& row : list->Children()) {
            const auto button = row->GetComponent<ButtonController>();
            if (row->IsActiveSelf() && button && button->Label() == std::to_string(index)) {
                Tap(row->Path());
                return;
            }
        }
        FAIL() << "no row " << index << " in " << content;
    }

    Ref<MenuQuestStorySelect> screen;
};

TEST_F(QuestStorySelectTest, AChapterShowsItsTabsAndQuests)
{
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    Sleep(0.5);
    Shot("quest-story-chapters.png");
    TapChapter(0);
    Sleep(0.5);
    Shot("quest-story-quests.png");

    EXPECT_EQ(screen->ClassSelectIndex(), 0);
    EXPECT_EQ(screen->SelectGroupData()->GroupName(), "ふつう");
    EXPECT_EQ(screen->SelectGroupData()->DetailDataNum(), 6);
}

TEST_F(QuestStorySelectTest, AQuestWithoutBattleFadesOutAndTheListComesBack)
{
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    TapChapter(0);
    TapQuest(1);

    WaitUntil("the list again", [this] { return screen->Step() == MenuQuestStorySelect::EStep::SelectList_Main; });
    WaitUntil("the fade's end", [] { return !GameManager::IsFadeRunning(); });
    EXPECT_EQ(GameManager::Fade()->FadeColor().a, 0.0f) << "not left dark";
    EXPECT_EQ(GameManager::GetUserData().SelectQuestTemp().QuestDetailID(), "QST_0102");
    TapQuest(0);
    WaitUntil("the friend selection's request",
              [this] { return screen->Step() == MenuQuestStorySelect::EStep::ChangeMenu_Main; });
    EXPECT_EQ(GameManager::GetUserData().ReturnMenuQuestKindID(), "KND_0001");
    EXPECT_EQ(GameManager::GetUserData().SelectQuestTemp().QuestDetailID(), "QST_0101");
}

TEST_F(QuestStorySelectTest, AnExpiredQuestSaysSoAndTheTreeIsFetchedAgainKeepingTheSelection)
{
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    TapChapter(0);
    GameManager::GetUserData().SetLocalNowTime(GameManager::GetUserData().LocalNowTime().AddMinutes(131));
    TapQuest(2);
    Expect("Canvas_Cmn_Dialog_000_Decide", GameManager::GetResidentText("QUEST_OVER_TIME"));
    Sleep(0.5);
    Shot("quest-story-over-time.png");
    Tap("Button_No");

    WaitUntil("the list again", [this] { return screen->Step() == MenuQuestStorySelect::EStep::SelectList_Main; });
    EXPECT_EQ(Server().CallsTo("api/v1/quest/kind/KND_0001").size(), 2u);
    EXPECT_EQ(screen->ClassSelectIndex(), 0);
    EXPECT_EQ(screen->SelectDetailData()->DetailMasterID(), "QST_0103");
}

TEST_F(QuestStorySelectTest, ALapsedKeyChapterIsOpenedWithAKeyAndStaysOpen)
{
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    TapChapter(1);
    Wait("Canvas_Cmn_Dialog_000_Consumption");
    const std::string banner =
        "anchor_main/anim_main/Asset_QuestBase/Img_Window001/Quest_BG/Scroll View/Viewport/Content/0/"
        "gfx/Img_Chapter_Widget/Asset_Notrelease/Text";
    EXPECT_EQ(screen->Find<TextController>(banner)->GetText(), "No Data") << "shown only, with no condition to name";
    Sleep(0.5);
    Shot("quest-story-key.png");
    Tap("Button_Yes");
    Expect("Canvas_Cmn_Dialog_000_Decide", "60分間");
    Tap("Button_No");

    WaitUntil("the list again", [this] { return screen->Step() == MenuQuestStorySelect::EStep::SelectList_Main; });
    EXPECT_EQ(Server().CallsTo("api/v1/quest/classification/item/CLS_0002").size(), 1u);
    Sleep(0.5);
    Shot("quest-story-unlocked.png");
    EXPECT_EQ(screen->SelectClassData()->ClassMasterID(), "CLS_0002");
    EXPECT_FALSE(screen->SelectGroupData()->GetDetailData_ByIndex(0)->IsOnlyShow());

    Root().BackMenu();
    WaitForMenu(EMenuType::Home);
    Open("KND_0001", QuestStorySelectSettings::MenuType::MainStory);
    TapChapter(1);
    EXPECT_FALSE(screen->SelectGroupData()->GetDetailData_ByIndex(0)->IsOnlyShow()) << "still open";
    EXPECT_FALSE(GameManager::IsOpenWindow());
}

} // namespace
} // namespace VQX::Menu
