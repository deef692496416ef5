/*
 * Turns a recorded draw into the same collection type that the gacha list hands to the draw
 * presentation. ToSack builds one group with one gacha, marks that gacha as the one just executed,
 * and converts the recorded rows into reward objects. For a panel gacha it also builds the sheet
 * twice from the same cells, once with the counts before the draw and once with those after. The
 * remaining functions turn a developer's start words into scene arguments and name the recordings'
 * assets.
 */
#include "game/menus/gacha/draw/GachaDrawRecording.h"

#include "engine/base/Fields.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/gacha/UserGachaSack.h"

namespace VQX::Menu {
namespace {

using EGachaType = UserGachaData::EGachaType;
using GameDefine::ERewardType;

// Given both to the gacha and to the sack's gachaExecInnerID; the two must stay equal for the
// execution to point at the group's only gacha.
constexpr int ExecutedInnerID = 0;

std::shared_ptr<UserRewardData> RewardOf(const ResponseRewardConversionDataBase& row)
{
    auto reward = std::make_shared<UserRewardData>();
    reward->SetData(ERewardType::Gacha, row);
    return reward;
}

// The sheet with each cell's count before or after the draw.
std::shared_ptr<UserGachaPanelData> SheetOf(const GachaDrawRecording& draw, bool isAfter)
{
    auto sheet = std::make_shared<UserGachaPanelData>();
    sheet->SheetResetMax = draw.panel_sheet_reset_max;
    sheet->SheetResetNow = draw.panel_sheet_reset_now;
    sheet->SheetChangeMax = draw.panel_sheet_change_max;
    // A cell's position in the recording becomes its PanelIndex, so the order of panel_cells
    // matters. A cell recorded with 3 before and 2 after gets NowNum 3 on one sheet and 2 on the
    // other, with all else the same.
    for (int index = 0; index < static_cast<int>(draw.panel_cells.size()); ++index) {
        const GachaDrawRecording::PanelCell& row = draw.panel_cells[index];
        auto cell = std::make_shared<UserGachaPanelItemData>();
        cell->FrameType = static_cast<UserGachaPanelItemData::EFrameType>(row.frame_type);
        cell->PanelIndex = index;
        cell->NowNum = isAfter ? row.num_after : row.num_before;
        cell->IsSpecial = row.is_special;
        cell->rewardData = UserRewardData::Create(row.reward);
        sheet->itemData.push_back(std::move(cell));
    }
    return sheet;
}

} // namespace

void GachaDrawRecording::PanelCell::ListFields(Fields& fields)
{
    FIELDS(fields, frame_type, is_special, num_before, num_after, reward);
}

void GachaDrawRecording::ListFields(Fields& fields)
{
    FIELDS(fields, gacha_group_master_id, gacha_master_id, gacha_type, rewards, bonus_items, is_box_reset, panel_cells,
           panel_sheet_reset_max, panel_sheet_reset_now, panel_sheet_change_max);
}

UserGachaSack GachaDrawRecording::ToSack() const
{
    auto group = std::make_shared<UserGachaGroupData>();
    group->GachaGroupMasterId = gacha_group_master_id;
    group->InnerID = 0;
    auto gacha = std::make_shared<UserGachaData>();
    gacha->InnerID = ExecutedInnerID;
    gacha->MasterID = gacha_master_id;
    gacha->GachaType = static_cast<EGachaType>(gacha_type);
    gacha->belongGroup = group;
    group->gachaDataList.push_back(gacha);

    UserGachaSack sack;
    sack.gachaExecInnerID = ExecutedInnerID;
    for (const ResponseRewardConversionDataBase& row : rewards) {
        sack.gachaExecRewardList.push_back(RewardOf(row));
        // The costumes of all rewards go into one flat list in reward order: rewards with 1, 0 and
        // 2 costumes give three entries, with no mark of which reward each came from.
        sack.gachaExecCostumeMasterIDList.insert(sack.gachaExecCostumeMasterIDList.end(),
                                                 row.add_costume_master_list.begin(),
                                                 row.add_costume_master_list.end());
    }
    for (const ResponseRewardDataBase& row : bonus_items)
        sack.gachaExecBonusItemList.push_back(UserRewardData::Create(row));
    sack.IsGachaExecBoxReset = is_box_reset;
    // Asked only after GachaType has been set above. For other types the sack's two sheets are
    // left unset.
    if (gacha->IsPanelGacha()) {
        group->panelData = SheetOf(*this, true);
        sack.gachaExecPanelData_Before = SheetOf(*this, false);
        // The group and the sack share one after-draw sheet, so a change made through either shows
        // in both; the before-draw sheet is an object of its own.
        sack.gachaExecPanelData_After = group->panelData;
    }
    // The group is moved away last, since the panel branch above still writes to it.
    sack.gachaGroupList.push_back(std::move(group));
    return sack;
}

std::optional<SceneArgs> GachaDrawArgumentsOf(MenuDefine::EMenuType type, const std::vector<std::string>& words)
{
    // Exactly one word is needed: {"sample"} opens the recording named sample, while no word or
    // two words give no arguments.
    if (type != MenuDefine::EMenuType::GachaEffect || words.size() != 1)
        return std::nullopt;
    return SceneArgs{RecordedGachaDraw{.name = words[0]}};
}

std::string RecordedGachaDrawBundle()
{
    return "menu/gacha/draw/recorded";
}

std::string RecordedGachaDrawAsset(const std::string& name)
{
    return "gacha_draw_" + name;
}

} // namespace VQX::Menu
