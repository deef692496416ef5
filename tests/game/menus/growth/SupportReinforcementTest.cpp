#include "game/data/player/PlayerRecord.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/menus/growth/MenuSupportMaterialList.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/game/menus/growth/GrowthSteps.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/GameTest.h"

#include <fmt/format.h>
#include <string>

namespace VQX::Testing {
namespace {

// 2004's materials: 2003 of its house and 2006 of another, 720 each.
constexpr const char* ChooseTwoMaterials = R"steps(
tap Button_Menu_Member
screen Member
tap Button_Reinforcement
screen Strengthening
tap "BUTTON_TAB (1)"
sleep 0.5
tap "Scroll View_Support/Viewport/Content/11"
expect Canvas_List_supportSelect 強化に使うサポート
sleep 1
drag "Scroll View" 0 300
sleep 1
tap "Scroll View/Viewport/Content/19"
tap "Scroll View/Viewport/Content/22"
expect Text_Cost_00/Text_number 1440
)steps";

// The server takes the price from the player; the client's balance must follow, or the next choice is checked
// against money that is gone.
TEST_F(GameTest, AReinforcementLowersTheMoneyByWhatItCost)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::EarnMoney + ChooseTwoMaterials + R"steps(
tap BUTTON_decision/BUTTON_DECIDE
expect Asset_saleTotalData/anim_slideIn/Text_totalCost 1440
tap BUTTON_decision/BUTTON_DECIDE
server called api/v1/support_chara_reinforce/2004 1
wait SupportResult/Anchor_main/anim_main/ButtonTap
)steps");
    EXPECT_EQ(GameManager::GetUserData().GameMoney(), 240);
    const auto sent = Server().CallsTo("api/v1/support_chara_reinforce/2004");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.front().json["material_user_support_chara_ids"], JsonValue(JsonValue::Array{2003, 2006}));
    EXPECT_EQ(sent.front().json["pay_game_money"], JsonValue(1440));
    EXPECT_EQ(sent.front().json["add_exp"], JsonValue(299));
}

// The member list counts the cards held: the two materials are gone at once, not at the next title fetch.
TEST_F(GameTest, TheMemberListCountsTheMaterialsSpentAsGone)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::EarnMoney + ChooseTwoMaterials + R"steps(
tap BUTTON_decision/BUTTON_DECIDE
tap BUTTON_decision/BUTTON_DECIDE
server called api/v1/support_chara_reinforce/2004 1
wait SupportResult/Anchor_main/anim_main/ButtonTap
tap SupportResult/Anchor_main/anim_main/ButtonTap
server called api/v1/my/support_chara 3
expect Asset_listAll/Text_label 素材を選んでください
menu CardList
tap "BUTTON_TAB (1)"
expect ValueObj_WithImage_Owned/leftValue 11
)steps");
}

// 2006 is locked elsewhere after it was chosen: the reinforcement screen learns of it only from its own reload, and
// must then neither count nor send it.
TEST_F(GameTest, AMaterialLockedSinceItWasChosenIsDroppedAfterTheReload)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::EarnMoney + ChooseTwoMaterials + R"steps(
server put 1 support_chara_list "{\"user_support_chara_id\": 2006, \"user_id\": 1, \"support_chara_master_id\": \"SUP_0004_01\", \"level\": 1, \"exp\": 15, \"remainin_exp\": 35, \"limit_break_count\": 0, \"is_lock\": 1, \"created\": \"2020-03-11 20:00:00\"}"
tap BUTTON_decision/BUTTON_DECIDE
expect Asset_saleTotalData/anim_slideIn/Text_totalCost 720
expect Asset_saleTotalData/anim_slideIn/Text_totalExp 247
tap BUTTON_decision/BUTTON_DECIDE
server called api/v1/support_chara_reinforce/2004 1
wait SupportResult/Anchor_main/anim_main/ButtonTap
)steps");
    EXPECT_EQ(GameManager::GetUserData().GameMoney(), 960);
}

// The sample player holds one card of each support master or none; these are ten that she lacks, at level 1, free to
// be fed to another. With them the choice can reach its limit.
constexpr const char* MissingMasters[] = {"0001_02", "0002_03", "0003_01", "0003_03", "0004_02",
                                          "0005_02", "0006_01", "0006_03", "0014_02", "0014_03"};
constexpr int FirstPutID = 2101;
constexpr int Target = 2011;
constexpr int IconsInARow = 7;
constexpr int RowsInView = 2;

