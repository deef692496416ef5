/*
 * Copies the rows of playable and support-card characters into their records. Most values pass
 * unchanged, but the school id is turned into an affiliation value and its text is not kept.
 */
#include "game/data/master/tables/Character.h"

#include "game/data/master/rows/SupportRows.h"
#include "game/data/master/rows/UnitRows.h"

namespace VQX {

void MASTER_DATA_CHARACTER::SetData(const ResponseMasterDataCharacter& row)
{
    CharacterMasterID = row.character_master_id;
    CharacterName = row.character_name;
    CharacterNameRuby = row.character_name_ruby;
    // Any number other than 0 counts as shown.
    IsShow = row.is_show != 0;
    Affiliation = GameDefine::ConvAffiliationFromString(row.school_master_id);
    SchoolGroupName = row.school_group_name;
    DefaultWeaponModelMasterID = row.default_weapon_model_master_id;
    ProfileText = row.profile_text;
    VoiceActor = row.voice_actor;
    // Replaces the whole list, so a second SetData leaves no results of the earlier row behind.
    voice_condition_result_list = row.voice_condition_result_list;
}

void MASTER_DATA_SUB_CHARACTER::SetData(const ResponseMasterDataSubCharacter& row)
{
    SubCharacterMasterID = row.sub_character_master_id;
    SubCharacterName = row.sub_character_name;
    SubCharacterNameRuby = row.sub_character_name_ruby;
    Affliation = GameDefine::ConvAffiliationFromString(row.school_master_id);
    VoiceActor = row.voice_actor;
}

} // namespace VQX
