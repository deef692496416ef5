/*
 * Lists the keys of support cards, the characters on them and their parameter rows. Both card
 * forms list SupportCardRow first and then the same four link keys.
 */
#include "game/data/master/rows/SupportRows.h"

#include "engine/base/Fields.h"

namespace VQX {

void ResponseMasterDataSubCharacter::ListFields(Fields& fields)
{
    FIELDS(fields, sub_character_master_id, sub_character_name, sub_character_name_ruby, school_master_id, voice_actor);
}

void ResponseMasterDataSupportCharaParamCalc::ListFields(Fields& fields)
{
    FIELDS(fields, support_chara_param_calc_master_id, up_value);
}

void ResponseMasterDataSupportCharaInitialParameter::ListFields(Fields& fields)
{
    FIELDS(fields, support_chara_initial_parameter_master_id, sin, gi, tai);
}

void SupportCardRow::ListFields(Fields& fields)
{
    FIELDS(fields, support_chara_master_id, sub_character_master_id, support_chara_name, support_chara_name_ruby,
           rarity, skill_master_id, skill_sequence_id, skill_sound_id, illustrator, card_picture_master_id,
           flavor_text_master_id, material_exp, sell_price, is_limit_only, without_party);
}

void ResponseMasterDataSupportCard_Shallow::ListFields(Fields& fields)
{
    SupportCardRow::ListFields(fields);
    // These four keys match those of the deep form, yet they cannot move to SupportCardRow: here
    // the members are id strings, there they are nested rows. A key added to one form must be
    // added to the other by hand.
    FIELDS(fields, support_chara_param_calc_master_id_sin, support_chara_param_calc_master_id_gi,
           support_chara_param_calc_master_id_tai, support_chara_initial_parameter_master_id);
}

void ResponseMasterDataSupportCard_Deep::ListFields(Fields& fields)
{
    SupportCardRow::ListFields(fields);
    // The sin, gi and tai members each nest their own growth row, while the single initial row
    // holds the starting values of all three.
    FIELDS(fields, support_chara_param_calc_master_id_sin, support_chara_param_calc_master_id_gi,
           support_chara_param_calc_master_id_tai, support_chara_initial_parameter_master_id);
}

} // namespace VQX
