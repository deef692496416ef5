/*
 * Gives the navigator its own answers to the battle object's requests for acts, gauge costs and
 * voices. Init has to come first, since it stores the master id that the actions and voice cues
 * are built from.
 */
#pragma once

#include "game/battle/units/BattleObject.h"

#include <string>

namespace VQX::Battle {

// The party's navigator: speaks the raid lines and acts like any battle object.
class BattleNavi : public BattleObject {
public:
    static constexpr const char* DefaultMasterId = "SCHR_0014";

    void Init(std::string id, int inTeam, int index);

    bool RequestAct(EBattleActionType actionType, std::shared_ptr<BattlePerformance> req, float startTime) override;
    bool ConsumeGauge(int value, bool isApplyValue) override;
    bool GetVoiceCue(VoiceCue& out, BattleDefine::EVoiceType voiceType) override;

    // RequestAct forwards here for plain actions; false means that a performance is already held
    // or that the request is null or has no skill.
    bool RequestAction(std::shared_ptr<BattlePerformance> req, float startTime);
    int GetTeam() const { return team; }
    const std::string& MasterId() const { return masterId; }

private:
    // The number given to Init, separate from the base class's Team(), which asks the party.
    int team = -1;
    std::string masterId;
};

} // namespace VQX::Battle
