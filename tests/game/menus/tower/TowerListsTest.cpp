#include "engine/animation/Animator.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "game/core/run/Session.h"
#include "game/data/player/DataStore.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/data/wire/quests/TowerRecords.h"
#include "game/menus/tower/MenuTowerCtrl.h"
#include "game/menus/tower/MenuTowerMain.h"
#include "game/menus/tower/TowerFloorCtrl.h"
#include "game/menus/tower/TowerProgressChara.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/MenuTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using MiniAreaType = MenuTowerMain::MiniAreaItem::MiniAreaType;

constexpr const char* AreaRows = "anchor_main/anim_main/Asset_Tower/Page/Area/AreaList/Scroll View/Viewport/Content/";

// An event of areas with one floor each, bottom first: "A0", "A1", ...
std::shared_ptr<UserTowerEventData> EventOfAreas(int count)
{
    std::string areas;
    for (int i = 0; i < count; ++i)
        areas += fmt::format(R"({}{{"tower_layer_master_id": "A{}", "tower_layer_start_date": "2000-01-01 00:00:00",
                                "tower_floor_detail_list": [{{"tower_floor_detail_master_id": "F{}"}}]}})",
                             i == 0 ? "" : ", ", i, i);
    ResponseUserTowerEventData row;
    Json::Read(fmt::format(R"({{"tower_event_master_id": "T", "tower_layer_list": [{}]}})", areas), row);
    auto event = std::make_shared<UserTowerEventData>();
    event->SetData(row);
    return event;
}

// The tower against the test server's event: four areas, the bottom one open with three floors.
class TowerListsTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        OpenBlankMenu();
        GameManager::CallbackLogin(
            Files::Read(fmt::format("{}/api/v1/login2.json", Testing::GameServer::RepliesFolder())).value());
        GameManager::CallbackSharedSecurityKey(Testing::GameServer::SessionKey);
        Root().RequestChangeMenu(EMenuType::Tower, true);
        WaitForMenu(EMenuType::Tower);
        const Ref<MenuTowerCtrl> host = Root().NowMenuScene().As<MenuTowerCtrl>();
        ASSERT_TRUE(host);
        screen = host->NowMenuScene();
        ASSERT_TRUE(screen);
        WaitForIdle();
    }

    void WaitForIdle()
    {
        WaitUntil("the tower to take input",
                  [] { return Root().Step() == MenuSceneCtrl::EStep::RequestWait && Root().IsRaycaterEnable(); });
    }

    static bool Plays(const Ref<GameObject>& row, const char* state)
    {
        return row->Find<Animator>("gfx")->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    Ref<MenuTowerMain> screen;
};

TEST_F(TowerListsTest, TheLastAreaAlwaysTakesTheTopButtonAndTheButtonsBetweenStayOff)
{
    struct Case {
        int areas;
        std::array<const char*, 6> slots; // bottom button first; "" when off
    };
    const Case cases[] = {
        {1, {"", "", "", "", "", "A0"}},
        {3, {"A0", "A1", "", "", "", "A2"}},
        {4, {"A0", "A1", "A2", "", "", "A3"}},
        {7, {"A0", "A1", "A2", "A3", "A4", "A5"}},
    };
    MenuTowerMain::FloorCtrl& floors = *screen->Floors();
    for (const Case& test : cases) {
        const auto event = EventOfAreas(test.areas);
        floors.SetData(event->DataList()[0], *event, nullptr, nullptr);
        for (int slot = 0; slot < MenuTowerMain::FloorCtrl::MiniAreaNum; ++slot) {
            const auto& button = floors.MiniArea(slot);
            const bool shown = button.Button()->GetGameObject()->IsActiveSelf();
            EXPECT_EQ(shown ? std::string(button.AreaData()->TowerLayerMasterID()) : std::string(), test.slots[slot])
                << test.areas << " areas, button " << slot;
        }
        EXPECT_EQ(floors.MiniArea(0).AreaType(), test.areas == 1 ? MiniAreaType::Normal : MiniAreaType::Select)
            << "the shown area is lit";
    }
}

TEST_F(TowerListsTest, RowsPlayTheirLookAndTheClimberStandsOverTheProgressFloorOutOfTheRows)
{
    EXPECT_TRUE(Plays(screen->Find(std::string(AreaRows) + "Area_Row_00"), "Area_List_Lock")) << "the top area";
    EXPECT_FALSE(screen->Find<ButtonController>(std::string(AreaRows) + "Area_Row_00")->IsEnable());
    EXPECT_TRUE(Plays(screen->Find(std::string(AreaRows) + "Area_Row_03"), "Area_List"));

    Tap(std::string(AreaRows) + "Area_Row_03");
    WaitUntil("the floor page", [this] { return screen->NowPage() == MenuTowerMain::Page::Floor; });
    WaitForIdle();
    MenuTowerMain::FloorCtrl& floors = *screen->Floors();
    const auto& rows = floors.Items();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        const Ref<ButtonController>& detail = row->DetailButton();
        ASSERT_TRUE(detail) << "every row makes its detail button";
        EXPECT_FALSE(detail->GetGameObject()->IsActiveSelf()) << "and never shows it";
        EXPECT_EQ(detail->Label(), row->FloorData()->TowerFloorMasterID());
    }
    EXPECT_TRUE(Plays(rows[0]->TopGO(), "Area_Floor_Normal"));
    EXPECT_TRUE(Plays(rows[2]->TopGO(), "Area_Floor_M_Boss_Lock")) << "a boss floor that is only shown";
    EXPECT_EQ(floors.MiniArea(0).AreaType(), MiniAreaType::Select);
    EXPECT_EQ(floors.MiniArea(1).AreaType(), MiniAreaType::Lock);

    // The climber is one object over the list, on the first floor, the latest one open.
    const Ref<GameObject> content = rows[0]->TopGO()->Parent();
    const Ref<GameObject> climber = content->Find("ProgChara/ImgChara");
    EXPECT_EQ(climber->Parent()->Parent(), content);
    EXPECT_EQ(climber->Parent()->SiblingIndex(), content->ChildCount() - 1) << "drawn over the rows";
    EXPECT_TRUE(climber->Parent()->GetComponent<LayoutElement>()->IsIgnored());
    const float rowHeight = floors.GetItemHeight();
    EXPECT_TRUE(climber->IsActiveSelf());
    EXPECT_EQ(floors.Chara().PosIndex(), 0);
    EXPECT_EQ(climber->GetComponent<RectTransform>()->AnchoredPosition().y, 0);

    floors.Chara().Start(floors.Chara().MovePos(2));
    Sleep(MenuTowerMain::ProgressChara::MoveTime + 0.1f);
    EXPECT_FLOAT_EQ(climber->GetComponent<RectTransform>()->AnchoredPosition().y, 2 * rowHeight);
    EXPECT_EQ(floors.Chara().PosIndex(), 0) << "the move keeps the floor it stands on";
}

} // namespace
} // namespace VQX::Menu
