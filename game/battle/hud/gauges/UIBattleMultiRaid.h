#pragma once

#include "game/battle/hud/upper/UIBattleUpperInfo.h"

namespace VQX::Battle {

class UIBattleBreakGauge;
struct HudBattle;

// The raid boss's fixed display: an over-head panel whose HP is the boss gauge, with the raid's break gauge.
class UIBattleMultiRaid : public UIBattleUpperInfo {
public:
    // Takes the kind of battle and sets the display up, its gauge drawn by the raid's parameters.
    void Init(const HudBattle& battle);
    void Init() override;
    // Outside a raid it hides itself whatever is asked; in one it stays as it is.
    void SetActive(bool isOn) override;
    void UpdateSelf() override;
    void LateUpdateSelf() override {}
    void SetBoss(Ref<BattleUnit> unit) { boss = unit; }

private:
    Ref<UIBattleBreakGauge> multiBossBreak;
    Ref<BattleUnit> boss;
    bool isMultiRaid = false;
    float nowGauge = 100;
    bool nowbreaking = false;
    bool first = true;
};

} // namespace VQX::Battle
