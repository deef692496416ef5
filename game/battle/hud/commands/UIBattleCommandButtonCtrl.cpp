/*
 * Takes the player's command for one unit after another and writes each as a draft into
 * BattleUICtrl. ResetOvra fills the panel for a unit; a push comes back by its label to
 * pushButton, which drafts the command or first asks for a target. UpdateSelf then moves step
 * along: it shows arrows on the targets, waits until they are gone and lets CompleteCommand go on
 * to the next unit or finish the input. The step also guards input, as pushButton and
 * _onPushCursor drop a push that comes in another step than theirs. Init must run before the rest,
 * since the button list is used unchecked.
 */
#include "game/battle/hud/commands/UIBattleCommandButtonCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/turn/BattleCommands.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/buttons/UIBattleHudButtons.h"
#include "game/battle/hud/commands/UIBattleCommandButton.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/hud/upper/UIBattleUpperInfoCtrl.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleVoices.h"
#include "game/data/master/tables/Skill.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Battle {
namespace {

using CmdSelType = BattleUnit::CmdSelType;
using Objects = std::vector<Ref<BattleObject>>;

// Entry i labels the button Chain1 + i, which stands for entry i of chainList; _getCmdBtnFromLabel
// turns the label back into that button.
constexpr std::array<const char*, 3> ChainLabels = {UIBattleCommandButtonCtrl::LabelChain1,
                                                    UIBattleCommandButtonCtrl::LabelChain2,
                                                    UIBattleCommandButtonCtrl::LabelChain3};
// In the order of CommandButton, because Init uses one index for the path, the list entry and the
// button's kind.
constexpr std::array<const char*, 5> ButtonPaths = {
    "anim_command/Button_commands_ohgi",      "anim_command/Button_commands_attack",
    "anim_command/Button_commands_Collabo01", "anim_command/Button_commands_Collabo02",
    "anim_command/Button_commands_Collabo03",
};

bool IsAuto()
{
    return HudLinks::IsAuto();
}

// Wraps a single target for the arrow calls; null gives an empty list, so no null entry gets in.
Objects One(const Ref<BattleObject>& object)
{
    return object ? Objects{object} : Objects{};
}

} // namespace

VQX_COMPONENT(UIBattleCommandButtonCtrl, "VQX.Battle.UIBattleCommandButtonCtrl");

void UIBattleCommandButtonCtrl::Init(BattleUICtrl* inHud)
{
    // Renewed on each call, while the setup below runs once, with top as its mark.
    hud = inHud;
    if (top)
        return;
    top = GetGameObject();
    if (const Ref<GameObject> animated = Find("anim_command")) {
        topAnimator = animated->GetComponent<Animator>();
        if (topAnimator)
            topAnimator->SetEnabled(false);
    }
    for (std::size_t i = 0; i < cmdBtnList.size(); ++i) {
        const Ref<GameObject> object = Find(ButtonPaths[i]);
        const auto kind = static_cast<CommandButton>(i);
        // Whatever is neither Ohgi nor Attack becomes a chain button; ShowChains relies on this
        // when it casts the entry to that type.
        if (kind == CommandButton::Ohgi)
            cmdBtnList[i] = object->GetOrAddComponent<UIBattleCommandButton_Ohgi>();
        else if (kind == CommandButton::Attack)
            cmdBtnList[i] = object->GetOrAddComponent<UIBattleCommandButton_Attack>();
        else
            cmdBtnList[i] = object->GetOrAddComponent<UIBattleCommandButton_Chain>();
        cmdBtnList[i]->Init();
    }
    // Needs the Init calls above, which find the ButtonController whose callback is cleared here.
    _clearAll();
}

void UIBattleCommandButtonCtrl::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn);
}

// Brings the panel back to nothing shown. The callbacks go as well, so a push meant for the former
// unit cannot arrive, and chainList is emptied so that ShowChains starts again at the first chain
// button.
void UIBattleCommandButtonCtrl::_clearAll()
{
    for (const auto& button : cmdBtnList) {
        button->SetActive(false);
        if (button->Button())
            button->Button()->SetPushCallback(nullptr);
    }
    chainList.clear();
}

