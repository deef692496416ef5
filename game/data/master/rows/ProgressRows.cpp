/*
 * Lists the keys of level curves, player ranks and titles, slot expansions and league grades.
 */
#include "game/data/master/rows/ProgressRows.h"

#include "engine/base/Fields.h"

namespace VQX {

// The weapon, support card and formation level rows inherit this list unchanged, so a key added
// here is added to all three tables.
void LevelRow::ListFields(Fields& fields)
{
    FIELDS(fields, rarity, level, exp);
}

void ResponseMasterDataRank::ListFields(Fields& fields)
{
    FIELDS(fields, id, rank, exp, max_stamina, max_friend, max_expedition, created, modified, deleted);
}

void ResponseMasterDataTitle::ListFields(Fields& fields)
{
    FIELDS(fields, title_master_id, title_type, title_name, title_condition, title_image_id);
}

// Shared in the same way by the weapon, amulet and support slot tables. A key meant for just one
// of them needs a ListFields in that derived row, which must then call this one.
void FrameLevelRow::ListFields(Fields& fields)
{
    FIELDS(fields, frame_level, frame_num, currency_kind, need_num);
}

void ResponseMasterDataExpeditionFramePrice::ListFields(Fields& fields)
{
    FIELDS(fields, expedition_frame_num, purchase_price);
}

void ResponseMasterDataPveRank::ListFields(Fields& fields)
{
    FIELDS(fields, pve_rank_id, pve_rank_name, icon_picture_master_id, promotion_need_point, promotion_ranking,
           promotion_pve_rank_id, pve_matching_base_combat_power);
}

void ResponseMasterDataPveEffectOvra::ListFields(Fields& fields)
{
    FIELDS(fields, pve_effect_ovra_master_id, character_master_id, effect_kind, value_mode, value);
}

} // namespace VQX
