/*
 * Tests the hand of support cards against a party built from sample data, with the battle
 * controller present but without most of the HUD. A card reaches the hand in two steps, CreateWork
 * for a pooled icon and AddSupport to deal it. Taps then go to _onPushIcon, and UpdateSelf carries
 * the hand from step to step. A reservation shows in three places that have to agree: the numbers
 * on the icons, the displayed gauge and the controller's orders. The last tests use the same
 * set-up for the detail window and the stage panel.
 */
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/hud/HudBattle.h"
#include "game/battle/hud/stage/UIBattleStageInfoCtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/hud/support/UIBattleSupportDetail.h"
#include "game/battle/hud/support/UIBattleSupportIcon.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/wire/battle/BattleStartRecords.h"
#include "game/data/wire/session/SessionRecords.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/server/GameServer.h"
#include "tests/support/ExpectedFaults.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SampleMasterData.h"

namespace VQX::Battle {
namespace {

using namespace HttpDefine;
using Belong = BattleParty::EBelong;
using Pos = UIBattleSupportCtrl::SupIconPos;

// Loads a reply straight from the test server's folder, without a request: "login2" becomes
// api/v1/login2.json below it. The file must exist and parse as `Reply`, since both results are
// unwrapped on the spot.
template <class Reply>
Reply Served(std::string_view endpoint)
{
    const std::string path = fmt::format("{}/api/v1/{}.json", Testing::GameServer::RepliesFolder(), endpoint);
    return Json::Parse<Reply>(Files::Read(path).value()).value();
}

// The hand of the gallery, over the sample's tower party with its one card, without the rest of the HUD.
class SupportHandTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Play("gallery BattleHudGallery");
        hand = Wait("Canvas_Gallery/panel/anchor_supports")->GetComponent<UIBattleSupportCtrl>();
        // The data goes in from the ground up: the store, the master tables, the player's login
        // and then the battle, so that each stage finds what was loaded before it.
        GameManager::InitDataStore();
        Testing::LoadSampleMasterData();
        GameManager::GetUserData().UpdateLoginData(Served<ResponseLogin>("login2"));
        auto reply = Served<ResponseTowerFloorDetailBattle>("tower/report/TWR_FLOOR_01");
        // The party's card comes without its skill here, as one the battle finds no skill for; `SkilledCard` gives one.
        reply.tower_event_report->user_battle_data->user_support_chara_id[1]->support_chara_master_id->skill_master_id =
            "";
        // The tower's report is the source of the party. Its battle data and friend leader are
        // moved into an organization reply, the form that SetupBattleOrganization takes.
        ResponseBattleOrganization organization;
        organization.battle_organization_data->user_battle_data = reply.tower_event_report->user_battle_data;
        organization.battle_organization_data->friend_leader_data = reply.tower_event_report->friend_leader_data;
        BattleData& battle = GameManager::GetBattleData();
        battle.SetMode(BattleData::EMode::Tower);
        battle.SetupQuestDetail(Served<ResponseTowerFloorDetail>("tower/report/TWR_FLOOR_01"));
        battle.SetupBattleOrganization(organization);
        const TaskHandle init = ctrl->Start(ctrl->ProcInitParty());
        // The handle turns false when the coroutine has ended. The party and its card may only be
        // fetched after that.
        WaitUntil("the parties", [&init] { return !init; });
        party = ctrl->ClientParty();
        // After the set-up the card lies in the discard pile, not in the hand; each test deals it
        // itself.
        card = party->GetSupport(Belong::Discard, 0);
    }

    void TearDown() override
    {
        // Cards from SkilledCard are created without a parent, so destroying `root` would not
        // remove them. The base class's TearDown comes last, when the test's own objects are gone.
        for (const Ref<BattleSupport>& extra : made)
            extra->GetGameObject()->DestroyNow();
        root->DestroyNow();
        GameTest::TearDown();
    }