std::string PutTenMaterials()
{
    std::string steps;
    int id = FirstPutID;
    for (const char* master : MissingMasters)
        steps += fmt::format(R"(server put 1 support_chara_list "{{\"user_support_chara_id\": {}, \"user_id\": 1, )"
                             R"(\"support_chara_master_id\": \"SUP_{}\", \"level\": 1, \"exp\": 15, )"
                             R"(\"remainin_exp\": 35, \"limit_break_count\": 0, \"is_lock\": 0, )"
                             R"(\"created\": \"2020-04-01 20:00:00\"}}")"
                             "\n",
                             id++, master);
    return steps;
}

class SupportMaterialChoice : public GameTest {
protected:
    Ref<UISupIcon2> IconOf(int userCardID)
    {
        Ref<UISupIcon2> found;
        WaitUntil(fmt::format("the icon of {}", userCardID), [&found, userCardID, this] {
            for (const Ref<UISupIcon2>& icon :
                 Wait("Scroll View/Viewport/Content")->GetComponentsInChildren<UISupIcon2>())
                if (icon->SupportData() && icon->SupportData()->UserCardID() == userCardID)
                    found = icon;
            return bool(found);
        });
        return found;
    }

    void TapCard(int userCardID) { Tap("Scroll View/Viewport/Content/" + IconOf(userCardID)->GetGameObject()->Name()); }

    // A card held, neither the target nor chosen, in the rows that a drag brings into view.
    int AnotherOwnedCardInTheLastRows()
    {
        const std::vector<int> chosen = Choice();
        for (const Ref<UISupIcon2>& icon :
             Wait("Scroll View/Viewport/Content")->GetComponentsInChildren<UISupIcon2>()) {
            const auto& card = icon->SupportData();
            if (card && card->UserCardID() < PlaceholderIdBase && card->UserCardID() != Target &&
                std::ranges::find(chosen, card->UserCardID()) == chosen.end() &&
                std::stoi(icon->GetGameObject()->Name()) >= RowsInView * IconsInARow)
                return card->UserCardID();
        }
        ADD_FAILURE() << "no other card in the last rows";
        return 0;
    }

    std::vector<int> Choice()
    {
        const auto list = Wait("Canvas_List_supportSelect")->GetComponentInParent<Menu::MenuSupportMaterialList>();
        return list ? list->Choice() : std::vector<int>{};
    }
};

// 2011 (level 1) takes ten cards at 40 each. Every card left then greys and takes no tap, so a player's eleventh
// tap does nothing; a tap that gets past the grey is refused with the NG sound. Either way the ten stay.
TEST_F(SupportMaterialChoice, AnEleventhPickIsRefusedWithTheNgSoundAndTheChoiceStaysAtTen)
{
    Play(std::string("server start\nlogin\n") + GrowthSteps::EarnMoney + R"steps(
tap Button_Menu_Member
screen Member
tap Button_Reinforcement
screen Strengthening
tap "BUTTON_TAB (1)"
sleep 0.5
)steps" + PutTenMaterials() +
         R"steps(
tap "Scroll View_Support/Viewport/Content/15"
expect Canvas_List_supportSelect 強化に使うサポート
sleep 1
tap Button_Asset_Lifting
sleep 1
)steps");
    // The first two rows are in view; the rest after a drag.
    std::vector<int> later;
    for (int id = FirstPutID; id < FirstPutID + std::ssize(MissingMasters); ++id) {
        if (std::stoi(IconOf(id)->GetGameObject()->Name()) < RowsInView * IconsInARow)
            TapCard(id);
        else
            later.push_back(id);
    }
    Play("drag \"Scroll View\" 0 300\nsleep 1\n");
    for (const int id : later)
        TapCard(id);
    Play("expect Text_Cost_01/Text_Num ×10\nexpect Text_Cost_00/Text_number 400\nsleep 0.5\nshot "
         "growth-support-ten.png\n");
    ASSERT_EQ(Choice().size(), 10U);

    const int eleventhID = AnotherOwnedCardInTheLastRows();
    const Ref<ButtonController> eleventh = IconOf(eleventhID)->Button();
    EXPECT_FALSE(eleventh->IsPushEnable()) << eleventhID << " is not greyed";
    TapCard(eleventhID);
    EXPECT_EQ(Choice().size(), 10U);

    eleventh->SetPushEnable(true);
    TapCard(eleventhID);
    EXPECT_TRUE(SoundManager::IsPlay("SE_OUI_SYSTEM_0003")) << "no NG sound";
    EXPECT_EQ(Choice().size(), 10U);
}

} // namespace
} // namespace VQX::Testing
