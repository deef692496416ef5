#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace VQX {

// The backgrounds that the player may choose for the home screen.
struct HomeBgTable : Resource {
    struct HomeBgTableData {
        std::string name;
        std::string thumbnailFileName;
        std::string bgFileName; // the id that the configuration keeps

        void ListFields(Fields& fields);
    };

    void ListFields(Fields& fields);

    std::vector<HomeBgTableData> homeBgDataList;
};

} // namespace VQX
