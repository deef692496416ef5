#pragma once

#include "game/core/define/MenuType.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/ui/scenes/SceneArgs.h"

#include <optional>

#include <string>
#include <vector>

namespace VQX {
class UserGachaSack;
}

// A draw as the game server answered it, kept as a text asset beside the draw screen, so that developers and tests can
// open the presentation on it ("--menu GachaEffect NAME").
namespace VQX::Menu {

struct GachaDrawRecording {
    // One cell of a panel gacha's sheet, before and after the draw.
    struct PanelCell {
        int frame_type = 1;
        bool is_special = false;
        int num_before = 1;
        int num_after = 1;
        ResponseRewardDataBase reward;

        void ListFields(Fields& fields);
    };

    std::string gacha_group_master_id;
    std::string gacha_master_id;
    int gacha_type = 0; // UserGachaData::EGachaType
    std::vector<ResponseRewardConversionDataBase> rewards;
    std::vector<ResponseRewardDataBase> bonus_items;
    bool is_box_reset = false;
    std::vector<PanelCell> panel_cells;
    int panel_sheet_reset_max = -1;
    int panel_sheet_reset_now = 0;
    int panel_sheet_change_max = 1;

    void ListFields(Fields& fields);

    // The gacha collection that the list would hand over after this draw: one group with the drawn gacha, and the
    // draw as its last execution.
    UserGachaSack ToSack() const;
};

// The start argument that names a recording in place of the collection.
struct RecordedGachaDraw {
    std::string name;
};

// For developers: "GachaEffect NAME" opens the draw presentation on that recording; none for other words.
std::optional<SceneArgs> GachaDrawArgumentsOf(MenuDefine::EMenuType type, const std::vector<std::string>& words);

// The bundle and the names of the recordings' text assets ("gacha_draw_NAME").
std::string RecordedGachaDrawBundle();
std::string RecordedGachaDrawAsset(const std::string& name);

} // namespace VQX::Menu