// Points the panel at a unit; null takes the wipe and the upper cursors away. isForce rebuilds the
// panel for the unit it already has, which the way back from target selection needs.
void UIBattleCommandButtonCtrl::ResetOvra(const Ref<BattleUnit>& unit, bool isForce)
{
    _clearAll();
    BattleUICtrl* facade = Facade();
    if (!unit) {
        HudLinks::FrameInWipe(nullptr);
        if (facade && facade->UpperCtrl())
            facade->UpperCtrl()->SetCursorObjs(nullptr, nullptr);
    } else if (unit != assignedUnit || isForce) {
        HudLinks::FrameInWipe(unit);
        if (facade && facade->UpperCtrl()) {
            const Objects targets = unit->GetAttackableTargets();
            facade->UpperCtrl()->SetCursorObjs(&targets,
                                               Bind(this, &UIBattleCommandButtonCtrl::OnPushCursorMainTarget));
            // Preselects a target. pushButton reads the upper panel's current main target, so an
            // attack can be ordered without touching a cursor first.
            facade->UpperCtrl()->SetCursorMainObj(unit->GetDefaultAttackTarget());
        }
        _PlayVoiceCMDInput(unit);
        ShowAttack();
        ShowOhgi(*unit);
        ShowChains(*unit);
    }
    // Stored last, because the test above compares the new unit with the former one.
    assignedUnit = unit;
    // A unit opens the panel for pushes; with null the step stays as it was.
    if (unit)
        step = Step::SelectCommand;
}

void UIBattleCommandButtonCtrl::OnPushCursorMainTarget(Ref<BattleObject> object)
{
    // Only a unit can become the main target; a push on another kind of battle object changes
    // nothing.
    if (object && object.As<BattleUnit>() && Facade() && Facade()->UpperCtrl())
        Facade()->UpperCtrl()->SetCursorMainObj(object);
}

// An unusable button is still shown and takes pushes, but it gets the NG sound and a callback that
// does nothing.
void UIBattleCommandButtonCtrl::ShowButton(CommandButton button, const char* label, bool isUsable)
{
    const Ref<UIBattleCommandButton>& shown = cmdBtnList[static_cast<int>(button)];
    shown->SetActive(true);
    const Ref<ButtonController>& controller = shown->Button();
    if (!controller)
        return;
    // The label is all that tells one button from another later: the shared OK callback receives
    // it and looks the button up.
    controller->SetLabel(label);
    controller->SetPushCmnSEType(isUsable ? SoundDefine::ESECommonUI::TapButton : SoundDefine::ESECommonUI::NG);
    controller->SetPushCallback(isUsable ? Bind(this, &UIBattleCommandButtonCtrl::OnPushButtonOK)
                                         : Bind(this, &UIBattleCommandButtonCtrl::OnPushButtonNG));
}

void UIBattleCommandButtonCtrl::ShowAttack()
{
    // Attack is offered as usable without a check of targets here; DecideCommand drops the push if
    // no main target is set.
    ShowButton(CommandButton::Attack, LabelAttack, true);
    cmdBtnList[static_cast<int>(CommandButton::Attack)]->SetNotUseType(UIBattleCommandButton::ENotUseType::Invalid);
}

std::shared_ptr<BtlSkillNx> UIBattleCommandButtonCtrl::OhgiSkill(const BattleUnit& unit) const
{
    return unit.GetSkillBy(EBtlSkillType::OhgiAl);
}

void UIBattleCommandButtonCtrl::ShowOhgi(const BattleUnit& unit)
{
    // The cast is needed because ConsumeGauge and GetSelectableTargets are given a unit that is
    // not const.
    auto& payer = const_cast<BattleUnit&>(unit);
    const auto skill = OhgiSkill(unit);
    // Without the skill, or when the gauge call for the full MaxGauge fails, the button stays
    // hidden as _clearAll left it. The reasons below show it with a line instead.
    if (!skill || !payer.ConsumeGauge(payer.Status().MaxGauge(), false))
        return;
    using Type = UIBattleCommandButton::ENotUseType;
    Type line = Type::Invalid;
    Objects targets;
    // A block is checked first, so a blocked unit that also has no target reads as DisableOhgi. A
    // failed target query and an empty result both count as NoTarget.
    if (unit.IsBlkOhg())
        line = Type::DisableOhgi;
    else if (!skill->GetSelectableTargets(0, &payer, targets) || targets.empty())
        line = Type::NoTarget;
    ShowButton(CommandButton::Ohgi, LabelOhgi, line == Type::Invalid);
    cmdBtnList[static_cast<int>(CommandButton::Ohgi)]->SetNotUseType(line);
}

