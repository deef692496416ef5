/*
 * Runs the player's row of support cards: the icons of the hand and the deck's top, their
 * reservations against the support gauge, and the steps from a tap to a card being reserved,
 * thrown away or let go. CreateWork puts a hidden icon per card in supIconWorkList, AddSupport
 * moves it to the shown supIconList, and RemoveIcon moves it back. Taps set step, which UpdateSelf
 * advances through _updateTargetSelect. A changed reservation renumbers the icons first and then
 * refreshes the gauge and the look of the cards. Finishing or giving up a card's use leads to
 * StepReturnToCommandSelect.
 */
#include "game/battle/hud/support/UIBattleSupportCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/buttons/UIBattleHudButtons.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/battle/hud/support/UIBattleSupportIcon.h"
#include "game/battle/hud/upper/UIBattleUpperInfoCtrl.h"
#include "game/battle/hud/widgets/UIBattleSelectCursor3.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleVoices.h"
#include "game/battle/units/BtlConst.h"
#include "game/core/define/TargetTypes.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/core/util/FindOrAdd.h"
#include "game/core/util/Util.h"
#include "game/data/master/tables/Skill.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

#include <algorithm>
#include <charconv>

namespace VQX::Battle {

VQX_COMPONENT(UIBattleSupportCtrl, "VQX.Battle.UI.UIBattleSupportCtrl");

namespace {

using ESECommonUI = SoundDefine::ESECommonUI;
using Belong = BattleParty::EBelong;

constexpr int PositionCount = 4; // the three hand places and the deck's top
// The hand check below is a plain range test, so it relies on Icon03 having the lowest value of
// the hand places and Icon01 the highest.
constexpr int FirstHandPos = static_cast<int>(UIBattleSupportCtrl::SupIconPos::Icon03);
constexpr int LastHandPos = static_cast<int>(UIBattleSupportCtrl::SupIconPos::Icon01);
constexpr int AheadPos = static_cast<int>(UIBattleSupportCtrl::SupIconPos::Ahead);
constexpr int UsableHandMoveIndex = 2; // `Icon01`: a card that moves here has entered the usable hand
// The pause after the new cards are dealt, so that whoever awaits a shuffle resumes only once it
// has passed.
constexpr float ShuffleSettleSeconds = 1;
constexpr int FireCmd = static_cast<int>(BattleSupport::CmdSelType::Fire);
constexpr int NoCmd = static_cast<int>(BattleSupport::CmdSelType::None);
// The window result taken as a yes by both questions, the forced use and the cancelling of
// reservations; another result counts as a no.
constexpr int RightButton = 1;

bool IsHandPosition(int position)
{
    return position >= FirstHandPos && position <= LastHandPos;
}

bool HasLeverageSkill(const BattleSupport& card)
{
    const std::shared_ptr<MASTER_DATA_SKILL> skill = card.SkillData();
    return skill && skill->IsLeverage();
}

// Compares by identity, and a null object is in no list, so an icon without a card never matches a
// target.
bool Contains(const std::vector<Ref<BattleObject>>& objects, const BattleObject* object)
{
    return object && std::ranges::any_of(objects, [object](const Ref<BattleObject>& o) { return o.Get() == object; });
}

void PlayCmnSE(ESECommonUI sound)
{
    SoundManager::PlaySECmnUI(sound);
}

} // namespace

void UIBattleSupportCtrl::OnCreate()
{
    Init();
}

// The hud is stored on each call, even when the panel was already bound by OnCreate, SetActive or
// CreateWork; only the binding in Init() is done once.
void UIBattleSupportCtrl::Init(BattleUICtrl* inHud)
{
    hud = inHud;
    Init();
}

void UIBattleSupportCtrl::Init()
{
    if (std::exchange(isInit, true))
        return;
    topGO = GetGameObject();
    if (const Ref<GameObject> gauge = topGO->Find("anim_supports/Asset_supportCost")) {
        gauge->SetActive(true);
        postMaxCostTexNum = FindOrAdd<UINumberTexture>(*gauge, "Asset_PossessionCost/Contents_maxText");
        postMaxCostsGO = gauge->Find("Asset_PossessionCost/ImageText_max");
        if (postMaxCostsGO)
            postMaxCostsGO->SetActive(false);
    }
    if (const Ref<GameObject> icons = topGO->Find("anim_supports/Asset_supportIcons")) {
        icons->SetActive(true);
        rootGO = icons->Find("anim_move");
    }
    // The first child becomes the template for CreateWork. Without any child itemGO stays null and
    // CreateWork makes no icons. The others are destroyed from the back, so the indices still to
    // be visited do not shift.
    if (rootGO && rootGO->ChildCount() > 0) {
        itemGO = rootGO->Child(0);
        itemGO->SetActive(false);
        // Only the template stays: the icons are made from it.
        for (int index = rootGO->ChildCount() - 1; index > 0; --index)
            rootGO->Child(index)->DestroyNow();
    }
    supIconList.reserve(SupportIconNum);
    sortSupIconList.reserve(SupportIconNum);
    curAllTargets.reserve(TargetCapacity);
    // Starts the gauge display at zero until the first refresh brings the battle's value.
    _setSuppotValue(0);
}

void UIBattleSupportCtrl::SetActive(bool isOn)
{
    Init();
    topGO->SetActive(isOn);
}

bool UIBattleSupportCtrl::IsEnableButton() const
{
    // While the battle plays itself, taps and holds on the cards are ignored, whatever the panel's
    // own flag says.
    return isEnableButton && !HudLinks::IsAuto();
}

std::shared_ptr<BattleParty> UIBattleSupportCtrl::ClientParty() const
{
    return HudLinks::Party(BattleState::ClientTeam);
}

void UIBattleSupportCtrl::UpdateSelf()
{
    // One step is taken per call, so a step set here by one handler is carried out at the next
    // call.
    _updateTargetSelect();
    UpdateArrowTimer();
}

// Positions.

int UIBattleSupportCtrl::PositionOf(int listIndex) const
{
    // Positions are counted from the end of the list, because the newest icon is the deck's top.
    // With four icons, index 3 gives 3 - 4 + 4 = 3 and index 0 gives 0; with two, index 0 gives 2.
    // A fifth icon pushes index 0 to -1, outside the places. Adding or removing an icon therefore
    // changes the position of others.
    return listIndex - SupIconNum() + PositionCount;
}

Ref<UIBattleSupportIcon> UIBattleSupportCtrl::GetSupportIcon(SupIconPos pos) const
{
    // The reverse of PositionOf: with two icons, position 3 is index 1, and position 1 is index
    // -1, an empty place that gives null.
    const int index = static_cast<int>(pos) + SupIconNum() - PositionCount;
    return index >= 0 && index < SupIconNum() ? supIconList[index] : nullptr;
}

Ref<UIBattleSupportIcon> UIBattleSupportCtrl::IconOf(const BattleSupport* card) const
{
    for (const Ref<UIBattleSupportIcon>& icon : supIconList) {
        if (card && icon && icon->AssignedSupport().Get() == card)
            return icon;
    }
    return nullptr;
}

Ref<UIBattleSupportIcon> UIBattleSupportCtrl::ShownIconByLabel(const std::string& label) const
{
    int ctrlNo = 0;
    // The whole label must be a number: an empty label or one with trailing characters such as
    // "12a" finds no icon.
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), ctrlNo);
    if (error != std::errc() || end != label.data() + label.size())
        return nullptr;
    // Only shown icons are searched. An icon playing its exit animation is already back in the
    // pool, so a tap on it does nothing.
    for (const Ref<UIBattleSupportIcon>& icon : supIconList) {
        if (icon && icon->ctrlNo == ctrlNo)
            return icon;
    }
    return nullptr;
}

