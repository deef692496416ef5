/*
 * Puts a raid's break gauge on top of the base panel. Init settles whether the battle is a raid;
 * outside one the object hides itself and UpdateSelf returns at once. In a raid, UpdateSelf
 * compares the raid's local data with the values last sent and passes on only a change.
 */
#include "game/battle/hud/gauges/UIBattleMultiRaid.h"

#include "engine/scene/GameObject.h"
#include "game/battle/hud/HudBattle.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/gauges/UIBattleBossGauges.h"
#include "game/battle/units/RaidLocalData.h"

namespace VQX::Battle {
namespace {

constexpr float FullBreak = 100;

} // namespace

VQX_COMPONENT(UIBattleMultiRaid, "VQX.Battle.UIBattleMultiRaid");

void UIBattleMultiRaid::Init(const HudBattle& battle)
{
    isMultiRaid = battle.IsMultiRaid();
    Init();
}

void UIBattleMultiRaid::Init()
{
    m_bUseBossGauge = true;
    if (!isMultiRaid) {
        GetGameObject()->SetActive(false);
        return;
    }
    UIBattleUpperInfo::Init();
    // Without raid parameters the bar size stays 0, for which BarCount gives a single bar.
    if (const RaidParamData* raid = HudLinks::RaidParams(); raid && hpBossGauge)
        hpBossGauge->SetHpPerBar(raid->HPColor);
    if (const Ref<GameObject> gauge = Find("BreakGauge")) {
        multiBossBreak = gauge->GetOrAddComponent<UIBattleBreakGauge>();
        multiBossBreak->Init();
        multiBossBreak->SetActive(true);
    }
    first = true;
}

void UIBattleMultiRaid::SetActive(bool /*isOn*/)
{
    if (!isMultiRaid)
        GetGameObject()->SetActive(false);
}

void UIBattleMultiRaid::UpdateSelf()
{
    const RaidLocalData* gauge = HudLinks::Raid();
    if (!isMultiRaid || !boss || !gauge)
        return;
    UIBattleUpperInfo::UpdateSelf();
    const RaidLocalData& raid = *gauge;
    // The flag first forces one send even when the boss stands at the initial 100, and reaches
    // SetBreak as isReset, so the opening value is set as a reset.
    if (multiBossBreak && (raid.breakPercent != nowGauge || raid.breaking != nowbreaking || first)) {
        multiBossBreak->SetBreak(raid.breakPercent, FullBreak, raid.breaking, first);
        nowGauge = raid.breakPercent;
        nowbreaking = raid.breaking;
        first = false;
    }
    if (multiBossBreak)
        multiBossBreak->UpdateSelf();
}

} // namespace VQX::Battle
