/*
 * Declares the records for playable characters and for the characters on support cards. Each is
 * filled by SetData from its own row type, and both hold the school as an EAffiliation rather than
 * as an id.
 */
#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// A playable character.
class MASTER_DATA_CHARACTER : public MasterRecord<MASTER_DATA_CHARACTER> {
public:
    void SetData(const ResponseMasterDataCharacter& row);

    MasterText CharacterMasterID;
    MasterText CharacterName;
    MasterText CharacterNameRuby;
    MasterFlag IsShow;
    MasterValue<GameDefine::EAffiliation> Affiliation;
    MasterText SchoolGroupName;
    MasterText DefaultWeaponModelMasterID;
    MasterValues<std::string, 5> ProfileText;
    MasterText VoiceActor;
    // Returns a reference to the record's own list, not a copy: it must not outlive the record,
    // and a later SetData changes what it shows.
    const std::vector<int>& VoiceConditionResultList() const { return voice_condition_result_list; }

private:
    std::vector<int> voice_condition_result_list;
};

// The character that a support card shows.
class MASTER_DATA_SUB_CHARACTER : public MasterRecord<MASTER_DATA_SUB_CHARACTER> {
public:
    void SetData(const ResponseMasterDataSubCharacter& row);

    MasterText SubCharacterMasterID;
    MasterText SubCharacterName;
    MasterText SubCharacterNameRuby;
    MasterValue<GameDefine::EAffiliation> Affliation;
    MasterText VoiceActor;
};

} // namespace VQX