// Preparing, adding, moving and removing icons.

void UIBattleSupportCtrl::CreateWork(Ref<BattleSupport> data)
{
    Init();
    // A card gets one icon at most, whether shown or pooled, so calling this again for the same
    // card is harmless.
    if (!data || !itemGO || IconOf(data.Get()))
        return;
    for (const Ref<UIBattleSupportIcon>& pooled : supIconWorkList) {
        if (pooled && pooled->AssignedSupport() == data)
            return;
    }
    const Ref<GameObject> clone = itemGO->Clone(rootGO);
    // Named after its card, so that each icon of the hand can be told from the others by name.
    clone->SetName(fmt::format("{}_{}", itemGO->Name(), data->CardPictureMasterID()));
    clone->SetActive(true);
    const Ref<UIBattleSupportIcon> icon = clone->GetOrAddComponent<UIBattleSupportIcon>();
    icon->Init();
    icon->SetData(data);
    // The label carries the icon's number, which is how the push and hold callbacks find their way
    // back to the icon through ShownIconByLabel.
    icon->Button()->SetLabel(std::to_string(icon->ctrlNo));
    icon->Button()->SetPushCallback(Bind(this, &UIBattleSupportCtrl::OnPushButton));
    icon->Button()->SetHoldStartCallback(Bind(this, &UIBattleSupportCtrl::OnHoldButton));
    clone->SetActive(false);
    supIconWorkList.push_back(icon);
}

void UIBattleSupportCtrl::OnPushButton(const std::string& /*text*/, const std::string& label)
{
    if (const Ref<UIBattleSupportIcon> icon = ShownIconByLabel(label))
        _onPushIcon(icon);
}

void UIBattleSupportCtrl::OnHoldButton(const std::string& label)
{
    if (const Ref<UIBattleSupportIcon> icon = ShownIconByLabel(label))
        _onHoldIcon(icon);
}

// Returns false when the card has no pooled icon, so CreateWork must have run for it before. The
// icon goes to the end of the list, the deck's top, and the earlier ones move up.
bool UIBattleSupportCtrl::AddSupport(Ref<BattleSupport> data, bool isSkip)
{
    const auto pooled = std::ranges::find_if(supIconWorkList, [&data](const Ref<UIBattleSupportIcon>& icon) {
        return data && icon && icon->AssignedSupport() == data;
    });
    if (pooled == supIconWorkList.end())
        return false;
    const Ref<UIBattleSupportIcon> icon = *pooled;
    supIconWorkList.erase(pooled);
    supIconList.push_back(icon);
    icon->GetGameObject()->SetActive(true);
    int moveIndex = 1;
    // Walks from the newest icon, which gets index 1. With A, B and C shown and D added, D gets 1,
    // C 2, B 3 and A 4; C has then entered the usable hand, and its voice and sound play unless
    // the move is skipped.
    for (auto shown = supIconList.rbegin(); shown != supIconList.rend(); ++shown, ++moveIndex) {
        const bool movedForward = (*shown)->SetPosMove(moveIndex, isSkip) > 0;
        if (movedForward && moveIndex == UsableHandMoveIndex && !isSkip) {
            HudLinks::PlayVoice(BattleDefine::EVoiceType::SupportDraw_Default, (*shown)->AssignedSupport());
            HudLinks::PlaySE(BattleDefine::ESECue::SUPPORT_CARD_ADD);
        }
    }
    // The icons' positions have shifted, and with them which card is the deck's top and which may
    // have the reduced cost, so the look is worked out anew.
    UpdateSupportGaugeDispValue();
    return true;
}

