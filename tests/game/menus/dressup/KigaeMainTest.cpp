/*
 * Runs the dress-up screen as a player would meet it: changing outfits and backgrounds, pausing,
 * posing, viewing and taking shots in the AR layout. Most tests open it through `OpenDressUp`,
 * call the screen's button handlers directly, wait, and then check the screen, the working copy of
 * the player's data or the album. The kind of wait matters: a change is taken only when the screen
 * is idle, but while it is paused the after-motion cannot end. Dialogs and disk failures are
 * driven by script lines given to `Play`.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Gallery.h"
#include "engine/device/Input.h"
#include "engine/device/Permissions.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/wardrobe/UserCostumeData.h"
#include "game/menus/dressup/KigaeBgCtrl.h"
#include "game/menus/dressup/KigaeModelCtrl.h"
#include "game/menus/dressup/MenuKigaeCtrl.h"
#include "game/menus/dressup/MenuKigaeItemList.h"
#include "game/menus/dressup/MenuKigaeMain.h"
#include "game/menus/dressup/SelBgWindow_KigaeMain.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/support/game/MenuTest.h"

#include <filesystem>

namespace VQX::Testing {
namespace {

using Menu::MenuKigaeCtrl;
using Menu::MenuKigaeMain;
using PrefsData::DATA_USER;
using BtnGroup = MenuKigaeMain::BtnGroup;

// Tests that edit the player's data rely on her being the first entry of `character_list`.
constexpr const char* Akari = "OVRA_0001";

class KigaeMainTest : public MenuTest {
protected:
    // The steps have a fixed order: the login comes before the working copy is read, and a change
    // is saved and taken into the equipment before the menu opens. A failed assertion leaves this
    // helper but not the test that called it.
    void OpenDressUp(SceneArgs arguments = {EncString(Akari)}, const std::function<void(DATA_USER&)>& change = {})
    {
        LogIn();
        if (change) {
            DATA_USER player = PlayerFiles::LoadTempUserData().value();
            change(player);
            ASSERT_EQ(PrefsData::SaveTempUserData(player), PrefsData::EResult::Success);
            // As the select screen does before it opens the dress-up.
            GameManager::UpdateCharacterEquipSack();
        }
        OpenMenu(EMenuType::Kigae, std::move(arguments));
        // The dress-up is a screen within the menu scene, so it is reached through its host.
        const Ref<MenuKigaeCtrl> host = Root().NowMenuScene().As<MenuKigaeCtrl>();
        ASSERT_TRUE(host);
        screen = host->NowMenuScene();
        ASSERT_TRUE(screen);
        WaitForChange();
    }

    // Until the model stands; the after-motion may still play, or wait while the screen is paused.
    void WaitForChange()
    {
        // Two frames for a requested change to begin. Checked at once, the condition could hold
        // before anything had started.
        Step();
        Step();
        WaitUntil("the change to end", [this] { return !screen->IsLoadModel() && !screen->ModelCtrl()->IsChange(); });
    }

    // Until the after-motion has ended too, so that the next change is taken.
    void WaitForIdle()
    {
        WaitForChange();
        WaitUntil("the after-motion to end", [this] { return !screen->IsBusy(); });
    }

    // As text, so that one comparison covers the whole written record.
    static std::string WorkingCopy() { return Json::Write(PlayerFiles::LoadTempUserData().value()); }

    std::string ButtonText(BtnGroup slot) const { return screen->Button(slot)->GetText(); }
    bool ShowsGlyph(BtnGroup slot, const std::string& glyph) const
    {
        const Ref<GameObject> icon = screen->Button(slot)->GetGameObject()->Find("gfx/" + glyph);
        // A glyph that does not exist counts as not shown, so a check that one is hidden would
        // also pass for a misspelt name.
        return icon && icon->IsActiveSelf();
    }

    Ref<MenuKigaeMain> screen;
};

int UserIdOf(const std::shared_ptr<UserCostumeData>& costume)
{
    return costume ? costume->UserCostumeID() : 0;
}

int UserIdOf(const std::shared_ptr<UserAccessoryData>& accessory)
{
    return accessory ? accessory->UserAccessoryID() : 0;
}

// The record as she wears it: the costume's user id, then the three slots', 0 for none.
std::array<int, 4> WornIds(const MenuKigaeMain& screen)
{
    const MenuKigaeMain::Accessories& worn = screen.UseAccessory();
    return {UserIdOf(screen.UseCostume()), UserIdOf(worn[0]), UserIdOf(worn[1]), UserIdOf(worn[2])};
}

TEST_F(KigaeMainTest, AnOutfitThatCannotBeReadIsNothingWorn)
{
    struct Case {
        const char* costume;
        const char* accessory;
        std::array<int, 4> worn;
    };
    // `60x10` has a letter between its digits and `7O11` a letter O. A part that cannot be read
    // becomes 0 without touching the other part.
    for (const Case& sample : std::vector<Case>{
             {"6010", "7011", {6010, 7011, 0, 0}},
             {"60x10", "7011", {0, 7011, 0, 0}},
             {"6010", "7O11", {6010, 0, 0, 0}},
             {"", "", {0, 0, 0, 0}},
         }) {
        OpenDressUp({EncString(Akari)}, [&sample](DATA_USER& player) {
            player.character_list[0].equip_user_costume_id = sample.costume;
            player.character_list[0].equip_user_accessory_id01 = sample.accessory;
        });
        EXPECT_EQ(WornIds(*screen), sample.worn) << sample.costume << " " << sample.accessory;
        // Ends this run, as the next case begins again with the login.
        Stop();
    }
    // Here the player has no entry for her at all, which must read the same as nothing worn.
    OpenDressUp({EncString(Akari)},
                [](DATA_USER& player) { player.character_list.erase(player.character_list.begin()); });
    EXPECT_EQ(WornIds(*screen), (std::array<int, 4>{}));
}

// The jump into the dress-up gives no character: the list's placeholder and the pose buttons have nothing to act on.
TEST_F(KigaeMainTest, WithoutACharacterItsButtonsDoNothing)
{
    // An empty list of arguments, which is not the same as leaving them out: that would open the
    // screen with Akari.
    OpenDressUp({});
    // Taken after the opening, so what the buttons do is all that could make a difference.
    const std::string before = WorkingCopy();
    ASSERT_EQ(screen->ItemList()->CostumeItems().size(), 1);
    screen->OnCostume("0");
    screen->OnPose();
    screen->OnModel();
    // A change started by mistake would have these frames to show itself.
    for (int frame = 0; frame < 3; ++frame)
        Step();
    EXPECT_FALSE(screen->IsBusy());
    EXPECT_EQ(screen->UseCostume(), nullptr);
    EXPECT_EQ(WorkingCopy(), before);
}

TEST_F(KigaeMainTest, AChangeIsWrittenToHerEntryOfTheWorkingCopyOnly)
{
    OpenDressUp();
    // Read once the screen is open, so that the comparison below covers the two changes and
    // nothing from before them.
    const DATA_USER saved = PlayerFiles::LoadTempUserData().value();
    screen->OnCostume("6011");
    // The accessory would not be taken while the after-motion of the costume still plays.
    WaitForIdle();
    // Slots count from 0, so slot 2 is written to the third field.
    screen->OnAccessory(2, "7014");
    WaitForIdle();
    const DATA_USER player = PlayerFiles::LoadTempUserData().value();
    const ResponseUserCharacterEquipData& hers = player.character_list[0];
    EXPECT_EQ(hers.equip_user_costume_id, "6011");
    EXPECT_EQ(hers.equip_user_accessory_id01, "7011");
    // An empty slot is written as "0", not as an empty text.
    EXPECT_EQ(hers.equip_user_accessory_id02, "0");
    EXPECT_EQ(hers.equip_user_accessory_id03, "7014");
    // Another character's entry and the list of owned costumes must stay as they were.
    EXPECT_EQ(Json::Write(player.character_list[1]), Json::Write(saved.character_list[1]));
    EXPECT_EQ(Json::Write(player.costume_list), Json::Write(saved.costume_list));
}

// What cannot reach the file is not shown as if it had: the outfit goes back, and the player is told.
TEST_F(KigaeMainTest, AChangeThatCannotBeSavedIsUndoneAndReported)
{
    OpenDressUp();
    // Only now, since opening the screen itself saves the player's data.
    Play("disk full");
    screen->OnCostume("6011");
    Play("expect Canvas_Cmn_Dialog_000_Decide 保存に失敗しました");
    // The outfit from before the change, not an empty one.
    EXPECT_EQ(WornIds(*screen), (std::array<int, 4>{6010, 7011, 0, 0}));
    Play("disk free");
}

TEST_F(KigaeMainTest, ACostumeChangedWhilePausedStandsStill)
{
    OpenDressUp();
    screen->OnStop();
    screen->OnCostume("6011");
    // Not `WaitForIdle`: the pause holds the after-motion, so that wait could not end.
    WaitForChange();
    const std::vector<Ref<Animator>> animators =
        screen->ModelCtrl()->GetGameObject()->GetComponentsInChildren<Animator>();
    // `front` below needs at least one animator.
    ASSERT_FALSE(animators.empty());
    EXPECT_FLOAT_EQ(animators.front()->Speed(), 0);
    screen->OnStop();
    EXPECT_FLOAT_EQ(animators.front()->Speed(), 1);
}

// The AR layout's pause is the screen's: every Stop button says so in its text and its glyph, and the buttons that
// start motions wait.
TEST_F(KigaeMainTest, EveryStopButtonFollowsThePause)
{
    OpenDressUp();
    // Called in the normal layout, to show that the pause belongs to the screen and not to the AR
    // layout.
    screen->OnClickArStopAnimation();
    for (const BtnGroup slot : {BtnGroup::Stop, BtnGroup::StopH, BtnGroup::ArStopAnimation}) {
        // The button names what a press will do next: "再生" while paused, "停止" while running.
        EXPECT_EQ(ButtonText(slot), "再生") << static_cast<int>(slot);
        EXPECT_TRUE(ShowsGlyph(slot, "Icon_Play")) << static_cast<int>(slot);
        EXPECT_FALSE(ShowsGlyph(slot, "Icon")) << static_cast<int>(slot);
    }
    // These would start a motion, so they are disabled until the pause ends.
    for (const BtnGroup slot : {BtnGroup::View, BtnGroup::Pose, BtnGroup::PoseH})
        EXPECT_FALSE(screen->Button(slot)->IsEnable()) << static_cast<int>(slot);
    screen->OnStop();
    for (const BtnGroup slot : {BtnGroup::Stop, BtnGroup::StopH, BtnGroup::ArStopAnimation}) {
        EXPECT_EQ(ButtonText(slot), "停止") << static_cast<int>(slot);
        EXPECT_TRUE(ShowsGlyph(slot, "Icon")) << static_cast<int>(slot);
        EXPECT_FALSE(ShowsGlyph(slot, "Icon_Play")) << static_cast<int>(slot);
    }
    EXPECT_TRUE(screen->Button(BtnGroup::View)->IsEnable());
}

// The window marks the background that shows, also after a change by index.
TEST_F(KigaeMainTest, TheBackgroundWindowMarksWhatShows)
{
    OpenDressUp();
    // Moves on from background 0 to background 1, by index.
    screen->OnBG();
    WaitUntil("the background change", [this] { return !screen->IsBgChange(); });
    screen->BGChangeWindowOpen();
    const auto& items = screen->BgWindow()->Items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_FALSE(items[0].IsInfo());
    EXPECT_TRUE(items[1].IsInfo());
    screen->BgWindow()->OnItem(items[1].data.id);
    // Choosing what already shows leaves nothing to decide; another background enables the button.
    EXPECT_FALSE(screen->BgWindow()->BtnDecide()->IsEnable());
    screen->BgWindow()->OnItem(items[2].data.id);
    EXPECT_TRUE(screen->BgWindow()->BtnDecide()->IsEnable());
    screen->BgWindow()->OnClose();
    EXPECT_FALSE(screen->BgWindow()->TopGO()->IsActiveSelf());
    // Closing drops the choice of the third item, and the second background stays.
    EXPECT_EQ(screen->BgCtrl()->nowBgIndex, 1);
}

// The id has to be a row of the table: for an unknown id the controller changes the shown id
// alone, and nothing would fail to load.
TEST_F(KigaeMainTest, ABackgroundThatDoesNotLoadLeadsToTheTitle)
{
    OpenDressUp();
    // The table goes with the screen's bundle.
    screen->BgCtrl()->bgTable->bgInfoList.push_back({.imageId = "ILT_BG_M_9999_00", .bg_name = "なし"});
    screen->OnBgItem(MenuKigaeMain::BgData{.id = "ILT_BG_M_9999_00"});
    // The loader asks first whether to try again.
    Play("tap Canvas_Cmn_Dialog_000_Select/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes\n"
         "reach title\n"
         "title without-logos\n"
         "login");
}

TEST_F(KigaeMainTest, ARefusedPermissionShowsItsDialogAndKeepsTheLayout)
{
    OpenDressUp();
    // Set before the press, which is where the screen asks for it.
    Permissions::SetRefused({"permission.WRITE_EXTERNAL_STORAGE"});
    screen->OnClickChangeARMode();
    Play("wait Canvas_Cmn_Dialog_CameraAndWriteStoragePermissions");
    EXPECT_EQ(screen->Orientation(), MenuKigaeMain::ScreenOrientation::Landscape);
}

TEST_F(KigaeMainTest, ShotsTakeTheScreensSizeAndTheNextNumbers)
{
    // Set before the screen opens, so that it is laid out in this size and its shots can be
    // compared with it.
    Screen::SetResolution(800, 600, false);
    OpenDressUp();
    screen->OnClickChangeARMode();
    // Both conditions are needed, as the layout may have turned while its background is still
    // changing.
    WaitUntil("the AR layout", [this] {
        return screen->Orientation() == MenuKigaeMain::ScreenOrientation::Portrait && !screen->IsBgChange();
    });
    screen->OnClickArShot();
    screen->OnClickArShot();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Gallery::AlbumFolder("Vantrell")))
        names.push_back(entry.path().filename().string());
    // A directory lists its files in no fixed order; sorted, the first shot comes first.
    std::ranges::sort(names);
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names[0].starts_with("Vantrell_2026")) << names[0];
    EXPECT_TRUE(names[0].ends_with("_0000.png")) << names[0];
    EXPECT_TRUE(names[1].ends_with("_0001.png")) << names[1];
    const auto size = Bitmap::PeekPngSize(Files::Read(Gallery::AlbumFolder("Vantrell") + "/" + names[0]).value());
    ASSERT_TRUE(size);
    // The whole screen, not the upright column alone.
    EXPECT_EQ(*size, glm::ivec2(800, 600));
    EXPECT_EQ(screen->SeqNum(), 2);
}

// Upright, the screen shows the device camera's picture in the column between the bars alone, which is all that the
// stage draws of it; a shot still takes the whole of it.
TEST_F(KigaeMainTest, TheDeviceCamerasPictureIsDrawnInTheColumnAndWholeInAShot)
{
    // The width of an upright 720 x 1280 picture scaled to the screen's height of 720: 405.
    constexpr float UprightColumn = 720.0f * 720.0f / 1280.0f;
    // The column reaches a little under the bar on both sides, so its full width is 405 + 2 * 2 =
    // 409.
    constexpr float UnderEachBar = 2;
    // A pixel of this colour counts as one where no picture was drawn.
    constexpr Color32 StageClear{0x1a, 0x1c, 0x3a, 0xff};
    Screen::SetResolution(1280, 720, false);
    OpenDressUp();
    const Ref<RectTransform> column =
        screen->ModelCtrl()->GetGameObject()->Find("RotRootBG/CameraColumn")->GetComponent<RectTransform>();
    // In the normal layout the column is as wide as the screen.
    EXPECT_FLOAT_EQ(column->Size().x, 1280);
    screen->OnClickChangeARMode();
    WaitUntil("the AR layout", [this] {
        return screen->Orientation() == MenuKigaeMain::ScreenOrientation::Portrait && !screen->IsBgChange();
    });
    Sleep(0.5f);
    EXPECT_NEAR(column->Size().x, UprightColumn + 2 * UnderEachBar, 0.01f);

    screen->OnClickArShot();
    // The shot takes more than the column shows, and afterwards the column must have its upright
    // width again.
    EXPECT_NEAR(column->Size().x, UprightColumn + 2 * UnderEachBar, 0.01f);
    const std::filesystem::directory_iterator album(Gallery::AlbumFolder("Vantrell"));
    // An empty album gives an iterator at its end, which must not be read from.
    ASSERT_NE(album, std::filesystem::directory_iterator());
    const std::optional<Bitmap> shot = Bitmap::Decode(Files::Read(album->path().string()).value());
    ASSERT_TRUE(shot);
    // The two outer pixels lie outside the column of 409, so they prove that the shot holds the
    // whole picture.
    for (const int x : {0, shot->width / 2, shot->width - 1})
        EXPECT_NE(shot->At(x, shot->height / 2), StageClear) << "at " << x;
}

TEST_F(KigaeMainTest, AShotThatCannotBeSavedIsReported)
{
    OpenDressUp();
    screen->OnClickChangeARMode();
    WaitUntil("the AR layout", [this] { return !screen->IsBgChange(); });
    // Set once the layout stands, so that the shot is what fails.
    Play("disk full");
    screen->OnClickArShot();
    Play("expect Canvas_Cmn_Dialog_000_Decide 保存に失敗しました");
    Play("disk free");
}

TEST_F(KigaeMainTest, PosePressesStepThroughTheAfterMotionsWithTheirVoices)
{
    OpenDressUp();
    WaitForIdle();
    // There are three after-motions. The first press gives 1, and the index goes from 2 back to 0.
    for (const int next : {1, 2, 0, 1}) {
        screen->OnPose();
        EXPECT_EQ(screen->PauseMotionIndex(), next);
        EXPECT_TRUE(SoundManager::IsPlay(screen->NowPlayVoiceId())) << next;
        screen->OnPose();
        EXPECT_EQ(screen->PauseMotionIndex(), next) << "a press while a motion plays does nothing";
        // Without this the next press would be ignored, like the second one above.
        WaitForIdle();
    }
}

TEST_F(KigaeMainTest, PausingHoldsHerVoiceToo)
{
    OpenDressUp();
    WaitForIdle();
    screen->OnPose();
    const int voice = screen->NowPlayVoiceId();
    // Voice ids start at 0; without a voice the pause checks below would say nothing.
    ASSERT_GE(voice, 0);
    screen->OnStop();
    EXPECT_TRUE(SoundManager::IsPause(voice));
    screen->OnStop();
    EXPECT_FALSE(SoundManager::IsPause(voice));
}

TEST_F(KigaeMainTest, ATapOnHerPlaysATouchMotion)
{
    OpenDressUp();
    // Without this wait the screen could still be busy with the opening's after-motion, and the
    // check below would pass without a touch motion.
    WaitForIdle();
    screen->OnModel();
    EXPECT_TRUE(screen->IsBusy());
    EXPECT_GE(screen->NowPlayVoiceId(), 0);
}

// In the viewing layout the buttons stay for 6.5 s without a touch and are gone at 7 s; the next touch brings them
// back.
TEST_F(KigaeMainTest, TheViewingLayoutsButtonsFadeWithoutATouch)
{
    OpenDressUp();
    // The group sits on the button's parent, so its alpha fades the buttons together.
    const Ref<CanvasGroup> buttons =
        screen->Button(BtnGroup::View)->GetGameObject()->Parent()->GetComponent<CanvasGroup>();
    screen->OnView();
    // Just short of the 6.5 s at which the fade begins. The 0.7 s below make 7.1 s in all, just
    // past its end.
    Sleep(6.4f);
    EXPECT_FLOAT_EQ(buttons->Alpha(), 1);
    Sleep(0.7f);
    EXPECT_FLOAT_EQ(buttons->Alpha(), 0);
    Input::Inject::Press({640, 360});
    // The finger stays down over two frames, so that the touch is seen and the buttons are back
    // before the check.
    Step();
    Step();
    EXPECT_FLOAT_EQ(buttons->Alpha(), 1);
    Input::Inject::Release({640, 360});
    // A second call leaves the viewing layout. The wait below is longer than the 7 s it took
    // there.
    screen->OnView();
    Sleep(7.5f);
    EXPECT_FLOAT_EQ(buttons->Alpha(), 1) << "the normal layout's never fade";
}

TEST_F(KigaeMainTest, TheArDialogOpensClosesAndChangesItsContent)
{
    using ArMenu = MenuKigaeMain::ArMenu;
    OpenDressUp();
    // The cameras are listed when the layout first shows one.
    screen->OnClickChangeARMode();
    WaitUntil("the AR layout", [this] {
        return screen->Orientation() == MenuKigaeMain::ScreenOrientation::Portrait && !screen->IsBgChange();
    });
    // The handlers share one dialog: the first opens it, another one changes its content, and the
    // one already showing closes it.
    screen->OnClickArSwitchAnimation();
    EXPECT_EQ(screen->CurrentArMenu(), ArMenu::Pose);
    EXPECT_EQ(screen->SelectButton(2).text->GetText(), "ポーズ3");
    // Three poses fill the buttons 0 to 2, so the fourth is hidden.
    EXPECT_FALSE(screen->SelectButton(3).root->IsActiveSelf());
    screen->OnClickArChangeLightDirection();
    EXPECT_EQ(screen->CurrentArMenu(), ArMenu::LightDirection);
    EXPECT_EQ(screen->SelectButton(0).text->GetText(), "ライト1");
    screen->OnClickArSwitchCameraDevice();
    // The back-facing camera is listed before the front-facing one, and both are numbered from 1
    // within their kind.
    EXPECT_EQ(screen->SelectButton(0).text->GetText(), "アウト1");
    EXPECT_EQ(screen->SelectButton(1).text->GetText(), "イン1");
    screen->OnClickArSwitchCameraDevice();
    EXPECT_EQ(screen->CurrentArMenu(), ArMenu::None);
}

} // namespace
} // namespace VQX::Testing
