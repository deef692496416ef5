#include "engine/base/Files.h"
#include "game/core/define/Paths.h"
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

} // namespace
} // namespace VQX::Testing
