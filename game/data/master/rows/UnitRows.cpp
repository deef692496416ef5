/*
 * Lists the keys of characters, unit cards and the rows that give cards their parameters. Rows
 * that share columns list them through a common base, and each derived ListFields has to call it,
 * since it hides the base's version.
 */
#include "game/data/master/rows/UnitRows.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataCharacter::ListFields(Fields& fields)
{
    FIELDS(fields, character_master_id, character_name, character_name_ruby, is_show, school_master_id,
           school_group_name, default_weapon_model_master_id);
    // Spread over keys that count from profile_text01.
    ListNumbered(fields, "profile_text", profile_text);
    FIELDS(fields, voice_actor, voice_condition_result_list);
}

void CardParameterRow::ListFields(Fields& fields)
{
    FIELDS(fields, life, atk, def, vit, mnd, dex, con);
}

void ResponseMasterDataCardInitialParameter::ListFields(Fields& fields)
{
    FIELDS(fields, card_initial_parameter_master_id);
    // Initial and base-up rows have the same seven parameters and differ in the name of their id,
    // so the id is listed apart from the shared part.
    CardParameterRow::ListFields(fields);
}

void ResponseMasterDataCardBaseUpParameter::ListFields(Fields& fields)
{
    FIELDS(fields, card_base_up_parameter_master_id);
    CardParameterRow::ListFields(fields);
}

void ResponseMasterDataUnitCardLimitBreak::ListFields(Fields& fields)
{
    // A row raises a single status, so a card's limit breaks take a list of rows; the deep card
    // holds them in a vector.
    FIELDS(fields, card_limit_break_master_id, limit_break_count, status, value);
}

void ResponseMasterDataLimitBreakAddStatus::ListFields(Fields& fields)
{
    // Has rates for five parameters only; dex and con have none.
    FIELDS(fields, pattern_no, life_up_rate, atk_up_rate, def_up_rate, vit_up_rate, mnd_up_rate);
}

void UnitCardRow::ListFields(Fields& fields)
{
    // The numbered skill keys are separate members: skill 01 also has sequence, motion and sound
    // ids, while 02 to 05 have just the skill id.
    FIELDS(fields, card_master_id, card_name, card_name_ruby, rarity, unit_attribute, flavor_text_master_id,
           special_type, skill_master_id01, skill_sequence_id01, skill_motion_id01, skill_sound_id01, skill_master_id02,
           skill_master_id03, skill_master_id04, skill_master_id05, card_picture_master_id, costume_master_id,
           motion_master_id, sound_master_id, entry_motion_master_id, victory_motion_master_id,
           ohgi_reinforce_master_id, no_use_virtual_coin_flag, card_board_master_id, card_board_rare_sb_arng_id,
           bonus_card_board_landmas_master_id, card_awakening_master_id, card_base_up_master_id, max_limit_break_count);
}

void ResponseMasterDataUnitCard_Shallow::ListFields(Fields& fields)
{
    UnitCardRow::ListFields(fields);
    // The deep form lists the parameter and limit-break keys itself with nested types, so they
    // stay out of UnitCardRow. The card_to_item_master_id key is listed for this form alone.
    FIELDS(fields, character_master_id, card_initial_parameter_master_id, card_base_up_parameter_master_id,
           card_limit_break_master_id, card_to_item_master_id);
}

} // namespace VQX
