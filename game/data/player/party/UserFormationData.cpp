/*
 * Fills an owned formation from a server row and keeps the sum of its panels for each parameter.
 * One way of filling builds the master row from the deep row, the other looks it up by id, and
 * both end by adding up the panels. The sums depend on the level and the master row, so both must
 * be set before CalcTotalPrmValue, and a later change to either needs another call.
 */
#include "game/data/player/party/UserFormationData.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Formation.h"
#include "game/data/wire/player/PartyRecords.h"

namespace VQX {

using GameDefine::ELine;
using GameDefine::EUnitParameterType;

void UserFormationData::SetData(const ResponseUserFormationData_Deep& row)
{
    SetOwnValues(row);
    readMasterFormation = MASTER_DATA_FORMATION::Create(row.formation_master_id);
    // The id comes from the master row just built; without one it becomes empty.
    FormationMasterID = readMasterFormation ? readMasterFormation->FormationMasterID() : "";
    CalcTotalPrmValue();
}

void UserFormationData::ReadMaster()
{
    readMasterFormation = GameManager::GetMasterData_Formation(FormationMasterID());
    CalcTotalPrmValue();
}

int UserFormationData::Rarity() const
{
    // Zero means that the record has no rarity of its own. Without a master row the fallback is 1,
    // while FormationRarity_FromMaster gives 0.
    if (rarity() != 0)
        return rarity();
    return readMasterFormation ? readMasterFormation->Rarity() : 1;
}

std::string UserFormationData::FormationName_FromMaster() const
{
    return readMasterFormation ? readMasterFormation->FormationName() : "";
}

std::string UserFormationData::FormationNameRuby_FromMaster() const
{
    return readMasterFormation ? readMasterFormation->FormationNameRuby() : "";
}

int UserFormationData::FormationRarity_FromMaster() const
{
    return readMasterFormation ? readMasterFormation->Rarity() : 0;
}

std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> UserFormationData::GetReadMasterDataFormationEffect(int panel) const
{
    return readMasterFormation ? readMasterFormation->GetExpEffectMaster(panel) : nullptr;
}

std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> UserFormationData::GetReadMasterDataFormationEffect(int unitIndex,
                                                                                                  ELine line) const
{
    return readMasterFormation ? readMasterFormation->GetExpEffectMaster(unitIndex, line) : nullptr;
}

EUnitParameterType UserFormationData::GetUpParamType_FromMaster(int unitIndex, ELine line) const
{
    const auto effect = GetReadMasterDataFormationEffect(unitIndex, line);
    return effect ? effect->ApplicationParam() : EUnitParameterType::PRM_HP;
}

ParamCalculator::PanelEffect UserFormationData::CalcEffect(int unitIndex, ELine line) const
{
    return ParamCalculator::CalcFormationParameter({GetReadMasterDataFormationEffect(unitIndex, line), Level()});
}

int UserFormationData::GetTotalPrmValue(EUnitParameterType type) const
{
    const auto total = totalPrmValueTable.find(type);
    // A parameter that no panel raises has no entry and counts as 0.
    return total == totalPrmValueTable.end() ? 0 : total->second;
}

void UserFormationData::CalcTotalPrmValue()
{
    // The loop adds to what is in the table, so a second call without this would double every sum.
    totalPrmValueTable.clear();
    for (int unitIndex = 0; unitIndex < GameDefine::PARTY_USER_UNIT_MAX; ++unitIndex) {
        for (const ELine line : {ELine::Front, ELine::Back}) {
            const auto [type, value] = CalcEffect(unitIndex, line);
            // A new type starts at 0, so two panels that raise one parameter by 5 and 7 leave 12.
            // Panels without an effect gather under `Invalid`, apart from the real parameters.
            totalPrmValueTable[type] += value;
        }
    }
}

} // namespace VQX
