#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleData.h"
#include "game/battle/flow/BattleOrder.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/hud/support/UIBattleSupportIcon.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/data/player/DataStore.h"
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
        GameManager::InitDataStore();
        Testing::LoadSampleMasterData();
        GameManager::GetUserData().UpdateLoginData(Served<ResponseLogin>("login2"));
        const auto reply = Served<ResponseTowerFloorDetailBattle>("tower/report/TWR_FLOOR_01");
        ResponseBattleOrganization organization;
        organization.battle_organization_data->user_battle_data = reply.tower_event_report->user_battle_data;
        organization.battle_organization_data->friend_leader_data = reply.tower_event_report->friend_leader_data;
        BattleData& battle = GameManager::GetBattleData();
        battle.SetMode(BattleData::EMode::Tower);
        battle.SetupQuestDetail(Served<ResponseTowerFloorDetail>("tower/report/TWR_FLOOR_01"));
        battle.SetupBattleOrganization(organization);
        const TaskHandle init = ctrl->Start(ctrl->ProcInitParty());
        WaitUntil("the parties", [&init] { return !init; });
        party = ctrl->ClientParty();
        card = party->GetSupport(Belong::Discard, 0);
    }

    void TearDown() override
    {
        root->DestroyNow();
        GameTest::TearDown();
    }

    Ref<UIBattleSupportIcon> DealTheCard()
    {
        hand->CreateWork(card);
        EXPECT_TRUE(hand->AddSupport(card, true));
        return hand->GetSupportIcon(Pos::Ahead);
    }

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

    Testing::ExpectedFaults notBuilt; // the voice pool and the rest of the HUD
    Ref<GameObject> root = GameObject::Create("BattleCtrl");
    Ref<GameObject> units = GameObject::Create("units", root);
    Ref<GameObject> objects = GameObject::Create("objects", root);
    Ref<BattleCtrlNx> ctrl = root->AddComponent<BattleCtrlNx>();
    Ref<UIBattleSupportCtrl> hand;
    std::shared_ptr<BattleParty> party;
    Ref<BattleSupport> card;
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
    hand->UpdateSupportGaugeDispValue();
    EXPECT_TRUE(icon->isLackSp);
    EXPECT_FALSE(icon->IsHighlighted());
    hand->SetIsEnableButton(true);
    hand->_onPushIcon(icon);
    EXPECT_EQ(hand->CurrentStep(), UIBattleSupportCtrl::Step::Invalid);
    EXPECT_FALSE(hand->FocusedIcon());
}

// The sample player does not own the tower party's card, so the battle finds no skill for it.
TEST_F(SupportHandTest, ACardWithoutASkillQueuesNoOrderAndShowsNoNumber)
{
    const Ref<UIBattleSupportIcon> icon = DealTheCard();
    ASSERT_FALSE(card->SkillData());
    party->SetSupportGauge(80);
    hand->UpdateSupportGaugeDispValue();
    EXPECT_EQ(ShownFree(), "80");

    EXPECT_FALSE(hand->ReserveSupport(icon, nullptr));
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

} // namespace
} // namespace VQX::Battle
