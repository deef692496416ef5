#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/wire/menus/GrowthRecords.h"

#include <memory>
#include <vector>

namespace VQX {
class UnitBoardGridData;
class UnitBoardNormalGridData;
class UserUnitCardData;
} // namespace VQX

namespace VQX::Menu {

// One grid of the growth board that the player asked to release, with the option chosen for it.
struct SReleaseGridRequest {
    int selectParamIndex = 0;                    // 0 but for a free grid, whose option the player picks
    std::shared_ptr<UnitBoardGridData> gridData; // a grid of the board; none is an empty request

    static SReleaseGridRequest Empty() { return {}; }
    void Clear() { *this = {}; }
    bool IsEmpty() const { return !gridData; }
    // None when the grid raises no parameter (the awakening grid).
    std::shared_ptr<UnitBoardNormalGridData> NormalGridData() const;
    // None for an empty request or an index without an option.
    std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> GetSelectParameter() const;
};

// The grids of one release, in the order they were asked for, and what they cost and raise together.
// Requests without a grid or an option count for nothing and are not sent.
struct SReleaseGridRequests {
    std::vector<SReleaseGridRequest> releaseGridRequestList;
    bool isAllCollect = false;       // every grid still open, from the all-release button
    bool isNotUseZelvoMoney = false; // the unit may not be grown with premium currency
    bool isFreeGrid = false;         // the one request is a free grid's choice

    void Clear() { *this = {}; }
    void AddRequest(std::shared_ptr<UnitBoardGridData> grid, int selectParamIndex);
    int RequestNum() const { return static_cast<int>(releaseGridRequestList.size()); }
    SReleaseGridRequest GetRequest(int index) const;
    std::shared_ptr<UnitBoardGridData> GetRequestGridData(int index) const { return GetRequest(index).gridData; }

    int CalcGameMoney() const;
    int CalcZelvoMoney() const;
    // The parameter of the first request's option; Invalid without one.
    GameDefine::EUnitParameterType GetUpUnitParamaterType() const;
    int CalcAddParameter(GameDefine::EUnitParameterType type) const;
    // Free grids raise no level.
    int CalcAddLevel() const;

    // The server's requests for these grids on `card`, paid with game money or with premium currency.
    RequestUserUnitCardBoardOpenNormal CreateGameMoneyRequest(const UserUnitCardData& card) const;
    RequestUserUnitCardBoardOpenZelvoMoney CreateZelvoMoneyRequest(const UserUnitCardData& card) const;

private:
    template <class Request>
    void AddSentGrids(Request& request) const;
};

} // namespace VQX::Menu
