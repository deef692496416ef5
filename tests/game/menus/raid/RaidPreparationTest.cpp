/*
 * Follows the preparation of a raid start from the call to its answer: a warning if the event ends
 * soon, the choice of a rate, then the confirmation or the shortage dialog. Run starts the flow
 * with a made event and quest, the test taps through the dialogs, and the callback stores the
 * answer in the fixture. The answer is the stamina spent, or -1 if the flow stopped. The fixture
 * sets the meter to 14 beforehand, so the costs decide which way the flow goes.
 */
#include "game/menus/raid/MenuMultiRaidMain.h"

#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/records/raid/UserMultiRaidEventData.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/menus/raid/MultiRaidRates.h"
#include "tests/support/game/MenuTest.h"

#include <optional>

namespace VQX::Menu {
namespace {

// The other dialogs' names begin with this one, so it has to be matched as a whole: the rate
// dialog must count as gone while Canvas_Cmn_Dialog_000_Select is open.
constexpr const char* RateDialog = "Canvas_Cmn_Dialog";
constexpr const char* ConfirmDialog = "Canvas_Cmn_Dialog_000_Expansion";
constexpr std::string_view ButtonPath =
    "Canvas_Cmn_Dialog/anchor_main/anim_main/Img_Cmn_Window/Dialog_Widget/ButtonView/";

// Three rates of 100, 200 and 300 % stamina with 0, 100 and 300 % attack; the first under a campaign of scale 50 and
// value 2.
std::shared_ptr<UserMultiRaidEventData> SampleEvent(DateTime end)
{
    // The end is the caller's choice, as it decides whether the warning comes first: three days
    // don't bring it, twenty minutes do.
    ResponseMultiRaidEventData event;
    event.raid_event_end_date = end.ToString();
    event.consumption_rate_list = {{.raid_consumption_rate_master_id = "RATE_01",
                                    .raid_stamina_scale = 100,
                                    .raid_attack_damage_scale = 0,
                                    .raid_ohgi_damage_scale = 0,
                                    .campaign_raid_stamina_value = 2,
                                    .campaign_raid_stamina_scale = 50},
                                   {.raid_consumption_rate_master_id = "RATE_02",
                                    .raid_stamina_scale = 200,
                                    .raid_attack_damage_scale = 100,
                                    .raid_ohgi_damage_scale = 100},
                                   {.raid_consumption_rate_master_id = "RATE_03",
                                    .raid_stamina_scale = 300,
                                    .raid_attack_damage_scale = 300,
                                    .raid_ohgi_damage_scale = 300}};
    auto data = std::make_shared<UserMultiRaidEventData>();
    data->SetData(event);
    return data;
}

// With the default of 6 the three sample rates cost 1, 12 and 18: half of 6 less 2, then twice and
// three times 6.
std::shared_ptr<UserMultiRaidQuestData> SampleQuest(EMultiRaidCategory category, int stamina = 6)
{
    ResponseMultiRaidQuestData quest;
    quest.raid_quest_master_id = "RAID_QST_T";
    quest.raid_quest_consume_standard_stamina_value = stamina;
    auto data = std::make_shared<UserMultiRaidQuestData>();
    data->SetData(quest, category);
    return data;
}

class RaidPreparationTest : public Testing::MenuTest {
protected:
    void SetUp() override
    {
        OpenBlankMenu();
        // 14 covers the second rate's 12 but not the third's 18, so one setting serves both the
        // confirmation and the shortage.
        SetRaidStamina(14);
    }

    static void SetRaidStamina(int stamina)
    {
        UserData& player = GameManager::GetUserData();
        player.RaidStaminaData().RefreshFromServer(stamina, 20, player.LocalNowTime(), player.LocalNowTime(), true);
    }

    static DateTime Now() { return GameManager::GetUserData().LocalNowTime(); }

    void Run(std::shared_ptr<UserMultiRaidEventData> event, std::shared_ptr<UserMultiRaidQuestData> quest,
             bool isDefaultStamina = false)
    {
        // Clears an earlier answer, which would otherwise let WaitForAnswer return before the new
        // flow has finished.
        answer.reset();
        MenuMultiRaidMain::MultiRaidQuestStartFlow(std::move(event), std::move(quest), "", isDefaultStamina,
                                                   [this](int stamina, const ContactResult& result) {
                                                       answer = stamina;
                                                       answerResult = result;
                                                   });
    }

    void WaitForAnswer()
    {
        WaitUntil("the preparation's answer", [this] { return answer.has_value(); });
    }

    void ExpectRate(int index, std::string_view stamina, std::string_view attack)
    {
        // The buttons for the rates are numbered from 2: index 0 is BtnUse2 and index 2 is
        // BtnUse4.
        const std::string button = fmt::format("{}BtnUse{}/gfx/", ButtonPath, index + 2);
        Expect(button + "UseStamina/Text_Use", stamina);
        Expect(button + "ImgAttack/TextNum", attack);
    }

