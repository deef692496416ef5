/*
 * Supplies the formation rules for filtering and sorting. A formation's flags come from the
 * effects of its panels, and its sort key from a total parameter value, its level or its name.
 * Master data is brought in first, then the formations go into a ListBuilder under their user
 * formation ids and are sorted by the chosen steps.
 */
#include "game/data/master/tables/Formation.h"
#include "game/data/player/party/UserFormationSack.h"
#include "game/data/records/sorting/CommonRules.h"

namespace VQX {
namespace {

using namespace Sorting;
using Bits = FormationRefinementBits;
using Formation = UserFormationData;
using GameDefine::EUnitParameterType;

// Ties an effect's parameter to its refinement flag. The pairs are spelled out, so the flags need
// not follow the order of the parameters; a parameter without a pair sets no flag.
constexpr std::pair<EUnitParameterType, int> ParameterBits[] = {
    {EUnitParameterType::PRM_OFF, Bits::REFINEMENT_BIT_OFF}, {EUnitParameterType::PRM_DEF, Bits::REFINEMENT_BIT_DEF},
    {EUnitParameterType::PRM_PHY, Bits::REFINEMENT_BIT_PHY}, {EUnitParameterType::PRM_MEN, Bits::REFINEMENT_BIT_MEN},
    {EUnitParameterType::PRM_HP, Bits::REFINEMENT_BIT_HP},   {EUnitParameterType::PRM_AGI, Bits::REFINEMENT_BIT_AGI},
    {EUnitParameterType::PRM_CON, Bits::REFINEMENT_BIT_CON}, {EUnitParameterType::PRM_DGE, Bits::REFINEMENT_BIT_DGE},
    {EUnitParameterType::PRM_LS, Bits::REFINEMENT_BIT_LS},   {EUnitParameterType::PRM_CRI, Bits::REFINEMENT_BIT_CRI},
};

// Flags are merged over the panels, so a repeated effect changes nothing: two panels with PRM_OFF
// and one with PRM_HP give just those two flags. A panel without an effect adds none.
int MatchingBits(const Formation& formation)
{
    int bits = 0;
    for (int panel = 0; panel < GameDefine::FORMATION_PANEL_NUM; ++panel) {
        const auto effect = formation.GetReadMasterDataFormationEffect(panel);
        for (const auto& [parameter, bit] : ParameterBits) {
            if (effect && effect->ApplicationParam() == parameter)
                bits |= bit;
        }
    }
    return bits;
}

SortSteps<Formation> StepsOf(EListSortType sortType)
{
    const SortSteps<Formation> sameValueSort = {
        {[](const Formation& formation) { return formation.FormationMasterID(); }, Direction::Ascending}};

    // Parameter keys are settled here, so the switch needs no case for them. The parameter is
    // captured by value because the step is used after this function has returned.
    if (const auto parameter = ParameterOf(sortType))
        return ByKey([=](const Formation& formation) { return formation.GetTotalPrmValue(*parameter); }, sameValueSort);

    switch (sortType) {
    case EListSortType::Level:
        return ByKey([](const Formation& formation) { return formation.Level(); }, sameValueSort);
    case EListSortType::Name:
        // The one key here without a tie-break.
        return ByKey<Formation>(&Formation::FormationNameRuby_FromMaster, {});
    default:
        return {};
    }
}

} // namespace

UserFormationSack::SSortInfo UserFormationSack::GetSortInfo_ByCondition(EListOrderType orderType,
                                                                        EListSortType sortType, int refinementBit,
                                                                        const std::vector<int>& topPriorityIds,
                                                                        const ExcludeDelegates& excludeDelegates)
{
    // The flags and the name key read master data, so this comes before the first formation is
    // added.
    UpdateReadMasterTable();
    ListBuilder<Formation> list({refinementBit, MatchingBits, excludeDelegates}, topPriorityIds);
    for (const auto& formation : dataList)
        list.Add(*formation, formation->UserFormationID());
    return list.Sort(orderType, StepsOf(sortType));
}

} // namespace VQX
