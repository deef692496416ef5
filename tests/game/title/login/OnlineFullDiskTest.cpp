/*
 * Checks that a login whose fetched player cannot be saved tells the player and is cancelled, and
 * that the next login fetches and saves normally. SetUp starts the server before the game, accepts
 * the terms and removes the player file, so the login has to fetch one.
 */
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "game/core/define/Paths.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/player/UserData.h"
#include "tests/support/game/ServerProcess.h"
#include "tests/support/game/TitleTest.h"

#include <filesystem>

namespace VQX::Testing {
namespace {

using Flow::FlowLogin::EResultState;

// The server runs in a process of its own, so that a full disk fails the game's saves alone.
class OnlineFullDiskTest : public TitleTest {
protected:
    void SetUp() override
    {
        GetOptions().launch.settingsJson = server.Start();
        ReachTitleMenu();
        GameManager::SaveUserTempData_TOSVersion("1.0.0", "");
        ASSERT_TRUE(Files::Remove(GameDefine::USER_DATA_PATH()));
    }

    void TearDown() override
    {
        server.Kill();
        Files::Remove(serverFolder);
    }

    // Declared before the server, which takes it when it is constructed: members are initialised
    // in the order of their declaration.
    const std::string serverFolder =
        (std::filesystem::temp_directory_path() / ("full-disk-server-" + Crypto::NewGuid())).string();
    ServerProcess server{TEST_SERVER_PROGRAM, serverFolder};
};

TEST_F(OnlineFullDiskTest, AFetchedPlayerThatCannotBeSavedIsToldAndTheNextTouchSavesIt)
{
    Play("disk full");
    BeginLogin();
    Expect("Dialog_Widget", "保存に失敗しました");
    // The disk has room again before the dialog is answered, so the file's absence below shows
    // that the cancelled login saves nothing late.
    Play("disk free");
    Answer(login, "Button_No", "full-disk-first-start-online.png");
    EXPECT_EQ(LoginResult().state, EResultState::Cancel);
    EXPECT_EQ(Files::PresenceOf(GameDefine::USER_DATA_PATH()), Files::Presence::Absent);

    BeginLogin();
    EXPECT_EQ(LoginResult().state, EResultState::Success);
    EXPECT_TRUE(GameManager::GetUserData().GetUserData_UnitCard_ByID(1001)) << "the server's new player";
    EXPECT_EQ(Files::PresenceOf(GameDefine::USER_DATA_PATH()), Files::Presence::File);
}

} // namespace
} // namespace VQX::Testing