// Offers one chain button for each other unit whose own draft is an attack. If the units in slots
// 0 and 2 have drafted attacks and this unit sits in slot 1, slot 0 gets Chain1 and slot 2 gets
// Chain2.
void UIBattleCommandButtonCtrl::ShowChains(const BattleUnit& unit)
{
    BattleUICtrl* facade = Facade();
    if (!facade)
        return;
    for (int slot = 0; slot < BattleUICtrl::OvraUIMax; ++slot) {
        const Ref<BattleUnit> partner = facade->GetOvraButtonAssingedUnit(static_cast<GameDefine::ESlot>(slot));
        const BattleUnit::CmdSelWork* attack = partner ? facade->DraftOf(*partner) : nullptr;
        if (!attack || partner.Get() == &unit || attack->type != CmdSelType::Atk)
            continue;
        // The size before push_back is the button's position. Skipped slots leave no gap, so entry
        // i of chainList stays with button Chain1 + i, as pushButton expects.
        const auto button = static_cast<CommandButton>(static_cast<int>(CommandButton::Chain1) + chainList.size());
        // Chaining means striking the partner's target, so this unit must be able to attack that
        // target itself.
        const bool isUsable = !unit.IsBlkChn() && unit.IsAttackableTarget(attack->MainTarget.Get());
        ShowButton(button, ChainLabels[chainList.size()], isUsable);
        const auto chainButton = cmdBtnList[static_cast<int>(button)].As<UIBattleCommandButton_Chain>();
        chainButton->SetChainUnit(partner, [facade](const std::string& name) { return facade->Image(name); });
        chainButton->SetNotUseType(isUsable ? UIBattleCommandButton::ENotUseType::Invalid
                                            : UIBattleCommandButton::ENotUseType::DisableChain);
        chainList.push_back(partner);
    }
}

void UIBattleCommandButtonCtrl::_PlayVoiceCMDInput(const Ref<BattleUnit>& unit)
{
    // Under auto nobody is asked for a command, so the prompt voice is left out.
    if (unit && !IsAuto())
        HudLinks::PlayVoice(unit->CommandVoice(), unit);
}

UIBattleCommandButtonCtrl::CommandButton UIBattleCommandButtonCtrl::_getCmdBtnFromLabel(const std::string& label)
{
    if (label == LabelAttack)
        return CommandButton::Attack;
    if (label == LabelOhgi)
        return CommandButton::Ohgi;
    for (std::size_t i = 0; i < ChainLabels.size(); ++i)
        if (label == ChainLabels[i])
            return static_cast<CommandButton>(static_cast<int>(CommandButton::Chain1) + i);
    return CommandButton::Invalid;
}

void UIBattleCommandButtonCtrl::OnPushButtonOK(const std::string& /*text*/, const std::string& label)
{
    pushButton(_getCmdBtnFromLabel(label));
}

// The button's own error sound is the whole answer.
void UIBattleCommandButtonCtrl::OnPushButtonNG(const std::string& /*text*/, const std::string& /*label*/) {}

void UIBattleCommandButtonCtrl::OnPushButtonReturn(const std::string& /*text*/, const std::string& /*label*/)
{
    // The unit is the same as before, so ResetOvra has to be forced; it restores the Attack
    // button, the Ohgi button's normal callback and the SelectCommand step.
    ClearAllCursors();
    ResetOvra(assignedUnit, true);
}

