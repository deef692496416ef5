#include "engine/base/JsonValue.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/hud/support/UIBattleSupportIcon.h"
#include "game/battle/hud/upper/UIBattleUpperInfoCtrl.h"
#include "game/battle/hud/widgets/UIBattleSelectCursor3.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/driver/Battles.h"
#include "tests/support/game/GameTest.h"

#include <fmt/format.h>

#include <span>

namespace VQX::Battle {
namespace {

using Engine::JsonValue;
using Pos = UIBattleSupportCtrl::SupIconPos;
using Step = UIBattleSupportCtrl::Step;

struct Card {
    const char* id;
    const char* chara;
    int rarity;
    const char* name;
};

// The hand: 奉納, the leverage card (20), 静かな処方 (25, a regeneration of the whole party) and 魂の一振り (35, a
// critical boost of the whole party); お得意様, whose cost reduction is in force, is the deck's top card.
constexpr Card Cards[] = {{"SUP_0003_04", "SCHR_0003", 1, "奉納"},
                          {"SUP_0002_02", "SCHR_0002", 2, "静かな処方"},
                          {"SUP_0001_03", "SCHR_0001", 4, "魂の一振り"},
                          {"SUP_0004_04", "SCHR_0004", 1, "お得意様"}};

// 千年の記録 (45) needs 藤ノ井紫乃, who is not in the tower party: it can only be discarded for its cost.
constexpr Card CardsWithAnUnusableOne[] = {{"SUP_0005_03", "SCHR_0005", 4, "千年の記録"},
                                           {"SUP_0002_02", "SCHR_0002", 2, "静かな処方"},
                                           {"SUP_0001_03", "SCHR_0001", 4, "魂の一振り"},
                                           {"SUP_0004_04", "SCHR_0004", 1, "お得意様"}};

// The party of the sample tower floor's report with those cards as its supports.
void WithCards(JsonValue& report, std::span<const Card> cards)
{
    JsonValue tower = report["tower_event_report"];
    JsonValue party = tower["user_battle_data"];
    const JsonValue model = party["user_support_chara_id02"];
    for (int slot = 0; slot < 8; ++slot)
        party.Set(fmt::format("user_support_chara_id{:02}", slot + 1), JsonValue());
    int slot = 1;
    for (const Card& card : cards) {
        JsonValue owned = model;
        JsonValue row = model["support_chara_master_id"];
        const std::string number = std::string(card.id).substr(4); // "0002_02"
        row.Set("support_chara_master_id", card.id);
        row.Set("sub_character_master_id", card.chara);
        row.Set("support_chara_name", card.name);
        row.Set("rarity", card.rarity);
        row.Set("skill_master_id", fmt::format("SKL_ACT02_{}_00{}", number.substr(0, 4), number.substr(5)));
        row.Set("card_picture_master_id", card.id);
        owned.Set("support_chara_master_id", row);
        owned.Set("user_support_chara_id", 2100 + slot);
        party.Set(fmt::format("user_support_chara_id{:02}", slot++), owned);
    }
    tower.Set("user_battle_data", party);
    report.Set("tower_event_report", tower);
}

// The support hand of a tower battle at its first command phase, with the HUD and its windows.
class SupportReservationsTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Journey::EnterTowerBattle(*this, "TWR_FLOOR_01",
                                  [deck = Deck()](JsonValue& report) { WithCards(report, deck); });
        Wait("Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack");
        hand = BattleCtrlNx::Instance()->Hud()->SupportCtrl();
        party = BattleCtrlNx::Instance()->ClientParty();
        DealInOrder();
    }

    virtual std::span<const Card> Deck() const { return Cards; }

    // Deals the cards again in the order of the deck, the first at the hand's far end and the last on the deck's top.
    void DealInOrder()
    {
        std::vector<Ref<BattleSupport>> dealt;
        for (const Card& card : Deck())
            dealt.push_back(Icon(card.id)->AssignedSupport());
        for (const Ref<BattleSupport>& card : dealt)
            hand->RemoveIcon(card, false);
        for (const Ref<BattleSupport>& card : dealt)
            ASSERT_TRUE(hand->AddSupport(card, true));
        Play("sleep 0.2"); // the icons land on their new places
    }

    Ref<UIBattleSupportIcon> Icon(const char* card) const
    {
        for (const Pos pos : {Pos::Icon03, Pos::Icon02, Pos::Icon01, Pos::Ahead}) {
            const Ref<UIBattleSupportIcon> icon = hand->GetSupportIcon(pos);
            if (icon && icon->AssignedSupport()->CardPictureMasterID() == card)
                return icon;
        }
        ADD_FAILURE() << card << " is not in the hand";
        return nullptr;
    }

