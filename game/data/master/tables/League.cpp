/*
 * Copies league grades and character bonuses from their rows, and translates a bonus's effect
 * number into the unit parameter it changes. SetData keeps EffectKind as the raw number, so code
 * that needs the parameter has to pass it through GetUnitParameterType.
 */
#include "game/data/master/tables/League.h"

#include "engine/base/Log.h"
#include "game/data/master/rows/ProgressRows.h"

#include <utility>

namespace VQX {

void MASTER_DATA_PVE_RANK::SetData(const ResponseMasterDataPveRank& row)
{
    PveRankID = row.pve_rank_id;
    PveRankName = row.pve_rank_name;
    IconPictureMasterID = row.icon_picture_master_id;
    PromotionNeedPointD = row.promotion_need_point;
    PromotionRanking = row.promotion_ranking;
    PromotionPveRankID = row.promotion_pve_rank_id;
    PveMatchingBaseCombatPower = row.pve_matching_base_combat_power;
}

void MASTER_DATA_PVE_EFFECT_OVRA::SetData(const ResponseMasterDataPveEffectOvra& row)
{
    PveEffectOvraMasterID = row.pve_effect_ovra_master_id;
    CharacterMasterID = row.character_master_id;
    EffectKind = row.effect_kind;
    ValueMode = row.value_mode;
    Value = row.value;
}

GameDefine::EUnitParameterType MASTER_DATA_PVE_EFFECT_OVRA::GetUnitParameterType(int effectKind)
{
    using enum GameDefine::EUnitParameterType;
    // The kinds have gaps, such as 11 to 99, 206 and 207, so they are searched for and cannot
    // serve as an index.
    static constexpr std::pair<int, GameDefine::EUnitParameterType> ParameterOfKind[] = {
        {1, PRM_HP},           {2, PRM_OFF},          {3, PRM_DEF},          {4, PRM_PHY},          {5, PRM_MEN},
        {6, PRM_CON},          {7, PRM_AGI},          {8, PRM_DGE},          {9, PRM_CRI},          {10, PRM_LS},
        {100, PRM_GVE_ATKDMG}, {101, PRM_GVE_OHGDMG}, {102, PRM_RCV_ATKDMG}, {103, PRM_RCV_OHGDMG}, {200, PRM_RST_PSN},
        {201, PRM_RST_HRT},    {202, PRM_RST_CMB},    {203, PRM_RST_PRZ},    {204, PRM_RST_OHG},    {205, PRM_RST_DRK},
        {208, PRM_RST_FRZ},
    };
    for (const auto& [kind, parameter] : ParameterOfKind) {
        if (kind == effectKind)
            return parameter;
    }
    // A kind outside the table, for example 206, is logged and yields Invalid, which the caller
    // has to handle; 208 still finds PRM_RST_FRZ.
    Log::Error("unknown");
    return Invalid;
}

} // namespace VQX