void UIBattleSupportCtrl::_updateMove()
{
    // Gives each icon the index of its present place, as AddSupport does but without voice or
    // sound, which closes the gap a removed card leaves.
    int moveIndex = 1;
    for (auto shown = supIconList.rbegin(); shown != supIconList.rend(); ++shown, ++moveIndex)
        (*shown)->SetPosMove(moveIndex, false);
}

void UIBattleSupportCtrl::RemoveIcon(Ref<BattleSupport> supCtrl, bool isWithAnim)
{
    if (const Ref<UIBattleSupportIcon> icon = IconOf(supCtrl.Get()))
        RemoveIcon(icon, isWithAnim);
}

void UIBattleSupportCtrl::RemoveIcon(Ref<UIBattleSupportIcon> icon, bool isWithAnim)
{
    if (!icon)
        return;
    if (isWithAnim) {
        // An icon already leaving keeps its running task, so the animation is not started twice.
        if (!icon->removeTask)
            icon->removeTask = Start(_removeIcon(icon)); // it stays shown until its animation ends
    } else {
        icon->ResetState();
        icon->GetGameObject()->SetActive(false);
    }
    // The icon changes lists at once, even while its exit animation plays. From here on IconOf no
    // longer finds it and the refresh skips it, while a pooled icon can still be visible, which is
    // what IsAnyPooledIconShown looks for.
    std::erase(supIconList, icon);
    if (std::ranges::find(supIconWorkList, icon) == supIconWorkList.end())
        supIconWorkList.push_back(icon);
}

Task UIBattleSupportCtrl::_removeIcon(Ref<UIBattleSupportIcon> icon)
{
    const Ref<Animator> animator = icon->GetAnimator();
    animator->Play(UIBattleSupportIcon::BTL_SUPPORT_MOVEOUT, UIBattleSupportIcon::EnterExitLayer, 0);
    co_await WaitForAnimatorPlayStart(animator, UIBattleSupportIcon::BTL_SUPPORT_MOVEOUT, false,
                                      UIBattleSupportIcon::EnterExitLayer);
    co_await WaitForAnimatorPlayEnd(animator, UIBattleSupportIcon::BTL_SUPPORT_MOVEOUT, false,
                                    UIBattleSupportIcon::EnterExitLayer);
    icon->ResetState();
    icon->GetGameObject()->SetActive(false);
    // Emptying the task marks the exit as over; StepWaitDiscard waits for this.
    icon->removeTask = {};
}

void UIBattleSupportCtrl::_onExecSupport(Ref<BattleSupport> inSupport)
{
    const Ref<UIBattleSupportIcon> icon = IconOf(inSupport.Get());
    if (!icon)
        return;
    // Refreshed before the removal, while the icon is still in the shown list, so that the leaving
    // card is updated one last time too.
    UpdateSupportGaugeDispValue();
    RemoveIcon(icon, true);
}

// Destroys shown and pooled icons alike and drops the focus, so that no list or focus keeps a
// destroyed icon. CreateWork has to run again before cards can be added.
void UIBattleSupportCtrl::DestoryAllWork()
{
    for (auto list : {&supIconList, &supIconWorkList}) {
        for (auto icon = list->rbegin(); icon != list->rend(); ++icon) {
            if (*icon)
                (*icon)->GetGameObject()->Destroy();
        }
        list->clear();
    }
    curFocusSup = nullptr;
}

bool UIBattleSupportCtrl::IsAnyPooledIconShown() const
{
    return std::ranges::any_of(supIconWorkList, [](const Ref<UIBattleSupportIcon>& icon) {
        return icon && icon->GetGameObject()->IsActiveSelf();
    });
}

void UIBattleSupportCtrl::_addIconPostShuffle(std::shared_ptr<BattleParty> party, bool isSkip)
{
    if (!party)
        return;
    const int handCount = party->GetSupportNum(Belong::Hand);
    // Runs one past the hand: with three cards in hand, indices 0 to 2 are the hand and 3 is the
    // deck's top, which must be added last to take the last place. Cards still shown are skipped,
    // and those without a pooled icon are left out by AddSupport.
    for (int index = 0; index <= handCount; ++index) {
        const Ref<BattleSupport> card =
            index < handCount ? party->GetSupport(Belong::Hand, index) : party->GetSupport(Belong::Deck, 0);
        if (card && !IconOf(card.Get()))
            AddSupport(card, isSkip);
    }
}

