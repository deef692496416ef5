/*
 * Runs the advice line as a small state machine driven by UpdateSelf. The three input steps take
 * turns while commands are chosen, and leaving that phase moves to Action, which hides the line on
 * the next update. Each step picks a text id from the panel's buttons or the support hand, and
 * ShowText looks it up and shows it. An id or text that comes back empty leaves the previous line
 * standing.
 */
#include "game/battle/hud/messages/UIBattleMessage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/commands/UIBattleCommandButtonCtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/units/BattleUnit.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Battle {
namespace {

using Button = UIBattleCommandButtonCtrl::CommandButton;

constexpr const char* WaitTargetText = "TXT_BTL_GID_400";

// Null stands for both a missing HUD and a missing panel, so callers need one test. The result
// points into the HUD and is fetched anew for each use, not kept.
const Ref<UIBattleCommandButtonCtrl>* Panel(const BattleUICtrl* facade)
{
    return facade && facade->CmdCtrl() ? &facade->CmdCtrl() : nullptr;
}

bool IsCommandPhase()
{
    const std::optional<HudLinks::BattleStep> step = HudLinks::Step();
    return step && step->isCommandSelect;
}

// Either the command panel or the support hand can be the one asking for a target.
bool IsWaitingForTarget(const BattleUICtrl* facade)
{
    const auto* panel = Panel(facade);
    return (panel && (*panel)->GetStep() == UIBattleCommandButtonCtrl::Step::DispTargetWait) ||
           (facade && facade->SupportCtrl() && facade->SupportCtrl()->IsSelectTarget());
}

} // namespace

VQX_COMPONENT(UIBattleMessage, "VQX.Battle.UIBattleMessage");

void UIBattleMessage::Init(BattleUICtrl* inHud)
{
    // Taken before the guard, so a repeated Init still switches to the new HUD while the lookups
    // below run only once.
    hud = inHud;
    if (isInitialized)
        return;
    isInitialized = true;
    top = GetGameObject();
    text = Find<TextController>("anim_description/Asset_description/Text");
    SetActive(false);
}

void UIBattleMessage::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn && text && !text->GetText().empty());
}

void UIBattleMessage::SetDisp(bool isOn)
{
    SetActive(isOn);
}

void UIBattleMessage::UpdateSelf()
{
    const bool isCommandPhase = IsCommandPhase();
    const auto* panel = Panel(hud.Get());
    const Ref<BattleUnit> panelUnit = panel ? (*panel)->AssignedUnit() : nullptr;
    switch (step) {
    case EStep::Input01:
    case EStep::Input02:
    case EStep::Input03:
        UpdateInput(isCommandPhase, panelUnit);
        break;
    case EStep::Action:
        if (isCommandPhase) {
            step = EStep::Input01;
            stepCounter = 0;
        } else {
            SetActive(false);
        }
        break;
    default:
        if (isCommandPhase) {
            step = EStep::Input01;
            stepCounter = 0;
        }
        break;
    }
    // Stored after the step has run, so UpdateInput compares this update's unit with the one
    // before it. Storing it earlier would hide every change of unit.
    prvObj = panelUnit;
}

void UIBattleMessage::UpdateInput(bool isCommandPhase, const Ref<BattleUnit>& panelUnit)
{
    if (!isCommandPhase) {
        step = EStep::Action;
        stepCounter = 0;
        return;
    }
    // Comes before the timer and holds it at zero: the advice step is kept, and its four seconds
    // start over once the target is chosen.
    if (IsWaitingForTarget(hud.Get())) {
        ShowText(WaitTargetText);
        stepCounter = 0;
        return;
    }
    stepCounter += Time::Delta();
    const bool isTimeUp = stepCounter >= MESSAGE_CHANGE_SECONDS;
    // A change of unit redraws the current step for the new unit without moving on; only the timer
    // advances the step. For example, 3.9 s plus a frame of 0.2 s gives 4.1, which turns Input01
    // into Input02. The cast relies on the three input steps being adjacent in EStep.
    if (!isTimeUp && panelUnit == prvObj)
        return;
    if (isTimeUp)
        step = step == EStep::Input03 ? EStep::Input01 : static_cast<EStep>(static_cast<int>(step) + 1);
    stepCounter = 0;
    ShowStepText();
}

void UIBattleMessage::ShowStepText()
{
    switch (step) {
    case EStep::Input01:
        ShowText(Input01Text());
        return;
    case EStep::Input02:
        ShowText("TXT_BTL_GID_300");
        return;
    case EStep::Input03:
        ShowText(Input03Text());
        return;
    default:
        return;
    }
}

void UIBattleMessage::ShowText(std::string_view id)
{
    if (id.empty() || !text)
        return;
    const std::string line = HudLinks::Text(id);
    if (line.empty())
        return;
    // The text goes in first, because SetActive refuses to show an empty line.
    text->SetText(line);
    SetActive(true);
}

// Which buttons the panel shows and what its unit may not do.
std::string_view UIBattleMessage::Input01Text() const
{
    const auto* panel = Panel(hud.Get());
    if (!panel || !(*panel)->IsDispCmd(Button::Attack))
        return {};
    // A block counts only for a button that is on show. With both buttons shown and only the
    // special move blocked the answer is 101; with the chain button alone, the same block is
    // ignored and the answer is 001.
    const bool isChain = (*panel)->IsDispCmd(Button::Chain1);
    const bool isOhgi = (*panel)->IsDispCmd(Button::Ohgi);
    const Ref<BattleUnit>& unit = (*panel)->AssignedUnit();
    const bool isOhgiBlocked = unit && unit->IsBlkOhg();
    const bool isChainBlocked = unit && unit->IsBlkChn();
    if (isChain && isOhgi) {
        if (isOhgiBlocked && isChainBlocked)
            return "TXT_BTL_GID_102";
        if (isOhgiBlocked)
            return "TXT_BTL_GID_101";
        return isChainBlocked ? "TXT_BTL_GID_100" : "TXT_BTL_GID_003";
    }
    if (isOhgi)
        return isOhgiBlocked ? "TXT_BTL_GID_101" : "TXT_BTL_GID_002";
    if (isChain)
        return isChainBlocked ? "TXT_BTL_GID_100" : "TXT_BTL_GID_001";
    return "TXT_BTL_GID_000";
}

std::string_view UIBattleMessage::Input03Text() const
{
    const auto* panel = Panel(hud.Get());
    if (panel && (*panel)->IsLastUnitSelectCommand())
        return "TXT_BTL_GID_500";
    // Both counts stay 0 without a support hand, which leads to 401. Red outranks green: 2 green
    // and 1 red give 200, 2 green and no red give 201.
    int green = 0;
    int red = 0;
    if (const BattleUICtrl* facade = hud.Get(); facade && facade->SupportCtrl())
        facade->SupportCtrl()->GetUseableSupportNum(green, red, true);
    if (red > 0)
        return "TXT_BTL_GID_200";
    return green > 0 ? "TXT_BTL_GID_201" : "TXT_BTL_GID_401";
}

} // namespace VQX::Battle
