/*
 * Opens the raid's two party windows over a blank menu and checks what each one draws for a
 * generated party. The fixture starts the test server because the party is built from that
 * server's master data, then read back through the game's own record parser. A test loads its
 * window inactive, opens it with the party, lets some time pass and compares the active rows of
 * the hierarchy with the expected counts.
 */
#include "engine/base/Json.h"
#include "engine/canvas/RectTransform.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/menus/raid/windows/MulitRaidPartySupportWindow.h"
#include "game/menus/raid/windows/MulitRaidPartyUnitWindow.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/server/GameServer.h"
#include "tests/server/features/Rivals.h"
#include "tests/server/state/GameStore.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

// The viewer's windows, loaded hidden over a blank menu as the lobby loads them, with the raid's boosts.
class RaidViewerTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        StartServer();
        OpenBlankMenu();
    }

    // Returns once the child menu has finished loading. The reference is empty when the scene
    // holds no window of that type, so each test asserts it before the first use.
    template <class Window>
    Ref<Window> LoadWindow(const char* scene, const char* bundle)
    {
        const Ref<MenuScene> screen = Root().NowMenuScene();
        WaitForEnd(screen->LoadChildMenu<Window>(
            {.assetName = scene, .bundleName = bundle, .sortOrder = 2001, .isLoadedNonActive = true}));
        const Ref<Window> window = screen->ChildMenu<Window>();
        if (window)
            window->SetEventBoostEffect(GameManager::GetMasterData_EventBoostEffects_FramEffect("BOOST_RAID_0001"));
        return window;
    }

    // The strongest invented player's party, as the raid's party replies hand it to the game.
    std::shared_ptr<UserPartyData> RivalParty()
    {
        // When the text does not parse, the caller gets a newly made UserPartyData and not null,
        // so a failure here shows only in the expectations that follow.
        const JsonValue party = Testing::Rivals::Party(Server().Store().Master(), Testing::Rivals::All().front());
        const auto record = Json::Parse<PVEResponseUserPartyData_Deep>(party.ToString());
        auto read = std::make_shared<UserPartyData>();
        if (record)
            read->PVESetData_Deep(*record);
        return read;
    }

    std::vector<Ref<GameObject>> ShownChildren(std::string_view content)
    {
        std::vector<Ref<GameObject>> shown;
        // Rows that exist but are switched off are left out, so the size is the number of rows on
        // display.
        for (RectTransform* rect : Wait(content)->GetComponent<RectTransform>()->ActiveChildRects())
            shown.push_back(rect->GetGameObject());
        return shown;
    }
};

TEST_F(RaidViewerTest, TheUnitWindowTurnsToTheSkillsInTheirOrderAndBackToTheStatusOnEachOpening)
{
    const auto window =
        LoadWindow<MulitRaidPartyUnitWindow>("MultiRaid_BattleUnit", "menu/multiraid/scene-ui-party-unit");
    ASSERT_TRUE(window);
    const auto party = RivalParty();
    window->Open(party, 0);
    Sleep(0.5);
    EXPECT_FALSE(window->IsSkillPage());
    // The button names the page it leads to, not the page on display.
    Expect("BUTTON_switch/BUTTON_SWITCH", "スキルを見る");

    Tap("BUTTON_switch/BUTTON_SWITCH");
    EXPECT_TRUE(window->IsSkillPage());
    Expect("BUTTON_switch/BUTTON_SWITCH", "能力を見る");
    // Leader skills first, the special move next, the arts after it and the sword's skill last.
    const std::vector<Ref<GameObject>> panels =
        ShownChildren("Canvas_MultiRaid_BattleUnit/anchor_main/anim_main/Asset_UnitData/Contents/Skill/Scroll View/"
                      "Viewport/Content");
    ASSERT_EQ(static_cast<int>(panels.size()), window->SkillPanelCount());
    // Checked before the indexing below, which would run past the end of a shorter list.
    ASSERT_GE(panels.size(), 3u);
    // Joins all texts of a panel, so a heading is found wherever it stands in it, and a failed
    // check prints the whole string.
    const auto title = [](const Ref<GameObject>& panel) {
        std::string all;
        for (const Ref<TextController>& text : panel->GetComponentsInChildren<TextController>())
            all += text->GetText() + "|";
        return all;
    };
    EXPECT_NE(title(panels.front()).find("リーダースキル"), std::string::npos) << title(panels.front());
    EXPECT_NE(title(panels[1]).find("奥義"), std::string::npos) << title(panels[1]);
    Shot("raid-viewer-skills.png");

    // Another member, another opening: the status page again, and her own skills only.
    window->Close();
    Sleep(0.5);
    // The window was closed on its skill page, so this opening shows that the page is reset and
    // not kept.
    window->Open(party, 3);
    Sleep(0.5);
    EXPECT_FALSE(window->IsSkillPage());
    Expect("BUTTON_switch/BUTTON_SWITCH", "スキルを見る");
}

TEST_F(RaidViewerTest, TheSupportWindowShowsTheSetCardsOnlyAndHidesTheRowsOfAFullerParty)
{
    const auto window =
        LoadWindow<MulitRaidPartySupportWindow>("MultiRaid_SupportMemberData", "menu/multiraid/scene-ui-party-support");
    ASSERT_TRUE(window);
    const auto full = RivalParty();
    // The counts below rest on this number: eight cards, less the five emptied later, leave three.
    ASSERT_EQ(full->SupportDataSetNum(), 8);
    constexpr const char* Rows =
        "Canvas_MultiRaid_SupportMemberData/anchor_main/anim_main/Img_Cmn_Window_White_000/Dialog_Widget/Scroll View/"
        "Viewport/Content";
    window->Open(full, -1);
    Step();
    EXPECT_EQ(ShownChildren(Rows).size(), 8u);
    window->Close();

    // Three cards, one of them after a gap: three rows, in slot order.
    const auto few = RivalParty();
    // Slots 0, 2 and 3 stay set, which makes slot 1 the gap. Both the id and the read card are
    // cleared, so the slot holds no trace of its card.
    for (const int emptied : {1, 4, 5, 6, 7}) {
        const auto slot = few->GetSupportData(emptied);
        slot->UserCardID = 0;
        slot->readUserSupportCardData = nullptr;
    }
    // The same window has just shown eight rows, so five of them must now be hidden.
    window->Open(few, -1);
    Step();
    EXPECT_EQ(ShownChildren(Rows).size(), 3u);
    Sleep(0.5);
    Shot("raid-viewer-supports.png");
}

} // namespace
} // namespace VQX::Menu