    // A card on the party's record whose skill the battle finds: by default the sample's 静かな処方, a heal of the
    // whole party for 25; 応急手当 heals one ally.
    Ref<BattleSupport> SkilledCard(const std::string& masterId = "SUP_0002_02")
    {
        // The record belongs to the party's card and is handed on to the new one, so a master card
        // set here is seen through both. Within a test, keep to one `masterId`.
        const std::shared_ptr<UserSupportCardData> user = card->Data().GetUserSupportCardData();
        user->readMasterSupCard = GameManager::GetMasterSack().GetSupport(masterId);
        user->readMasterSupCard->Expansion_FromSack(GameManager::GetMasterSack());
        const Ref<BattleSupport> skilled = GameObject::Create("Card")->AddComponent<BattleSupport>();
        skilled->SetParty(party);
        skilled->Init(card->DataPtr(), party->Team(), 1);
        party->AddSupport(skilled);
        // Remembered for TearDown; a card made in any other way has to be destroyed by its test.
        made.push_back(skilled);
        return skilled;
    }

    // CreateWork has to come first, because AddSupport refuses a card that has no icon in the
    // pool. A card dealt last stands at Ahead, so its icon is fetched from there.
    Ref<UIBattleSupportIcon> DealTheCard()
    {
        hand->CreateWork(card);
        EXPECT_TRUE(hand->AddSupport(card, true));
        return hand->GetSupportIcon(Pos::Ahead);
    }

    // Joins the image indices of the places that are switched on, so a gauge of 80 reads "80".
    // This works because digit d of this number is image d.
    std::string ShownFree() const
    {
        std::string digits;
        const Ref<GameObject> number =
            hand->GetGameObject()->Find("anim_supports/Asset_supportCost/Asset_PossessionCost/Contents_maxText");
        for (const Ref<GameObject>& place : number->Children()) {
            if (place->IsActiveSelf())
                digits += std::to_string(place->GetComponent<ImageAssetController>()->UseImageAssetIndex());
        }
        return digits;
    }

    // Members are built in the order of their declaration and destroyed in reverse, so this one
    // has to stay first: it then covers the making and the destruction of everything below it.
    Testing::ExpectedFaults notBuilt; // the voice pool and the rest of the HUD
    Ref<GameObject> root = GameObject::Create("BattleCtrl");
    Ref<GameObject> units = GameObject::Create("units", root);
    Ref<GameObject> objects = GameObject::Create("objects", root);
    // The two child objects above already exist when the component is added to `root`; moving this
    // line up would change that.
    Ref<BattleCtrlNx> ctrl = root->AddComponent<BattleCtrlNx>();
    Ref<UIBattleSupportCtrl> hand;
    std::shared_ptr<BattleParty> party;
    Ref<BattleSupport> card;
    std::vector<Ref<BattleSupport>> made;
};

TEST_F(SupportHandTest, ACardWaitsInThePoolUntilItIsDealtAndTheNewestStandsAtTheDecksTop)
{
    ASSERT_TRUE(card);
    EXPECT_FALSE(hand->AddSupport(card, true)) << "no icon before the battle prepares one";
    hand->CreateWork(card);
    hand->CreateWork(card);
    EXPECT_EQ(hand->PooledIconNum(), 1) << "one icon a card";
    EXPECT_EQ(hand->SupIconNum(), 0);

    EXPECT_TRUE(hand->AddSupport(card, true));
    EXPECT_EQ(hand->SupIconNum(), 1);
    EXPECT_EQ(hand->GetSupportIcon(Pos::Ahead)->AssignedSupport(), card);
    EXPECT_FALSE(hand->GetSupportIcon(Pos::Icon01)) << "an empty place";
    EXPECT_EQ(hand->GetSupportIcon(Pos::Ahead)->PosIndex(), 1);

    // Removing an icon takes it out of the hand but keeps it in the pool, so the shown count falls
    // to 0 and the pooled count stays 1. Only DestoryAllWork empties the pool.
    hand->RemoveIcon(card, false);
    EXPECT_EQ(hand->SupIconNum(), 0);
    EXPECT_EQ(hand->PooledIconNum(), 1);
    hand->DestoryAllWork();
    EXPECT_EQ(hand->PooledIconNum(), 0);
}

