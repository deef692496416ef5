#pragma once

#include "engine/base/Nested.h"
#include "game/Prelude.h"
#include "game/data/master/rows/UnitRows.h"
#include "game/data/wire/player/CharacterRecords.h"

#include <string>
#include <vector>

namespace VQX {

// A unit card with its parameter and limit-break rows nested.
struct UnitCardDeepRow : UnitCardRow {
    std::string school_master_id;
    Nested<ResponseMasterDataCardInitialParameter> card_initial_parameter_master_id;
    Nested<ResponseMasterDataCardBaseUpParameter> card_base_up_parameter_master_id;
    std::vector<ResponseMasterDataUnitCardLimitBreak> card_limit_break_master_id;

    void ListFields(Fields& fields);
};

// Another player's unit card, with that player's record of the character.
struct ResponseMasterDataUnitCard_Deep : UnitCardDeepRow {
    Nested<ResponseUserCharacterData_Deep> character_master_id;

    void ListFields(Fields& fields);
};

// A unit card in the replies of the leagues, which name the character by id.
struct PVEResponseMasterDataUnitCard_Deep : UnitCardDeepRow {
    std::string character_master_id;

    void ListFields(Fields& fields);
};

} // namespace VQX