void UIBattleCommandButtonCtrl::pushButton(CommandButton button)
{
    const int index = static_cast<int>(button);
    // Drops a push under auto, without a unit, or while an earlier command is still showing its
    // arrows or waiting for a target.
    if (index < 0 || index >= static_cast<int>(CommandButton::Num) || IsAuto() || step != Step::SelectCommand ||
        !assignedUnit)
        return;
    BattleUICtrl* facade = Facade();
    // Hidden while the command is carried through; CompleteCommand shows it again.
    if (facade && facade->AutoButton())
        facade->AutoButton()->SetActive(false);

    const Ref<BattleUnit> currentMain = facade && facade->UpperCtrl() ? facade->UpperCtrl()->CurMainTarget() : nullptr;
    CmdSelType kind = CmdSelType::None;
    Ref<BattleUnit> mainTarget;
    if (button == CommandButton::Attack || button == CommandButton::Ohgi) {
        kind = button == CommandButton::Attack ? CmdSelType::Atk : CmdSelType::Ohg;
        mainTarget = currentMain;
    } else if (const std::size_t partner = index - static_cast<int>(CommandButton::Chain1);
               partner < chainList.size() && chainList[partner]) {
        // The main target of a chain is the partner, not the enemy; the enemy is read later from
        // the partner's draft. The kind of command depends on the partner's slot.
        kind = ChainCommandOf(chainList[partner]->Slot());
        mainTarget = chainList[partner];
    }
    if (kind == CmdSelType::Ohg) {
        // No draft is written yet for a skill that wants one chosen target: the current main
        // target is ignored and UpdateSelf opens the selection. Other such skills go on with the
        // current main target.
        if (const auto skill = OhgiSkill(*assignedUnit); skill && skill->IsSelectSingle()) {
            step = Step::SelectTargetStart;
            return;
        }
    }
    DecideCommand(kind, mainTarget);
}

void UIBattleCommandButtonCtrl::DecideCommand(CmdSelType kind, const Ref<BattleUnit>& mainTarget)
{
    // A null target leaves the step at SelectCommand, so the player can push again. This also
    // catches a chain button with no partner behind it.
    if (!mainTarget || step != Step::SelectCommand)
        return;
    step = Step::DispTargetStart;
    WriteCommand(kind, mainTarget);
}

void UIBattleCommandButtonCtrl::WriteCommand(CmdSelType kind, const Ref<BattleUnit>& mainTarget)
{
    // The counter goes up before it is stored, so after EndTurn the drafts are numbered 1, 2, 3 in
    // the order they were written. A command given again gets a new, higher number.
    if (BattleUICtrl* facade = Facade())
        facade->PutDraft(assignedUnit, {.type = kind, .MainTarget = mainTarget, .ChainCounter = ++chainCounter});
}

// Returns a copy, so callers need no null check: without a HUD, a unit or a draft they get a
// default CmdSelWork.
BattleUnit::CmdSelWork UIBattleCommandButtonCtrl::DraftOf(const Ref<BattleUnit>& unit) const
{
    const BattleUICtrl* facade = Facade();
    const BattleUnit::CmdSelWork* work = facade && unit ? facade->DraftOf(*unit) : nullptr;
    return work ? *work : BattleUnit::CmdSelWork{};
}

void UIBattleCommandButtonCtrl::ShowArrows(const Objects& targets, float seconds)
{
    // Hides the buttons but keeps their callbacks and chainList; the next ResetOvra clears those.
    for (const auto& button : cmdBtnList)
        button->SetActive(false);
    BattleUICtrl* facade = Facade();
    if (!facade)
        return;
    if (facade->UpperCtrl())
        facade->UpperCtrl()->SetCursorObjs(nullptr, nullptr);
    HudLinks::FrameInWipe(nullptr);
    // The same targets go to the upper, support and ovra panels, and IsAnyArrowShown has to ask
    // the same three.
    if (facade->UpperCtrl())
        facade->UpperCtrl()->SetSelectArrow(targets, seconds);
    if (facade->SupportCtrl())
        facade->SupportCtrl()->SetSelectArrow(targets, seconds);
    if (facade->OvraButtonCtrl())
        facade->OvraButtonCtrl()->SetSelectArrow(targets, seconds);
}

