#include "game/menus/gacha/draw/GachaMain.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/gacha/UserGachaSack.h"
#include "game/menus/gacha/GachaHandOver.h"
#include "game/menus/gacha/draw/GachaDrawRecording.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"

#include <algorithm>

namespace VQX::Testing {
namespace {

using GameDefine::EPresentType;
using Menu::GachaMain;
using DrawStep = GachaMain::Step;
using testing::ElementsAre;

constexpr const char* CardGetNext = "Canvas_Gacha_Anim_Get/ButtonNext";
constexpr const char* ShownCard = "Canvas_Gacha_Anim_Get/anchor_main/anim_main/ReSize_CharacterCards";

class GachaDrawTest : public MenuTest {
protected:
    void OpenDraw(const std::string& name) { OpenMenu(EMenuType::GachaEffect, {Menu::RecordedGachaDraw{name}}); }
    void OpenSack(const UserGachaSack& sack)
    {
        OpenMenu(EMenuType::GachaEffect, {Menu::GachaDrawArgument(sack.Clone())});
    }
    // For a draw that leaves before it takes a touch.
    void RequestSack(const UserGachaSack& sack)
    {
        OpenBlankMenu();
        Menu::RequestChangeMenu_GachaEffect(Root(), sack);
    }

    static Ref<GachaMain> Screen() { return Root().NowMenuScene().As<GachaMain>(); }

    void WaitForStep(DrawStep step)
    {
        WaitUntil("the draw's step", [step] { return Screen() && Screen()->GetStep() == step; });
    }

    // Once the corridor's fade-in is over, the skip buttons take presses.
    void WaitForSkip()
    {
        WaitUntil("the skip buttons", [] { return Screen() && Screen()->IsSkipReady(); });
    }

    // Lets the card's own cutscene end, then moves on.
    void NextCard(int index)
    {
        WaitUntil("the card", [index] {
            return Screen() && Screen()->GetStep() == DrawStep::CardGet_Main && Screen()->ResultShowIndex() == index;
        });
        Sleep(2.2f);
        Tap(CardGetNext);
    }

    static float AlphaOf(std::string_view path)
    {
        return CanvasGroup::CombinedAlpha(*Journey::FindActive(path).front());
    }

    static int ResultCuesPlayed()
    {
        const std::vector<std::string>& cues = Screen()->PlayedCues();
        return static_cast<int>(std::ranges::count(cues, ResultCueOf()));
    }