TEST_F(SupportHandTest, TheDecksTopNeverHighlightsAndATapOnItDoesNothing)
{
    const Ref<UIBattleSupportIcon> icon = DealTheCard();
    party->SetSupportGauge(100);
    // The hand displays a gauge value of its own. After SetSupportGauge this call brings it up to
    // date, and the icons are judged afterwards.
    hand->UpdateSupportGaugeDispValue();
    // The flag is set even with 100 in the gauge, so for the card at Ahead it says nothing about
    // whether the cost could be paid.
    EXPECT_TRUE(icon->isLackSp);
    EXPECT_FALSE(icon->IsHighlighted());
    // The buttons are enabled so that the tap is ignored because of the card's place, and not
    // because the hand is locked.
    hand->SetIsEnableButton(true);
    hand->_onPushIcon(icon);
    EXPECT_EQ(hand->CurrentStep(), UIBattleSupportCtrl::Step::Invalid);
    EXPECT_FALSE(hand->FocusedIcon());
}

TEST_F(SupportHandTest, ACardWithoutASkillQueuesNoOrderAndShowsNoNumber)
{
    const Ref<UIBattleSupportIcon> icon = DealTheCard();
    // Makes sure of the premise: with a skill the reservation below could succeed.
    ASSERT_FALSE(card->SkillData());
    party->SetSupportGauge(80);
    hand->UpdateSupportGaugeDispValue();
    EXPECT_EQ(ShownFree(), "80");

    EXPECT_FALSE(hand->ReserveSupport(icon, nullptr));
    // A refused reservation leaves no trace: the icon keeps the numbers of an unreserved one, no
    // order is queued and the displayed gauge stays at 80.
    EXPECT_EQ(icon->reservedNo, 0);
    EXPECT_EQ(icon->dispReservedNo, -1);
    EXPECT_FALSE(ctrl->FindOrderBy(BattleOrder::Kind::Support, card));
    EXPECT_EQ(hand->GetSupportGaugeDispValue(), 80);
    EXPECT_EQ(icon->PlateText(), "");
}

// A card that cannot take effect asks whether to discard it for its cost. A question that never shows (here there is no
// HUD to show it) is a no: nothing is spent and the card stays.
TEST_F(SupportHandTest, AnUnusableCardWhoseQuestionNeverShowsKeepsCardAndGauge)
{
    // A second card is needed because the newest takes Ahead, where taps do nothing, and moves
    // `card` on to Icon01. It is not made with SkilledCard, which would give the shared record a
    // skill, so the test has to destroy it itself at the end.
    const Ref<BattleSupport> second = GameObject::Create("Card")->AddComponent<BattleSupport>();
    second->SetParty(party);
    second->Init(card->DataPtr(), party->Team(), 1);
    party->AddSupport(second);
    hand->CreateWork(card);
    hand->CreateWork(second);
    hand->AddSupport(card, true);
    hand->AddSupport(second, true);
    party->SetSupportGauge(50);
    hand->UpdateSupportGaugeDispValue();
    const Ref<UIBattleSupportIcon> icon = hand->GetSupportIcon(Pos::Icon01);
    ASSERT_EQ(icon->AssignedSupport(), card);
    EXPECT_FALSE(icon->isSklUseCond) << "a card without a skill has nothing to do";

    const Belong before = card->Belong();
    hand->SetIsEnableButton(true);
    hand->_onPushIcon(icon);
    // The tap only sets the first step, and each UpdateSelf then moves on by one. With no question
    // on screen the hand leaves ConfirmDiscard on the very next update instead of waiting there
    // for an answer.
    EXPECT_EQ(hand->CurrentStep(), UIBattleSupportCtrl::Step::SelectTargetStart);
    hand->UpdateSelf();
    EXPECT_EQ(hand->CurrentStep(), UIBattleSupportCtrl::Step::ConfirmDiscard);
    hand->UpdateSelf();
    EXPECT_EQ(hand->CurrentStep(), UIBattleSupportCtrl::Step::ReturnToCommandSelect);
    hand->UpdateSelf();
    EXPECT_EQ(hand->CurrentStep(), UIBattleSupportCtrl::Step::Invalid);
    EXPECT_EQ(party->SupportGauge(), 50);
    EXPECT_EQ(card->Belong(), before) << "not discarded";
    EXPECT_EQ(hand->GetSupportIcon(Pos::Icon01), icon) << "and still shown";
    EXPECT_FALSE(hand->FocusedIcon());
    second->GetGameObject()->DestroyNow();
}

