#include "engine/base/Files.h"
#include "game/core/run/Session.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"
#include "game/menus/quests/MenuQuestStorySelect.h"
#include "game/ui/menu/MenuSceneCtrl.h"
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

} // namespace
} // namespace VQX::Menu