Task UIBattleSupportCtrl::_shuffleReturnCoroutine()
{
    // A copy is walked because RemoveIcon takes icons out of supIconList.
    const std::vector<Ref<UIBattleSupportIcon>> shown = supIconList;
    for (auto icon = shown.rbegin(); icon != shown.rend(); ++icon) {
        // Reserved cards stay in their places through the shuffle; only those without a shown
        // reservation number leave.
        if (*icon && (*icon)->dispReservedNo < 0)
            RemoveIcon(*icon, true);
    }
    // A card may be dealt again straight away and would reuse its pooled icon. Adding it before
    // its exit animation ends would let _removeIcon hide the icon just shown.
    co_await WaitWhile([this] { return IsAnyPooledIconShown(); });
    _addIconPostShuffle(ClientParty(), false);
    co_await WaitSeconds(ShuffleSettleSeconds);
}

Task UIBattleSupportCtrl::_reshuffleCoroutine()
{
    if (!supIconList.empty())
        RemoveIcon(supIconList.back(), true); // the deck's old top card
    co_await WaitWhile([this] { return IsAnyPooledIconShown(); });
    _addIconPostShuffle(ClientParty(), false);
    co_await WaitSeconds(ShuffleSettleSeconds);
}

// The free gauge and the look of every card.

int UIBattleSupportCtrl::GetSupportGaugeDispValue() const
{
    const std::optional<int> ordered = HudLinks::OrderedSupportCost();
    const std::shared_ptr<BattleParty> party = ClientParty();
    if (!ordered || !party)
        return 0;
    // The gauge left after the cards already ordered: with a gauge of 8 and orders costing 5, 3 is
    // shown. Outside a battle, or without a party, it is 0.
    return party->SupportGauge() - *ordered;
}

void UIBattleSupportCtrl::_setSuppotValue(int num)
{
    freeGaugeShown = num;
    if (postMaxCostTexNum)
        postMaxCostTexNum->SetNum(num);
    // The maximum mark depends on the free gauge, so a reservation can hide it even though nothing
    // has been spent yet.
    if (postMaxCostsGO)
        postMaxCostsGO->SetActive(num >= BtlConst::SupGaugeMax());
}

void UIBattleSupportCtrl::UpdateSupportGaugeDispValue()
{
    _setSuppotValue(GetSupportGaugeDispValue());
    _updateIconsState();
}

// Tells whether a tap leads on to using the card or to the question about its forced use. A skill
// aimed at the cards in hand passes on its use condition alone, even with no targets listed.
bool UIBattleSupportCtrl::_isSklUseCondAndExistsTargets(const BattleSupport& sup,
                                                        const std::vector<Ref<BattleObject>>& inTargets) const
{
    if (!sup.IsSklUseCond())
        return false;
    if (sup.GetRangeTargetSelect() == EBtlNxTargetTeam::AllySupport_Hand) {
        const std::shared_ptr<MASTER_DATA_SKILL> skill = sup.SkillData();
        Log::Warning("__________________ [ F ] ______ AllySupport_Hand :{0}. Skill={1}", inTargets.size(),
                     skill ? skill->SkillName() : "");
        return true;
    }
    return !inTargets.empty();
}

// The result is a shared member refilled by each call, so it must not be called again while its
// result is being walked. The icons are read without a check, so the shown list may hold no null.
// Numbers -1, 5, -1, 3 come out as -1, -1, 3, 5.
const std::vector<Ref<UIBattleSupportIcon>>& UIBattleSupportCtrl::InReservationOrder()
{
    // Unreserved icons (-1) first in list order, then the reserved ones in the order of their reservation.
    sortSupIconList.assign(supIconList.begin(), supIconList.end());
    Util::StableSort(sortSupIconList, [](const Ref<UIBattleSupportIcon>& a, const Ref<UIBattleSupportIcon>& b) {
        return a->reservedNo > b->reservedNo ? 1 : a->reservedNo < b->reservedNo ? -1 : 0;
    });
    return sortSupIconList;
}

void UIBattleSupportCtrl::_updateIconsState()
{
    const std::shared_ptr<BattleParty> party = ClientParty();
    if (!party)
        return;
    // Starts at the full gauge and falls as the reserved cards are visited in the order of their
    // reservation, so the order of the walk decides what a leverage card finds left. Unreserved
    // cards are measured against the free gauge instead.
    int remain = party->SupportGauge();
    const int free = GetSupportGaugeDispValue();
    const bool anyReserved = std::ranges::any_of(supIconList, [](const auto& icon) { return icon->IsReserved(); });
    for (const Ref<UIBattleSupportIcon>& icon : InReservationOrder()) {
        const auto listed = std::ranges::find(supIconList, icon);
        const int position = PositionOf(static_cast<int>(listed - supIconList.begin()));
        // Icons beyond the four places, and those without a card, keep the state they had.
        if (position < FirstHandPos || position > AheadPos || !icon->AssignedSupport())
            continue;
        RefreshIconState(*icon, position, anyReserved, remain, free);
    }
}

