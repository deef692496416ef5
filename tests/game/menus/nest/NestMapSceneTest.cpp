/*
 * Plays the nest map from login until the scene is left, and checks which squares take a touch,
 * where a tap leads and how the scene ends. Enter stores a map in the player's data and only then
 * changes to the nest root; EnterAndChoose also waits until the controller asks for a choice. From
 * there the tests tap a square or the option button, reading the steps from the controller and the
 * squares from the screen.
 */
#include "engine/base/Json.h"
#include "game/data/records/nest/NestInvData.h"
#include "game/data/wire/quests/NestInvasionRecords.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/nest/NestInvSceneCtrl.h"
#include "game/menus/nest/NestInvSceneMap.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/driver/Roots.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/GameTest.h"

namespace VQX {
namespace {

using Step = NestInvSceneCtrl::EStep;
using OptionStep = NestInvSceneCtrl::EOptionStep;

// Added to a square's name: the button that takes the touch sits on this child.
constexpr const char* Trap = "/Trap";
constexpr const char* LeaderPicture = "LCI_OVRA_0001_000"; // the developers' map is led by card 1002
constexpr const char* RetireNo =
    "Canvas_Cmn_Dialog_000_Expansion/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_No";
constexpr const char* RetireYes =
    "Canvas_Cmn_Dialog_000_Expansion/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes";

// 3 x 2 with the player on the start at (0, 0): (1, 0) and (1, 1) fought, the boss at (2, 1). The run lists five
// members, one more than the party has slots and buttons for.
ResponseNestInvasionMapData FoughtNest(bool isBossDown)
{
    ResponseNestInvasionMapData map;
    Json::Read(R"({"nest_invasion_quest_name": "試しの巣", "map_width": 3, "map_height": 2, "now_x": 0, "now_y": 0,
                   "arrangement_key_num": 0, "key_num": 0, "character_life": [{"user_card_id": 1002, "life": 100}, {}, {}, {}, {}],
                   "panel_list": [
                     {"type": "empty", "discover": true, "processed": true},
                     {"type": "enemy", "discover": true, "processed": true, "star": 1},
                     {"type": "treasure", "discover": true, "processed": false, "star": 2},
                     {"type": "enemy", "discover": false, "processed": false, "star": 1},
                     {"type": "enemy", "discover": true, "processed": true, "star": 2},
                     {"type": "boss", "discover": true, "processed": false, "star": 3}]})",
               map);
    // Panels are listed row by row, so the boss at (2, 1) on a map 3 wide has index 1 * 3 + 2 = 5.
    map.panel_list[5].processed = isBossDown;
    return map;
}

class NestMapSceneTest : public Testing::GameTest {
protected:
    // The developers' map, unless a map is given. It is held here in every build: only the developer build's root
    // fills it by itself.
    void Enter(const ResponseNestInvasionMapData* map = nullptr)
    {
        Play("server start\nlogin");
        if (map)
            GameManager::GetNestInvData().SetMapData(*map);
        else
            ASSERT_TRUE(FillDebugNestMap()) << "the developers' map reads";
        Journey::ChangeRoot(*this, "nestInvasion");
    }

    void EnterAndChoose(const ResponseNestInvasionMapData* map = nullptr)
    {
        Enter(map);
        // The controller does not exist until the root has come up, so it is tested before its
        // step is read.
        WaitUntil("the map waits for a choice",
                  [] { return Ctrl() && Ctrl()->CurrentStep() == Step::Game_SelectPanel_Main; });
    }

    // Asked for anew at each use, because a change of root can take the controller away between
    // two frames.
    static Ref<NestInvSceneCtrl> Ctrl() { return NestInvSceneCtrl::Instance(); }
    // False has two causes: the square shows no active touch child, or its button is disabled.
    static bool TakesTouch(const std::string& panel)
    {
        const auto found = Journey::FindActive(panel + Trap);
        return !found.empty() && found.front()->GetComponent<ButtonController>()->IsEnable();
    }