bool UIBattleCommandButtonCtrl::IsAnyArrowShown() const
{
    const BattleUICtrl* facade = Facade();
    // Without the HUD there is nothing to wait for; false lets the waiting steps end instead of
    // holding them forever.
    if (!facade)
        return false;
    return (facade->UpperCtrl() && facade->UpperCtrl()->IsWaitSelectArrow()) ||
           (facade->SupportCtrl() && facade->SupportCtrl()->IsWaitSelectArrow()) ||
           (facade->OvraButtonCtrl() && facade->OvraButtonCtrl()->IsWaitSelectArrow());
}

void UIBattleCommandButtonCtrl::ClearAllCursors()
{
    BattleUICtrl* facade = Facade();
    if (!facade)
        return;
    if (facade->UpperCtrl())
        facade->UpperCtrl()->SetCursorObjs(nullptr, nullptr);
    if (facade->OvraButtonCtrl())
        facade->OvraButtonCtrl()->SetCursorObjs(nullptr, nullptr);
    if (facade->SupportCtrl())
        facade->SupportCtrl()->SetCursorObjs(nullptr, nullptr);
}

// Opens the choice of one target for the Ohgi skill: cursors with one shared callback go to all
// three panels, in place of the main target cursors on the upper one.
void UIBattleCommandButtonCtrl::StartTargetSelection()
{
    Objects selectable;
    if (const auto skill = OhgiSkill(*assignedUnit))
        skill->GetSelectableTargets(0, assignedUnit.Get(), selectable);
    const auto onPush = Bind(this, &UIBattleCommandButtonCtrl::_onPushCursor);
    if (BattleUICtrl* facade = Facade()) {
        if (facade->UpperCtrl())
            facade->UpperCtrl()->SetCursorObjs(&selectable, onPush);
        if (facade->OvraButtonCtrl())
            facade->OvraButtonCtrl()->SetCursorObjs(&selectable, onPush);
        if (facade->SupportCtrl())
            facade->SupportCtrl()->SetCursorObjs(&selectable, onPush);
    }
    const Ref<UIBattleCommandButton>& ohgi = cmdBtnList[static_cast<int>(CommandButton::Ohgi)];
    // The Ohgi button now serves as the way back: pushing it again cancels the selection through
    // OnPushButtonReturn.
    if (ohgi->Button())
        ohgi->Button()->SetPushCallback(Bind(this, &UIBattleCommandButtonCtrl::OnPushButtonReturn));
    ohgi->SetNotUseType(UIBattleCommandButton::ENotUseType::Select);
    // Chain buttons may stay visible, but pushButton drops their pushes because the step is no
    // longer SelectCommand.
    cmdBtnList[static_cast<int>(CommandButton::Attack)]->SetActive(false);
    step = Step::SelectTargetWait;
}

void UIBattleCommandButtonCtrl::_onPushCursor(Ref<BattleObject> object)
{
    if (step != Step::SelectTargetWait)
        return;
    // Only notes the choice; the next UpdateSelf writes the draft. The step change makes a second
    // cursor push before then have no effect.
    nxtMainTarget = object;
    step = Step::SelectTargetSelect;
}

// Handles one step per call, so a command takes several calls to pass from its arrows to its
// completion. Without arrow times the duration is 0.
void UIBattleCommandButtonCtrl::UpdateSelf()
{
    const std::optional<HudLinks::ArrowSeconds> times = HudLinks::SelectArrowSeconds();
    switch (step) {
    case Step::DispTargetStart: {
        const BattleUnit::CmdSelWork work = DraftOf(assignedUnit);
        Objects targets;
        float seconds = 0;
        if (IsChainCommand(work.type) && work.MainTarget) {
            // Follows the chain to the enemy. If A has drafted an attack on E and B chains with A,
            // B's main target is A, A's draft names E, and the arrow goes to E.
            targets = One(DraftOf(work.MainTarget).MainTarget);
            seconds = times ? times->chain : 0;
        } else if (work.type == CmdSelType::Ohg) {
            if (const auto skill = OhgiSkill(*assignedUnit))
                skill->GetRangeTargets(0, assignedUnit.Get(), work.MainTarget.Get(), targets);
            seconds = times ? times->special : 0;
        } else if (work.type == CmdSelType::Atk) {
            targets = One(work.MainTarget);
            seconds = times ? times->attack : 0;
        }
        ShowArrows(targets, seconds);
        step = Step::DispTargetWait;
        break;
    }
    case Step::DispTargetWait:
        // The command is completed once none of the three panels reports a running arrow.
        if (!IsAnyArrowShown())
            CompleteCommand();
        break;
    case Step::SelectTargetStart:
        StartTargetSelection();
        break;
    case Step::SelectTargetSelect: {
        // Written directly, as DecideCommand accepts a command in the SelectCommand step only. The
        // draft takes the choice as a unit, while the arrow below takes the object as it is.
        WriteCommand(CmdSelType::Ohg, nxtMainTarget.As<BattleUnit>());
        ShowArrows(One(nxtMainTarget), times ? times->special : 0);
        step = Step::SelectTargetSelectedDispWait;
        break;
    }
    case Step::SelectTargetSelectedDispWait:
        if (!IsAnyArrowShown()) {
            // ShowArrows removed the upper panel's cursors only; this also takes them off the ovra
            // and support panels.
            ClearAllCursors();
            CompleteCommand();
        }
        break;
    // The remaining steps wait for a push, so there is nothing to advance.
    default:
        break;
    }
}

