/*
 * Drives the title screen from its logos to its menu, and on to home, the refund page or the fetch
 * of a player. Most tests call ReachTitleMenu() and then tap buttons; those that need replies call
 * StartServer() before it, since the title already makes requests on the way. State that the title
 * reads while opening, such as the temp save, replies and damaged files, must be in place before
 * it gets there. Timing tests read the alpha of a logo, and loading tests watch reference counts
 * or textures while the fade is running.
 */
#include "engine/assets/AssetKinds.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Files.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/device/Desktop.h"
#include "engine/device/Input.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Context.h"
#include "engine/scene/Time.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/Session.h"
#include "game/core/save/PrefsData.h"
#include "game/core/save/UserTempSave.h"
#include "game/network/HttpDefine.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/sound/SoundManager.h"
#include "game/resources/sound/SoundSets.h"
#include "game/title/LogoViewer.h"
#include "game/title/TitleSounds.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/RootChange.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "tests/driver/Roots.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/TitleTest.h"

namespace VQX::Testing {
namespace {

using testing::ElementsAre;

constexpr const char* FetchEndpoint = "api/v1/local/user_data";
constexpr const char* ContactFailedText = "通信が行えませんでした";

// The bank of the character who was chosen to call the title.
std::string TitleCallBank()
{
    // Gives the first loaded bank with the prefix, or an empty name while none is loaded.
    for (const std::string& name : SoundManager::GetLoadedDataBankNameList()) {
        if (name.starts_with("TITLE_CALL_"))
            return name;
    }
    return {};
}

std::string TitleCallCue(std::string_view line)
{
    return fmt::format("OGV_{}_TITLE_{}", TitleCallBank().substr(std::strlen("TITLE_CALL_")), line);
}

TEST_F(TitleTest, ALogoTakesSevenSecondsUnlessItIsTouched)
{
    Wait("Logo_Publisher");
    Sleep(6.5f);
    // The logo fades out during its seventh second, so at 6.5 it is half gone. The tolerance
    // allows for the frames that Wait() and Sleep() add.
    EXPECT_NEAR(Wait("Logo_Publisher")->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.15f);

    const Ref<CanvasGroup> second = Wait("Logo_Studio")->GetComponent<CanvasGroup>();
    Sleep(0.5f);
    Tap("anchor_white_board");
    Sleep(0.5f);
    // Half a second in, the second logo has faded in to about 0.5. The touch fades it out from
    // there over a second, so half a second later it is at 0.5 x 0.5 = 0.25.
    EXPECT_NEAR(second->Alpha(), 0.25f, 0.1f);
    Sleep(0.7f);
    // The Ref turns false when the logo's object is destroyed.
    EXPECT_FALSE(second);
}

TEST_F(TitleTest, AWheelTurnedOverALogoDoesNotSkipIt)
{
    const Ref<CanvasGroup> logo = Wait("Logo_Publisher")->GetComponent<CanvasGroup>();
    Sleep(1.0f);
    Input::Inject::Wheel(3);
    Sleep(1.0f);
    // Stops the test if the logo has gone, because the next line reads through the Ref.
    ASSERT_TRUE(logo);
    EXPECT_NEAR(logo->Alpha(), 1.0f, 0.05f);
}

TEST_F(TitleTest, ADamagedSoundBankLeavesTheTitleWithoutItsSounds)
{
    Journey::StartHub(*this);
    // Written between the hub and the return to the title, so that the title is the one to meet
    // the damaged file.
    ASSERT_TRUE(Files::Write(GameDefine::PersistentDataPath() + "/SE_CMN_UI.acb", "damaged"));
    Play("root title");
    ReachTitleMenu();
    EXPECT_FALSE(SoundManager::IsRegisteredBank("SE_CMN_UI"));
}

// As a login that failed once it had switched to the game's sound set leaves them.
TEST_F(TitleTest, TheTitlesSoundsComeBackOnceTheGamesSetHasReplacedThem)
{
    ReachTitleMenu();
    Title::TitleSounds sounds;
    Journey::Run(*this, "the title's banks", sounds.RegisterBanks());
    Journey::Run(*this, "the bundles", GameManager::InitializeAssetBundle(GameManager::EInitializeAsestBundle::Local));
    Journey::Run(*this, "the game's sound set", GameManager::ChangeSoundReference(false));
    // Both must be gone before ComeBack() is called, or the checks after it would pass without it
    // having done anything.
    ASSERT_FALSE(SoundManager::IsRegisteredBank(Title::TitleSounds::SE_BANK));
    ASSERT_FALSE(SoundManager::IsPlay("38_sys_title_song"));

    Journey::Run(*this, "the title's sounds", sounds.ComeBack());
    EXPECT_TRUE(SoundManager::IsRegisteredBank(Title::TitleSounds::SE_BANK));
    EXPECT_TRUE(SoundManager::IsPlay("38_sys_title_song"));
    EXPECT_FALSE(SoundManager::GetRedisterBankNameByCue("38_sys_title_song").empty());
}

TEST_F(TitleTest, WithoutLogosTheViewerEndsAtOnce)
{
    Journey::StartHub(*this);
    Title::LogoViewer viewer;
    // A false result means there is no task left to wait for: the view was over within the call.
    EXPECT_FALSE(GameManager::StartTask(viewer.StartView()));
}

TEST_F(TitleTest, AfterTheServiceEndTheMenuPlaysItsSoundsAndHidesTheServerButtons)
{
    ReachTitleMenu();
    Gone("ButtonRefund");
    Gone("ButtonUserDataGet");
    // The line above the version is empty here, where a known player has "ID:" and a number.
    Expect("anchor_version/text", "\nVersion:");
    EXPECT_TRUE(SoundManager::IsPlay("38_sys_title_song"));
    WaitUntil("the title call", [] { return SoundManager::IsPlay(TitleCallCue("0000")); });

    Tap("ButtonSeApp");
    EXPECT_THAT(Desktop::OpenedUrls(), ElementsAre(testing::EndsWith("/requirements")));
}

TEST_F(TitleTest, AReturnSkipsTheLogosAndUsesWhatTheTempSaveHolds)
{
    StartServer();
    ReachTitleMenu();
    PrefsData::DATA_USER_TEMP save;
    save.userID = 77;
    save.titleSoundData = {.bgm = "no_such_cue", .vo = "1"};
    save.titleBGUrlData.url = Server().Url() + "/html/no-such-picture.png";
    GameManager::SaveUserTempData(save);

    GameManager::ReturnTitle();
    // Waits for the old menu to go, so that the text below is read from the new title.
    Gone("ButtonTTS");
    const double start = Time::Elapsed();
    Expect("anchor_version/text", "ID:77\nVersion:");
    // One untouched logo takes seven seconds, so less than two means that none was shown.
    EXPECT_LT(Time::Elapsed() - start, 2);

    // The bank is checked first because TitleCallCue() can't work without one.
    WaitUntil("the stored title call",
              [] { return !TitleCallBank().empty() && SoundManager::IsPlay(TitleCallCue("0001")); });
    EXPECT_TRUE(SoundManager::IsPlay("38_sys_title_song"));
    Wait("Image_Copyright");
}

// Home's loads run while the title fades away after the login; once home is open, only home holds what they loaded.
TEST_F(TitleTest, HomeLoadsWhileTheLoginFadesAwayAndThenHoldsItsOwn)
{
    const auto holds = [](std::string_view bundle) {
        const auto loaded = AssetBundleManager::GetLoadedAssetBundleOperation(bundle);
        // A bundle that isn't loaded counts as 0, so the waits below can ask before loading has
        // begun.
        return loaded ? loaded->ResourceRefCount() : 0;
    };
    constexpr std::string_view HomeScene = "menu/home/scene-home";
    constexpr std::string_view FavouriteGreetings = "sound/ovra_0001_home_comment_common";
    Play("login\nrestart");
    ReachTitleMenu();

    Tap("ButtonTTS");
    WaitUntil("home's bundles", [&] { return holds(HomeScene) > 0 && holds(FavouriteGreetings) > 0; });
    EXPECT_TRUE(GameManager::IsFadeRunning());
    EXPECT_EQ(SceneMng::SceneRootBridge::Instance()->NowRootTag(), RootTag::Title);

    WaitForMenu(EMenuType::Home);
    // Counts are read after home has finished opening, when the title no longer adds its own holds
    // to them.
    WaitUntil("the arrival", [] { return !Root().NowMenuScene()->IsOpenProcess(); });
    // Exactly 1: a 2 would be a hold that outlived the title, and a 0 would mean home doesn't keep
    // what it uses.
    EXPECT_EQ(holds(HomeScene), 1);
    EXPECT_EQ(holds(FavouriteGreetings), 1);
    EXPECT_EQ(holds(MenuDefine::CMN_RESOURCE_BUNDLE), 1);
}

// The pictures that home's scene and the status bar name, which load with their scenes once the fade is over, are
// decoded on the workers while it plays, and given to the device as their decoding ends, so that home's first frame
// only draws them. Nothing is drawn here: only those uploads put them on the device.
TEST_F(TitleTest, ThePicturesOfHomesScenesDecodeAndGoToTheDeviceWhileTheLoginFadesAway)
{
    const auto pictures = [](std::string_view scene) {
        std::vector<Asset<Texture>> textures;
        for (const auto& picture : SceneLoader::LoadUsed(scene, AssetKinds::Picture, AssetType::Of<Texture>()))
            textures.push_back(std::static_pointer_cast<Texture>(picture));
        return textures;
    };
    const auto allOf = [](const std::vector<Asset<Texture>>& textures, bool (*isMet)(const Texture&)) {
        return std::ranges::all_of(textures, [isMet](const Asset<Texture>& texture) { return isMet(*texture); });
    };
    // A picture may finish decoding and be uploaded between two looks, so being on the device
    // counts as well.
    const auto isAhead = [](const Texture& texture) { return texture.IsDecodingAhead() || texture.IsOnDevice(); };
    const auto isOnDevice = [](const Texture& texture) { return texture.IsOnDevice(); };
    Play("login\nrestart");
    // Uploads need a graphics context, and this test draws nothing that would create one.
    Gl::RequireContext();
    ReachTitleMenu();
    Tap("ButtonTTS");
    // The pictures can't be listed until home's scene can be loaded.
    WaitUntil("home's scene", [] { return SceneLoader::CanLoad("Home"); });
    const std::vector<Asset<Texture>> home = pictures("Home");
    const std::vector<Asset<Texture>> statusBar = pictures("statusBar");
    // all_of is true for an empty list, so without these two checks the waits below could pass
    // with no pictures at all.
    ASSERT_GE(home.size(), 4u);
    ASSERT_FALSE(statusBar.empty());
    WaitUntil("the decodings", [&] { return allOf(home, isAhead) && allOf(statusBar, isAhead); });
    // Shows that the decoding began under the fade, with the title still the current root.
    EXPECT_TRUE(GameManager::IsFadeRunning());
    EXPECT_EQ(SceneMng::SceneRootBridge::Instance()->NowRootTag(), RootTag::Title);
    WaitUntil("the pictures on the device", [&] { return allOf(home, isOnDevice) && allOf(statusBar, isOnDevice); });
    WaitForMenu(EMenuType::Home);
}

TEST_F(TitleTest, ADownloadedBackgroundReplacesTheBuiltInOne)
{
    const HttpsServer pictures(
        [](const HttpRequest&) { return HttpReply{.body = Bitmap(16, 9, {0, 128, 0, 255}).EncodePng()}; });
    // The picture server has its own certificate authority, which the game must be given before it
    // makes the request.
    GetOptions().launch.settingsJson = fmt::format(R"({{"ca_file": "{}"}})", pictures.CaFile());
    Wait("Logo_Publisher");
    // Saved while the logos are still showing, so the address is there when the menu looks for its
    // background.
    GameManager::SaveUserTempData_TitleBGUrl(0, pictures.Url() + "/title.png");
    ReachTitleMenu();

    EXPECT_TRUE(Wait("Image_BG_Download_00")->GetComponent<ImageController>()->ActiveMainSprite());
    Gone("Image_Copyright");
    Shot("title-downloaded-background.png");
}

TEST_F(TitleTest, ANewDeviceGetsANewIdAndNoRefundButton)
{
    StartServer();
    Server().SetReply("api/v1/checkFirstLogin", R"({"isFirstLogin": true})");
    ReachTitleMenu();

    Wait("ButtonUserDataGet");
    Gone("ButtonRefund");
    // The order is part of the check: token, session, then the question whether this is a first
    // login.
    EXPECT_THAT(CalledEndpoints(), ElementsAre("api/v1/nativetoken", "native/session", "api/v1/checkFirstLogin"));
    PrefsData::EResult result{};
    // The id stored now must differ from the one sent when the session began, which shows that a
    // new one was made.
    EXPECT_NE(PrefsData::SafeGetUUIDStr(result), Server().CallsTo("native/session")[0].json["UUID"].AsText());
}

TEST_F(TitleTest, TheRefundPageOpensAfterALogin)
{
    StartServer();
    // A device that has played before.
    Server().SetReply("api/v1/checkFirstLogin", R"({"isFirstLogin": false})");
    ReachTitleMenu();
    // Spoils just the next call, so the first press ends in the failure dialog and the second gets
    // through to the refund page.
    Server().SpoilNext("api/v1/preLoginCheck", {.status = 503});
    Tap("ButtonRefund");
    Tap("Button_Yes");
    Expect("Canvas_Cmn_Dialog_000_Decide", ContactFailedText);
    Tap("Button_No");

    Tap("ButtonRefund");
    Play("server called api/v1/service_end/all_refund\nsleep 1\nshot title-refund.png");
    EXPECT_THAT(Server().Calls().back().target, testing::EndsWith(GameManager::RestfulAPIToken()));
    Tap("Button_close");
    ReachTitleMenu();
}

TEST_F(TitleTest, AFailedFetchStopsAtItsFirstFailureAndSaysSo)
{
    StartServer();
    ReachTitleMenu();
    Server().SpoilNext("api/v1/nativetoken", {.status = 503});
    Tap("ButtonUserDataGet");
    Tap("Button_Yes");

    Expect("Canvas_Cmn_Dialog_GetUserData", ContactFailedText);
    // The failed call is also the last one made, so nothing was requested after it.
    EXPECT_EQ(CalledEndpoints().back(), "api/v1/nativetoken");
    Tap("Button_Close");
    // Closing the dialog clears the error, so the next request starts from a clear status.
    EXPECT_EQ(HttpDefine::Status(), HttpDefine::EStatus::None);
}

TEST_F(TitleTest, AFetchedPlayerThatCannotBeSavedIsAFailure)
{
    StartServer();
    ReachTitleMenu();
    for (const std::string& path : {GameDefine::USER_DATA_PATH(), GameDefine::TEMP_USER_DATA_PATH()}) {
        // A folder with something in it now stands where the file should be written, so saving
        // fails although the fetch succeeds.
        Files::CreateFolder(path + "/in the way");
        Tap("ButtonUserDataGet");
        Expect("Canvas_Cmn_Dialog_GetUserData", ContactFailedText);
        EXPECT_EQ(HttpDefine::Status(), HttpDefine::EStatus::Error) << path;
        Tap("Button_Close");
        Gone("Canvas_Cmn_Dialog_GetUserData");
        // Removed so that the second round can save the first file and fails at the temp data
        // instead.
        Files::Remove(path);
    }
    // Both rounds reached the server, so both failures came from saving and not from the fetch.
    EXPECT_EQ(Server().CallsTo(FetchEndpoint).size(), 2u);
}

} // namespace
} // namespace VQX::Testing
