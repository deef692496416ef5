/*
 * Carries the title window's edited sack over into the player record. The selected kind is settled
 * first and steers both the list of shown titles and the selection flags; the equipped IDs are
 * then copied preset by preset. The earlier sack serves only to tell whether a preset has changed.
 */
#include "game/menus/profile/TitleChoice.h"

#include "engine/base/Log.h"
#include "game/data/master/tables/Title.h"

namespace VQX::Menu {
namespace {

using GameDefine::ETitleEquipType;
using GameDefine::ETitleType;

// In the order of the player file's list.
constexpr std::array PresetKinds{ETitleEquipType::Combo, ETitleEquipType::Standalone};

ResponseMasterDataTitle RowOf(const MASTER_DATA_TITLE& title)
{
    return {.title_master_id = title.TitleMasterID(),
            .title_type = static_cast<int>(title.TitleType()),
            .title_name = title.TitleName(),
            .title_condition = title.TitleCondition(),
            .title_image_id = title.TitleImageID()};
}

// Entries after the written ones stay.
void StoreShownTitles(const UserTitleSack& chosen, ETitleEquipType kind, std::vector<ResponseMasterDataTitle>& shown)
{
    std::size_t count = 0;
    // The count moves on only when a title is written, so the entries leave no gap: for a
    // combination with nothing in front, the back half goes into entry 0.
    for (const ETitleType type : {ETitleType::Front, ETitleType::Back, ETitleType::Standalone}) {
        if (GameDefine::ConvTitleEquipTypeFromTitleType(type) != kind)
            continue;
        const std::shared_ptr<UserTitleData> title = chosen.GetEquipData_ByTitleType(type);
        if (!title || !title->readMasterTitle)
            continue;
        // Existing entries are overwritten and the list grows only when they run out: with one old
        // entry and two titles, the first replaces it and the second is appended.
        if (count == shown.size())
            shown.emplace_back();
        shown[count++] = RowOf(*title->readMasterTitle);
    }
    // True only if the list was empty before and no title was written.
    if (shown.empty())
        Log::Error("称号がないため表示できません");
}

void StorePreset(const UserTitleSack& before, const UserTitleSack& chosen, ETitleEquipType kind,
                 ResponseUserTitlePresetData& row)
{
    const std::shared_ptr<UserTitlePresetData> preset = chosen.GetPresetData_ByEquipType(kind);
    const std::shared_ptr<UserTitlePresetData> oldPreset = before.GetPresetData_ByEquipType(kind);
    // A preset without an earlier counterpart counts as changed. One with the same equipment
    // leaves the row's IDs alone.
    if (!preset || (oldPreset && preset->CompareEquip(*oldPreset)))
        return;

    row.user_title_preset_id = preset->UserTitlePresetID();
    row.user_title_id01 = preset->EquipUserTitleID_00();
    // Only a combination has a second title; in a stand-alone row the second ID is not touched.
    if (kind == ETitleEquipType::Combo)
        row.user_title_id02 = preset->EquipUserTitleID_01();
}

} // namespace

void StoreTitleChoice(const UserTitleSack& before, const UserTitleSack& chosen, PrefsData::DATA_USER& player)
{
    // Any kind but the stand-alone one counts as the combination, the same rule as the window's
    // ShowKind.
    const bool isStandalone = chosen.GetSelectEquipType() == ETitleEquipType::Standalone;
    const ETitleEquipType kind = isStandalone ? ETitleEquipType::Standalone : ETitleEquipType::Combo;
    StoreShownTitles(chosen, kind, player.user_mixed_data.MakePresent().title_equiped_list);

    // Rows and kinds are matched by position, and a shorter list simply stores fewer. The flag is
    // written even when the preset is unchanged: with the stand-alone kind chosen, row 0 gets 0
    // and row 1 gets 1.
    for (std::size_t index = 0; index < std::min(PresetKinds.size(), player.title_preset_list.size()); ++index) {
        ResponseUserTitlePresetData& row = player.title_preset_list[index];
        row.is_selected = PresetKinds[index] == kind ? 1 : 0;
        StorePreset(before, chosen, PresetKinds[index], row);
    }
}

} // namespace VQX::Menu
