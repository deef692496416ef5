/*
 * Builds a growth board from master data, keeps its grids up to date with a card and picks the
 * grids to release. CreateNewMapData makes the grids of one board map and then links them, but
 * leaves them in their starting state, so UpdateGridAll has to run with a card before the release
 * lists reflect it. The board owns its grids, while they point to each other weakly. The group and
 * child numbers in a grid's id drive the release routes.
 */
#include "game/data/player/cards/UnitBoardMapData.h"

#include "engine/base/Log.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/player/cards/UserUnitCardData.h"

namespace VQX {
namespace {

// The sixteen grids of a group form a tree. These are its paths, by child number.
constexpr std::array<std::array<int, 6>, 5> ROUTE_LIST = {{
    {1, 2, 3, 6, 9, 12},
    {1, 2, 3, 6, 9, 13},
    {1, 2, 4, 7, 10, 14},
    {1, 2, 5, 8, 11, 15},
    {1, 2, 5, 8, 11, 16},
}};

// The first path that holds the child will do, since paths that share a grid are the same up to
// it. Child 7 gives 1, 2, 4, 7; a number outside 1 to 16 gives nothing. The span points into the
// constant table, so it stays valid after the return.
std::span<const int> RouteTo(int childID)
{
    for (const auto& route : ROUTE_LIST) {
        if (const auto end = std::ranges::find(route, childID); end != route.end())
            return {route.begin(), end + 1};
    }
    return {};
}

std::shared_ptr<UnitBoardGridData> CreateGrid(const std::string& gridID, const std::string& rareMasterID)
{
    if (gridID == UnitBoardMapData::AWAKE_GRID_ID)
        return std::make_shared<UnitBoardAwakeGridData>(gridID);

    const auto rare = GameManager::GetMasterData_UnitCardBoardRare(rareMasterID, gridID);
    if (!rare) {
        Log::Error("UnitBoardMapData: CreateError! MASTER_DATA_UNIT_CARD_BOARD_RARE Not Found!! RareMasterID = {0} , "
                   "LandMassMasterID = {1} ",
                   rareMasterID, gridID);
        return nullptr;
    }
    const auto addresses = GameManager::GetMasterData_UnitCardBoardAddress(rare->BoardAddressMasterID());
    if (addresses.empty()) {
        Log::Error(
            "UnitBoardMapData: CreateError! MASTER_DATA_UNIT_CARD_BOARD_ADDRESS Not Found!! AddressMasterID = {0}",
            rare->BoardAddressMasterID());
        return nullptr;
    }

    // An address can have several rows, each naming one choice. Rows whose parameter is not found
    // are passed over. The order counts, because a grid takes its shown number, and unless it is
    // free its type, from the first choice.
    MasterList<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> choices;
    for (const auto& address : addresses) {
        if (auto parameter = GameManager::GetMasterData_UnitCardBoardParam(address->BoardParamMasterID()))
            choices.push_back(std::move(parameter));
    }
    // The lock and free flags of the first row stand for the whole grid.
    const MASTER_DATA_UNIT_CARD_BOARD_ADDRESS& first = *addresses.front();
    if (choices.empty()) {
        Log::Error(
            "UnitBoardMapData: CreateError! MASTER_DATA_UNIT_CARD_BOARD_PARAMETER Not Found!! ParamMasterID = {0}",
            first.BoardParamMasterID());
        return nullptr;
    }
    return std::make_shared<UnitBoardNormalGridData>(gridID, first.IsLock(), first.IsFree(), std::move(choices));
}

bool CanUpdateFrom(const UserUnitCardData& card)
{
    if (!card.readMasterUnitCard)
        Log::Error("UnitBoardMapData: UpdateGridError! unitCard MasterData None !!");
    return card.readMasterUnitCard != nullptr;
}

// A free grid needs the player's choice, so it is never released along with others.
bool IsReleasedInBulk(const UnitBoardGridData& grid)
{
    const auto* normal = dynamic_cast<const UnitBoardNormalGridData*>(&grid);
    return normal && !normal->IsFreeGrid() && !normal->IsReleased();
}

} // namespace

std::shared_ptr<UnitBoardMapData> UnitBoardMapData::CreateNewMapData(const std::string& boardMapMasterID,
                                                                     const std::string& rareMasterID)
{
    auto board = std::make_shared<UnitBoardMapData>();
    for (int index = 0; index < GameManager::GetMasterDataNum_UnitCardBoardMap(); ++index) {
        const auto row = GameManager::GetMasterData_UnitCardBoardMap(index);
        if (!row || row->BoardMasterID() != boardMapMasterID)
            continue;
        auto grid = CreateGrid(row->BoardLandMasMasterID(), rareMasterID);
        // One grid that cannot be made gives up the whole board, so callers do not get one with
        // that grid left out.
        if (!grid)
            return nullptr;
        board->AddGridData(std::move(grid));
    }
    // Linking waits until all the grids exist, since a row may name a grid that comes later.
    board->LinkNeighbours(boardMapMasterID);
    return board;
}

void UnitBoardMapData::LinkNeighbours(const std::string& boardMapMasterID)
{
    for (const auto& grid : gridData) {
        const auto row = GameManager::GetMasterData_UnitCardBoardMap(boardMapMasterID, grid->GridID());
        for (int link = 0; row && link < MASTER_DATA_UNIT_CARD_BOARD_MAP::RelationCount; ++link) {
            const std::string id = row->Relation(link);
            // Empty and unknown ids are skipped, so a chain index need not equal the relation
            // number: with relation 0 empty, relation 1 can become chain index 0. Each link goes
            // one way; the way back needs the other grid's own row.
            if (const auto neighbour = id.empty() ? nullptr : GetGridData_ByID(id))
                grid->AddChainGrid(neighbour);
        }
    }
}

std::shared_ptr<UnitBoardGridData> UnitBoardMapData::GetGridData_ByIndex(int index) const
{
    return ElementOrEmpty(gridData, index);
}

std::shared_ptr<UnitBoardGridData> UnitBoardMapData::GetGridData_ByID(const std::string& id) const
{
    return FindRecord(gridData, &UnitBoardGridData::GridID, id);
}

std::shared_ptr<UnitBoardGridData> UnitBoardMapData::GetGridData_ByID(const std::string& id, int& index) const
{
    auto grid = GetGridData_ByID(id);
    index = IndexOfRecord(gridData, grid);
    return grid;
}

std::shared_ptr<UnitBoardGridData> UnitBoardMapData::GetGridData_ByGroupIDAndChildID(int groupID, int childID) const
{
    return FindRecord(gridData,
                      [&](const auto& grid) { return grid.GroupID() == groupID && grid.ChildID() == childID; });
}

std::shared_ptr<UnitBoardAwakeGridData> UnitBoardMapData::GetAwakeGrid() const
{
    return std::dynamic_pointer_cast<UnitBoardAwakeGridData>(FindRecord(gridData, &UnitBoardGridData::IsAwakeGrid));
}

std::shared_ptr<UnitBoardGridData> UnitBoardMapData::UpdateGrid(const std::string& gridID, const UserUnitCardData& card)
{
    auto grid = CanUpdateFrom(card) ? GetGridData_ByID(gridID) : nullptr;
    if (grid)
        grid->UpdateGrid(card);
    return grid;
}

void UnitBoardMapData::UpdateGridAll(const UserUnitCardData& card)
{
    if (!CanUpdateFrom(card))
        return;
    // Where links between normal grids run both ways, the order does not matter: a status worked
    // out too early is worked out again when the neighbour gets its own update.
    for (const auto& grid : gridData)
        grid->UpdateGrid(card);
}

RecordList<UnitBoardGridData> UnitBoardMapData::GetNonReleaseGridList() const
{
    return FilterRecords(gridData, [](const UnitBoardGridData& grid) {
        // The lock is judged by the status of the last update. Impossible grids stay in, since
        // releasing others can open the way to them.
        return IsReleasedInBulk(grid) && grid.Status() != UnitBoardGridData::EStatus::Lock;
    });
}

RecordList<UnitBoardGridData> UnitBoardMapData::GetReleaseRouteGridDataList(const UnitBoardGridData& target) const
{
    if (!IsReleasedInBulk(target))
        return {};
    RecordList<UnitBoardGridData> route;
    // For child 14 the path is 1, 2, 4, 7, 10, 14; with 1 and 2 released, the result is 4, 7, 10,
    // 14. The root comes first because a grid becomes Possible through a released neighbour or the
    // awake grid.
    for (const int childID : RouteTo(target.ChildID())) {
        auto grid = GetGridData_ByGroupIDAndChildID(target.GroupID(), childID);
        if (grid && !grid->IsReleased())
            route.push_back(std::move(grid));
    }
    return route;
}

} // namespace VQX
