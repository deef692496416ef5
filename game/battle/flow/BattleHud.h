#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/core/define/UnitTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace VQX::Battle {
class BattleParty;
class BattleUICtrl;
class BattleSupport;
class BattleUnit;
} // namespace VQX::Battle

// What the battle's course asks of its HUD, through the facade and its parts. Without a HUD (headless, or while the
// scene is left) each call does nothing and each question answers as an empty HUD would.
namespace VQX::Battle::BattleHud {

BattleUICtrl* Facade();
bool Exists();

// Over-head panels for the enemies, and pops for at least `minPops`.
void CreatePartyItems(int count, int minPops);
void UpdateSupportGaugeDispValue();
void ShowSupportPanel(bool isOn);
void CreateSupportWork(const Ref<BattleSupport>& card);
// False for a card without an icon.
bool AddSupport(const Ref<BattleSupport>& card, bool isSkip);
int SupIconNum();
void CancelSupportAll();
void AddIconPostShuffle(const std::shared_ptr<BattleParty>& party);

void OnUpdateTurn();
void OnUpdateTokens(const Ref<BattleUnit>& unit);
void OnChangeHp(const Ref<BattleUnit>& unit, bool isAnim);
void SetStageNum(int number);
void ResetDropNum(int normal, int rare);
void ResetOvras(int clientTeam);
void ResetCmdOvra(const Ref<BattleUnit>& unit, bool isForce);
void SetDispOffResident(bool isOff, bool isForce);
void SetDispOffAllPop(bool isOff, bool isForce, bool isNotify);
bool SetBlockButton(bool isOn);
void SetActionEnd(const Ref<BattleUnit>& unit, bool isOn);

// Banners and pops; a pop's callback runs at once when there is none to show.
void DispOnWave(bool isLeague);
void DispOnBreak();
bool IsDispZenmetsu();
void DispOnZemetsu();
bool IsPopDisp();
void DispOnSupCostCharge(int num, bool isUser, std::function<void()> callback);
void DispOnSupCostSub(int num, bool isUser, std::function<void()> callback);

} // namespace VQX::Battle::BattleHud