TEST_F(SupportHandTest, ReservationsNumberTheCardsAndTheFirstAloneKeepsTheCostReduction)
{
    std::vector<Ref<BattleSupport>> cards;
    // Each new card pushes the earlier ones along, so cards[0] ends at Icon03, cards[1] at Icon02,
    // cards[2] at Icon01 and cards[3] at Ahead.
    for (int index = 0; index < 4; ++index) {
        cards.push_back(SkilledCard());
        hand->CreateWork(cards.back());
        hand->AddSupport(cards.back(), true);
    }
    ASSERT_EQ(cards[0]->GetUseGauge(), 25);
    party->SetSupportGauge(80);
    // The reduction takes 5 off the cost of 25, which gives the 20 expected on the hand's cards.
    party->SetCostDownNow(5);
    hand->UpdateSupportGaugeDispValue();
    const Ref<UIBattleSupportIcon> first = hand->GetSupportIcon(Pos::Icon03);
    const Ref<UIBattleSupportIcon> second = hand->GetSupportIcon(Pos::Icon02);
    const Ref<UIBattleSupportIcon> third = hand->GetSupportIcon(Pos::Icon01);
    for (const auto& icon : {first, second, third}) {
        EXPECT_EQ(icon->ShownCost(), 20) << "unreserved, every hand card shows the reduced cost";
        EXPECT_EQ(icon->CostColorIndex(), 1);
    }
    EXPECT_EQ(hand->GetSupportIcon(Pos::Ahead)->ShownCost(), 25) << "the deck's top gets no reduction";

    // The middle card is reserved first, which shows that the numbers follow the order of
    // reserving and not the place in the hand. It pays the reduced cost: 80 - 20 = 60.
    EXPECT_TRUE(hand->ReserveSupport(second, nullptr));
    EXPECT_EQ(second->dispReservedNo, 1);
    EXPECT_EQ(hand->GetSupportGaugeDispValue(), 60);
    EXPECT_EQ(second->ShownCost(), 20);
    EXPECT_EQ(first->ShownCost(), 25) << "only the card numbered 1 keeps the reduction";
    EXPECT_EQ(first->CostColorIndex(), 0);
    EXPECT_TRUE(ctrl->FindOrderBy(BattleOrder::Kind::Support, cards[1]));

    // From the second reservation on the full cost is due: 60 - 25 = 35, then 35 - 25 = 10 for the
    // third.
    EXPECT_TRUE(hand->ReserveSupport(first, nullptr));
    EXPECT_EQ(first->dispReservedNo, 2);
    EXPECT_EQ(hand->GetSupportGaugeDispValue(), 35);
    EXPECT_TRUE(hand->ReserveSupport(third, nullptr));
    EXPECT_EQ(hand->GetSupportGaugeDispValue(), 10);

    // Cancelling reservation 1 of 3 renumbers the others, whose reservation numbers stay.
    hand->SetIsEnableButton(true);
    // A tap on a reserved icon takes its reservation back, and the order in the controller goes
    // with it.
    hand->_onPushIcon(second);
    EXPECT_EQ(second->dispReservedNo, -1);
    EXPECT_FALSE(ctrl->FindOrderBy(BattleOrder::Kind::Support, cards[1]));
    EXPECT_EQ(first->dispReservedNo, 1);
    EXPECT_EQ(third->dispReservedNo, 2);
    // reservedNo counts from 0 in the order of reserving and keeps its gap after a cancellation,
    // while dispReservedNo counts from 1 and closes it. The two must not be used for one another.
    EXPECT_EQ(first->reservedNo, 1);
    EXPECT_EQ(third->reservedNo, 2);
    // The card that moves up to number 1 now gets the reduction, so the gauge shows 35. Giving
    // back only the cancelled card's 20 would have made it 10 + 20 = 30.
    EXPECT_EQ(hand->GetSupportGaugeDispValue(), 80 - 20 - 25);
}

