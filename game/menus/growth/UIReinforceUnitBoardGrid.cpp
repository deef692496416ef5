/*
 * Ties the buttons of a growth board scene to the board's data. When created, a grid finds its
 * button and works out its id from object names; SetGridData later sets the picture and whether
 * the button is enabled. The derived OnCreate methods call the base one first, since they search
 * below the top object that it stores. A null grid leaves the display as it was.
 */
#include "game/menus/growth/UIReinforceUnitBoardGrid.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/player/cards/UnitBoardGridData.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(UIReinforceUnitBoardGridNormal, "VQX.Menu.UIReinforceUnitBoardGridNormal");
VQX_COMPONENT(UIReinforceUnitBoardGridFree, "VQX.Menu.UIReinforceUnitBoardGridFree");
VQX_COMPONENT(UIReinforceUnitBoardGridAwake, "VQX.Menu.UIReinforceUnitBoardGridAwake");

namespace {

using Status = UnitBoardGridData::EStatus;
using Param = GameDefine::EUnitParameterType;

// Stands in for the built id in group 0, where the grid's own name is not read.
constexpr const char* AwakeGridID = "LAN_00";

// The icon's pictures, by the scene's list.
constexpr int ImageUnreleased = 0;
constexpr int ImageReleased = 1;
constexpr int FreeImageUnreachable = 0;
constexpr int FreeImageReachable = 1;

// The result is a view into the caller's characters and must not outlive them. A name shorter than
// two characters gives an empty view.
std::string_view LastTwo(std::string_view name)
{
    return name.size() >= 2 ? name.substr(name.size() - 2) : std::string_view();
}

// Possible and Impossible both count, so a normal grid in either state keeps its button enabled
// and its value visible. Free grids do not use this test.
bool IsOnOffer(Status status)
{
    return status == Status::Possible || status == Status::Impossible;
}

// A released free grid shows the parameter in force.
int FreeReleasedImage(const UnitBoardNormalGridData& grid)
{
    // Without an option the switch gets Invalid and returns 0, the picture that an unreachable
    // free grid has.
    const auto option = grid.ReleasedParamMasterData();
    switch (option ? option->ParamType() : Param::Invalid) {
    case Param::PRM_HP:
        return 2;
    case Param::PRM_MEN:
        return 3;
    case Param::PRM_DEF:
        return 4;
    case Param::PRM_PHY:
        return 5;
    case Param::PRM_OFF:
        return 6;
    default:
        return 0;
    }
}

int FreeImage(const UnitBoardNormalGridData& grid)
{
    switch (grid.Status()) {
    case Status::Possible:
        return FreeImageReachable;
    case Status::Released:
        return FreeReleasedImage(grid);
    default:
        return FreeImageUnreachable;
    }
}

} // namespace

// --- Identity -------------------------------------------------------------------------------------------------------

void UIReinforceUnitBoardGridBase::OnCreate()
{
    top_GO = GetGameObject();
    top_Button = top_GO->GetComponent<ButtonController>();
    const Ref<GameObject> parent = top_GO->Parent();
    const auto group = Strings::ParseInt64(LastTwo(parent ? parent->Name() : std::string()));
    // On this way out the button is already stored, but the id stays empty and the group stays 0.
    if (!group) {
        Log::Warning("UIReinforceUnitBoardGridBase: field create id");
        return;
    }
    groupID = static_cast<int>(*group);
    // Parsing drops the leading zero and the format puts it back: a parent ending in "03" and an
    // own name ending in "07" give "LAN_03_07". The cell part is copied as text and is not checked
    // to be a number.
    gridID = groupID == 0 ? std::string(AwakeGridID) : fmt::format("LAN_{:02}_{}", groupID, LastTwo(top_GO->Name()));
}

// --- Parameter grids ------------------------------------------------------------------------------------------------

void UIReinforceUnitBoardGridNormal::OnCreate()
{
    UIReinforceUnitBoardGridBase::OnCreate();
    main_GO = top_GO->Find("MAIN");
    select_GO = top_GO->Find("SELECT");
    param_Icon = main_GO->Find<ImageAssetController>("ICN_SPH");
    param_Text = param_Icon->Find<TextController>("Text");
}

void UIReinforceUnitBoardGridNormal::SetSelect(bool isSelect)
{
    select_GO->SetActive(isSelect);
}

void UIReinforceUnitBoardGridNormal::SetGridData(const UnitBoardNormalGridData* grid)
{
    if (!grid)
        return;
    const bool isOnOffer = IsOnOffer(grid->Status());
    top_Button->SetEnable(isOnOffer);
    param_Text->SetActive(isOnOffer);
    param_Text->SetText(fmt::format("+{}", grid->GridViewParamVelue()));
    param_Icon->SetImage(grid->Status() == Status::Released ? ImageReleased : ImageUnreleased);
}

// --- Free grids -----------------------------------------------------------------------------------------------------

void UIReinforceUnitBoardGridFree::OnCreate()
{
    UIReinforceUnitBoardGridNormal::OnCreate();
    lock_GO = top_GO->Find("anim_lock");
}

// Hides the normal grid's method and does not override it, as neither is virtual. A call through
// the normal type would run the other version and leave the lock object untouched.
void UIReinforceUnitBoardGridFree::SetGridData(const UnitBoardNormalGridData* grid)
{
    if (!grid)
        return;
    top_Button->SetEnable(grid->Status() == Status::Possible || grid->Status() == Status::Released);
    param_Text->SetActive(false);
    lock_GO->SetActive(grid->Status() == Status::Lock);
    param_Icon->SetImage(FreeImage(*grid));
}

// --- The awakening grid ---------------------------------------------------------------------------------------------

void UIReinforceUnitBoardGridAwake::OnCreate()
{
    UIReinforceUnitBoardGridBase::OnCreate();
    main_GO = top_GO->Find("MAIN");
    param_Icon = main_GO->Find<ImageAssetController>("ICN_SPH");
}

void UIReinforceUnitBoardGridAwake::SetGridData(const UnitBoardAwakeGridData* grid)
{
    if (!grid)
        return;
    param_Icon->SetImage(grid->IsAwaked() ? ImageReleased : ImageUnreleased);
    // Once awakened, the grid has nothing left to release, so its button goes off.
    top_Button->SetEnable(!grid->IsAwaked());
}

} // namespace VQX::Menu
