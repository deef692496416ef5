#include "engine/base/Files.h"
#include "game/core/define/Paths.h"
#include "game/data/wire/player/PlayerRecords.h"
#include "tests/game/data/player/PlayerTest.h"
#include "tests/support/FullDisk.h"

namespace VQX::Testing {
namespace {

class WorkingCopyTest : public PlayerTest {
protected:
    static SaveFailure Rename(std::string name)
    {
        return PlayerFiles::UpdateWorkingCopy(
            [name](PrefsData::DATA_USER& copy) { copy.user_mixed_data.MakePresent().user_name = name; });
    }
    static std::string StoredName() { return PlayerFiles::LoadTempUserData().value().user_mixed_data->user_name; }
};

// A change that cannot be written is not in the file, and the change saved before it stays; the player file is not
// touched.
TEST_F(WorkingCopyTest, AFailedWriteKeepsWhatTheCopyHeld)
{
    ASSERT_EQ(Rename("saved"), SaveFailure::None);
    const std::optional<std::string> playerFile = Files::Read(GameDefine::USER_DATA_PATH());
    SaveFailure failure = SaveFailure::None;
    {
        const Engine::Testing::FullDisk full;
        failure = Rename("lost");
    }
    EXPECT_EQ(failure, SaveFailure::NotWritten);
    EXPECT_EQ(StoredName(), "saved");
    EXPECT_EQ(Files::Read(GameDefine::USER_DATA_PATH()), playerFile);
}

// A copy that cannot be read takes no change, and is not replaced by one made from nothing.
TEST_F(WorkingCopyTest, ACopyThatCannotBeReadIsNeitherPatchedNorWritten)
{
    const std::string path = GameDefine::TEMP_USER_DATA_PATH();
    ASSERT_TRUE(Files::Write(path, "damaged"));
    bool isPatched = false;
    EXPECT_EQ(PlayerFiles::UpdateWorkingCopy([&isPatched](PrefsData::DATA_USER&) { isPatched = true; }),
              SaveFailure::NotRead);
    EXPECT_FALSE(isPatched);
    EXPECT_EQ(Files::Read(path), "damaged");
}

// After a reply that never came, the server's holdings replace the file's, but for what only the device keeps.
TEST(PlayerFileHoldings, TakingTheServersHoldingsKeepsWhatOnlyTheDeviceHolds)
{
    PrefsData::DATA_USER player;
    player.card_list = {{.user_card_id = 1, .card_master_id = "CARD_A", .is_favorite = 1}};
    player.item_list = {{.user_item_id = 5, .item_master_id = "ITEM_A", .num = 17}};
    player.costume_list = {{.user_costume_id = 3, .costume_master_id = "COSTUME_A"}};
    player.user_mixed_data.MakePresent().user_name = "あかつき";
    Network::HttpDefine::ResponseUserDataPost server;
    server.card_list = {{.user_card_id = 1, .card_master_id = "CARD_A", .board_level = 2},
                        {.user_card_id = 2, .card_master_id = "CARD_B"}};
    server.item_list = {{.user_item_id = 5, .item_master_id = "ITEM_A", .num = 27}};
    server.user_mixed_data.MakePresent().user_name = "よそ";

    player.TakeHoldings(server);
    ASSERT_EQ(player.card_list.size(), 2U);
    EXPECT_EQ(player.card_list[0].board_level, 2);
    EXPECT_EQ(player.card_list[0].is_favorite, 1);
    ASSERT_EQ(player.item_list.size(), 1U);
    EXPECT_EQ(player.item_list[0].num, 27);
    EXPECT_EQ(player.costume_list.size(), 1U);
    EXPECT_EQ(player.user_mixed_data->user_name, "あかつき");
}

} // namespace
} // namespace VQX::Testing
