/*
 * Gives the HUD its access to the running battle through free functions, so that its parts need
 * not hold the battle themselves. Calls that need the battle look up the current instance afresh,
 * and without one they return an empty value or do nothing. Automatic battle, speed, raid
 * parameters and drop boxes come from the hand-over record, which is reached only while a battle
 * exists. Pictures and loaded scenes go on to the battle's HUD facade.
 */
#include "game/battle/hud/HudLinks.h"

#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/effects/BattleAnimEvent.h"
#include "game/battle/presentation/loading/BattleLoadElem.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleSupport.h"
#include "game/resources/ResourceTextBank.h"
#include "game/resources/resident/SkillEffectDetail.h"

namespace VQX::Battle::HudLinks {

// An empty result means no battle, which differs from a step with all three flags false: there a
// battle runs but is in some other step.
std::optional<BattleStep> Step()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    if (!battle)
        return std::nullopt;
    return BattleStep{.isCommandSelect = battle->IsStep_WaveCommandSelect(),
                      .isPerform = battle->IsStep_WavePerform(),
                      .isJunction = battle->IsStep_Junction()};
}

// The values are copied at the moment of the call, so ask again after the turn moves on.
std::optional<TurnLimits> Turns()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    if (!battle)
        return std::nullopt;
    return TurnLimits{.turn = battle->WaveTurnCount(),
                      .startLimit = battle->StartLimitTurn(),
                      .remain = battle->RemainTurn(),
                      .pvpStartLimit = battle->PvpStartLimitTurn(),
                      .pvpRemain = battle->PvpRemainTurn()};
}

int WaveIndex()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->WaveIndex() : 0;
}

// The running battle's hand-over record; none outside a battle.
BattleData* HandOver()
{
    // The record belongs to GameManager, not to the battle, so it could be reached at any time.
    // Testing the instance first keeps the HUD from reading or changing it when no battle runs.
    return BattleCtrlNx::Instance() ? &GameManager::GetBattleData() : nullptr;
}

std::optional<BattleData::EAutoType> Auto()
{
    const BattleData* handOver = HandOver();
    return handOver ? std::optional(handOver->AutoType) : std::nullopt;
}

void SetAuto(BattleData::EAutoType type)
{
    // The choice is written straight into the hand-over record, where Auto reads it back; no copy
    // is kept here.
    if (BattleData* handOver = HandOver())
        handOver->AutoType = type;
}

std::optional<BattleData::ESpeedType> Speed()
{
    const BattleData* handOver = HandOver();
    return handOver ? std::optional(handOver->SpeedType) : std::nullopt;
}

void SetSpeed(BattleData::ESpeedType type)
{
    if (BattleData* handOver = HandOver())
        handOver->SpeedType = type;
}

bool IsAuto()
{
    const BattleData* handOver = HandOver();
    return handOver && handOver->IsEnableAuto();
}

const RaidParamData* RaidParams()
{
    const BattleData* handOver = HandOver();
    // Points into the record itself, so later changes to it show through. Fetch it again instead
    // of storing it.
    return handOver ? &handOver->raidParamData : nullptr;
}

DropBoxes DropBoxesOf(const std::string& uuid)
{
    const BattleData* handOver = HandOver();
    // The uuid is first turned into the index of the unit's result, and the boxes are counted for
    // that index.
    return handOver ? handOver->GetDropBoxNum(handOver->GetUnitResultIndex(uuid)) : DropBoxes{};
}

DropBoxes DropBoxesTotal()
{
    const BattleData* handOver = HandOver();
    return handOver ? handOver->GetDropBoxNumTotal() : DropBoxes{};
}

const RaidLocalData* Raid()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // The data is the battle's own, so the pointer must not be kept beyond the battle.
    return battle ? &battle->GetRaidLocalData() : nullptr;
}

void UpdateBreakShown()
{
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        battle->UpdateRaidBreakShown();
}

Ref<GameObject> EffectRoot()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->BtlEffRootGO() : nullptr;
}

Ref<SceneNode> BattleNode()
{
    return BattleCtrlNx::Instance();
}

std::shared_ptr<BattleParty> Party(int team)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->GetPartyFromTeam(team) : nullptr;
}