// Works out one card's cost and state. The remaining gauge is passed by reference and lowered for
// the cards reserved after this one, so calls must follow the reservation order.
void UIBattleSupportCtrl::RefreshIconState(UIBattleSupportIcon& icon, int position, bool anyReserved, int& remain,
                                           int free)
{
    const std::shared_ptr<BattleParty> party = ClientParty();
    BattleSupport& card = *icon.AssignedSupport();
    std::vector<Ref<BattleObject>> targets;
    card.GetRangeTargets(targets);
    const int base = card.GetUseGauge();
    const bool usable = _isSklUseCondAndExistsTargets(card, targets);
    int cost = base;
    bool reduced = false;
    // The cost reduction serves the first reservation only, or every card while none is reserved.
    if (IsHandPosition(position) && (!anyReserved || icon.dispReservedNo == 1)) {
        cost = party->GetSupReducedCost(base);
        reduced = cost != base;
    }
    int leverageLevel = 0;
    if (!icon.IsReserved()) {
        // The deck's top is marked as lacking gauge whatever its cost, so a tap on it gets only
        // the refusal sound and GetUseableSupportNum leaves it out.
        icon.isLackSp = position == AheadPos || free < cost;
        icon.isSklUseCond = usable || position == AheadPos;
    } else {
        remain -= cost;
        // A reserved card has its cost already taken into account, so it is never shown as lacking
        // gauge, even when the free gauge is now below its cost.
        icon.isLackSp = false;
        icon.isSklUseCond = usable;
        if (HasLeverageSkill(card)) {
            // The level comes from what is left after the card's own cost, so it must be computed
            // before the rest is cleared. With a gauge of 9, a first card costing 4 and a leverage
            // card costing 2, the level is worked out from 3, and later cards find 0.
            leverageLevel = BtlSkillNx::CalcLeverageAlpha(remain);
            remain = 0; // a reserved leverage card takes all that is left
        }
    }
    icon.isSealed = false;
    icon.isSelect = curFocusSup.Get() == &icon;
    icon.UpdateState();
    icon.SetCost(cost, reduced ? 1 : 0);
    icon.SetLeverageAlpha(leverageLevel);
}

// The battle reckons the cost, which the question shows and the battle then spends.
int UIBattleSupportCtrl::_getUseGauge(const Ref<BattleSupport>& sup) const
{
    return HudLinks::UnusableSupportCost(sup).value_or(0);
}

// Reservations.

bool UIBattleSupportCtrl::ReserveSupport(Ref<UIBattleSupportIcon> inSupportIcon, Ref<BattleObject> inTargetObject)
{
    return _reserveSupport(inSupportIcon, FireCmd, inTargetObject);
}

// Does nothing to a card already reserved, as a second toggle would cancel it. The result comes
// from the number given after the battle was asked, not from the request itself.
bool UIBattleSupportCtrl::_reserveSupport(Ref<UIBattleSupportIcon> icon, int cmd, Ref<BattleObject> target)
{
    if (!icon)
        return false;
    if (icon->reservedNo < 0)
        _reserveToggle(icon, cmd, target);
    return icon->dispReservedNo >= 0;
}

bool UIBattleSupportCtrl::_cancelSupport(Ref<UIBattleSupportIcon> icon)
{
    if (!icon)
        return false;
    if (icon->reservedNo >= 0)
        _reserveToggle(icon, NoCmd, nullptr);
    return icon->dispReservedNo < 0;
}

void UIBattleSupportCtrl::_reserveToggle(Ref<UIBattleSupportIcon> icon, int cmd, Ref<BattleObject> target)
{
    icon->reservedTarget = cmd == FireCmd ? std::move(target) : nullptr;
    if (icon->reservedNo < 0) {
        // The counter only grows, so a card reserved again goes behind the others. With cards
        // numbered 1, 2 and 3, cancelling the second leaves 1 and 3; reserving it again gives it
        // 4.
        reservedGen += 1;
        icon->reservedNo = reservedGen;
    } else {
        icon->reservedNo = -1;
    }
    // Must come before the refresh, which uses the shown number 1 to decide which card gets the
    // reduced cost.
    _updateDispReservedNo();
    UpdateSupportGaugeDispValue();
}

void UIBattleSupportCtrl::_updateDispReservedNo()
{
    if (!HudLinks::InBattle())
        return;
    int withOrder = 0;
    // Each card is passed to the battle, reserved or not, so cancelled orders are reported too.
    // Shown numbers run without gaps over the orders the battle keeps: reservations 1, 3 and 4
    // show as 1, 2 and 3, the others as -1.
    for (const Ref<UIBattleSupportIcon>& icon : InReservationOrder()) {
        const bool isOrdered =
            HudLinks::KeepSupportOrder(icon->AssignedSupport(), icon->reservedNo >= 0, icon->reservedTarget);
        icon->dispReservedNo = isOrdered ? ++withOrder : -1;
    }
}

void UIBattleSupportCtrl::CancelSupportAll()
{
    const std::vector<Ref<UIBattleSupportIcon>> shown = supIconList;
    for (const Ref<UIBattleSupportIcon>& icon : shown)
        _cancelSupport(icon);
}

// Taps and holds.

