#include "engine/scene/GameObject.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BtlConst.h"
#include "game/core/define/Limits.h"

#include <algorithm>

// The client's support points and cards: the first hand, each turn's gain, the refill after a continue, and what
// skill effects add or take.
namespace VQX::Battle {
namespace {

using EBelong = BattleParty::EBelong;

constexpr float SecondsPerDrawnCard = 0.15f;

} // namespace

Task BattleCtrlNx::supplySupportCoroutine(int addSupportValue, int inAddSupNum, bool isUser)
{
    const TaskHandle points = Start(supplySupportCoroutine_AddValue(addSupportValue, isUser));
    const TaskHandle cards = Start(supplySupportCoroutine_AddCard(inAddSupNum, false));
    co_await points;
    co_await cards;
    Presenter().UpdateSupportGaugeDispValue();
}

// The pop shows what was asked for, though the gauge grows only to its maximum. The player's own change (`isUser`, a
// skill effect's that its notice shows) is one that the rules owe the gauge, and is paid from what they owe.
Task BattleCtrlNx::supplySupportCoroutine_AddValue(int addSupportValue, bool isUser)
{
    const PartyPtr party = ClientParty();
    if (addSupportValue == 0 || !party)
        co_return;
    const int before = party->SupportGauge();
    const int added = std::min(before + addSupportValue, BtlConst::SupGaugeMax()) - before;
    auto popEnded = std::make_shared<bool>(false);
    const auto onPopEnd = [popEnded] { *popEnded = true; };
    bool isWaiting = false;
    if (addSupportValue < 0) {
        Presenter().DispOnSupCostSub(addSupportValue, isUser, onPopEnd);
        isWaiting = isUser;
    } else if (!IsFullSkip()) {
        Presenter().DispOnSupCostCharge(addSupportValue, isUser, onPopEnd);
        isWaiting = isUser;
    }
    while (isWaiting && !*popEnded)
        co_await NextFrame();
    if (const PartyPtr client = ClientParty()) {
        if (isUser)
            client->PayOwedSupportPoints(addSupportValue); // a skill effect's change, which the rules owe the gauge
        else
            client->SetSupportGauge(client->SupportGauge() + added);
    }
    Presenter().UpdateSupportGaugeDispValue();
}

// Draws fill the places of the hand on the screen, which the party's own piles count.
Task BattleCtrlNx::supplySupportCoroutine_AddCard(int inAddSupNum, bool isSkip)
{
    const PartyPtr party = ClientParty();
    const int drawableMaxSupNum = BattleDefine::SUPNUM_MAX - (party ? party->ShownSupportNum() : 0);
    const int drawSupNum = std::clamp(inAddSupNum, 0, std::max(drawableMaxSupNum, 0));
    if (drawSupNum >= 1) {
        if (party) {
            MoveNextCardToHand(*party);
            for (int i = 0; i < drawSupNum; ++i)
                DrawNextCard(*party, i < drawSupNum - 1, isSkip);
        }
        if (!isSkip)
            co_await WaitForSecondsFunc(static_cast<float>(drawSupNum) * SecondsPerDrawnCard);
    }
    if (isSkip)
        co_await NextFrame();
}

// The next card shown enters the hand. An empty deck is refilled instead, with its cheapest card on top.
void BattleCtrlNx::MoveNextCardToHand(BattleParty& party)
{
    if (party.GetSupportNum(EBelong::Deck) == 0) {
        party.SupplySupoprDeck(true);
        party.MoveToFrontLowerSupport();
        return;
    }
    if (party.GetSupportNum(EBelong::Hand) <= GameDefine::PARTY_SUPPORT_HAND_MAX)
        party.MoveSupportBelong(party.GetSupport(EBelong::Deck, 0), EBelong::Hand);
}

// The deck's top card goes to the panel; all but the last drawn enter the hand, the last stays as the next card.
void BattleCtrlNx::DrawNextCard(BattleParty& party, bool isIntoHand, bool isSkip)
{
    if (party.GetSupportNum(EBelong::Deck) == 0)
        party.SupplySupoprDeck(true);
    const Ref<BattleSupport> card = party.GetSupport(EBelong::Deck, 0);
    if (!card)
        return;
    if (isIntoHand)
        party.MoveSupportBelong(card, EBelong::Hand);
    Presenter().AddSupport(card, isSkip);
}

// A skill effect's change of the client's points, as its notice shows it: the pop waited for, then the change that
// the rules owe the gauge paid. A change that nothing owes any more is only shown.
Task BattleCtrlNx::SPAddSubCoroutine(int addSupportValue)
{
    co_await supplySupportCoroutine(addSupportValue, 0, true);
}

} // namespace VQX::Battle