    static std::string ResultCueOf()
    {
        return Menu::GachaDraw::CueName(Menu::GachaDraw::ResultSoundID(Screen()->GachaList()));
    }
};

// A draw of one gacha whose presents are the given ones, by the keywords of their types.
UserGachaSack SackOf(std::vector<std::pair<std::string, std::string>> presents)
{
    Menu::GachaDrawRecording draw{.gacha_group_master_id = "GCG_TEST", .gacha_master_id = "GC_TEST"};
    for (const auto& [type, id] : presents) {
        ResponseRewardConversionDataBase row;
        row.mail_attachment_type = type;
        row.mail_attachment_content = id;
        row.mail_attachment_num = 1;
        draw.rewards.push_back(row);
    }
    return draw.ToSack();
}

TEST_F(GachaDrawTest, ATenCardDrawShowsEveryCardThenAllTogetherAndPlaysTheResultSoundOnce)
{
    OpenDraw("ten");
    ASSERT_EQ(Screen()->GachaList().size(), 10U);
    for (int index = 0; index < 10; ++index)
        NextCard(index);
    WaitForStep(DrawStep::CardResult_Main);

    // Ten cards stand in two rows of five.
    const auto slot = [](int index) {
        return Journey::FindActive(fmt::format("anim_main_Result/Card{}", index))
            .front()
            ->GetTransform()
            ->LocalPosition();
    };
    EXPECT_EQ(slot(0), Vector3(-400, 155, 0));
    EXPECT_EQ(slot(9), Vector3(400, -115, 0));

    Tap("Canvas_Gacha_Anim_Result/ButtonEnd"); // fast-forwards, with the sound
    EXPECT_EQ(ResultCuesPlayed(), 1);
    Sleep(0.3f);
    EXPECT_EQ(ResultCuesPlayed(), 1) << "the cutscene's own call does not play it again";
    Tap("Canvas_Gacha_Anim_Result/ButtonEnd");

    // The one duplicate was turned into an item; without a limit break the draw ends at the title.
    Tap("Canvas_Cmn_Dialog_000_Overlapping/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Close");
    Play("reach title");
}

TEST_F(GachaDrawTest, SkipShowsTheCardAtOnceAndSkipAllGoesStraightToTheResult)
{
    OpenDraw("seven");
    WaitForSkip();
    Tap("Skip/ButtonTap");
    WaitForStep(DrawStep::CardGet_Main);
    Sleep(0.3f);
    EXPECT_FLOAT_EQ(AlphaOf(ShownCard), 1);
    EXPECT_FLOAT_EQ(AlphaOf(CardGetNext), 1);
    EXPECT_FLOAT_EQ(AlphaOf("Canvas_Gacha_Anim_Get/anchor_main/anim_main/Asset_Operation"), 1);
    Tap(CardGetNext);
    WaitForStep(DrawStep::Corridor_Main);
    EXPECT_EQ(Screen()->ResultShowIndex(), 1);

    WaitForSkip();
    Tap("Skip/ButtonSkip");
    WaitForStep(DrawStep::CardResult_Main);
    std::vector<Vector3> places;
    for (int index = 0; index < 7; ++index)
        places.push_back(Journey::FindActive(fmt::format("anim_main_Result/Card{}", index))
                             .front()
                             ->GetTransform()
                             ->LocalPosition());
    EXPECT_THAT(places,
                ElementsAre(Vector3(-200, 155, 0), Vector3(0, 155, 0), Vector3(200, 155, 0), Vector3(-300, -115, 0),
                            Vector3(-100, -115, 0), Vector3(100, -115, 0), Vector3(300, -115, 0)));
}

TEST_F(GachaDrawTest, OneCardSkipsTheResultScreen)
{
    OpenDraw("single");
    WaitForStep(DrawStep::Corridor_Main);
    Play("gone Skip/ButtonSkip");
    NextCard(0);

    auto steps = std::make_shared<std::vector<DrawStep>>();
    WaitUntil("the end of the draw", [steps] {
        if (Screen())
            steps->push_back(Screen()->GetStep());
        return Screen() && Screen()->GetStep() == DrawStep::ReturnTitle_Main;
    });
    EXPECT_EQ(Screen()->ResultShowIndex(), 1);
    EXPECT_THAT(*steps, testing::Not(testing::Contains(DrawStep::CardResult_Wait)));
    EXPECT_EQ(ResultCuesPlayed(), 0);
    Play("reach title");
}

// Kept as it is: a present of more than one is shown once more after all the others, whatever its count.
TEST_F(GachaDrawTest, APresentOfSeveralIsShownOnceMoreAtTheEnd)
{
    Menu::GachaDrawRecording draw{.gacha_group_master_id = "GCG_TEST", .gacha_master_id = "GC_TEST"};
    for (const auto& [id, count] : {std::pair{"CARD_0001_01", 3}, std::pair{"CARD_0002_01", 1}}) {
        ResponseRewardConversionDataBase row;
        row.mail_attachment_type = "unit_card";
        row.mail_attachment_content = id;
        row.mail_attachment_num = count;
        draw.rewards.push_back(row);
    }
    OpenSack(draw.ToSack());
    const RecordList<UserPresentData>& shown = Screen()->GachaList();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[2]->PresentContent(), "CARD_0001_01");
    EXPECT_NE(shown[2], shown[0]) << "a copy";
}

// Mended: with nothing drawn the draw goes straight to its windows, and ends.
TEST_F(GachaDrawTest, ADrawWithNoPresentsGoesStraightToTheWindows)
{
    RequestSack(SackOf({}));
    auto steps = std::make_shared<std::vector<DrawStep>>();
    WaitUntil("the end of the draw", [steps] {
        if (Screen())
            steps->push_back(Screen()->GetStep());
        return Screen() && Screen()->GetStep() == DrawStep::ReturnTitle_Main;
    });
    EXPECT_THAT(*steps, testing::Not(testing::Contains(DrawStep::Corridor_Main)));
    Play("reach title");
}

// Mended: a present that is no card counts as rarity 1 and loads no card picture; the support card still does.
TEST_F(GachaDrawTest, APresentThatIsNoCardWalksTheCommonCorridorWithoutAPicture)
{
    OpenSack(SackOf({{"item", "OITEM_SB_0000"}, {"support_chara", "SUP_0002_03"}}));
    WaitForStep(DrawStep::Corridor_Main);
    EXPECT_EQ(Screen()->CardBundleNames().size(), 1U);
    const Menu::GachaDraw::Field& field = Screen()->ShownField();
    EXPECT_EQ(field.effCorridor, Menu::GachaMain::CorridorType::Noon);
    EXPECT_EQ(field.effCameraMove, Menu::GachaMain::CameraMoveType::Bronze);
    EXPECT_EQ(field.effFloorColor, Menu::GachaMain::FloorColor::Green);
    Play("gone Canvas_Gacha_Anim_Get/anchor_main/anim_main/ReSize_CharacterCards");
}

// Mended: a master rarity outside 1-5 is held to it, for the tables and the sounds alike.
TEST_F(GachaDrawTest, ARarityBeyondTheTablesIsHeldToThem)
{
    LogIn();
    const auto card = GameManager::GetMasterData_UnitCard("CARD_0006_03");
    ASSERT_TRUE(card);
    UserPresentData present;
    present.SetData(EPresentType::UnitCard, "CARD_0006_03", "", 1);
    for (const auto& [rarity, held] : {std::pair{9, 5}, std::pair{0, 1}, std::pair{-3, 1}}) {
        card->Rarity = rarity;
        EXPECT_EQ(Menu::GachaDraw::RankOf(present).rarity, held);
        EXPECT_EQ(Menu::GachaDraw::CardGetSoundID(present), 7);
    }
}

TEST_F(GachaDrawTest, TheResultSoundFollowsTheBestCardOfEachKind)
{
    LogIn();
    const auto presents = [](std::vector<std::pair<EPresentType, std::string>> cards) {
        RecordList<UserPresentData> list;
        for (const auto& [type, id] : cards) {
            list.push_back(std::make_shared<UserPresentData>());
            list.back()->SetData(type, id, "", 1);
        }
        return list;
    };
    using enum EPresentType;
    EXPECT_EQ(Menu::GachaDraw::ResultSoundID(presents({{UnitCard, "CARD_0001_03"}, {SupportCard, "SUP_0002_03"}})), 10);
    EXPECT_EQ(Menu::GachaDraw::ResultSoundID(presents({{UnitCard, "CARD_0001_02"}, {SupportCard, "SUP_0002_03"}})), 11);
    EXPECT_EQ(Menu::GachaDraw::ResultSoundID(presents({{UnitCard, "CARD_0001_02"}, {SupportCard, "SUP_0001_01"}})), 8);
    EXPECT_EQ(Menu::GachaDraw::ResultSoundID(presents({{SupportCard, "SUP_0001_02"}})), 9);
    EXPECT_EQ(Menu::GachaDraw::ResultSoundID(presents({{Item, "OITEM_SB_0000"}})), 7);
}

// A card that broke a unit's limit runs the limit-break flow; once it has succeeded, the draw asks for the gacha list
// on the drawn group.
TEST_F(GachaDrawTest, ASucceededLimitBreakReturnsToTheList)
{
    LogIn();
    const auto unit = GameManager::GetUserData().UnitCardSack().DataList().front();
    Menu::GachaDrawRecording draw{.gacha_group_master_id = "GCG_TEST", .gacha_master_id = "GC_TEST"};
    ResponseRewardConversionDataBase row;
    row.mail_attachment_type = "unit_card";
    row.mail_attachment_content = unit->MasterCardID();
    row.mail_attachment_num = 1;
    row.limit_break = true;
    draw.rewards.push_back(row);
    OpenSack(draw.ToSack());
    NextCard(0);

    // The cut-in, then whichever results the limit break brings, each closed in turn, the newest first.
    constexpr std::array Closers = {"Member_Result/Anchor_main/anim_main/Button_Close",
                                    "Canvas_Member_Overlimit_Anim/anchor_main/anim_main/ButtonTap"};
    for (int press = 0; press < 20 && Screen()->GetStep() < DrawStep::End_Ready; ++press) {
        Sleep(1.5f);
        for (const char* closer : Closers) {
            if (!Journey::FindActive(closer).empty() && Screen()->GetStep() < DrawStep::End_Ready) {
                Tap(closer);
                break;
            }
        }
    }

    auto steps = std::make_shared<std::vector<DrawStep>>();
    WaitUntil("the end of the draw", [steps] {
        if (Screen())
            steps->push_back(Screen()->GetStep());
        return Screen() && Screen()->GetStep() >= DrawStep::End;
    });
    EXPECT_THAT(*steps, testing::Contains(DrawStep::End));
    EXPECT_THAT(*steps, testing::Not(testing::Contains(DrawStep::ReturnTitle_Ready)));
    EXPECT_EQ(Screen()->ReturnGachaGroupMasterID(), "GCG_TEST");
}

// A panel draw plays its board: the roulette, skipped, the won cell and its prize. Then the draw asks for the gacha
// list on the drawn group.
TEST_F(GachaDrawTest, APanelDrawRunsItsBoardThenAsksForTheListOnItsGroup)
{
    OpenDraw("panel");
    NextCard(0);
    constexpr const char* Board = "Canvas_Cmn_Dialog_000_Bulk_Comment/anchor_main/anim_main/Button_Skip";
    Tap(Board); // ends the roulette
    Sleep(0.5f);
    Tap(Board); // goes on to the prize
    Expect("Canvas_Cmn_Dialog_000_PresentSingle", "紅の勾玉");
    Tap("Canvas_Cmn_Dialog_000_PresentSingle/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonTap");
    auto steps = std::make_shared<std::vector<DrawStep>>();
    WaitUntil("the end of the draw", [steps] {
        if (Screen())
            steps->push_back(Screen()->GetStep());
        return Screen() && Screen()->GetStep() >= DrawStep::End;
    });
    EXPECT_EQ(steps->back(), DrawStep::End);
    EXPECT_EQ(Screen()->ReturnGachaGroupMasterID(), "GCG_SAMPLE_PANEL");
    // The list, in this edition, returns to the title as it starts.
    Play("reach title");
}

// After the cards, the windows report the rest, in order: the bonus items, the support card sent to the mail, the
// costumes, an accessory among them.
TEST_F(GachaDrawTest, TheWindowsReportBonusItemsSupportCardsSentToTheMailAndCostumes)
{
    Menu::GachaDrawRecording draw{.gacha_group_master_id = "GCG_TEST", .gacha_master_id = "GC_TEST"};
    ResponseRewardConversionDataBase row;
    row.mail_attachment_type = "support_chara";
    row.mail_attachment_content = "SUP_0001_01";
    row.mail_attachment_num = 1;
    row.to_mail = true;
    row.add_costume_master_list = {"CST_0001_01", "ACS_0001_01"};
    draw.rewards.push_back(row);
    ResponseRewardDataBase bonus;
    bonus.mail_attachment_type = "item";
    bonus.mail_attachment_content = "OITEM_SB_0000";
    bonus.mail_attachment_num = 1;
    draw.bonus_items.push_back(bonus);
    OpenSack(draw.ToSack());
    NextCard(0);

    constexpr const char* Decide = "Canvas_Cmn_Dialog_000_Decide";
    Expect(Decide, "招集のおまけを受け取りました");
    Tap(fmt::format("{}/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_No", Decide));
    Expect(Decide, "持ちきれなかったサポートを");
    Tap(fmt::format("{}/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_No", Decide));
    constexpr const char* Costumes = "Canvas_Cmn_Dialog_000_Bulk_Comment";
    Expect(Costumes, "衣装を入手");
    Expect(Costumes, "晴れ着");
    Tap(fmt::format("{}/anchor_main/anim_main/Img_Cmn_Window_White_000/Button_Close", Costumes));
    Play("reach title");
}

// A card picture that cannot be loaded ends the draw at the title, once the player gives up.
TEST_F(GachaDrawTest, AFailedCardBundleEndsAtTheTitle)
{
    LogIn();
    GameManager::GetMasterData_UnitCard("CARD_0001_01")->CardPictureMasterID = "CARD_9999_99";
    RequestSack(SackOf({{"unit_card", "CARD_0001_01"}}));
    Tap("Button_ReturnTitle");
    Play("reach title");
}

} // namespace
} // namespace VQX::Testing
