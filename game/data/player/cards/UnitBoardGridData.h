#pragma once

#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"

#include <string>

namespace VQX {

// One grid of a growth board. Its id, as "LAN_03_14", holds its group and its child number within that.
class UnitBoardGridData {
public:
    enum class EStatus { Possible, Impossible, Released, Lock };
    enum class EGridType { HP, OFF, DEF, PHY, MEN, FREE, AWAKE };
    enum class ELineStatus { Possible, Impossible, Released, Lock };
    enum class ELineType { HP, OFF, DEF, PHY, MEN, FREE };

    virtual ~UnitBoardGridData();

    virtual bool IsReleased() const = 0;
    virtual void UpdateGrid(const UserUnitCardData& card) = 0;
    // The line to a neighbour.
    virtual ELineType GetLineType(int) const { return ELineType::HP; }
    virtual ELineStatus GetLineStatus(int) const { return ELineStatus::Impossible; }

    const std::string& GridID() const { return gridID; }
    int GroupID() const;
    int ChildID() const;
    bool IsAwakeGrid() const;
    EStatus Status() const { return status; }
    void SetStatus(EStatus value) { status = value; }
    EGridType GridType() const { return gridType; }
    void SetGridType(EGridType value) { gridType = value; }

    int ChainGridNum() const { return static_cast<int>(chainGridList.size()); }
    std::shared_ptr<UnitBoardGridData> GetChainGrid_ByIndex(int index) const;
    void AddChainGrid(const std::shared_ptr<UnitBoardGridData>& grid) { chainGridList.push_back(grid); }

protected:
    explicit UnitBoardGridData(std::string gridID) : gridID(std::move(gridID)) {}

    RecordList<UnitBoardGridData> Neighbours() const;

private:
    std::string gridID;
    EStatus status = EStatus::Impossible;
    EGridType gridType = EGridType::HP;
    std::vector<std::weak_ptr<UnitBoardGridData>> chainGridList; // the board owns them
};

// A grid that raises a parameter. A free grid offers several to choose from; a lock grid waits for the awakening.
class UnitBoardNormalGridData : public UnitBoardGridData {
public:
    UnitBoardNormalGridData(std::string gridID, bool isLock, bool isFree,
                            MasterList<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> choices);

    bool IsReleased() const override { return !releasedParamMasterID.empty(); }
    // Also brings the status of the neighbours up to date.
    void UpdateGrid(const UserUnitCardData& card) override;
    ELineType GetLineType(int chainGridIndex) const override;
    ELineStatus GetLineStatus(int chainGridIndex) const override;

    bool IsFreeGrid() const { return isFreeGrid; }
    bool IsLockGrid() const { return isLockGrid; }
    // The number shown on the grid.
    int GridViewParamVelue() const;
    const std::string& ReleasedParamMasterID() const { return releasedParamMasterID; }
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> ReleasedParamMasterData() const;

    int ParamMasterDataNum() const { return static_cast<int>(parameterMasterList.size()); }
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> GetParamMaster_ByIndex(int index) const;
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> GetParamMaster_ByID(const std::string& id) const;
    // 0 for an id that is not among the choices.
    int GetParamIndex_ByID(const std::string& id) const;

private:
    EStatus _calcStatus(const UserUnitCardData& card) const;
    EGridType _calcGridType() const;

    MasterList<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> parameterMasterList;
    std::string releasedParamMasterID;
    bool isFreeGrid;
    bool isLockGrid;
};

// The grid in the centre, which awakening the card releases.
class UnitBoardAwakeGridData : public UnitBoardGridData {
public:
    explicit UnitBoardAwakeGridData(std::string gridID);

    bool IsReleased() const override { return Status() == EStatus::Released; }
    bool IsAwaked() const { return IsReleased(); }
    void UpdateGrid(const UserUnitCardData& card) override;
};

} // namespace VQX