    // Empty until the callback has run. Both 0 and -1 are real answers, so no number could stand
    // for "not yet".
    std::optional<int> answer;
    ContactResult answerResult;
};

TEST_F(RaidPreparationTest, TheRatesCostTheirShareAndTheChosenOneIsSpentAfterTheConfirmation)
{
    Run(SampleEvent(Now().AddDays(3)), SampleQuest(EMultiRaidCategory::Normal));
    Wait(RateDialog);
    // The attack text is the bonus on top of the normal damage: 0 % reads 通常, 100 % reads 2倍 and
    // 300 % reads 4倍.
    ExpectRate(0, "1", "通常");
    ExpectRate(1, "12", "2倍");
    ExpectRate(2, "18", "4倍");
    Shot("raid-rates.png");

    Tap(std::string(ButtonPath) + "BtnUse3");
    Wait(ConfirmDialog);
    // The confirmation shows the meter before and after the cost of the second rate: 14 - 12 = 2.
    Expect("RaidStamina/Text_Befor_Num", "14");
    Expect("RaidStamina/Text_After_Num", "2");
    Shot("raid-rate-confirm.png");
    Tap("Button_Yes");
    WaitForAnswer();
    EXPECT_EQ(*answer, 12);
    EXPECT_EQ(GameManager::GetUserData().RaidStaminaNowValue(), 2) << "spent here, before the start is sent";
    EXPECT_EQ(GameManager::GetUserData().SelMultiRaidConsumptionRateMasterId(), "RATE_02");
}

TEST_F(RaidPreparationTest, ARateBeyondTheMeterRunsTheRaidShortageFlow)
{
    Run(SampleEvent(Now().AddDays(3)), SampleQuest(EMultiRaidCategory::Normal));
    Wait(RateDialog);
    // The third rate costs 18 against 14, so the comparison dialog comes in place of the
    // confirmation. Refusing it must leave the meter as it was.
    Tap(std::string(ButtonPath) + "BtnUse4");
    Wait("Canvas_Cmn_Dialog_000_Compare");
    Expect("Necessary/Text_Curren_Num", "18");
    Tap("Button_No");
    WaitForAnswer();
    EXPECT_EQ(*answer, -1);
    EXPECT_TRUE(answerResult.IsSuccess()) << "a cancel is no error";
    EXPECT_EQ(GameManager::GetUserData().RaidStaminaNowValue(), 14);
}

TEST_F(RaidPreparationTest, AnEventEndingSoonWarnsBeforeTheRatesAndNoStopsThere)
{
    Run(SampleEvent(Now().AddMinutes(20)), SampleQuest(EMultiRaidCategory::Normal));
    Wait("Canvas_Cmn_Dialog_000_Select");
    // The warning has to stand alone. If the rates were already open behind it, a No here would
    // not be the end of the flow.
    Gone(RateDialog);
    Tap("Button_No");
    WaitForAnswer();
    EXPECT_EQ(*answer, -1);
}

TEST_F(RaidPreparationTest, ANewHelpRequestsFirstRateIsFreeButNotOnARetry)
{
    const auto help = SampleQuest(EMultiRaidCategory::Reliefed);
    const auto event = SampleEvent(Now().AddDays(3));
    // Three things together make a rate free: a help request, index 0 and no retry. A retry pays
    // the campaign's price of 1, and the second rate costs its full 12 even for a help request.
    EXPECT_EQ(RaidRateButton(event->ConsumptionRateList()[0], *help, 0, false).useStamina, 0);
    EXPECT_EQ(RaidRateButton(event->ConsumptionRateList()[0], *help, 0, true).useStamina, 1) << "a retry pays";
    EXPECT_EQ(RaidRateButton(event->ConsumptionRateList()[1], *help, 1, false).useStamina, 12);
    // 150 % of 7 is 10.5: 10. A campaign of scale 50 and value 3 on 4 gives -1: 1.
    ResponseMultiRaidEventData::ConsumptionRateData rate{.raid_stamina_scale = 150};
    EXPECT_EQ(RaidRateButton(UserMultiRaidEventData::ConsumptionRateData(rate),
                             *SampleQuest(EMultiRaidCategory::Normal, 7), 1, false)
                  .useStamina,
              10);
    rate = {.raid_stamina_scale = 100, .campaign_raid_stamina_value = 3, .campaign_raid_stamina_scale = 50};
    EXPECT_EQ(RaidRateButton(UserMultiRaidEventData::ConsumptionRateData(rate),
                             *SampleQuest(EMultiRaidCategory::Normal, 4), 0, false)
                  .useStamina,
              1);

    // From here the same rule is followed through the dialogs, whose button and confirmation must
    // agree with the calculated 0.
    Run(event, help);
    Wait(RateDialog);
    ExpectRate(0, "0", "通常");
    Wait(std::string(ButtonPath) + "BtnUse2/gfx/ImgDamageBonus");
    Tap(std::string(ButtonPath) + "BtnUse2");
    Wait(ConfirmDialog);
    Expect("RaidStamina/Text_After_Num", "14");
    Tap("Button_Yes");
    WaitForAnswer();
    // 0 is a start that costs nothing, unlike the -1 of a stopped flow, so callers must not treat
    // the two alike.
    EXPECT_EQ(*answer, 0);
    EXPECT_EQ(GameManager::GetUserData().RaidStaminaNowValue(), 14);
}

TEST_F(RaidPreparationTest, WithoutAQuestItAnswersAtOnceAndBlocksNothing)
{
    // Without a quest no dialog can open, so nothing is tapped before the answer. The raycaster
    // must be enabled afterwards, or the menu would take no more input.
    Run(SampleEvent(Now().AddDays(3)), nullptr);
    WaitForAnswer();
    EXPECT_EQ(*answer, -1);
    EXPECT_TRUE(Root().IsRaycaterEnable());
}

} // namespace
} // namespace VQX::Menu
