#pragma once

#include "engine/base/Nested.h"
#include "game/Prelude.h"

#include <array>
#include <string>

namespace VQX {

// What a panel adds to one parameter.
struct ResponseMasterDataFormationEffect {
    std::string formation_effect_master_id;
    std::string application_status;
    int value = 0;
    int level_add_value = 0;

    void ListFields(Fields& fields);
};

// The keys that both forms of a formation share.
struct FormationRow {
    std::string formation_master_id;
    std::string formation_name;
    std::string formation_name_ruby;
    int rarity = 0;

    void ListFields(Fields& fields);
};

// A formation that names the effects of its panels by id.
struct ResponseMasterDataFormation_Shallow : FormationRow {
    std::array<std::string, 8> formation_effect_master_id;

    void ListFields(Fields& fields);
};

// A formation with the effects of its panels nested.
struct ResponseMasterDataFormation_Deep : FormationRow {
    std::array<Nested<ResponseMasterDataFormationEffect>, 8> formation_effect_master_id;

    void ListFields(Fields& fields);
};

} // namespace VQX
