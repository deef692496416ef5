/*
 * Covers what the detail windows share and what is special to each kind: nothing to show, closing,
 * presents, amulets, formations and other players. Windows are created from an id, from ready-made
 * data or from a master record, and the way chosen decides what is displayed and whether the
 * new-item mark is cleared. The tests read the texts on screen and count the end callbacks, which
 * callers depend on to carry on.
 */
#include "engine/base/Json.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserFormationSack.h"
#include "game/data/player/profile/UserFriendSack.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/menus/details/PresentDetails.h"
#include "game/menus/details/SysDetailsFormationWindow2.h"
#include "game/menus/details/SysDetailsGofuWindow2.h"
#include "game/menus/details/SysDetailsItemWindow2.h"
#include "game/menus/details/SysDetailsSupportWindow2.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/details/SysDetailsUserWindow.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "tests/game/menus/details/DetailsTest.h"

namespace VQX::Testing {
namespace {

using namespace GameManager;
using GameDefine::EPresentType;
using testing::ElementsAre;

TEST_F(DetailsTest, AWindowWithNothingToShowEndsUnopened)
{
    constexpr int UnknownId = 777;
    // Three ways to have nothing to show: an id nobody holds, a data object without content, and a
    // master id that does not exist or is not given at all.
    const std::vector<TaskHandle> runs = {
        CreateDetailsUnitWindow(UnknownId, CountEnd()),
        CreateDetailsSupportWindow(UnknownId, {}, CountEnd()),
        CreateDetailsSupportWindow({.data = std::make_shared<UserSupportCardData>(), .endCallback = CountEnd()}),
        CreateDetailsWeaponWindow(UnknownId, CountEnd()),
        CreateDetailsWeaponWindow({.data = std::make_shared<UserWeaponData>(), .endCallback = CountEnd()}),
        CreateDetailsWeaponWindow({.endCallback = CountEnd(), .masterWeaponIdToSimple = "SWD_NONE"}),
        CreateDetailsGofuWindow(UnknownId, CountEnd()),
        CreateDetailsGofuWindow({.amuletData = std::make_shared<UserAmuletData>(), .endCallback = CountEnd()}),
        CreateDetailsFormationWindow({.endCallback = CountEnd()}),
        CreateDetailsFormationWindow({.data = std::make_shared<UserFormationData>(), .endCallback = CountEnd()}),
        CreateDetailsItemWindow("OITEM_NONE", CountEnd()),
    };
    for (const TaskHandle& run : runs)
        WaitForEnd(run);
    // Started only after the others have ended, because a player's window is refused while another
    // one is open.
    WaitForEnd(CreateDetailsUserWindow({.endCallBack = CountEnd()}));

    // Each request reports its end although no window appeared, so a caller waiting for the
    // callback is not left hanging.
    EXPECT_EQ(endCount, runs.size() + 1);
    EXPECT_FALSE(IsShown("Asset_floatingWindowBase"));
    // The cached window is none the worse for it.
    Close(CreateDetailsItemWindow("OITEM_SB_0000", {}));
}

TEST_F(DetailsTest, AScreensOwnWindowHoldsTheMenuAndReportsItsEndOnce)
{
    using EStep = Menu::MenuSceneCtrl::EStep;
    const auto load = LoadSysWindow(Menu::ESysWindowType::DetailsItem, &Root());
    WaitUntil("the window", [&] { return load->IsDone(); });
    const auto window = load->LoadedWindow().As<Menu::SysDetailsItemWindow2>();
    // The window has to know its menu before Set, which puts that menu into its dialog step.
    window->SetCtrl(&Root());

    window->Set({.mstItemData = GetMasterData_Item("OITEM_SB_0000"), .endCallback = CountEnd()});
    // The menu is held at once, before the window has finished opening: the close button is not
    // there yet.
    EXPECT_EQ(Root().Step(), EStep::Dialog_Open);
    EXPECT_FALSE(IsShown("Button_Close"));
    Wait("Button_Close");
    EXPECT_FALSE(window->IsBgInAnime());

    // Closed twice while it is closing and once more when it is gone. The end is still counted
    // once, and the menu returns to waiting.
    window->Close();
    window->Close();
    Gone("Canvas_Floating_item");
    window->Close();
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(Root().Step(), EStep::RequestWait);
}

TEST_F(DetailsTest, APresentOpensTheWindowOfItsKind)
{
    const auto open = [](EPresentType type, const char* content) {
        return CreateDetailWindow_ByPresentData(UserPresentData::Create(type, content, "", 1));
    };
    TaskHandle run = open(EPresentType::Item, "OITEM_ST_0000");
    Wait("Canvas_Floating_item");
    Picture("item-unowned");
    Close(run);

    run = open(EPresentType::Weapon, "SWD_0016");
    Expect("Asset_unitName", "常夜灯");
    Close(run);

    // Windows opened for presents are not kept in the cache.
    EXPECT_EQ(CacheSystemWindowNum(), 0);
    // A kind without a window, like a missing present, gives an empty handle, so the caller has to
    // test it before waiting.
    EXPECT_FALSE(open(EPresentType::Amulet, "AMU_0001"));
    EXPECT_FALSE(CreateDetailWindow_ByPresentData(nullptr));
}

TEST_F(DetailsTest, AnAmuletListsWhatItRaises)
{
    constexpr int AmuletId = 4007;
    AddNewItem(AmuletId);
    // A copy, so that the changed values do not reach the master table that the second window
    // reads.
    const auto master = GetMasterData_Amulet("AMU_0001")->Clone();
    master->StatusUpValue_DEF = 9;
    using enum GameDefine::EUnitParameterType;
    // The window uses an order of its own: HP 300, then defence 9 from its separate field, then
    // the resistance 20. The negative agility is left out, as it raises nothing.
    master->unit_parameter_types = {PRM_RST_PSN, PRM_HP, PRM_AGI};
    master->unit_parameter_values = {20, 300, -4};

    TaskHandle run = CreateDetailsGofuWindow(
        {.amuletData = Player().AmuletSack().GetData_ByUserAmuletID(AmuletId), .masterData = master});
    EXPECT_THAT(TextsAt("Text_Num"), ElementsAre("300", "9", "20"));
    Close(run);
    // Opened with data and a master of its own, the window leaves the new mark alone; opened by
    // id, it clears it.
    EXPECT_TRUE(IsNewItem(AmuletId));

    run = CreateDetailsGofuWindow(AmuletId, {});
    Expect("Text_Name", "月詠の護符");
    Picture("amulet");
    Close(run);
    EXPECT_FALSE(IsNewItem(AmuletId));
}

TEST_F(DetailsTest, AFormationShowsEachPlaceAtItsLevel)
{
    constexpr int FormationId = 5002;
    AddNewItem(FormationId);
    const auto before = Player().FormationSack().GetData_ByUserFormationID(FormationId);
    // The grown state is a copy two levels up, so the player's own formation stays at level 4.
    const auto after = before->Clone();
    after->Level = before->Level() + 2;

    TaskHandle run = CreateDetailsFormationWindow({.data = before, .dataAfter = after});
    // The window alternates between both states, so these lines wait for the later one to come
    // round: level 4 + 2 = 6, with the effect up from 42 to 50.
    Expect("Asset_formationEffect/Text_label", "＋50");
    Expect("Asset_name/ValueObj_WithImage/leftValue", "6");
    EXPECT_TRUE(IsShown("anim_ResultStateTitle_LevelUp"));
    Picture("formation-grown");
    Close(run);
    // A comparison does not count as looking at the new item; the plain window below does.
    EXPECT_TRUE(IsNewItem(FormationId));

    // Nothing of the comparison goes on alternating in the cached window.
    run = CreateDetailsFormationWindow({.data = before});
    Picture("formation");
    // Looks three times, a second apart, because a leftover alternation would show the other value
    // only part of the time.
    for (int second = 0; second < 3; second++) {
        EXPECT_EQ(TextAt("Asset_formationEffect/Text_label"), "+42");
        EXPECT_EQ(TextAt("Asset_formationEffect (1)/Text_label"), "+9");
        EXPECT_EQ(TextAt("Asset_name/ValueObj_WithImage/leftValue"), "4");
        Sleep(1);
    }
    EXPECT_FALSE(IsShown("anim_ResultStateTitle_LevelUp"));
    Close(run);
    EXPECT_FALSE(IsNewItem(FormationId));
}

TEST_F(DetailsTest, AFormationsOddEffectsAreReadable)
{
    const auto master = GetMasterData_Formation("FRM_0006");
    // A negative value carries its own sign and must not get a plus in front.
    master->GetExpEffectMaster(0)->Value = -5;
    master->GetExpEffectMaster(1)->ApplicationParam = GameDefine::EUnitParameterType::PRM_NONE;
    TaskHandle run = CreateDetailsFormationWindow({.masterData = master});
    EXPECT_EQ(TextAt("Asset_formationEffect/Text_label"), "-5");
    EXPECT_EQ(TextAt("Asset_formationEffect (2)/Text_label"), "");
    Close(run);

    // A record without any effects shows a dash in each place instead of staying blank.
    run = CreateDetailsFormationWindow({.masterData = std::make_shared<MASTER_DATA_FORMATION>()});
    EXPECT_THAT(TextsAt("Labels/Text_label"), testing::Each("-"));
    Close(run);
}

TEST_F(DetailsTest, APlayersWindowOpensOnlyWhileNoOtherDoes)
{
    // The player is read from JSON like a server's reply, and the window gets the object built
    // from it.
    ResponseUserFriendData row;
    ASSERT_TRUE(Json::Read(R"({"target_user_id": 7, "friend_battle_data": {"user_id": 7,
        "card_data": {"user_card_id": 70, "user_id": 7, "card_master_id": "CARD_0005_03", "board_level": 30, "ohgi_level": 2},
        "user_mixed_data": {"user_id": 7, "user_name": "ゆうづき", "rank": 31, "user_comment": "夜回りの仲間を募集中です。",
                            "last_login_date": "2099-01-15 09:00:00", "last_active_date": "2099-01-15 09:00:00",
                            "title_equiped_list": [{"title_name": "宵の案内人", "title_image_id": "TITLE_BG_0002"}]}}})",
                           row));
    const auto player = UserFriendData::Create(row);

    const TaskHandle run =
        CreateDetailsUserWindow({.dialogTitle = "隊長の情報", .friendData = player, .endCallBack = CountEnd()});
    // Asked for while the first window is up, so no task is started and the handle is empty. The
    // first window is unaffected and still reports one end.
    EXPECT_FALSE(CreateDetailsUserWindow({.profileData = player->Profile()}));
    Expect("Asset_Comment", "夜回りの仲間を募集中です。");
    Expect("Prefab_List_Friend", "ゆうづき");
    // Her last login lies ahead of the player's clock.
    EXPECT_THAT(TextAt("Prefab_List_Friend"), testing::HasSubstr("\n0分前"));
    EXPECT_FALSE(IsShown("Button_Rescission"));
    Picture("player");
    Close(run);
    EXPECT_EQ(endCount, 1);
}

} // namespace
} // namespace VQX::Testing
