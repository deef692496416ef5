/*
 * Collects the board grids to release and turns them into totals and server requests. Each request
 * pairs a grid with an option index; the option's master row, looked up on demand, supplies the
 * costs, the parameter gain and the id that is sent. The money sums and the sent grids skip
 * requests without an option in the same way, so the amount in a server request matches the grids
 * it lists. Totals are computed anew at each call, so they follow changes to the list.
 */
#include "game/menus/growth/ReleaseGridRequests.h"

#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/player/cards/UnitBoardGridData.h"
#include "game/data/player/cards/UserUnitCardData.h"

namespace VQX::Menu {

namespace {

using ParameterRow = MASTER_DATA_UNIT_CARD_BOARD_PARAMETER;

// The sum of one value of every request's option.
template <class Value>
int SumOfOptions(const std::vector<SReleaseGridRequest>& requests, Value value)
{
    int sum = 0;
    for (const SReleaseGridRequest& request : requests) {
        if (const std::shared_ptr<ParameterRow> option = request.GetSelectParameter())
            sum += value(*option);
    }
    return sum;
}

} // namespace

// The cast gives null both for an empty request and for a grid of another kind, so callers need
// one check for the two cases.
std::shared_ptr<UnitBoardNormalGridData> SReleaseGridRequest::NormalGridData() const
{
    return std::dynamic_pointer_cast<UnitBoardNormalGridData>(gridData);
}

std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> SReleaseGridRequest::GetSelectParameter() const
{
    const std::shared_ptr<UnitBoardNormalGridData> grid = NormalGridData();
    return grid ? grid->GetParamMaster_ByIndex(selectParamIndex) : nullptr;
}

// Entries are not compared with those already in the list, so the caller adds each grid once.
void SReleaseGridRequests::AddRequest(std::shared_ptr<UnitBoardGridData> grid, int selectParamIndex)
{
    releaseGridRequestList.push_back({.selectParamIndex = selectParamIndex, .gridData = std::move(grid)});
}

SReleaseGridRequest SReleaseGridRequests::GetRequest(int index) const
{
    // An index out of range gives an empty request, which lets GetUpUnitParamaterType ask for
    // request 0 on an empty list and end up with Invalid.
    if (index < 0 || index >= RequestNum())
        return SReleaseGridRequest::Empty();
    return releaseGridRequestList[static_cast<std::size_t>(index)];
}

int SReleaseGridRequests::CalcGameMoney() const
{
    return SumOfOptions(releaseGridRequestList, [](const ParameterRow& option) { return option.CostGameMoney(); });
}

int SReleaseGridRequests::CalcZelvoMoney() const
{
    return SumOfOptions(releaseGridRequestList, [](const ParameterRow& option) { return option.CostZelvoMoney(); });
}

GameDefine::EUnitParameterType SReleaseGridRequests::GetUpUnitParamaterType() const
{
    const std::shared_ptr<ParameterRow> option = GetRequest(0).GetSelectParameter();
    return option ? option->ParamType() : GameDefine::EUnitParameterType::Invalid;
}

int SReleaseGridRequests::CalcAddParameter(GameDefine::EUnitParameterType type) const
{
    // Options that raise another parameter add 0. With options of HP 50, OFF 20 and HP 30, asking
    // for HP gives 80.
    return SumOfOptions(releaseGridRequestList, [type](const ParameterRow& option) {
        return option.ParamType() == type ? option.ParamValue() : 0;
    });
}

int SReleaseGridRequests::CalcAddLevel() const
{
    int levels = 0;
    for (const SReleaseGridRequest& request : releaseGridRequestList) {
        const std::shared_ptr<UnitBoardNormalGridData> grid = request.NormalGridData();
        // One level for each normal grid that is not free: three such grids and one free grid give
        // 3.
        if (grid && !grid->IsFreeGrid())
            ++levels;
    }
    return levels;
}

template <class Request>
void SReleaseGridRequests::AddSentGrids(Request& request) const
{
    for (const SReleaseGridRequest& asked : releaseGridRequestList) {
        // An option can only come from a grid, so gridData needs no check of its own inside this
        // branch.
        if (const std::shared_ptr<ParameterRow> option = asked.GetSelectParameter())
            request.AddRequestReleaseGrid(asked.gridData->GridID(), option->BoardParameterMasterID());
    }
}

RequestUserUnitCardBoardOpenNormal SReleaseGridRequests::CreateGameMoneyRequest(const UserUnitCardData& card) const
{
    RequestUserUnitCardBoardOpenNormal request;
    request.userCardId = card.UserCardID();
    request.pay_money = CalcGameMoney();
    AddSentGrids(request);
    return request;
}

// Mirrors CreateGameMoneyRequest with the other currency: the amount comes from CalcZelvoMoney,
// and the grids are the same.
RequestUserUnitCardBoardOpenZelvoMoney SReleaseGridRequests::CreateZelvoMoneyRequest(const UserUnitCardData& card) const
{
    RequestUserUnitCardBoardOpenZelvoMoney request;
    request.userCardId = card.UserCardID();
    request.pay_virtual_money = CalcZelvoMoney();
    AddSentGrids(request);
    return request;
}

} // namespace VQX::Menu
