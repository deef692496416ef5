#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/menus/GrowthRecords.h"

// Growing unit cards and support cards. None of these changes a card: the caller applies the reply.
namespace VQX::GameManager {

Task UnitCardBoardOpenNormal(RequestUserUnitCardBoardOpenNormal inReqData, DelegateContactEnd callback = {});
Task UnitCardBoardOpenZelvoMoney(RequestUserUnitCardBoardOpenZelvoMoney inReqData, DelegateContactEnd callback = {});
Task UnitCardBoardAwakening(RequestUserUnitCardBoardAwakening inReqData, DelegateContactEnd callback = {});
Task UnitCardBoardBaseUp(RequestUserUnitCardBoardBaseUp inReqData, DelegateContactEnd callback = {});
Task UnitCardBoardLimitBreak(RequestUserUnitCardBoardLimitBreak inReqData, DelegateContactEnd callback = {});
Task UnitCardOhgiLevelUp(RequestUserUnitCardOhgiLevelUp inReqData, DelegateContactEnd callback = {});

Task ReinforceSupportCard(RequestReinforceSupportCardData inReqData, DelegateContactEnd callback = {});

} // namespace VQX::GameManager
