/*
 * Shows one amulet in a details window: its icon, its name and a row for each of the first four
 * parameters that it raises. Both creation functions end in RunWindow with a Settings, which Set
 * reduces to a single master row. Name and parameters are read from that row, so owned and unowned
 * amulets take the same path except for the icon and the new-item mark. Set finishes with Open, or
 * with End when there is no row to show.
 */
#include "game/menus/details/SysDetailsGofuWindow2.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using GameDefine::EUnitParameterType;

// The scene's rows are looked up as PRA_RES_00 to PRA_RES_03, so a larger count needs more rows
// there. Parameters past the fourth are not shown.
constexpr std::size_t ParameterRowCount = 4;

// The result keeps the order of the enum, and values of zero or below are left out. If the first
// four types have 0, 5, 0 and 3 and the rest 0, it holds types 1 and 3.
std::vector<EUnitParameterType> RaisedParameters(const MASTER_DATA_AMULET& master)
{
    std::vector<EUnitParameterType> raised;
    for (int i = 0; i < static_cast<int>(EUnitParameterType::Num); i++) {
        const auto type = static_cast<EUnitParameterType>(i);
        if (master.GetParameter(type) > 0)
            raised.push_back(type);
    }
    return raised;
}

void ShowParameter(const GameObject& row, EUnitParameterType type, int value)
{
    row.Find<ImageAssetController>("ICN_04_PRM")->SetImage(GameManager::GetUnitParameterTypeIconImage(type));
    row.Find<TextController>("Text_label")->SetText(GameManager::GetUnitParameterTypeName(type));
    row.Find<TextController>("Text_Num")->SetText(std::to_string(value));
}

} // namespace

VQX_COMPONENT(SysDetailsGofuWindow2, "VQX.Menu.SysDetailsGofuWindow2");

void SysDetailsGofuWindow2::Set(Settings settings)
{
    Prepare(std::move(settings.endCallback));
    // The master row wins: when both sources are given, the amulet counts as unowned and keeps its
    // new-item mark.
    const std::shared_ptr<UserAmuletData> owned = settings.masterData ? nullptr : settings.amuletData;
    const auto master = owned ? GameManager::GetMasterData_Amulet(owned->AmuletMasterID()) : settings.masterData;
    if (!master) {
        End();
        return;
    }

    const auto icon = FindPart<UIAmuletIcon>("Asset_unitName/Resize_Asset_supportIcon/Asset_Gofu2");
    if (owned) {
        icon->SetData(owned);
        GameManager::RemoveNewItem(owned->UserAmuletID());
    } else {
        icon->SetMasterData(master);
    }
    SetPartText("Asset_unitName/Text_Name", master->AmuletName());
    ShowParameters(*master);
    Open();
}

void SysDetailsGofuWindow2::ShowParameters(const MASTER_DATA_AMULET& master) const
{
    const Ref<GameObject> rows = FindPart("Asset_Parameters/Contents_parameters/Asset_base");
    const std::vector<EUnitParameterType> raised = RaisedParameters(master);
    // Goes through every row and not just the raised parameters, so that a reused window hides
    // what a previous amulet left. With two raised, rows 00 and 01 are shown and 02 and 03 are
    // hidden.
    for (std::size_t i = 0; i < ParameterRowCount; i++) {
        const Ref<GameObject> row = rows->Find(fmt::format("PRA_RES_{:02}", i));
        row->SetActive(i < raised.size());
        if (i < raised.size())
            ShowParameter(*row, raised[i], master.GetParameter(raised[i]));
    }
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsGofuWindow(Menu::SysDetailsGofuWindow2::Settings settings, bool isCached)
{
    return RunWindow<Menu::SysDetailsGofuWindow2>(Menu::ESysWindowType::DetailsGofu, std::move(settings), isCached);
}

// Leaves masterData empty, so the amulet is treated as owned.
TaskHandle CreateDetailsGofuWindow(int userAmuletID, Menu::SysDetailsWindow::EndCallback endCallback, bool isCached)
{
    return CreateDetailsGofuWindow({.amuletData = GetUserData().AmuletSack().GetData_ByUserAmuletID(userAmuletID, true),
                                    .endCallback = std::move(endCallback)},
                                   isCached);
}

} // namespace VQX::GameManager