    // Runs frames until the controller has asked for another root, and counts them.
    int FramesUntilTheEnd()
    {
        int frames = 0;
        // Ends at the End step, when the controller is gone, or after ten frames. A scene that
        // never leaves thus returns 10 and fails the caller's limit instead of hanging the test.
        while (Ctrl() && Ctrl()->CurrentStep() != Step::End && frames < 10) {
            // Here Step() is the fixture's function that runs a frame, while Step::End above is
            // still the enum: a name before :: is looked up among types and namespaces only.
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(NestMapSceneTest, AStepBesideTheFigureLeavesForTheTitleWithinThreeFrames)
{
    EnterAndChoose();
    EXPECT_FALSE(Journey::FindActive("anchor_Effect/anim_Start").empty()) << "nothing processed yet: the start effect";
    EXPECT_FALSE(TakesTouch("Map_01_01")) << "the player's own square";
    // Names hold column and row counted from zero: Map_01_00 is (1, 0), straight above the figure
    // on (1, 1).
    EXPECT_TRUE(TakesTouch("Map_01_00"));
    const ResourceLoader& loader = Ctrl()->GetResourceLoader();
    EXPECT_TRUE(loader.ExistsImageAsset(LeaderPicture)) << "the leader's figure";
    EXPECT_TRUE(ResourceLoader::ExistsSoundBank("OVRA_0001_MAMONO"));
    EXPECT_TRUE(loader.ExistsTextBank(NestInvDefine::TEXT_BANK_NAME));

    Tap("Map_01_00/Trap");
    EXPECT_EQ(Ctrl()->NextPlace(), (NestInvSceneCtrl::Step{1, 0}));
    // (2, 1) borders the figure's square as well, so it would be a second choice if the first tap
    // had not closed the squares.
    EXPECT_FALSE(TakesTouch("Map_02_01")) << "one touch a choice";
    EXPECT_LE(FramesUntilTheEnd(), 3);
    Play("reach title\ntitle without-logos");
}

TEST_F(NestMapSceneTest, AFartherSquareIsWalkedToOverTheFoughtOnes)
{
    const ResponseNestInvasionMapData map = FoughtNest(false);
    EnterAndChoose(&map);
    EXPECT_TRUE(Journey::FindActive("anchor_Effect/anim_Start").empty()) << "squares fought: no start effect";
    // The player stands on (0, 0), far from the boss; it is the fought square (1, 1) next to the
    // boss that opens it.
    EXPECT_TRUE(TakesTouch("Map_02_01")) << "an open boss beside what was fought";
    EXPECT_FALSE(Ctrl()->GetResourceLoader().ExistsImageAsset(LeaderPicture)) << "a party without a leader";

    // The walk is (0, 0), (1, 0), (1, 1), (2, 1). NextPlace holds only the step about to be taken,
    // not the tapped square.
    Tap("Map_02_01/Trap");
    EXPECT_TRUE(Ctrl()->IsAutoRun());
    EXPECT_EQ(Ctrl()->NextPlace(), (NestInvSceneCtrl::Step{1, 0})) << "the route's first step";
    Play("reach title");
}

TEST_F(NestMapSceneTest, TheRetireQuestionKeepsTheMapOnNoAndLeavesOnYes)
{
    EnterAndChoose();
    Tap("Button_option");
    Wait(RetireNo);
    EXPECT_EQ(Ctrl()->CurrentOptionStep(), OptionStep::RetireWindow_Main);
    Expect("Canvas_Cmn_Dialog_000_Expansion", "撤退しますか");
    Expect("Asset_Rare/Text_Num00", "1");
    Expect("Asset_Box/Text_Num00", "2");

    Tap(RetireNo);
    Gone(RetireNo);
    // The question has a step of its own beside the map's. A No clears that one and leaves the
    // map's step alone, so a square can be chosen again.
    EXPECT_EQ(Ctrl()->CurrentOptionStep(), OptionStep::None);
    EXPECT_EQ(Ctrl()->CurrentStep(), Step::Game_SelectPanel_Main);
    EXPECT_TRUE(TakesTouch("Map_01_00")) << "the squares as they were";

    Tap("Button_option");
    Tap(RetireYes);
    Play("reach title");
}

TEST_F(NestMapSceneTest, AMapWhoseBossHasFallenGoesBackToTheNestList)
{
    const ResponseNestInvasionMapData map = FoughtNest(true);
    // Enter alone: with the boss processed the scene is expected to leave for the menu, so there
    // is no choice to wait for.
    Enter(&map);
    Play("reach menu");
    // Reaching the menu root is not yet reaching the list, so the menu type is polled, with a
    // guard for a menu that has no instance yet.
    WaitUntil("the nest list", [] {
        const Ref<Menu::MenuSceneCtrl> menu = Menu::MenuSceneCtrl::Instance();
        return menu && menu->NowMenuType() == MenuDefine::EMenuType::NestInvationList;
    });
}

} // namespace
} // namespace VQX
