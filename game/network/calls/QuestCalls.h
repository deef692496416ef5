#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

namespace VQX {
class UserQuestClassificationSack;
} // namespace VQX

namespace VQX::GameDefine {
// Which meter is short, or which one an item recovers. `pv` is the league's.
enum class sutaminaKind { non, quest, pv, raid };
} // namespace VQX::GameDefine

// The quest lists, the keys that unlock quests, and the items that recover stamina.
namespace VQX::GameManager {

// Calls back even without a store.
Task GetQuestClassList(std::string inKindID, std::shared_ptr<UserQuestClassificationSack> outClassSack,
                       DelegateContactEnd callback = {});
Task Use_Key_Quest(std::string classificationId, DelegateContactEnd callback = {});
Task Quest_Key_Shop(DelegateContactEnd callback = {});
Task Quest_Key_Buy(std::string keyShopMasterID, DelegateContactEnd callback = {});
// Refreshes the meter of that kind.
Task UseStaminaRecoverItem(std::string inStaminaRecoverMasterID, GameDefine::sutaminaKind kind,
                           DelegateContactEnd callback = {});

} // namespace VQX::GameManager
