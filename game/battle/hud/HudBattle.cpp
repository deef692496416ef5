/*
 * Condenses the hand-over record into the plain values that the HUD keeps while it stands. Four
 * are copied straight from the record; whether a detail can be looked up is worked out per mode,
 * for a tower from the user data.
 */
#include "game/battle/hud/HudBattle.h"

#include "game/battle/handover/BtlPartyDesc.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/tower/UserTowerFloorData.h"

namespace VQX::Battle {
namespace {

// A quest's detail comes with the hand-over; a tower floor's is the selected floor's.
bool HasQuestDetail(const BattleData& handOver)
{
    // A missing description and a description without detail both count as none.
    if (handOver.Mode() == BattleData::EMode::Quest)
        return handOver.QuestDesc() && handOver.QuestDesc()->questDetailData;
    if (handOver.Mode() == BattleData::EMode::Tower) {
        const auto floor = GameManager::GetUserData().SelectTowerFloor();
        return floor && floor->QuestDetailData();
    }
    return false;
}

} // namespace

HudBattle HudBattle::Of(const BattleData& handOver)
{
    return HudBattle{.mode = handOver.Mode(),
                     .waveMax = handOver.WaveMax(),
                     .isTutorial = handOver.IsTutorial(),
                     .isAutoRetryRefused = handOver.IsWithoutRetry_Auto(),
                     .hasQuestDetail = HasQuestDetail(handOver)};
}

} // namespace VQX::Battle