void UIBattleSupportCtrl::_onPushIcon(Ref<UIBattleSupportIcon> icon)
{
    // Taps count only at rest or while a target is being chosen. During a question, the arrows or
    // an exit animation they are dropped, so the running step keeps its card.
    if (!icon || !IsEnableButton() || (step != Step::Invalid && step != Step::SelectTargetWait))
        return;
    // A second tap on the card in use gives it up.
    if (icon == curFocusSup) {
        PlayCmnSE(ESECommonUI::BackScreen);
        Finish();
        return;
    }
    if (!icon->IsReserved()) {
        if (icon->isLackSp) {
            PlayCmnSE(ESECommonUI::NG);
            return;
        }
        PlayCmnSE(ESECommonUI::TapButton);
        // During a target choice, a tap on another card moves the focus to it, and the choice
        // starts afresh with that card's targets. The card left behind loses its selected look at
        // once.
        const Ref<UIBattleSupportIcon> previous = std::exchange(curFocusSup, icon);
        if (previous && previous != icon) {
            previous->isSelect = false;
            previous->UpdateState();
        }
        ShowAutoButton(false);
        step = Step::SelectTargetStart;
        return;
    }
    PlayCmnSE(ESECommonUI::BackScreen);
    const std::shared_ptr<BattleParty> party = ClientParty();
    // Counted for the question below: when the first reservation is the only one, no other
    // reserved card could inherit the reduction and it is cancelled unasked.
    const int reservedCount =
        static_cast<int>(std::ranges::count_if(supIconList, [](const auto& shown) { return shown->IsReserved(); }));
    BattleUICtrl* facade = hud.Get();
    if (party && party->IsSupCostChange() && icon->dispReservedNo == 1 && reservedCount > 1 && facade) {
        // Cancelling the first reservation would move the cost reduction to another card: ask first.
        wasButtonBlocked = facade->SetBlockButton(true);
        facade->OpenSelectWindow(BattleUICtrl::ESelectWindowMode::CancelSupConfrim, 0);
        isQuestionShown = facade->IsOpenSelectWindow();
        step = Step::ConfirmCancel;
        return;
    }
    // Outside a target choice the command selection is still up, so nothing needs restoring and
    // the step simply rests.
    const bool wasChoosingTarget = step == Step::SelectTargetWait;
    _cancelSupport(icon);
    if (wasChoosingTarget)
        Finish(); // the target choice of the focused card ends too, through the usual way back
    else
        step = Step::Invalid;
}

void UIBattleSupportCtrl::ShowAutoButton(bool isOn) const
{
    // While a card is used the auto button hides, so that the choice cannot be left to the battle halfway.
    if (const BattleUICtrl* facade = hud.Get(); facade && facade->AutoButton())
        facade->AutoButton()->SetActive(isOn);
}

void UIBattleSupportCtrl::_onHoldIcon(Ref<UIBattleSupportIcon> icon)
{
    if (!IsEnableButton())
        return;
    if (BattleUICtrl* facade = hud.Get())
        facade->SupportDetail_Open(icon);
}

// The card-use step machine.

void UIBattleSupportCtrl::Finish()
{
    // The focus is cleared before the refresh, because RefreshIconState takes the selected look
    // from it. The cursors and the unit's selection are restored by the next step, not here.
    curFocusSup = nullptr;
    nxtMainTarget = nullptr;
    curReturnUnit = nullptr;
    _updateIconsState();
    step = Step::ReturnToCommandSelect;
}

void UIBattleSupportCtrl::_updateTargetSelect()
{
    switch (step) {
    case Step::SelectTargetStart:
        StepSelectTargetStart();
        return;
    case Step::DispTargetStart:
        // The step changes before the coroutine starts, so that the next update does not start a
        // second one and a step set by the coroutine is not overwritten.
        step = Step::DispTargetWait;
        Start(_dispTarget());
        return;
    case Step::ConfirmDiscard:
        StepConfirmDiscard();
        return;
    case Step::WaitDiscard:
        StepWaitDiscard();
        return;
    case Step::ConfirmCancel:
        StepConfirmCancel();
        return;
    case Step::ReturnToCommandSelect:
        StepReturnToCommandSelect();
        return;
    case Step::SelectTargetWait:
    case Step::DispTargetWait:
    case Step::Invalid:
        return;
    }
}

void UIBattleSupportCtrl::StepSelectTargetStart()
{
    BattleUICtrl* facade = hud.Get();
    nxtMainTarget = nullptr;
    curAllTargets.clear();
    if (facade)
        facade->ResetCmdOvra(nullptr, false);
    const Ref<BattleSupport> card = curFocusSup ? curFocusSup->AssignedSupport() : nullptr;
    if (!card) {
        Finish();
        return;
    }
    card->GetRangeTargets(curAllTargets);
    // A card that cannot take effect is not refused outright: the player is asked whether to use
    // it up anyway. Whether the window really opened is remembered, since the next step reads its
    // answer.
    if (!_isSklUseCondAndExistsTargets(*card, curAllTargets)) {
        if (facade) {
            facade->OpenForcedUse(card->Data().GetUserSupportCardData(), _getUseGauge(card));
            isQuestionShown = facade->IsOpenForcedUseWindow();
        } else {
            isQuestionShown = false;
        }
        step = Step::ConfirmDiscard;
        return;
    }
    if (card->IsSklSingle()) {
        card->GetSelectableTargets(curAllTargets);
        const CursorCallback onCursor = Bind(this, &UIBattleSupportCtrl::_onPushCursor);
        if (facade && facade->UpperCtrl())
            facade->UpperCtrl()->SetCursorObjs(&curAllTargets, onCursor);
        if (facade && facade->OvraButtonCtrl())
            facade->OvraButtonCtrl()->SetCursorObjs(&curAllTargets, onCursor);
        SetCursorObjs(&curAllTargets, onCursor);
        // The cursors on the cards keep their own card and not this list, so it can be emptied;
        // _dispTarget fills it again with the one target chosen.
        curAllTargets.clear();
        curFocusSup->isSelect = true;
        curFocusSup->UpdateState();
        step = Step::SelectTargetWait;
        return;
    }
    step = Step::DispTargetStart; // the range targets stay for the arrows
}