// Mended: a tap on a reserved card while another card waits for its target used to leave the hand idle with that
// card still focused; it now ends the choice the usual way.
TEST_F(SupportHandTest, TappingAReservedCardDuringATargetChoiceEndsTheChoice)
{
    // Three cards put two in the hand, at Icon02 and Icon01, with the newest at Ahead. Their heal
    // needs a target, so a tap on an unreserved one opens a choice.
    for (int index = 0; index < 3; ++index) {
        const Ref<BattleSupport> skilled = SkilledCard("SUP_0002_01");
        hand->CreateWork(skilled);
        hand->AddSupport(skilled, true);
    }
    party->SetSupportGauge(100);
    hand->UpdateSupportGaugeDispValue();
    const Ref<UIBattleSupportIcon> reserved = hand->GetSupportIcon(Pos::Icon02);
    const Ref<UIBattleSupportIcon> choosing = hand->GetSupportIcon(Pos::Icon01);
    // Reserving directly goes past the target choice, so the hand is still idle when the second
    // card is tapped.
    ASSERT_TRUE(hand->ReserveSupport(reserved, nullptr));

    hand->SetIsEnableButton(true);
    hand->_onPushIcon(choosing);
    hand->UpdateSelf();
    ASSERT_EQ(hand->CurrentStep(), UIBattleSupportCtrl::Step::SelectTargetWait) << "the heal picks one ally";
    EXPECT_TRUE(choosing->isSelect);

    // This one tap has two effects: it takes back the reservation of the tapped card and ends the
    // choice of the other. The hand still needs one more update to become idle.
    hand->_onPushIcon(reserved);
    EXPECT_EQ(reserved->dispReservedNo, -1);
    EXPECT_EQ(hand->CurrentStep(), UIBattleSupportCtrl::Step::ReturnToCommandSelect);
    hand->UpdateSelf();
    EXPECT_EQ(hand->CurrentStep(), UIBattleSupportCtrl::Step::Invalid);
    EXPECT_FALSE(hand->FocusedIcon());
    EXPECT_FALSE(choosing->isSelect);
}

TEST_F(SupportHandTest, AUnitButtonTapEndsATargetChoiceButNotAnIdleHand)
{
    const Ref<BattleSupport> heal = SkilledCard("SUP_0002_01");
    hand->CreateWork(heal);
    hand->AddSupport(heal, true);
    // Dealt only to move `heal` from Ahead to Icon01, where a tap on it counts.
    const Ref<BattleSupport> top = SkilledCard("SUP_0002_01");
    hand->CreateWork(top);
    hand->AddSupport(top, true);
    party->SetSupportGauge(100);
    hand->UpdateSupportGaugeDispValue();
    const Ref<BattleUnit> unit = party->GetUnitFromIndex(0);
    EXPECT_FALSE(hand->CancelSelect(unit)) << "nothing to end: the unit button selects its unit itself";

    hand->SetIsEnableButton(true);
    hand->_onPushIcon(hand->GetSupportIcon(Pos::Icon01));
    // No UpdateSelf ran after the tap, so the hand has not reached its waiting step when the
    // cancel arrives. True tells the unit button that its tap was used up.
    EXPECT_TRUE(hand->CancelSelect(unit)) << "the start step runs first, then the choice ends";
    EXPECT_EQ(hand->CurrentStep(), UIBattleSupportCtrl::Step::ReturnToCommandSelect);
    EXPECT_FALSE(hand->FocusedIcon());
    EXPECT_FALSE(ctrl->FindOrderBy(BattleOrder::Kind::Support, heal)) << "nothing was reserved";
}

