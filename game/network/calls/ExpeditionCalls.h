#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/menus/ExpeditionRecords.h"

// Expeditions. The caller reads the reply; two of the calls also update the player's data.
namespace VQX::GameManager {

Task GetExpeditionMap(DelegateContactEnd callback = {});
// Updates the teams and the state of their support cards.
Task PutExpeditionTeam(RequestExpeditionUnit request, DelegateContactEnd callback = {});
// Marks the team's cards as away, and leaves the teams as they are.
Task PutExpeditionStart(SendExpeditionRecv request, DelegateContactEnd callback = {});
Task PutExpeditionReport(SendExpeditionReport request, DelegateContactEnd callback = {});
Task PutExpeditionTimeSaving(SendExpeditionTimeSaving request, DelegateContactEnd callback = {});
Task PutExpeditionCancel(SendExpeditionCancel request, DelegateContactEnd callback = {});
Task PostExpeditionAddFrame(RequestExpeditionAddFrame request, DelegateContactEnd callback = {});

} // namespace VQX::GameManager
