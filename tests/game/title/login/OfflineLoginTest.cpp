/*
 * Runs the title screen's login without starting a game server and checks the state it ends in and
 * the files it leaves. Most tests reach the title menu first, then spoil one thing the login
 * depends on, such as the player file, its working copy, the master data or a resource bundle, and
 * answer the dialog that follows. BeginLogin starts a login, Tap answers its dialogs and
 * LoginResult gives the outcome. Tests about saved data go through a restart in Play, so that what
 * they check has come from disk and not from memory.
 */
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "game/core/define/Paths.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/player/UserData.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/resources/sound/SoundManager.h"
#include "game/title/TitleSounds.h"
#include "tests/support/game/ContentWithout.h"
#include "tests/support/game/TitleTest.h"

#include <filesystem>

namespace VQX::Testing {
namespace {

using Flow::FlowLogin::EResultState;

TEST_F(TitleTest, ANewPlayerIsAskedForConsentUntilItIsGiven)
{
    ReachTitleMenu();
    BeginLogin();
    // A refusal must come before the resident resources are loaded, which the flag below checks.
    Tap("Button_No");
    EXPECT_EQ(LoginResult().state, EResultState::Cancel);
    EXPECT_FALSE(GameManager::IsLoadResidentResourceAssetBandle());

    BeginLogin();
    Tap("Button_Yes");
    EXPECT_EQ(LoginResult().state, EResultState::Success);
    EXPECT_TRUE(GameManager::GetUserData().GetUserData_UnitCard_ByID(1001));

    // Nothing is tapped this time: the consent given in the login before has to be remembered for
    // this one to succeed.
    BeginLogin();
    EXPECT_EQ(LoginResult().state, EResultState::Success);
}

TEST_F(TitleTest, AStoppedLoginIsCancelled)
{
    ReachTitleMenu();
    BeginLogin();
    // The login is stopped only once the consent dialog is up, so the stop meets a login that is
    // waiting for the player.
    Wait("Button_TOS");
    login.Stop();
    EXPECT_EQ(LoginResult().state, EResultState::Cancel);
}

TEST_F(TitleTest, ADamagedPlayerFileIsKeptAsItIs)
{
    ReachTitleMenu();
    std::string damaged = Files::Read(GameDefine::USER_DATA_PATH()).value();
    // Half a file is present but does not load, which the game must tell apart from a player who
    // has no file yet.
    damaged.resize(damaged.size() / 2);
    ASSERT_TRUE(Files::Write(GameDefine::USER_DATA_PATH(), damaged));

    Play("restart\ntitle\ntap ButtonTTS");
    Expect("Canvas_Cmn_Dialog_000_Decide", "プレイデータを読み込めませんでした");
    Sleep(0.5f);
    Shot("title-damaged-player.png");
    Tap("Button_No");
    // The way back to the menu comes before the comparison, so that a file replaced after the
    // dialog was closed would be noticed too.
    ReachTitleMenu();

    EXPECT_EQ(Files::Read(GameDefine::USER_DATA_PATH()), damaged);
}

TEST_F(TitleTest, ADamagedWorkingCopyIsMadeAgainFromThePlayerFile)
{
    ReachTitleMenu();
    std::string damaged = Files::Read(GameDefine::TEMP_USER_DATA_PATH()).value();
    damaged.resize(damaged.size() / 2);
    ASSERT_TRUE(Files::Write(GameDefine::TEMP_USER_DATA_PATH(), damaged));

    // Only the working copy is damaged, so the name and rank expected below can still be had from
    // the player file.
    Play("restart\nlogin");
    Expect("Text_playerName", "あかつき");
    Expect("Asset_player/Image/Text_rank", "12");
    // Loading the copy from disk shows that the file itself was written anew, not just that the
    // game holds the right player in memory.
    PrefsData::DATA_USER copy;
    ASSERT_EQ(PrefsData::LoadTempUserData(copy), PrefsData::EResult::Success);
    EXPECT_EQ(copy.user_mixed_data->user_name, "あかつき");
}

// The player file as the game wrote it before it kept the balances.
struct PlayerFileOfBefore : PrefsData::DATA_USER {
    explicit PlayerFileOfBefore(const PrefsData::DATA_USER& player) : DATA_USER(player) {}

