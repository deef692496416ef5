#pragma once

#include "game/data/player/cards/UnitBoardGridData.h"

namespace VQX {

// The growth board of one card. It only reads the card: the screen asks the server to release grids.
class UnitBoardMapData {
public:
    static constexpr std::string_view AWAKE_GRID_ID = "LAN_00";

    // None, with an error in the log, when the master data lacks a row that a grid needs.
    static std::shared_ptr<UnitBoardMapData> CreateNewMapData(const std::string& boardMapMasterID,
                                                              const std::string& rareMasterID);

    void AddGridData(std::shared_ptr<UnitBoardGridData> grid) { gridData.push_back(std::move(grid)); }
    int GridDataNum() const { return static_cast<int>(gridData.size()); }
    std::shared_ptr<UnitBoardGridData> GetGridData_ByIndex(int index) const;
    std::shared_ptr<UnitBoardGridData> GetGridData_ByID(const std::string& id) const;
    // `index` receives the grid's position, or -1.
    std::shared_ptr<UnitBoardGridData> GetGridData_ByID(const std::string& id, int& index) const;
    std::shared_ptr<UnitBoardGridData> GetGridData_ByGroupIDAndChildID(int groupID, int childID) const;
    std::shared_ptr<UnitBoardAwakeGridData> GetAwakeGrid() const;

    // Refreshes one grid and its neighbours, and returns it.
    std::shared_ptr<UnitBoardGridData> UpdateGrid(const std::string& gridID, const UserUnitCardData& card);
    void UpdateGridAll(const UserUnitCardData& card);

    // The grids that releasing everything takes: neither locked nor free ones.
    RecordList<UnitBoardGridData> GetNonReleaseGridList() const;
    int GetNonReleaseGridNum() const { return static_cast<int>(GetNonReleaseGridList().size()); }
    // The grids to release, in order, up to and including `target`. Empty where no route applies.
    RecordList<UnitBoardGridData> GetReleaseRouteGridDataList(const UnitBoardGridData& target) const;

private:
    void LinkNeighbours(const std::string& boardMapMasterID);

    RecordList<UnitBoardGridData> gridData;
};

} // namespace VQX