void UIBattleSupportCtrl::StepConfirmDiscard()
{
    BattleUICtrl* facade = hud.Get();
    if (isQuestionShown && facade && facade->IsOpenForcedUseWindow())
        return;
    // A question that never showed is a no: nothing is spent or discarded unasked.
    const bool isUse = isQuestionShown && facade && static_cast<int>(facade->GetForcedUsedWindowRet()) == RightButton;
    isQuestionShown = false;
    if (!isUse) {
        Finish();
        return;
    }
    const Ref<BattleSupport> card = curFocusSup ? curFocusSup->AssignedSupport() : nullptr;
    const std::shared_ptr<BattleParty> party = ClientParty();
    if (!card || !party) {
        Log::Error("UIBattleSupportCtrl.ConfirmDiscard. invalid support instance.");
        Finish();
        return;
    }
    // The battle spends and discards the card; the hand shows the gauge it leaves and takes the card out between.
    HudLinks::SpendUnusableSupport(card);
    // Starts the exit animation while the focus stays on the icon, because the next step watches
    // the focused icon's task to know when the animation is over.
    _onExecSupport(card);
    HudLinks::DiscardSupport(card);
    wasButtonBlocked = facade->SetBlockButton(true);
    step = Step::WaitDiscard;
}

void UIBattleSupportCtrl::StepWaitDiscard()
{
    // Waits for the exit animation, so the remaining cards close the gap only after the used one
    // is gone.
    if (curFocusSup && curFocusSup->removeTask)
        return;
    curFocusSup = nullptr;
    nxtMainTarget = nullptr;
    curReturnUnit = nullptr;
    _updateIconsState();
    step = Step::ReturnToCommandSelect;
    _updateMove();
    if (BattleUICtrl* facade = hud.Get())
        facade->SetBlockButton(wasButtonBlocked);
}

void UIBattleSupportCtrl::StepConfirmCancel()
{
    BattleUICtrl* facade = hud.Get();
    if (isQuestionShown && facade && facade->IsOpenSelectWindow())
        return;
    if (facade)
        facade->SetBlockButton(wasButtonBlocked);
    // A question that never showed is a no.
    if (isQuestionShown && facade && static_cast<int>(facade->GetSelectWindowRet()) == RightButton)
        CancelSupportAll();
    isQuestionShown = false;
    // The question came with a unit's command selection up. The way back clears the target cursors, and gives a unit
    // its selection again only when it has none, so let it go here, as a card's use does, or its cursors stay hidden.
    if (facade)
        facade->ResetCmdOvra(nullptr, false);
    Finish();
}

void UIBattleSupportCtrl::ClearCursorsEverywhere()
{
    if (const BattleUICtrl* facade = hud.Get()) {
        if (facade->UpperCtrl())
            facade->UpperCtrl()->SetCursorObjs(nullptr, nullptr);
        if (facade->OvraButtonCtrl())
            facade->OvraButtonCtrl()->SetCursorObjs(nullptr, nullptr);
    }
    SetCursorObjs(nullptr, nullptr);
}

void UIBattleSupportCtrl::StepReturnToCommandSelect()
{
    ClearCursorsEverywhere();
    BattleUICtrl* facade = hud.Get();
    // A unit handed over by CancelSelect comes first and is used once; otherwise the hud chooses
    // the next one to command.
    Ref<BattleUnit> unit = std::exchange(curReturnUnit, nullptr);
    if (!unit && facade)
        unit = facade->GetCmdOvraNext(nullptr);
    if (facade) {
        facade->ResetCmdOvra(unit, false);
        ShowAutoButton(true);
    }
    step = Step::Invalid;
}

void UIBattleSupportCtrl::_onPushCursor(Ref<BattleObject> obj)
{
    // A cursor pressed after the choice has ended or moved on is ignored, so it cannot replace the
    // target.
    if (step != Step::SelectTargetWait)
        return;
    nxtMainTarget = obj;
    step = Step::DispTargetStart;
}

