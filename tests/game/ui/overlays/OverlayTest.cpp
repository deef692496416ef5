/*
 * Checks what is drawn over the game: fades and wipes, the wait plates, the letter box, and the
 * tips and download screens. It also checks what Application says about a frame under an opaque
 * fade, namely whether the picture is unchanged and whether it is a cover. A test makes a request
 * through GameManager, lets frames or seconds pass and then reads states, texts or pixels, so the
 * lengths of the pauses are part of what is tested. The tips and download screens ask a delegate
 * for their progress, and the tests move them by setting the fixture's value.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Outcome.h"
#include "engine/base/ScopeExit.h"
#include "engine/canvas/Image.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/Hosting.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/overlays/ProgressOverlays.h"
#include "game/ui/overlays/SysTipsLoading.h"
#include "game/ui/overlays/WaitOverlays.h"
#include "game/ui/scenes/SceneLoading.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/HubTest.h"

#include <set>

namespace VQX::GameManager {
namespace {

class OverlayTest : public Testing::HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        EnterPlainRoot("title");
        Sleep(0.2f);
        // The delegate reads this value whenever it is called, so there must be one before any
        // screen can ask.
        progress.Set(0);
    }

    DelegateGetNowProgress Progress() const
    {
        // The delegate keeps its own copy of the Outcome, and copies share one value, so a later
        // Set reaches a screen that is already open.
        return [progress = progress] { return *progress; };
    }

    void WaitForTipsToClose()
    {
        WaitUntil("the tips to close", [] { return TipsLoadingUIState() == ETipsLoadingUIState::Idle; });
        EXPECT_FALSE(Scenes::Find("loading_Tips2"));
    }

    std::string TipTitle() { return Journey::ShownText(*Wait("Text_Dialog_Title")); }

    Outcome<float> progress;
};

TEST_F(OverlayTest, AFadeRunsOnScaledTimeAndDropsOneThatIsAskedForMeanwhile)
{
    StartTask(FadeOut(1));
    // The first fade is still running, so this request is dropped, not queued. Had it run, its
    // length of 0 would have ended the fade at once.
    EXPECT_FALSE(StartTask(FadeIn(0)));
    Sleep(0.5f);
    // Half of a one-second fade has passed, so the alpha is near 0.5, with some room for the
    // length of a frame.
    EXPECT_NEAR(Fade()->FadeColor().a, 0.5f, 0.05f);
    Shot("fade.png");

    // Two seconds would be more than enough to finish, but at scale 0 the fade stands still. After
    // the scale returns, 0.6 seconds cover the half that was left.
    Time::SetScale(0);
    Sleep(2);
    EXPECT_TRUE(IsFadeRunning());
    Time::SetScale(1);
    Sleep(0.6f);
    EXPECT_FALSE(IsFadeRunning());
    EXPECT_EQ(Fade()->FadeColor(), Color::Black());

    FadeStartEx(1, Color::Clear(), 1);
    Sleep(0.5f);
    Shot("fade-iris.png");
}

TEST_F(OverlayTest, AWipeCoversTheScreenFromTheSideOfItsPattern)
{
    constexpr int FromTheRight = 2;
    constexpr int FromTheLeft = 3;
    const auto isCovered = [](Color32 seen, Color cover) {
        const Color32 wanted = Color32::From(cover.WithAlpha(1));
        // Each channel may be off by up to 3, which allows for rounding in the drawn picture.
        return std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) <= 3;
    };
    for (const int pattern : {FromTheRight, FromTheLeft}) {
        FadeStartEx(1, Color::White(), pattern);
        // Halfway through the wipe one side is covered and the other is not. The samples lie 10
        // pixels from each edge, at half the height.
        Sleep(0.5f);
        const Bitmap picture = Graphics::Capture();
        const Color32 left = picture.At(10, picture.height / 2);
        const Color32 right = picture.At(picture.width - 10, picture.height / 2);
        const Color cover = Fade()->FadeColor();
        EXPECT_TRUE(isCovered(pattern == FromTheRight ? right : left, cover)) << pattern;
        EXPECT_FALSE(isCovered(pattern == FromTheRight ? left : right, cover)) << pattern;
        // Together with the 0.5 above this outlasts the one-second wipe. The clearing fade below
        // would be dropped if the wipe were still running, and the next pattern would start on a
        // covered screen.
        Sleep(0.6f);
        StartTask(FadeStart(0, Color::Clear(), 0));
        Sleep(0.1f);
    }
}

// The window need not wait out a frame that shows what the last showed: under a steady opaque fade, with nothing
// visible over it, that is every frame after the first.
TEST_F(OverlayTest, FramesUnderTheSameOpaqueFadeShowNothingNew)
{
    StartTask(FadeStart(0, Color::White()));
    Step();
    EXPECT_FALSE(Application::IsPictureUnchanged()) << "the first white frame is new";
    // A cover is a new picture that the opaque fade hides entirely. The frame that repeats it is
    // unchanged and no longer counts as one, and neither does a frame of a fade that is opening.
    EXPECT_TRUE(Application::IsPictureCover());
    Step();
    EXPECT_TRUE(Application::IsPictureUnchanged());
    EXPECT_FALSE(Application::IsPictureCover());

    {
        // The wait plate is clear for its first moments, then fades in over the white.
        const OverlayRequest load(OverlayRequest::Kind::Loading);
        Step();
        EXPECT_TRUE(IsLoadingUIOpened());
        EXPECT_TRUE(Application::IsPictureUnchanged());
        // By now the plate is partly visible over the white, so the frames differ again although
        // the fade itself has not moved.
        Sleep(0.3f);
        EXPECT_FALSE(Application::IsPictureUnchanged());
    }
    // The request ended with its scope. After this pause the plate has gone and the plain white
    // repeats itself.
    Sleep(0.5f);
    EXPECT_TRUE(Application::IsPictureUnchanged());

    StartTask(FadeStart(0, Color::Black()));
    Step();
    EXPECT_FALSE(Application::IsPictureUnchanged()) << "another colour is new";
    EXPECT_TRUE(Application::IsPictureCover());
    StartTask(FadeStart(1, Color::Clear()));
    Sleep(0.1f);
    EXPECT_FALSE(Application::IsPictureUnchanged()) << "what lies under a fade that opens shows";
    EXPECT_FALSE(Application::IsPictureCover());
}

// The title's petals fall under the fade, and stop none of its frames from showing nothing new; a renderer that sorts
// over it does.
TEST_F(OverlayTest, OnlyALiveRendererThatSortsOverTheOpaqueFadeShowsSomethingNew)
{
    const Ref<ParticleSystem> petals =
        GameObject::CreateIn(*Scenes::Active(), "Petals")->AddComponent<ParticleSystem>();
    petals->GetGameObject()->SetLayer(UILayer);
    petals->SetLoop(true);
    // A lifetime of ten seconds keeps the particles alive through all the steps below.
    petals->Settings().lifetime = {10, 10};
    petals->Play();
    StartTask(FadeStart(0, Color::White()));
    Step();
    // The first step shows the white as something new, and only the second can be unchanged.
    Step();
    // Without living particles the check below would pass for the wrong reason.
    ASSERT_TRUE(petals->IsAlive());
    EXPECT_TRUE(Application::IsPictureUnchanged()) << "under the fade";

    petals->SetSortingLayer(FadeCanvas()->GetSortingLayer());
    // In the fade's own layer, one order higher is enough to be drawn over it.
    petals->SetSortingOrder(FadeCanvas()->SortingOrder() + 1);
    Step();
    EXPECT_FALSE(Application::IsPictureUnchanged()) << "over the fade";
}

TEST_F(OverlayTest, OnlyALongContactShowsItsOverlayAndALoadTakesOver)
{
    SetContactLoadingUIRequestCount(1);
    // A contact has to last before its overlay appears: it is not there after 0.25 seconds but is
    // after 0.75, so short contacts do not flicker.
    Sleep(0.25f);
    EXPECT_FALSE(IsContactLoadingUIOpened());
    Sleep(0.5f);
    Expect("Canvas_loading", "通信中");
    Shot("overlay-contact.png");

    SetContactLoadingUIRequestCount(0);
    // The overlay outlives the request by a moment. It is still open one step after the count
    // reaches 0 and gone 0.1 seconds later.
    Step();
    EXPECT_TRUE(IsContactLoadingUIOpened());
    Sleep(0.1f);
    EXPECT_FALSE(IsContactLoadingUIOpened());

    {
        const OverlayRequest contact(OverlayRequest::Kind::Contact);
        Sleep(0.4f);
        // Both requests are alive here and only the loading plate may show. They end in reverse
        // order at the closing brace, which must bring the contact count back to 0.
        const OverlayRequest load(OverlayRequest::Kind::Loading);
        Step();
        EXPECT_FALSE(IsContactLoadingUIOpened());
        EXPECT_TRUE(IsLoadingUIOpened());
        Sleep(0.5f);
        Shot("overlay-loading.png");
    }
    EXPECT_EQ(ContactLoadingUIRequestCount(), 0);
    Gone("Canvas_loading");
}

TEST_F(OverlayTest, TheLetterBoxShowsTheBarsOfTheTopAndBottomUntilAScreenAsksForOthers)
{
    using enum Menu::ELetterBoxDir;
    const auto shown = [](const char* bar) {
        return !Journey::FindActive("Anchor_LetterBox_" + std::string(bar)).empty();
    };
    EXPECT_TRUE(shown("Upper") && shown("Down"));
    EXPECT_FALSE(shown("Left") || shown("Right") || shown("Left_Wide") || shown("Right_Wide"));

    SetLetterBoxActiveDir(Left, true);
    SetLetterBoxActiveDir(RightWide, true);
    // Num stands for no bar. Passing it must do no harm and show none of the others.
    SetLetterBoxActiveDir(Num, true);
    EXPECT_TRUE(shown("Left") && shown("Right_Wide"));
    EXPECT_FALSE(shown("Right") || shown("Left_Wide"));
}

// A window of the screens' own shape leaves the bars no room, so that a bar shown or hidden under a cover shows nothing
// new there, as when the bars' overlay comes in under the title's first white; on a window of another shape it does.
TEST_F(OverlayTest, ABarChangesACoverOnlyOnAWindowWithRoomForTheBars)
{
    using enum Menu::ELetterBoxDir;
    StartTask(FadeStart(0, Color::White()));
    Sleep(0.1f);
    SetLetterBoxActiveDir(Left, true);
    Step();
    EXPECT_TRUE(Application::IsPictureUnchanged());

    // Set up before the size changes, so that later tests get the default window back however this
    // one ends.
    const ScopeExit restore([] { Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight, false); });
    // This window is 4:3, which leaves room for the bars. Hiding one now changes the picture, yet
    // the frame still counts as a cover, because the fade stays opaque.
    Screen::SetResolution(960, 720, false);
    Sleep(0.1f);
    SetLetterBoxActiveDir(Left, false);
    Step();
    EXPECT_FALSE(Application::IsPictureUnchanged());
    EXPECT_TRUE(Application::IsPictureCover());
}

TEST_F(OverlayTest, TenTipsTakeTurnsUntilTheOverlayIsClosed)
{
    Journey::OpenBundles(*this);
    // The tips are read from the bundles, so these are opened first and the loading has to finish
    // before the overlay is shown.
    Journey::Run(*this, "the tips", InitTips());
    // Progress is a share of 1 shown as a percentage with two decimals, so 0.123 reads 12.30.
    progress.Set(0.123f);
    DispTipsLoadingUI({.progressDelegate = Progress(), .isManualClose = true});
    Expect("Text_Num", "12.30");
    Shot("overlay-tips.png");

    const std::string first = TipTitle();
    std::set<std::string> seen;
    // The title is noted before each tap. Ten different titles and the first one again after the
    // tenth tap mean that each tip came up once before any was repeated.
    for (int tap = 0; tap < 10; ++tap) {
        seen.insert(TipTitle());
        PressAt({100, 100}, 0);
    }
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(TipTitle(), first);
    // Without a tap the overlay moves on by itself within this time.
    Sleep(20.5f);
    EXPECT_NE(TipTitle(), first);

    // Full progress replaces the bar with a spinner and its label. The overlay stays open because
    // isManualClose was set.
    progress.Set(1);
    Gone("Asset_Bar");
    Wait("Text_LabelTips");
    Shot("overlay-tips-spinner.png");
    // The label steps aside while a contact is running and returns when the count is back at 0.
    SetContactLoadingUIRequestCount(1);
    Gone("Text_LabelTips");
    SetContactLoadingUIRequestCount(0);
    Wait("Text_LabelTips");

    CloseTipsLoadingUI();
    WaitForTipsToClose();
}

TEST_F(OverlayTest, TheTipsMakeDoWithAShortListOrNone)
{
    // InitTips has not been called in this test, so a tap may find no tip to turn to.
    DispTipsLoadingUI({.progressDelegate = Progress()});
    Wait("Asset_Bar");
    PressAt({100, 100}, 0);
    const auto screen = Scenes::FindFirst<Menu::SysTipsLoading>();
    screen->SetTipsList({{{.title = "ひとつ"}}});
    // With a single tip each turn leads back to the same one.
    for (int tap = 0; tap < 3; ++tap)
        PressAt({100, 100}, 0);
    Expect("Text_Dialog_Title", "ひとつ");

    // A value above 1 counts as finished, and without isManualClose that alone closes the overlay.
    progress.Set(2);
    WaitForTipsToClose();
}

TEST_F(OverlayTest, ClosingTheTipsWhileTheyLoadIsNotLost)
{
    // With 0 frames the close comes right after the request to open, with 1 a step later. In both
    // cases it must be remembered until the overlay can act on it.
    for (const int frames : {0, 1}) {
        DispTipsLoadingUI({.isManualClose = true});
        if (frames > 0)
            Step();
        CloseTipsLoadingUI();
        WaitForTipsToClose();
    }
}

TEST_F(OverlayTest, TheDownloadScreenPagesThroughItsCharactersInTheirColours)
{
    const auto ground = [this] { return Wait("image_CharacterBase")->GetComponent<Image>()->GetColor(); };
    // A page is in view when its left edge lies within one pixel of the screen's.
    const auto isInView = [this](const char* page) { return std::abs(Journey::ScreenRect(*Wait(page)).x) < 1; };
    progress.Set(0.5f);
    // The second ID belongs to no character, and its page must still show a text.
    DispDownloadingUI({.progressDelegate = Progress(),
                       .specifyCharacterID_00 = "OVRA_0001",
                       .specifyCharacterID_01 = "nobody",
                       .specifyCharacterID_02 = "OVRA_0002"});
    Expect("Text_Num", "50.00");
    Expect("Data00", "朱宮 灯里");
    Expect("Data01", "の灯守");
    Sleep(0.5f);
    EXPECT_TRUE(isInView("Data00"));
    EXPECT_EQ(ground(), Color::FromBytes(210, 56, 47));
    Shot("overlay-download.png");

    // The pages wrap round: going left from the first leads to the last, and the drag below leads
    // from the last on to the first.
    Tap("Left");
    Sleep(1);
    EXPECT_TRUE(isInView("Data02"));
    EXPECT_EQ(ground(), Color::FromBytes(58, 120, 201));
    Shot("overlay-download-2.png");
    Drag("Scroll View", {-400, 0});
    Sleep(1);
    EXPECT_TRUE(isInView("Data00"));

    // Full progress closes this screen without a call to close it.
    progress.Set(1);
    WaitUntil("the screen to close", [] { return !IsDispDownLoadingUI(); });
    EXPECT_FALSE(Scenes::Find("loading_Download"));
}

// The list of characters is data: one that is short, or not there at all, leaves pages empty and the screen usable.
TEST_F(OverlayTest, TheDownloadScreenMakesDoWithFewCharactersOrNone)
{
    const Asset<TextAsset> characters = Resources::Load<TextAsset>("Download/Text/DWONLOAD_INFO");
    // The screen reads the same loaded asset, so writing over its bytes changes the list that the
    // screen finds.
    std::string& text = const_cast<std::string&>(characters->Bytes());
    const std::string all = text;
    // Holds a reference into the asset and a copy of the old text. The asset is declared earlier
    // and so outlives this, and tests that run later find the full list.
    const ScopeExit restore([&text, all] { text = all; });

    for (const std::string& list : {std::string(R"([{"id": "OVRA_0002", "name": "汐見 静流"}])"), std::string()}) {
        text = list;
        progress.Set(0);
        DispDownloadingUI({.progressDelegate = Progress(), .specifyCharacterID_02 = "OVRA_0001"});
        Wait("Data00");
        Expect("Text_Num", "0.00");
        const auto name = [this](const char* page) {
            const std::string shown = Journey::ShownText(*Wait(page + std::string("/Text_Name")));
            return shown.substr(0, shown.find('\n')); // without the empty reading below it
        };
        // No ID was given for the first page, which takes the only character listed. With an empty
        // list even that page has no name.
        EXPECT_EQ(name("Data00"), list.empty() ? "" : "汐見 静流");
        EXPECT_EQ(name("Data02"), ""); // the one asked for is not in the list
        // Three turns lead past the pages Data00 to Data02, so the empty ones are visited too.
        for (int turn = 0; turn < 3; ++turn) {
            Tap("Left");
            Sleep(1);
        }
        progress.Set(1);
        WaitUntil("the screen to close", [] { return !IsDispDownLoadingUI(); });
    }
}

} // namespace
} // namespace VQX::GameManager
