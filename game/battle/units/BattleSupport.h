/*
 * Declares a support card as a battle object whose overrides answer the gauge, action and voice
 * calls made through the base class. The remaining methods mostly query its first skill, while the
 * command selection is public state that callers set directly and ResetCmdSel clears.
 */
#pragma once

#include "game/battle/units/BattleObject.h"
#include "game/battle/units/BattleParty.h"

#include <memory>
#include <string>
#include <vector>

namespace VQX::Battle {

class BtlPartySupportDesc;
enum class EBtlNxTargetTeam;

// A support card in battle: one or two skills it performs through the sequence player, paid from its party's gauge.
class BattleSupport : public BattleObject {
public:
    enum class CmdSelType { None, Fire };

    // Replaces the description and team, and makes skills on each call; index is not used.
    void Init(std::shared_ptr<BtlPartySupportDesc> supDesc, int inTeam, int index);

    bool ConsumeGauge(int value, bool isApplyValue) override;
    bool RequestAct(EBattleActionType actionType, std::shared_ptr<BattlePerformance> req, float startTime) override;
    bool GetVoiceCue(VoiceCue& out, BattleDefine::EVoiceType voiceType) override;

    // Needs Init to have run, since it dereferences the description; DataPtr can be tested for
    // null before that.
    const BtlPartySupportDesc& Data() const { return *data; }
    const std::shared_ptr<BtlPartySupportDesc>& DataPtr() const { return data; }
    int GetTeam() const { return team; }
    BattleParty::EBelong Belong() const;
    std::shared_ptr<MASTER_DATA_SKILL> SkillData() const;
    std::string SkillIconMasterID() const;
    std::string CardPictureMasterID() const;
    int SkillForceValue() const;
    int GetUseGauge() const;
    bool RequestAction(std::shared_ptr<BattlePerformance> req, float startTime);
    void ResetCmdSel();
    bool IsSklUseCond() const;
    bool IsSklSingle() const;
    bool GetSelectableTargets(std::vector<Ref<BattleObject>>& list) const;
    bool GetSelectableTargets(int skillEffectIndex, std::vector<Ref<BattleObject>>& list) const;
    void GetRangeTargets(std::vector<Ref<BattleObject>>& list) const;
    EBtlNxTargetTeam GetRangeTargetSelect() const;

    // ResetCmdSel clears the type and the target together, so no target outlives its selection.
    CmdSelType cmdSelType = CmdSelType::None;
    Ref<BattleObject> cmdSelTargetObj;

private:
    std::shared_ptr<BtlPartySupportDesc> data;
    // Until Init this is -1, which matches neither the client's team 0 nor the enemy's team 1.
    int team = -1;
};

} // namespace VQX::Battle