Task UIBattleSupportCtrl::_dispTarget()
{
    // Set only when a single target was chosen. The cursors are cleared first, because on the
    // cards the arrows use the same cursor objects and clearing later would hide them. Skills with
    // a range keep the targets found at the start.
    if (nxtMainTarget) {
        ClearCursorsEverywhere();
        co_await NextFrame();
        curAllTargets.assign({nxtMainTarget});
    }
    if (!curAllTargets.empty()) {
        const std::optional<HudLinks::ArrowSeconds> arrows = HudLinks::SelectArrowSeconds();
        const float seconds = arrows ? arrows->support : 0.2f;
        const BattleUICtrl* facade = hud.Get();
        if (facade && facade->UpperCtrl())
            facade->UpperCtrl()->SetSelectArrow(curAllTargets, seconds);
        SetSelectArrow(curAllTargets, seconds);
        if (facade && facade->OvraButtonCtrl())
            facade->OvraButtonCtrl()->SetSelectArrow(curAllTargets, seconds);
        // Waits for all three places that can show arrows, looking up the hud again each time. The
        // card is reserved only after that.
        co_await WaitWhile([this] {
            const BattleUICtrl* now = hud.Get();
            return IsWaitSelectArrow() || (now && now->UpperCtrl() && now->UpperCtrl()->IsWaitSelectArrow()) ||
                   (now && now->OvraButtonCtrl() && now->OvraButtonCtrl()->IsWaitSelectArrow());
        });
    }
    const Ref<BattleSupport> card = curFocusSup ? curFocusSup->AssignedSupport() : nullptr;
    // Only a single-target skill passes its target on; a range skill is reserved with none.
    const Ref<BattleObject> target = card && card->IsSklSingle() ? nxtMainTarget : nullptr;
    _reserveSupport(curFocusSup, FireCmd, target);
    Finish();
}

bool UIBattleSupportCtrl::CancelSelect(Ref<BattleUnit> inReturnUnit)
{
    // A start still pending is carried out now, because it may turn out to need no target choice.
    // If it leads to a question or straight to the arrows, there is nothing to cancel here and the
    // result is false.
    if (step == Step::SelectTargetStart)
        StepSelectTargetStart();
    if (step != Step::SelectTargetStart && step != Step::SelectTargetWait)
        return false;
    curFocusSup = nullptr;
    nxtMainTarget = nullptr;
    curReturnUnit = inReturnUnit;
    _updateIconsState();
    step = Step::ReturnToCommandSelect;
    return true;
}

// Cursors and arrows on the cards.

void UIBattleSupportCtrl::SetCursorObjs(const std::vector<Ref<BattleObject>>* selectableObjs, CursorCallback inCb)
{
    for (const Ref<UIBattleSupportIcon>& icon : supIconList) {
        const Ref<UIBattleSelectCursor3> cursor = icon->Cursor();
        if (!cursor)
            continue;
        const Ref<BattleSupport> card = icon->AssignedSupport();
        // A null list clears all the cards: cursors are hidden and their callbacks dropped. With a
        // list, the same happens to the cards not in it, so no callback of an earlier choice stays
        // behind.
        if (!selectableObjs || !Contains(*selectableObjs, card.Get())) {
            cursor->SetActive(false);
            cursor->SetCbPush(nullptr);
            cursor->SetCbHold(nullptr);
            continue;
        }
        cursor->SetActive(true);
        cursor->PlayState(UIBattleSelectCursor3::EState::Unselect, true);
        cursor->SetCbPush([inCb, card](const std::string&, const std::string&) {
            if (inCb)
                inCb(card);
        });
        cursor->SetCbHold([self = Ref<UIBattleSupportCtrl>(this), icon](const std::string&) {
            if (self)
                self->_onHoldIcon(icon);
        });
    }
}

void UIBattleSupportCtrl::SetSelectArrow(const std::vector<Ref<BattleObject>>& targetObjs, float inSeconds)
{
    dispSelectArrowSeconds = inSeconds;
    for (const Ref<UIBattleSupportIcon>& icon : supIconList) {
        // Cards outside the targets are left as they are, so earlier cursors must have been
        // cleared beforehand.
        if (icon->Cursor() && Contains(targetObjs, icon->AssignedSupport().Get())) {
            icon->Cursor()->SetActive(true);
            icon->Cursor()->PlayState(UIBattleSelectCursor3::EState::Select, true);
        }
    }
}

void UIBattleSupportCtrl::UpdateArrowTimer()
{
    const float before = dispSelectArrowSeconds;
    dispSelectArrowSeconds = std::max(dispSelectArrowSeconds - Time::Delta(), 0.0f);
    // Hides the arrows once, when the time reaches zero. With 0.2 seconds and updates of 0.125,
    // the first leaves 0.075, the second gives 0 and hides them, and the third stops here. Cursors
    // shown for a target choice are thus not hidden on every update; after a time of 0 they stay
    // until the cursors are cleared.
    if (before <= 0 || dispSelectArrowSeconds > 0)
        return;
    for (const Ref<UIBattleSupportIcon>& icon : supIconList) {
        if (icon->Cursor())
            icon->Cursor()->SetActive(false);
    }
}

void UIBattleSupportCtrl::GetUseableSupportNum(int& outGreen, int& outRed, bool isExcludeReserved) const
{
    outGreen = 0;
    outRed = 0;
    for (const Ref<UIBattleSupportIcon>& icon : supIconList) {
        // Relies on the state the last refresh left, so the deck's top and cards too dear for the
        // free gauge are in neither count.
        if (icon->isLackSp || (isExcludeReserved && icon->IsReserved()) || !icon->AssignedSupport())
            continue;
        std::vector<Ref<BattleObject>> targets;
        icon->AssignedSupport()->GetRangeTargets(targets);
        // Green counts the cards that can take effect, red those that can be paid for but would
        // bring up the forced-use question.
        if (_isSklUseCondAndExistsTargets(*icon->AssignedSupport(), targets))
            ++outGreen;
        else
            ++outRed;
    }
}

} // namespace VQX::Battle