std::vector<Ref<BattleUnit>> Units(const std::function<bool(const Ref<BattleUnit>&)>& test)
{
    // The list starts empty and is filled only by a running battle, so callers can loop over it
    // without a check.
    std::vector<Ref<BattleUnit>> units;
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        battle->GetUnitsBy(units, test);
    return units;
}

std::optional<int> NewCtrlNo()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // The type is spelled out because a conditional expression cannot join a plain int with
    // nullopt.
    return battle ? std::optional<int>(battle->NewCtrlNo()) : std::nullopt;
}

std::optional<ArrowSeconds> SelectArrowSeconds()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    if (!battle)
        return std::nullopt;
    // The times are copied into the HUD's own struct, so the result stays valid after the battle
    // is gone.
    const BattleCtrlNx::PARAM& times = battle->timeParam();
    return ArrowSeconds{.attack = times.dispSelectArrowSeconds_ATK,
                        .chain = times.dispSelectArrowSeconds_CHAIN,
                        .special = times.dispSelectArrowSeconds_OHG,
                        .support = times.dispSeelctArrowSeconds_SUP};
}

std::optional<int> OrderedSupportCost()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // Counts the client's own team only. Zero means nothing to pay, while an empty result means no
    // battle.
    return battle ? std::optional<int>(battle->GetSupportOrderCostByTeam(BattleState::ClientTeam, true)) : std::nullopt;
}

bool KeepSupportOrder(const Ref<BattleSupport>& card, bool isReserved, const Ref<BattleObject>& target)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // False can mean either that no battle runs or that the battle holds no order for the card.
    return battle && battle->KeepSupportOrder(card, isReserved, target);
}

std::optional<int> UnusableSupportCost(const Ref<BattleSupport>& card)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? std::optional<int>(battle->UnusableSupportCost(card)) : std::nullopt;
}

void SpendUnusableSupport(const Ref<BattleSupport>& card)
{
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        battle->SpendUnusableSupport(card);
}

void DiscardSupport(const Ref<BattleSupport>& card)
{
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        battle->DiscardSupport(card);
}

void FrameInWipe(const Ref<BattleUnit>& unit)
{
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        battle->DispUnitWipe(unit);
}

void Retire()
{
    // Leaves through the battle's exit with the retire code. No question is asked here, so callers
    // must have the player's answer first.
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        battle->ExitBattle(BattleCtrlNx::EExitCode::Retire);
}

std::string Text(std::string_view id)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // The bank is searched by the hash of the id, so the id must be spelled exactly, odd spellings
    // included.
    return battle ? battle->GetText(ResourceTextBank::StringToHash(id)) : std::string();
}

Asset<ResourceImage> Image(std::string_view name)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    // The facade can be missing even while a battle runs, so both are tested before the picture is
    // asked for.
    const BattleUICtrl* facade = battle ? battle->Hud() : nullptr;
    return facade ? facade->Image(name) : Asset<ResourceImage>{};
}

const SEDParam* Sed(EBtlEffectType type)
{
    // Needs no battle: the lookup goes to the skill effect table directly.
    return FindSkillEffectDetail(type);
}

void PlayVoice(BattleDefine::EVoiceType type, const Ref<BattleObject>& speaker)
{
    // A null speaker is dropped silently, so callers may pass a unit that has gone.
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance(); battle && speaker)
        battle->PlayVoice(type, speaker);
}

std::function<int(BattleLoadElem&)> SceneLoadedCallback()
{
    // Captures nothing and looks up the battle when it runs. A load that finishes after the battle
    // or its HUD has gone therefore does nothing, and elements that are not scenes are passed
    // over.
    return [](BattleLoadElem& elem) {
        const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
        if (BattleUICtrl* facade = battle ? battle->Hud() : nullptr; facade && elem.IsScene())
            facade->Init(elem.code);
        return 0;
    };
}

void AttachAnimEventReceiver(GameObject& object)
{
    // An object that already has the receiver keeps it, so a repeated call adds no second one.
    object.GetOrAddComponent<BattleAnimEvent>();
}

} // namespace VQX::Battle::HudLinks
