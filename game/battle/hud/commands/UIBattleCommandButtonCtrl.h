#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace VQX::Battle {

class BattleObject;
class BattleUICtrl;
class BattleUnit;
enum class BattleUnitCmdSelType;
struct BattleUnitCmdSelWork;
class BtlSkillNx;
class UIBattleCommandButton;

// The command panel of the unit whose command is being chosen: special move, attack, and a chain for each ally that
// has chosen a plain attack this turn. A push writes the unit's selection into the facade's draft, shows the target
// arrows for a moment and moves on to the next unit; after the last one it ends the command phase through the facade.
class UIBattleCommandButtonCtrl : public Component {
public:
    enum class Step {
        Invalid = -1,
        SelectCommand,
        DispTargetStart,
        DispTargetWait,
        SelectTargetStart,
        SelectTargetWait,
        SelectTargetSelect,
        SelectTargetSelectedDispWait,
    };
    enum class CommandButton { Invalid = -1, Ohgi, Attack, Chain1, Chain2, Chain3, Num };

    // Labels that tell pushed buttons apart; the chain labels count from 0.
    static constexpr const char* LabelAttack = "Attack";
    static constexpr const char* LabelOhgi = "Ohgi";
    static constexpr const char* LabelChain1 = "Chain0";
    static constexpr const char* LabelChain2 = "Chain1";
    static constexpr const char* LabelChain3 = "Chain2";

    // Set up by the HUD, whose unit buttons, panels, support hand and auto button the panel works with.
    void Init(BattleUICtrl* inHud);
    void SetActive(bool isOn);
    // None empties the panel.
    void ResetOvra(const Ref<BattleUnit>& unit, bool isForce);
    void UpdateSelf();
    void EndTurn();
    const Ref<BattleUnit>& AssignedUnit() const { return assignedUnit; }
    bool IsDispCmd(CommandButton button) const;
    Ref<UIBattleCommandButton> GetCommandButton(int index) const;
    bool IsAllUnitSelectCommand() const { return CountUnitsWithoutCommand() == 0; }
    bool IsLastUnitSelectCommand() const { return CountUnitsWithoutCommand() == 1; }
    void DebugForceStart();
    void OnSwipeButton(const std::string& label, Vector2 direction, Vector2 start, Vector2 end);
    Step GetStep() const { return step; }
    int ChainCounter() const { return chainCounter; }

    void OnPushButtonOK(const std::string& text, const std::string& label);
    void OnPushButtonNG(const std::string& text, const std::string& label);
    void OnPushButtonReturn(const std::string& text, const std::string& label);
    void _onPushCursor(Ref<BattleObject> object);

private:
    static CommandButton _getCmdBtnFromLabel(const std::string& label);

    // None in a gallery, and once the battle has closed its HUD.
    BattleUICtrl* Facade() const { return hud.Get(); }
    void _clearAll();
    void pushButton(CommandButton button);
    void ShowAttack();
    void ShowOhgi(const BattleUnit& unit);
    void ShowChains(const BattleUnit& unit);
    void ShowButton(CommandButton button, const char* label, bool isUsable);
    void _PlayVoiceCMDInput(const Ref<BattleUnit>& unit);
    void DecideCommand(BattleUnitCmdSelType kind, const Ref<BattleUnit>& mainTarget);
    // The assigned unit's command as the player has chosen it, numbered in the order of the turn's choices.
    void WriteCommand(BattleUnitCmdSelType kind, const Ref<BattleUnit>& mainTarget);
    // The unit's drafted command; an empty one where it has none.
    BattleUnitCmdSelWork DraftOf(const Ref<BattleUnit>& unit) const;
    void ShowArrows(const std::vector<Ref<BattleObject>>& targets, float seconds);
    bool IsAnyArrowShown() const;
    void StartTargetSelection();
    void ClearAllCursors();
    void CompleteCommand();
    int CountUnitsWithoutCommand() const;
    std::shared_ptr<BtlSkillNx> OhgiSkill(const BattleUnit& unit) const;
    void OnPushCursorMainTarget(Ref<BattleObject> object);

    Step step = Step::Invalid;
    Ref<BattleUICtrl> hud;
    Ref<GameObject> top;
    Ref<Animator> topAnimator;
    std::array<Ref<UIBattleCommandButton>, static_cast<int>(CommandButton::Num)> cmdBtnList;
    std::vector<Ref<BattleUnit>> chainList;
    int chainCounter = 0;
    Ref<BattleUnit> assignedUnit;
    Ref<BattleObject> nxtMainTarget;
};

} // namespace VQX::Battle