void UIBattleCommandButtonCtrl::CompleteCommand()
{
    // If there is no HUD to go on with, the step stays Invalid and the panel takes no more pushes.
    step = Step::Invalid;
    BattleUICtrl* facade = Facade();
    if (!facade)
        return;
    // The draft is already written here, so both the choice of the next unit and the count below
    // see this unit's command.
    facade->ResetCmdOvra(facade->GetCmdOvraNext(assignedUnit), false);
    if (CountUnitsWithoutCommand() == 0)
        facade->FinishCommandInput(BattleUICtrl::EDoneCmdSel::Normal);
    if (facade->AutoButton())
        facade->AutoButton()->SetActive(true);
    step = Step::SelectCommand;
}

// Counts the units that can take a command but whose draft is still None; empty slots and units
// that cannot take one are passed over. With three such units and two drafts the answer is 1, and
// input goes on.
int UIBattleCommandButtonCtrl::CountUnitsWithoutCommand() const
{
    const BattleUICtrl* facade = Facade();
    if (!facade)
        return 0;
    int count = 0;
    for (int slot = 0; slot < BattleUICtrl::OvraUIMax; ++slot) {
        const Ref<BattleUnit> unit = facade->GetOvraButtonAssingedUnit(static_cast<GameDefine::ESlot>(slot));
        if (unit && unit->IsCommandInputable(false) && DraftOf(unit).type == CmdSelType::None)
            ++count;
    }
    return count;
}

void UIBattleCommandButtonCtrl::EndTurn()
{
    // Closes the panel to pushes until ResetOvra is given a unit, and restarts the draft numbering
    // for the next turn.
    step = Step::Invalid;
    chainCounter = 0;
}

bool UIBattleCommandButtonCtrl::IsDispCmd(CommandButton button) const
{
    const int index = static_cast<int>(button);
    return index >= 0 && index < static_cast<int>(cmdBtnList.size()) && cmdBtnList[index]->IsActive();
}

Ref<UIBattleCommandButton> UIBattleCommandButtonCtrl::GetCommandButton(int index) const
{
    return index >= 0 && index < static_cast<int>(cmdBtnList.size()) ? cmdBtnList[index] : nullptr;
}

void UIBattleCommandButtonCtrl::DebugForceStart()
{
    if (step != Step::SelectCommand)
        return;
    if (BattleUICtrl* facade = Facade()) {
        // Ends the input without counting, so units may be left without a command; the null below
        // then takes the panel away from its unit.
        facade->FinishCommandInput(BattleUICtrl::EDoneCmdSel::Force);
        facade->ResetCmdOvra(nullptr);
    }
}

void UIBattleCommandButtonCtrl::OnSwipeButton(const std::string& label, Vector2 direction, Vector2 start, Vector2 end)
{
    // A swipe is only logged and starts no command.
    Log::Info("inLabel={0},inDir={1},inStartPos={2},inEndPos={3}", label,
              fmt::format("{},{}", direction.x, direction.y), fmt::format("{},{}", start.x, start.y),
              fmt::format("{},{}", end.x, end.y));
}

} // namespace VQX::Battle