    // Saving goes through this list, so a balance left out of it is missing from the written file,
    // although the copied player still holds it.
    void ListFields(Fields& fields) override
    {
        FIELDS(fields, val, card_list, support_chara_list, item_list, weapon_list, user_amulet_list, character_list,
               costume_list, accessory_list, user_title_list, pose_list, response_time, user_mixed_data,
               limit_break_item, all_friendly_rate_list, adv_list, formation_list, title_preset_list);
    }
};

// What the player earned and spent without the server is hers at the next start, as the player file keeps it; a file
// from before it kept the balances loads with none.
TEST_F(TitleTest, TheBalancesAreKeptOverARestart)
{
    ReachTitleMenu();
    Play("login");
    UserData& player = GameManager::GetUserData();
    player.SetGameMoney(player.GameMoney() + 1300);
    player.SetZelvoMoney(100);
    player.SetZelvoMoney_Pay(30);
    // Of the 100, 30 are paid and 70 free. Spending 80 uses up the 70 free ones first and then 10
    // paid ones, which leaves 20, all of them paid.
    player.UseZelvoMoneyLocal(80, false);

    Play("restart\nlogin");
    EXPECT_EQ(GameManager::GetUserData().GameMoney(), 1300);
    EXPECT_EQ(GameManager::GetUserData().ZelvoMoney(), 20);
    EXPECT_EQ(GameManager::GetUserData().ZelvoMoney_Pay(), 20);

    // The current file is loaded and written back through the shorter field list, so that it
    // differs from a real save only in the fields left out.
    PrefsData::DATA_USER file;
    ASSERT_EQ(PrefsData::LoadUserData(file), PrefsData::EResult::Success);
    ASSERT_EQ(PrefsData::SaveImpl({GameDefine::USER_DATA_PATH(), "User", PrefsData::Storage::Plain},
                                  PlayerFileOfBefore(file)),
              PrefsData::EResult::Success);
    Play("restart\nlogin");
    // The name shows that the older file did load, so the zero balances below come from the
    // missing fields and not from a failed load.
    Expect("Text_playerName", "あかつき");
    EXPECT_EQ(GameManager::GetUserData().GameMoney() + GameManager::GetUserData().ZelvoMoney(), 0);
}

// A damaged player file is read once at the title, not once a frame.
TEST_F(TitleTest, TheTitleReadsADamagedPlayerFileOnce)
{
    ReachTitleMenu();
    std::string damaged = Files::Read(GameDefine::USER_DATA_PATH()).value();
    damaged.resize(damaged.size() / 2);
    ASSERT_TRUE(Files::Write(GameDefine::USER_DATA_PATH(), damaged));

    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    // Two seconds at the title span many frames, enough for a read repeated in each frame to show
    // up in the count.
    Play("restart\ntitle\nsleep 2");
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetEnabled(false);
    // The line break at the end keeps a longer path that begins with the same text from being
    // counted.
    const std::string read = "LoadImpl:" + GameDefine::USER_DATA_PATH() + "\n";
    size_t reads = 0;
    for (size_t at = log.find(read); at != std::string::npos; at = log.find(read, at + 1))
        ++reads;
    EXPECT_EQ(reads, 1u);
}

TEST_F(TitleTest, WithoutMasterDataTheLoginSaysSoAndIsCancelled)
{
    ReachTitleMenu();
    const Asset<TextAsset> masterData = Resources::Load<TextAsset>("System/LocalMasterData");
    // The text is emptied inside the loaded asset, so the test relies on the login being given
    // this same object when it loads the master data.
    const_cast<std::string&>(masterData->Bytes()).clear();

    BeginLogin();
    Expect("Canvas_Cmn_Dialog_000_Decide", "ゲームのデータを読み込めませんでした");
    Tap("Button_No");
    EXPECT_EQ(LoginResult().state, EResultState::Cancel);
}

// The parameter is a bundle that the installation lacks.
class LoginWithoutBundleTest : public TitleTest, public testing::WithParamInterface<const char*> {
protected:
    // The folder is set before the test body starts the game with ReachTitleMenu, since it is a
    // launch option.
    void SetUp() override { GetOptions().launch.contentFolder = ContentWithoutBundles({GetParam()}); }
};

TEST_P(LoginWithoutBundleTest, QuittingInTheErrorDialogEndsTheLogin)
{
    ReachTitleMenu();
    GameDefine::beginCheck() = false;
    BeginLogin();
    Tap("Button_ApplicationQuit");

    const Flow::FlowLogin::Result result = LoginResult();
    // Quitting here counts as a contact error that carries the quit action, unlike Button_No in
    // the other dialogs, which ends in Cancel.
    EXPECT_EQ(result.state, EResultState::Contact_Error);
    EXPECT_EQ(result.contactResult.errorAction, GameDefine::VQXErrorAction::ApplicationQuit);
}

INSTANTIATE_TEST_SUITE_P(, LoginWithoutBundleTest,
                         testing::Values("resident/resource-resident-game", "sound/se_cmn_ui"));

// The resident bundle's file is missing until the player has seen its error dialog, while the switch to the game's
// sound set runs beside the resident load: a retry then ends the login with both.
class LoginWithResidentBundleLateTest : public TitleTest {
protected:
    void SetUp() override
    {
        const std::string content = ContentWithoutBundles({ResidentBundle});
        // Both paths name the same bundle: this one where the game will look for it, the next one
        // where the real file lies.
        missing = content + Bundles + ResidentBundle;
        packed = ContentFolder::Path() + Bundles + ResidentBundle;
        GetOptions().launch.contentFolder = content;
    }

    static constexpr const char* Bundles = "/StreamingAssets/AssetBundles/Linux/";
    static constexpr const char* ResidentBundle = "resident/resource-resident-game";
    std::string missing;
    std::string packed;
};

TEST_F(LoginWithResidentBundleLateTest, ARetriedResidentLoadEndsTheLoginWithTheGamesSounds)
{
    ReachTitleMenu();
    GameDefine::beginCheck() = false;
    BeginLogin();
    Wait("Button_Retry");
    // The switch of the sounds has to be through while the error dialog is still open. Otherwise
    // the retry would not show that the login keeps the result of the part that finished early.
    WaitUntil("the switch of the sound set",
              [] { return !SoundManager::IsRegisteredBank(Title::TitleSounds::SE_BANK); });
    EXPECT_TRUE(login) << "the login waits for the player";
    // The link must be there before the retry is tapped, or the load would fail again. This
    // overload throws if the link cannot be made.
    std::filesystem::create_symlink(packed, missing);
    Tap("Button_Retry");

    EXPECT_EQ(LoginResult().state, EResultState::Success);
    EXPECT_TRUE(GameManager::IsLoadResidentResourceAssetBandle());
    EXPECT_TRUE(SoundManager::IsRegisteredBank("SE_CMN_UI"));
}

} // namespace
} // namespace VQX::Testing
