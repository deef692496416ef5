/*
 * Checks three debug aids: the overlay that counts automatic repetitions, the memory text and the
 * party description read from JSON. The overlay is reached through GameManager, which holds the
 * count, the maximum and the end action between calls, so the order of set-ups and additions
 * within a test matters. The other two are plain value checks without a running game.
 */
#include "engine/base/Json.h"
#include "game/data/player/party/DebugPartyInitDesc.h"
#include "game/debug/AutoTouch.h"
#include "game/debug/MemoryProf.h"
#include "tests/support/game/HubTest.h"

namespace VQX {
namespace {

using testing::ElementsAre;

class AutoTouchTest : public Testing::HubTest {
protected:
    AutoTouch::Action CountEnds()
    {
        // The action holds its own copy of the shared pointer instead of the fixture, so the
        // counter stays alive as long as an overlay keeps the action.
        return [ends = ends] { ++*ends; };
    }

    static bool IsShown() { return GameManager::autoTouch()->IsDispWindow(); }

    std::shared_ptr<int> ends = std::make_shared<int>(0);
};

TEST_F(AutoTouchTest, CountsARunAndEndsItAtTheMaximum)
{
    EXPECT_EQ(GameManager::GetNowCircle(), 0);
    EXPECT_EQ(GameManager::GetMaxCircle(), 0);

    GameManager::SetAutoTouch(true, 3, CountEnds());
    for (int count = 0; count < 3; ++count) {
        // The text shows the repetitions finished so far, 0 to 2 here; the third addition reaches
        // the maximum and ends the run.
        Expect("Auto_TouchGuard/Text", fmt::format("{} / 3 オート中……", count));
        if (count == 1)
            Shot("auto_touch.png");
        GameManager::AddAutoTouch();
    }
    EXPECT_EQ(*ends, 1);
    EXPECT_FALSE(IsShown());
    // Ending a run also puts the maximum back to 0.
    EXPECT_EQ(GameManager::GetMaxCircle(), 0);

    // Hidden, it counts nothing until it is shown.
    GameManager::SetAutoTouch(false, 5, CountEnds());
    GameManager::AddAutoTouch();
    EXPECT_EQ(GameManager::GetNowCircle(), 0);

    // A maximum of 0 ends at the first repetition; a second set-up restarts the count on the same overlay.
    const Ref<AutoTouch> overlay = GameManager::autoTouch();
    GameManager::SetAutoTouch(true, 4, CountEnds());
    GameManager::AddAutoTouch();
    GameManager::SetAutoTouch(true, 0, CountEnds());
    EXPECT_EQ(GameManager::GetNowCircle(), 0);
    GameManager::AddAutoTouch();
    // One end comes from the run of 3 and one from the maximum of 0. The run of 4 was replaced
    // after one repetition, and its action was not called.
    EXPECT_EQ(*ends, 2);
    EXPECT_EQ(GameManager::autoTouch(), overlay);
}

TEST_F(AutoTouchTest, ItsButtonEndsTheRunEarlyAndKeepsTheCount)
{
    GameManager::SetAutoTouch(true, 5, CountEnds());
    GameManager::AddAutoTouch();
    Tap("Auto_TouchGuard/Button");
    EXPECT_EQ(*ends, 1);
    EXPECT_FALSE(IsShown());
    // The count stays at the one finished repetition, so a caller can still read how far the run
    // came.
    EXPECT_EQ(GameManager::GetNowCircle(), 1);
}

TEST(MemoryProf, ShowsWholeMegabytes)
{
    // The value is divided by 1024 and the remainder dropped: 2048000 / 1024 is 2000, while 1023
    // gives 0.
    EXPECT_EQ(MemoryProf::Format(2'048'000), "2000MB");
    EXPECT_EQ(MemoryProf::Format(1'023), "0MB");
    EXPECT_EQ(MemoryProf::Format(0), "0MB");
}

TEST(DebugPartyInitDesc, GivesTheSlotsInOrderWithTheFriendLast)
{
    DebugPartyInitDesc party;
    ASSERT_TRUE(Json::Read(R"({"leader_no": 2, "card_master_id01": "CARD_0001_01", "place01": 1,
                               "card_master_id03": "CARD_0003_02", "acc3_master_id03": ["ACS_0001", "ACS_0002"],
                               "friend_card_master_id": "CARD_0006_03", "friend_place": 0,
                               "support_master_id08": "SUP_0008", "weapon_master_id02": "WPN_0002"})",
                           party));
    // The keys carry slot numbers from 01, and a slot without a key gives an empty string instead
    // of moving the later ones up. The leader_no of 2 does not reorder anything: card 01 still
    // comes first.
    EXPECT_THAT(party.GetCardMasterIdArray(), ElementsAre("CARD_0001_01", "", "CARD_0003_02", "", "CARD_0006_03"));
    EXPECT_THAT(party.GetWeaponIdArray(), ElementsAre("", "WPN_0002", "", "", ""));
    // A place of 1 means Back; 0 and a missing key both give Front.
    EXPECT_THAT(party.GetPlacementArray(), ElementsAre("Back", "Front", "Front", "Front", "Front"));
    // Index 2 is the third slot, filled from acc3_master_id03.
    EXPECT_EQ(party.GetAccessoryIdArray()[2], (std::vector<std::string>{"ACS_0001", "ACS_0002"}));
    EXPECT_EQ(party.GetSupportIdArray().back(), "SUP_0008");
    EXPECT_EQ(party.GetSupportIdArray().size(), 8u);
}

} // namespace
} // namespace VQX
