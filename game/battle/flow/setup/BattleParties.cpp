/*
 * Builds, looks up and removes the parties of a battle. ProcInitParty takes over the battle's
 * terms and result record, clears old parties and creates the client's side; CreatePartyCoroutine
 * also serves the other side, choosing its description by team and wave. A party enters
 * battleState->partyHolder before its members are made, since the member builders find it there by
 * team. The queries at the end filter the units of the whole battle by team, state, line or id.
 */
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/flow/LivePresenter.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/units/BattleFormation.h"
#include "game/battle/units/BattleNavi.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BtlConst.h"
#include "game/resources/sound/SoundManager.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

// The two sides: the client's party once, at the start, and the enemy's for each wave.
namespace VQX::Battle {
namespace {

constexpr const char* ClientPattern = "PATTERN_PLAYER";
constexpr const char* EnemyPattern = "PATTERN_PLAYER_EN";
constexpr const char* NaviCharacter = "SCHR_0014";
// Two lines of SlotsPerLine places.
constexpr int FormationPlaces = 8;
constexpr int SlotsPerLine = 4;
constexpr int RaidSupportGauge = 100;
constexpr int MinPopItems = 4;

BattleData& HandOver()
{
    return GameManager::GetBattleData();
}

// Yields null when the holder object is missing, which the builders below check before using the
// component.
template <class T>
Ref<T> AddTo(const Ref<GameObject>& holder)
{
    return holder ? holder->AddComponent<T>() : nullptr;
}

// The models of the first wave's enemies, each once. The league's opponents are wardens, built as the party is.
std::vector<std::string> FirstWaveEnemyModels()
{
    const BattleData& battle = HandOver();
    const auto& quest = battle.QuestDesc();
    // Without a quest or a first party there is nothing to list, and the result is empty.
    if (battle.IsPvE() || !quest || quest->parties.empty() || !quest->parties.front())
        return {};
    std::vector<std::string> models;
    for (const std::shared_ptr<BtlPartyCharaDesc>& chara : quest->parties.front()->charas) {
        std::string model = chara ? chara->ModelMasterID() : std::string();
        // A missing character gives an empty name and is skipped like one without a model; the
        // search keeps repeated models out while preserving their order.
        if (!model.empty() && std::ranges::find(models, model) == models.end())
            models.push_back(std::move(model));
    }
    return models;
}

} // namespace

// Prepares the battle up to the client's party. The order matters: the terms must be taken first,
// because the party choice and the turn limits read them, and the constants must be set up before
// the party's support gauge is read from them.
Task BattleCtrlNx::ProcInitParty()
{
    step = Step::InitPartyWait;
    TakeHandOver();
    ResetBtlConst();
    ApplyPlacementPattern(ClientPattern, true);
    ApplyPlacementPattern(EnemyPattern, false);
    // On a retry the old parties are still held, and CreatePartyCoroutine refuses a team that
    // already has one.
    RemovePartyAll();
    co_await CreatePartyCoroutine(ClientTeam, 0);
    Live().PrepareStageForDevice();
    Live().PrepareEnemyModels(FirstWaveEnemyModels());
    step = Step::InitPartyPost;
    InitTurnLimits();
}

// The battle, and each retry, is fought under what the hand-over holds as it opens, and tallies in its record.
void BattleCtrlNx::TakeHandOver()
{
    battleState->terms = BattleTerms::Of(HandOver());
    // The record is handed on by address, so results written during the battle land directly in
    // the hand-over.
    battleState->SetResult(&HandOver().ResultInfo());
}

void BattleCtrlNx::ResetBtlConst()
{
    BtlConst::Setup();
}

// Where a pattern's row is missing, the built-in places and the zero centre stay.
void BattleCtrlNx::ApplyPlacementPattern(const std::string& patternID, bool isClientSide)
{
    const Placement pattern = BattleData::CreatePositions(patternID, isClientSide);
    if (!pattern.isFound)
        return;
    SetCharacterPlacement(pattern.positions, isClientSide);
    SetCenterPlacement(pattern.centerPos, isClientSide);
}

void BattleCtrlNx::InitTurnLimits()
{
    BattleData& battle = HandOver();
    if (battleState->terms.IsMultiRaid())
        battleState->raidLocalData.SetUp(battle.raidParamData);
    // The limit goes to the controller and to the raid data alike, so both start from the same
    // turn count.
    if (battleState->terms.IsPvE()) {
        SetPvpStartLimitTurn(battle.pvpLimitTurn);
        battleState->raidLocalData.startLimitTurn = battle.pvpLimitTurn;
    }
}

// The rules, the kills and the HUD's boss gauge all read it, so it is recorded headless too.
void BattleCtrlNx::RecordRaidBoss()
{
    std::vector<Ref<BattleUnit>> opponents;
    GetUnitsBy(opponents, [](const Ref<BattleUnit>& unit) {
        return unit && unit->Team() != ClientTeam && !unit->IsDead() && !unit->IsBench();
    });
    // Searching from the back picks the last boss: with bosses at positions 0 and 2, the one at 2
    // is recorded. If there is none, the former bossUnit stays.
    for (const Ref<BattleUnit>& unit : std::views::reverse(opponents)) {
        if (unit->Data().IsBoss()) {
            battleState->raidLocalData.bossUnit = unit;
            return;
        }
    }
}

// Picks the description a team is built from, or null when there is none. As a side effect it sets
// the next music for the opposing side. isWaveParty becomes true only for a quest's wave party,
// which later gets the agility adjustment and the command camera.
std::shared_ptr<BtlPartyDesc> BattleCtrlNx::ChoosePartyDesc(int team, int waveIndex, bool& isWaveParty)
{
    BattleData& battle = HandOver();
    const auto& descs = battle.PartyDescList();
    isWaveParty = false;
    // An index past the end of the list gives null instead of reading out of range.
    const auto at = [&descs](std::size_t index) { return index < descs.size() ? descs[index] : nullptr; };
    // Under these terms both sides come from the hand-over's list, the client at 0 and the
    // opponent at 1, and the wave index plays no part.
    if (battleState->terms.IsPvE()) {
        if (team == 0)
            return at(0);
        if (team != 1)
            return nullptr;
        std::string cue = battle.GetPvpBgmId();
        // A cue the sound manager does not know is replaced by the default; if that is empty too,
        // nxtBgmID keeps its value.
        if (!SoundManager::ExistsCue(cue))
            cue = BattleData::GetDefaultPvpBgmId();
        if (!cue.empty())
            nxtBgmID = cue;
        return at(1);
    }
    if (team == 0)
        return at(0);
    const auto& quest = battle.QuestDesc();
    if (!quest || waveIndex < 0 || waveIndex >= static_cast<int>(quest->parties.size()))
        return nullptr;
    isWaveParty = true;
    if (std::string cue = battle.GetBGMID(waveIndex); !cue.empty())
        nxtBgmID = std::move(cue);
    return quest->parties[waveIndex];
}

// Creates one team's whole party: formations, units, supports and, in a multi raid, the navi. Ends
// early, creating nothing, when no description is found or the team already has a party.
Task BattleCtrlNx::CreatePartyCoroutine(int team, int waveIndex)
{
    bool isWaveParty = false;
    const std::shared_ptr<BtlPartyDesc> desc = ChoosePartyDesc(team, waveIndex, isWaveParty);
    if (!desc) {
        Log::Error("CreateParty:invalid param");
        co_return;
    }
    if (GetPartyFromTeam(team)) {
        Log::Warning("CreateParty:invalid team");
        co_return;
    }
    const auto party = std::make_shared<BattleParty>();
    party->Desc = desc;
    party->SetTeam(team);
    party->SetBattle(battleState);
    // Must come before the builders below, which fetch the party with GetPartyFromTeam.
    battleState->partyHolder.push_back(party);

    for (int index = 0; index < FormationPlaces; ++index)
        CreatePartyFormation(desc, team, index);
    // Each unit is awaited before the next begins, so units join the party in the order of the
    // description.
    for (int i = 0; i < static_cast<int>(desc->charas.size()); ++i)
        co_await CreatePartyUnit(desc, team, i);
    for (int i = 0; i < static_cast<int>(desc->supports.size()); ++i)
        CreatePartySupport(desc, team, i);
    if (battleState->terms.IsMultiRaid())
        CreateNavi(desc, team);

    // The boss can be recorded only now that the units have been added.
    if (team != 0) {
        if (battleState->terms.IsMultiRaid())
            RecordRaidBoss();
        Presenter().CreatePartyItems(static_cast<int>(desc->charas.size()), MinPopItems);
    }
    // Starting HP comes from the description and may differ from the maximum, which is recorded
    // separately from Life.
    party->FuncUnitsBy([result = battleState->Result()](BattleUnit& unit) {
        unit.SetNowHp(unit.Data().initHp);
        if (result)
            result->SetUnitResult_MaxHp(unit.Data(), unit.Life());
    });
    party->SetSupportGauge(battleState->terms.IsMultiRaid() ? RaidSupportGauge : BtlConst::SupGaugeInit());
    if (team == ClientTeam)
        Presenter().UpdateSupportGaugeDispValue();
    if (isWaveParty) {
        _tryApplyAgiConvert(waveIndex);
        SetupCmdInputCamera(*desc);
    }
}

// The description is taken by value, so the coroutine holds its own share of it while it is
// suspended.
Task BattleCtrlNx::CreatePartyUnit(std::shared_ptr<BtlPartyDesc> partyDesc, int team, int unitIndex)
{
    const std::shared_ptr<BtlPartyCharaDesc> chara = partyDesc->charas[unitIndex];
    const PartyPtr party = GetPartyFromTeam(team);
    const Ref<GameObject> object = GameObject::Create(chara->master_id(), btlChrRootGO);
    const Ref<BattleUnit> unit = object->AddComponent<BattleUnit>();
    unit->SetCtrlNo(NewCtrlNo());
    unit->Init(chara, party);
    if (team != 0)
        unit->SetNoLipsynch(true);
    co_await unit->CreateModelCoroutine();
    // The unit joins only after its model has been created, so party lookups do not meet it half
    // built.
    if (party && unit)
        party->AddUnit(unit);
}

// Returns true even when the holder or the party is missing and no card was made.
bool BattleCtrlNx::CreatePartySupport(const std::shared_ptr<BtlPartyDesc>& partyDesc, int team, int index)
{
    const Ref<BattleSupport> card = AddTo<BattleSupport>(btlSupRootGO);
    const PartyPtr party = GetPartyFromTeam(team);
    if (!card || !party)
        return true;
    card->SetCtrlNo(NewCtrlNo());
    card->SetParty(party);
    card->Init(partyDesc->supports[index], team, index);
    party->AddSupport(card);
    return true;
}

// Returns false only when the description has no formation data; a missing holder or party still
// gives true.
bool BattleCtrlNx::CreatePartyFormation(const std::shared_ptr<BtlPartyDesc>& partyDesc, int inTeam, int index)
{
    const auto formationData = partyDesc->formationData();
    if (!formationData)
        return false;
    const PartyPtr party = GetPartyFromTeam(inTeam);
    const Ref<BattleFormation> formation = AddTo<BattleFormation>(btlSupRootGO);
    if (!formation || !party)
        return true;
    formation->SetCtrlNo(NewCtrlNo());
    const bool isPlace = index >= 0 && index < PlacementCount;
    // The index runs through one line and then the next: 5 gives slot 5 % 4 = 1 and line value 5 /
    // 4 % 2 = 1. An index outside the placements gets slot 0 and an invalid line.
    const int slot = isPlace ? index % SlotsPerLine : 0;
    const auto line = isPlace ? static_cast<GameDefine::ELine>(index / SlotsPerLine % 2) : GameDefine::ELine::Invalid;
    formation->Init(formationData, party, slot, line);
    party->AddFormation(formation);
    return true;
}

bool BattleCtrlNx::CreateNavi(const std::shared_ptr<BtlPartyDesc>&, int team)
{
    const Ref<BattleNavi> navi = AddTo<BattleNavi>(btlSupRootGO);
    const PartyPtr party = GetPartyFromTeam(team);
    if (!navi || !party)
        return true;
    navi->SetCtrlNo(NewCtrlNo());
    navi->SetParty(party);
    navi->Init(NaviCharacter, team, 0);
    party->AddNavi(navi);
    return true;
}

// Raises the enemies' agility to the client's average when the wave's reserved roll falls below the tuning value.
void BattleCtrlNx::_tryApplyAgiConvert(int index)
{
    // The wave index doubles as the index of the reserved roll, so each wave reads its own roll.
    const int roll = HandOver().GetRndReserved(static_cast<BattleData::ERndReserved>(index));
    if (roll >= BtlConst::AgiCnv())
        return;
    const PartyPtr client = ClientParty();
    const PartyPtr enemy = EnemyParty();
    if (!client || !enemy)
        return;
    const int clientAverage = client->GetAverageAgi();
    const int enemyAverage = enemy->GetAverageAgi();
    // Only a gap in the client's favour is closed: averages of 120 and 100 add 20 to the enemies,
    // while faster enemies are left as they are.
    if (enemyAverage < clientAverage)
        enemy->AddParam_Agi(clientAverage - enemyAverage);
}

bool BattleCtrlNx::RemoveParty(int team)
{
    const auto found =
        std::ranges::find_if(battleState->partyHolder, [team](const PartyPtr& party) { return party->Team() == team; });
    if (found == battleState->partyHolder.end())
        return false;
    // This copy keeps the party alive after it leaves the holder, so Dispose runs on a party that
    // team lookups no longer find.
    const PartyPtr party = *found;
    battleState->partyHolder.erase(found);
    party->Dispose();
    return true;
}

void BattleCtrlNx::RemovePartyAll()
{
    // Each pass removes the first party through its own team, so the holder shrinks by one until
    // it is empty.
    while (!battleState->partyHolder.empty())
        RemoveParty(battleState->partyHolder.front()->Team());
}

BattleCtrlNx::PartyPtr BattleCtrlNx::GetPartyFromIndex(int index) const
{
    return index >= 0 && index < GetPartyCount() ? battleState->partyHolder[index] : nullptr;
}

void BattleCtrlNx::GetAllUnits(std::vector<Ref<BattleUnit>>& units) const
{
    GetUnitsBy(units, [](const Ref<BattleUnit>&) { return true; });
}

void BattleCtrlNx::GetAllUnits(std::vector<Ref<BattleObject>>& objs) const
{
    GetObjsBy(objs, [](const Ref<BattleObject>& object) { return static_cast<bool>(object.As<BattleUnit>()); });
}

void BattleCtrlNx::GetUnitsBy_OLD(std::vector<Ref<BattleUnit>>& units, int team, bool isIncludeDead,
                                  bool isIncludeBench, bool isPreferdFront) const
{
    GetUnitsBy(units, [&](const Ref<BattleUnit>& unit) {
        // A negative team accepts both sides; the dead and the bench are left out unless asked
        // for.
        return (team < 0 || unit->Team() == team) && (isIncludeBench || !unit->IsBench()) &&
               (isIncludeDead || !unit->IsDead());
    });
    if (!isPreferdFront)
        return;
    const auto isFront = [](const Ref<BattleUnit>& unit) { return unit->Line() == GameDefine::ELine::Front; };
    // Back units are dropped only while someone stands in front. With no front unit the back line
    // stays, so preferring the front does not empty the list.
    if (std::ranges::any_of(units, isFront))
        std::erase_if(units, [](const Ref<BattleUnit>& unit) { return unit->Line() == GameDefine::ELine::Back; });
}

void BattleCtrlNx::SetDispUnitAll(bool isVisible, int team)
{
    FuncUnitsBy([=](const Ref<BattleUnit>& unit) {
        // A negative team applies the change to every unit.
        if (team < 0 || unit->Team() == team)
            unit->SetDispChara(isVisible);
    });
}

void BattleCtrlNx::SetBlockSwitchWaitAnimAll(bool isBlock)
{
    FuncUnitsBy([=](const Ref<BattleUnit>& unit) { unit->SetBlockSwitchWaitAnim(isBlock); });
}

void BattleCtrlNx::ResetPosUnitAll()
{
    FuncUnitsBy([](const Ref<BattleUnit>& unit) { unit->ResetPosition(); });
}

// Gives the first unit with this owned card, on either side, or null when none matches.
Ref<BattleUnit> BattleCtrlNx::GetUnitFromUserCardId(int userCardId) const
{
    std::vector<Ref<BattleUnit>> units;
    GetUnitsBy(units, [=](const Ref<BattleUnit>& unit) { return unit->Data().UserUnitCardID() == userCardId; });
    return units.empty() ? nullptr : units.front();
}

Ref<BattleUnit> BattleCtrlNx::GetUnitFromUUID(const std::string& uuid) const
{
    std::vector<Ref<BattleUnit>> units;
    GetUnitsBy(units, [&](const Ref<BattleUnit>& unit) { return unit->Data().uuid() == uuid; });
    return units.empty() ? nullptr : units.front();
}

} // namespace VQX::Battle
