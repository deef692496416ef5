/*
 * Works out how a grid of a growth board looks for a card: its status, its type and the lines to
 * its neighbours. UpdateGrid reads the card and stores the results, and the line methods then read
 * the stored values at both ends. A normal grid's status depends on its neighbours, so grids must
 * be linked before they are updated. The links are weak, so they last only as long as something
 * else owns the grids.
 */
#include "game/data/player/cards/UnitBoardGridData.h"

#include "engine/base/Strings.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/player/cards/UnitBoardMapData.h"
#include "game/data/player/cards/UserUnitCardData.h"

namespace VQX {
namespace {

using EGridType = UnitBoardGridData::EGridType;

constexpr std::size_t GroupOffset = 4;
constexpr std::size_t ChildOffset = 7;

// "LAN_03_14" gives 3 at offset 4 and 14 at offset 7. "LAN_00" ends before offset 7 and gives
// child 0; without the length test, substr would throw.
int TwoDigitsAt(std::string_view id, std::size_t offset)
{
    return offset < id.size() ? Strings::ParseInt(id.substr(offset, 2)).value_or(0) : 0;
}

// Parameters, grids and lines number the types from HP to MEN alike. Any other is drawn as HP.
template <class To, class From>
To AsParameterType(From type)
{
    // In EGridType, FREE and AWAKE come after MEN, so both turn into HP here.
    const int number = static_cast<int>(type);
    return number >= 0 && number <= static_cast<int>(To::MEN) ? static_cast<To>(number) : To::HP;
}

} // namespace

UnitBoardGridData::~UnitBoardGridData() = default;

int UnitBoardGridData::GroupID() const
{
    return TwoDigitsAt(gridID, GroupOffset);
}

int UnitBoardGridData::ChildID() const
{
    return TwoDigitsAt(gridID, ChildOffset);
}

bool UnitBoardGridData::IsAwakeGrid() const
{
    return gridID == UnitBoardMapData::AWAKE_GRID_ID;
}

std::shared_ptr<UnitBoardGridData> UnitBoardGridData::GetChainGrid_ByIndex(int index) const
{
    return ElementOrEmpty(chainGridList, index).lock();
}

RecordList<UnitBoardGridData> UnitBoardGridData::Neighbours() const
{
    RecordList<UnitBoardGridData> neighbours;
    for (const auto& link : chainGridList) {
        if (auto grid = link.lock())
            neighbours.push_back(std::move(grid));
    }
    return neighbours;
}

UnitBoardNormalGridData::UnitBoardNormalGridData(std::string gridID, bool isLock, bool isFree,
                                                 MasterList<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> choices)
    : UnitBoardGridData(std::move(gridID)), parameterMasterList(std::move(choices)), isFreeGrid(isFree),
      isLockGrid(isLock)
{
    SetStatus(isLock ? EStatus::Lock : EStatus::Impossible);
}

void UnitBoardNormalGridData::UpdateGrid(const UserUnitCardData& card)
{
    // The order matters. IsReleased reads the stored id, so that is set before the status and type
    // are worked out. The neighbours come last because their _calcStatus looks at this grid's new
    // state; their own released ids are not read again.
    const auto released = card.GetReleaseBoardGridData(GridID());
    releasedParamMasterID = released ? released->CardBoardParameterMasterID() : "";
    SetStatus(_calcStatus(card));
    SetGridType(_calcGridType());
    for (const auto& neighbour : Neighbours()) {
        if (const auto normal = std::dynamic_pointer_cast<UnitBoardNormalGridData>(neighbour))
            normal->SetStatus(normal->_calcStatus(card));
    }
}

UnitBoardGridData::EStatus UnitBoardNormalGridData::_calcStatus(const UserUnitCardData& card) const
{
    // Tested before the lock, so a released grid does not show as locked whatever the card's
    // awakening says.
    if (IsReleased())
        return EStatus::Released;
    if (isLockGrid && !card.IsAwakening())
        return EStatus::Lock;
    // The awake grid opens the way to its neighbours even before the awakening.
    const auto opensTheWay = [this](const auto& grid) {
        return grid->IsAwakeGrid() || (isFreeGrid ? grid->IsReleased() : grid->Status() == EStatus::Released);
    };
    return std::ranges::any_of(Neighbours(), opensTheWay) ? EStatus::Possible : EStatus::Impossible;
}

EGridType UnitBoardNormalGridData::_calcGridType() const
{
    if (isFreeGrid && !IsReleased())
        return EGridType::FREE;
    // A released free grid takes the type of the parameter chosen for it, any other grid that of
    // its first choice.
    const auto parameter = isFreeGrid ? ReleasedParamMasterData() : GetParamMaster_ByIndex(0);
    return parameter ? AsParameterType<EGridType>(parameter->ParamType()) : EGridType::HP;
}

UnitBoardGridData::ELineType UnitBoardNormalGridData::GetLineType(int chainGridIndex) const
{
    const auto neighbour = GetChainGrid_ByIndex(chainGridIndex);
    if (!neighbour)
        return ELineType::HP;
    // An open free grid has no parameter type to show, so its line takes the neighbour's. If that
    // is FREE or AWAKE, the line falls back to HP.
    return AsParameterType<ELineType>(GridType() == EGridType::FREE ? neighbour->GridType() : GridType());
}

UnitBoardGridData::ELineStatus UnitBoardNormalGridData::GetLineStatus(int chainGridIndex) const
{
    const auto neighbour = GetChainGrid_ByIndex(chainGridIndex);
    if (!neighbour)
        return ELineStatus::Impossible;
    const bool isReleased = Status() == EStatus::Released;
    const bool isNeighbourReleased = neighbour->Status() == EStatus::Released;
    if (isReleased && isNeighbourReleased)
        return ELineStatus::Released;
    if (isReleased || isNeighbourReleased)
        return ELineStatus::Possible;
    // With neither end released, the line is locked when exactly one end is an open free grid. Two
    // such ends give Impossible.
    const bool isOneEndFree = (GridType() == EGridType::FREE) != (neighbour->GridType() == EGridType::FREE);
    return isOneEndFree ? ELineStatus::Lock : ELineStatus::Impossible;
}

int UnitBoardNormalGridData::GridViewParamVelue() const
{
    return parameterMasterList.empty() ? 0 : parameterMasterList.front()->ParamValue();
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> UnitBoardNormalGridData::ReleasedParamMasterData() const
{
    return IsReleased() ? GetParamMaster_ByID(releasedParamMasterID) : nullptr;
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> UnitBoardNormalGridData::GetParamMaster_ByIndex(int index) const
{
    return ElementOrEmpty(parameterMasterList, index);
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER>
UnitBoardNormalGridData::GetParamMaster_ByID(const std::string& id) const
{
    return FindRecord(parameterMasterList, &MASTER_DATA_UNIT_CARD_BOARD_PARAMETER::BoardParameterMasterID, id);
}

int UnitBoardNormalGridData::GetParamIndex_ByID(const std::string& id) const
{
    // The -1 for an unknown id is raised to 0, so the result alone does not tell it from the first
    // choice.
    return std::max(IndexOfRecord(parameterMasterList, GetParamMaster_ByID(id)), 0);
}

UnitBoardAwakeGridData::UnitBoardAwakeGridData(std::string gridID) : UnitBoardGridData(std::move(gridID))
{
    SetGridType(EGridType::AWAKE);
}

void UnitBoardAwakeGridData::UpdateGrid(const UserUnitCardData& card)
{
    // The neighbours are left alone. A lock grid notices the awakening when its own status is next
    // worked out, so the whole board needs an update after one.
    SetStatus(card.IsAwakening() ? EStatus::Released : EStatus::Possible);
}

} // namespace VQX