    void Tap(const char* card) { Play(fmt::format("tap Icon_{}", card)); }

    static bool HasOrder(const UIBattleSupportIcon& icon)
    {
        return BattleCtrlNx::Instance()->FindOrderBy(BattleOrder::Kind::Support, icon.AssignedSupport()) != nullptr;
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

    static bool ShowsATargetCursor()
    {
        const Ref<UIBattleUpperInfoCtrl> upper = BattleCtrlNx::Instance()->Hud()->UpperCtrl();
        for (int index = 0; index < upper->CursorNum(); ++index) {
            if (upper->GetCursor(index)->GetGameObject()->IsActiveInHierarchy())
                return true;
        }
        return false;
    }

    static void ExpectCost(const UIBattleSupportIcon& icon, int cost, bool isReduced)
    {
        EXPECT_EQ(icon.ShownCost(), cost) << icon.AssignedSupport()->CardPictureMasterID();
        EXPECT_EQ(icon.CostColorIndex(), isReduced ? 1 : 0) << icon.AssignedSupport()->CardPictureMasterID();
    }

    Ref<UIBattleSupportCtrl> hand;
    std::shared_ptr<BattleParty> party;
};

// Gauge 80 and a cost reduction of 5: the first reservation alone pays less, a reserved leverage card takes what is
// left, and cancelling the first of two reservations asks first, since the reduction would pass to the other card.
TEST_F(SupportReservationsTest, TheReductionServesTheFirstReservationAndTheLeverageCardTakesTheRest)
{
    ASSERT_EQ(hand->SupIconNum(), 4);
    ASSERT_EQ(hand->GetSupportIcon(Pos::Ahead)->AssignedSupport()->CardPictureMasterID(), "SUP_0004_04");
    const Ref<UIBattleSupportIcon> regen = Icon("SUP_0002_02");
    const Ref<UIBattleSupportIcon> critical = Icon("SUP_0001_03");
    const Ref<UIBattleSupportIcon> leverage = Icon("SUP_0003_04");
    ASSERT_TRUE(regen && critical && leverage);
    party->SetSupportGauge(80);
    party->SetCostDownNow(5);
    hand->UpdateSupportGaugeDispValue();

    ExpectCost(*regen, 20, true);
    ExpectCost(*critical, 30, true);
    ExpectCost(*leverage, 15, true);
    EXPECT_EQ(ShownFree(), "80");
    EXPECT_TRUE(leverage->GetGameObject()->Find("gfx/Asset_cost/Image_Plus")->IsActiveSelf()) << "the leverage mark";
    EXPECT_TRUE(regen->GetGameObject()->Find("gfx/anim_Cost_Effect")->IsActiveSelf()) << "the reduced-cost effect";

    // The 25 card takes the reduction; the others show their whole costs.
    Tap("SUP_0002_02");
    Play("expect Icon_SUP_0002_02/gfx/Asset_status \"予約 1\"");
    EXPECT_TRUE(HasOrder(*regen));
    EXPECT_EQ(ShownFree(), "60");
    ExpectCost(*regen, 20, true);
    ExpectCost(*critical, 35, false);
    ExpectCost(*leverage, 20, false);

    // The leverage card leaves nothing free, and its level is what is left after the cards before it: (80 − 20 − 20)
    // / 20.
    Tap("SUP_0003_04");
    Play("expect Icon_SUP_0003_04/gfx/Asset_status \"予約 2\"");
    EXPECT_TRUE(HasOrder(*leverage));
    EXPECT_EQ(ShownFree(), "0");
    EXPECT_EQ(leverage->LeverageLevel(), 2);
    EXPECT_EQ(leverage->GetGameObject()
                  ->Find<ImageAssetController>("gfx/Asset_Support_Effect/Image_Text (1)")
                  ->UseImageAssetIndex(),
              1);
    EXPECT_TRUE(critical->isLackSp);
    EXPECT_FALSE(critical->IsHighlighted());
    Tap("SUP_0001_03");
    EXPECT_EQ(hand->CurrentStep(), Step::Invalid) << "NG: the 35 card cannot be paid";
    EXPECT_FALSE(hand->FocusedIcon());

    // Reservation 1 holds the reduction: its cancel asks, and yes cancels both with their orders.
    ASSERT_TRUE(ShowsATargetCursor());
    Tap("SUP_0002_02");
    EXPECT_EQ(hand->CurrentStep(), Step::ConfirmCancel);
    Play("wait Button_Yes\nsleep 0.5\nshot support-cancel-question.png\ntap Button_Yes\ngone Button_Yes");
    WaitUntil("the question's end", [this] { return hand->CurrentStep() == Step::Invalid; });
    EXPECT_EQ(regen->dispReservedNo, -1);
    EXPECT_EQ(leverage->dispReservedNo, -1);
    EXPECT_FALSE(HasOrder(*regen));
    EXPECT_FALSE(HasOrder(*leverage));
    EXPECT_EQ(ShownFree(), "80");
    EXPECT_EQ(leverage->LeverageLevel(), 0);
    // Mended: the way back from the question cleared the attack's target cursors and never showed them again.
    EXPECT_TRUE(ShowsATargetCursor()) << "the commanded unit's targets";
    ExpectCost(*regen, 20, true);
    ExpectCost(*critical, 30, true);
    ExpectCost(*leverage, 15, true);
}

// The detail window is loaded at the first hold of the battle, which blocks the HUD's buttons until it opens; it is
// kept, so a later hold opens it at once. The deck's top card shows its detail like any other.
TEST_F(SupportReservationsTest, TheFirstHoldBlocksTheButtonsUntilTheDetailOpensAndALaterOneOpensItAtOnce)
{
    BattleUICtrl& hud = *BattleCtrlNx::Instance()->Hud();
    const Ref<UIBattleSupportIcon> top = hand->GetSupportIcon(Pos::Ahead);
    hand->_onHoldIcon(top);
    EXPECT_FALSE(hud.SupportDetail_IsDispWindow());
    EXPECT_TRUE(hud.SetBlockButton(true)) << "blocked while the window loads";
    WaitUntil("the detail", [&hud] { return hud.SupportDetail_IsDispWindow(); });
    EXPECT_FALSE(hud.SetBlockButton(false)) << "and given back once it is open";
    Play("expect Canvas_Battle_Win_SupportDatail お得意様\nsleep 0.5\nshot support-detail-reduction.png\n"
         "tap Canvas_Battle_Win_SupportDatail/panel/anchor_main/anim_main/Image_base/Button_Close");
    EXPECT_FALSE(hud.SupportDetail_IsDispWindow());

    hand->_onHoldIcon(Icon("SUP_0003_04"));
    EXPECT_TRUE(hud.SupportDetail_IsDispWindow()) << "at once";
    Expect("Canvas_Battle_Win_SupportDatail", "奉納");
}

class ForcedUseTest : public SupportReservationsTest {
protected:
    std::span<const Card> Deck() const override { return CardsWithAnUnusableOne; }
};

// A card that cannot take effect asks whether to discard it for its cost: no keeps card and gauge; yes spends the cost,
// and the card leaves for the discard pile with its animation.
TEST_F(ForcedUseTest, AnUnusableCardIsDiscardedForItsCostOnlyWhenThePlayerSaysYes)
{
    const Ref<UIBattleSupportIcon> record = Icon("SUP_0005_03");
    const Ref<BattleSupport> card = record->AssignedSupport();
    party->SetSupportGauge(80);
    hand->UpdateSupportGaugeDispValue();
    ASSERT_FALSE(record->isSklUseCond);
    constexpr const char* Window = "Canvas_Battle_Win_Forceduse/panel/anchor_main/anim_main/Image_base";

    Tap("SUP_0005_03");
    Play(fmt::format("wait {0}/Button_NO\nexpect Canvas_Battle_Win_Forceduse 45\ntap {0}/Button_NO\n"
                     "gone Canvas_Battle_Win_Forceduse",
                     Window));
    WaitUntil("the way back", [this] { return hand->CurrentStep() == Step::Invalid; });
    EXPECT_EQ(party->SupportGauge(), 80);
    EXPECT_EQ(Icon("SUP_0005_03"), record);

    Tap("SUP_0005_03");
    Play(fmt::format("wait {0}/Button_YES\ntap {0}/Button_YES\ngone Canvas_Battle_Win_Forceduse", Window));
    WaitUntil("the answer", [this] { return hand->CurrentStep() == Step::WaitDiscard; });
    EXPECT_EQ(party->SupportGauge(), 35);
    EXPECT_EQ(card->Belong(), BattleParty::EBelong::Discard);
    EXPECT_TRUE(record->GetGameObject()->IsActiveSelf()) << "while its animation plays";
    WaitUntil("the card's exit", [this] { return hand->CurrentStep() == Step::Invalid; });
    EXPECT_FALSE(record->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(hand->SupIconNum(), 3);
    EXPECT_EQ(ShownFree(), "35");
}

} // namespace
} // namespace VQX::Battle