TEST_F(SupportHandTest, TheDetailWindowShowsTheHeldCardsCharacterAndClosesWithNoCard)
{
    // The window lives in a scene of its own, which has to be loaded before Create can look for it
    // there.
    AddScene(UIBattleSupportDetail::SceneName);
    const Ref<UIBattleSupportDetail> detail =
        UIBattleSupportDetail::Create(Wait("Canvas_Battle_Win_SupportDatail")->GetScene());
    ASSERT_TRUE(detail);
    detail->Init();
    EXPECT_FALSE(detail->IsDispWindow());

    const Ref<BattleSupport> skilled = SkilledCard();
    hand->CreateWork(skilled);
    hand->AddSupport(skilled, true);
    detail->Open(hand->GetSupportIcon(Pos::Ahead));
    EXPECT_TRUE(detail->IsDispWindow());
    Expect("Canvas_Battle_Win_SupportDatail", "静かな処方");
    Tap("Image_base/Button_Close");
    EXPECT_FALSE(detail->IsDispWindow());
    // Opened again so that the call with null has an open window to close; without this the check
    // after it would already hold.
    detail->Open(hand->GetSupportIcon(Pos::Ahead));
    detail->Open(nullptr);
    EXPECT_FALSE(detail->IsDispWindow());
}

// With battle quality 0 no box flies: a fallen enemy's boxes count at once, and only once.
TEST_F(SupportHandTest, AFallenEnemysBoxesCountOnceOnTheStagePanel)
{
    const TaskHandle enemies = ctrl->Start(ctrl->CreatePartyCoroutine(ctrl->EnemyTeam, 0));
    // The enemy party may only be read when its coroutine has ended.
    WaitUntil("the enemies", [&enemies] { return !enemies; });
    const Ref<BattleUnit> enemy = ctrl->EnemyParty()->GetUnitFromIndex(0);
    BattleData& battle = GameManager::GetBattleData();
    const int index = battle.GetUnitResultIndex(enemy->Data().uuid());
    ASSERT_GE(index, 0);
    // No fight runs here, so the death is entered by hand in the enemy's result before its boxes
    // are asked for.
    battle.GetUnitResult(index)->DeadCount = 1;
    const DropBoxes boxes = battle.GetDropBoxNum(index);
    // Without any box the counts below would agree at zero and prove nothing.
    ASSERT_TRUE(boxes.IsAny()) << "the sample's first enemy leaves two normal boxes and a rare one";

    const Ref<UIBattleStageInfoCtrl> stage =
        Wait("Canvas_Gallery/panel/anchor_stage")->GetComponent<UIBattleStageInfoCtrl>();
    stage->Init({});
    stage->Reset();
    stage->OnKilledUnit(enemy);
    EXPECT_EQ(stage->NormalDropNum(), boxes.normal);
    EXPECT_EQ(stage->RareDropNum(), boxes.rare);
    // If the same death counted twice, the sample's two normal boxes and one rare box would read 4
    // and 2.
    stage->OnKilledUnit(enemy);
    EXPECT_EQ(stage->NormalDropNum(), boxes.normal) << "a second report of the same death adds nothing";
    EXPECT_EQ(stage->RareDropNum(), boxes.rare);
}

} // namespace
} // namespace VQX::Battle
