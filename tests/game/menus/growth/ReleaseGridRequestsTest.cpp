/*
 * Checks the list of cell releases from which the growth window takes its totals and the request
 * for the server. The fixture builds a board from a sample unit's card, RouteTo turns one cell
 * into requests for the cells that lead to it, and the tests compare the sums with the request
 * made from the same list. Nothing is sent here.
 */
#include "game/menus/growth/ReleaseGridRequests.h"

#include "game/data/master/tables/GrowthBoard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UnitBoardMapData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "tests/game/data/player/PlayerTest.h"

namespace VQX::Testing {
namespace {

using Menu::SReleaseGridRequests;
using Param = GameDefine::EUnitParameterType;

class ReleaseGridRequestsTest : public PlayerTest {
protected:
    // Unit 1006 is of rarity 1 and has the first two cells of each group open.
    std::shared_ptr<UserUnitCardData> unit = player.GetUserData_UnitCard_ByID(1006);
    // Reads the card in unit, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    std::shared_ptr<UnitBoardMapData> board = BoardOf(*unit);

    // The map is made from the master IDs alone; the card's own progress comes in only through
    // UpdateGridAll, and routes depend on it.
    static std::shared_ptr<UnitBoardMapData> BoardOf(const UserUnitCardData& card)
    {
        const auto& master = *card.readMasterUnitCard;
        auto made = UnitBoardMapData::CreateNewMapData(master.BoardMapMasterID(), master.BoardRareMasterID());
        made->UpdateGridAll(card);
        return made;
    }

    // Takes option 0 in each cell. gridID must name a cell of this board, since the looked-up cell
    // is dereferenced at once.
    SReleaseGridRequests RouteTo(const std::string& gridID) const
    {
        SReleaseGridRequests requests;
        for (const auto& grid : board->GetReleaseRouteGridDataList(*board->GetGridData_ByID(gridID)))
            requests.AddRequest(grid, 0);
        return requests;
    }
};

TEST_F(ReleaseGridRequestsTest, ARouteCostsAndRaisesTheSumOfItsCells)
{
    const SReleaseGridRequests requests = RouteTo("LAN_02_06");
    // LAN_02_03 is not open yet and so comes before the target, while the cells already open are
    // left out of the route and its price.
    ASSERT_EQ(requests.RequestNum(), 2);
    EXPECT_EQ(requests.CalcGameMoney(), 800);
    EXPECT_EQ(requests.CalcAddLevel(), 2);
    EXPECT_EQ(requests.GetUpUnitParamaterType(), Param::PRM_HP);
    EXPECT_EQ(requests.CalcAddParameter(Param::PRM_HP), 120);
    EXPECT_EQ(requests.CalcAddParameter(Param::PRM_PHY), 0);

    const auto sent = requests.CreateGameMoneyRequest(*unit);
    EXPECT_EQ(sent.userCardId, 1006);
    EXPECT_EQ(sent.pay_money, 800);
    ASSERT_EQ(sent.open_landmas_list.size(), 2u);
    EXPECT_EQ(sent.open_landmas_list[0].card_board_landmas_master_id, "LAN_02_03");
    EXPECT_EQ(sent.open_landmas_list[1].card_board_landmas_master_id, "LAN_02_06");
    EXPECT_EQ(requests.CreateZelvoMoneyRequest(*unit).pay_virtual_money, requests.CalcZelvoMoney());
}

TEST_F(ReleaseGridRequestsTest, AFreeCellRaisesNoLevelAndItsChosenOptionIsSent)
{
    const auto free = std::dynamic_pointer_cast<UnitBoardNormalGridData>(board->GetGridData_ByID("LAN_02_14"));
    ASSERT_TRUE(free && free->IsFreeGrid());
    // Options count from 0, so the index 1 used below needs at least two of them.
    ASSERT_GE(free->ParamMasterDataNum(), 2);
    SReleaseGridRequests requests;
    requests.AddRequest(free, 1);
    EXPECT_EQ(requests.CalcAddLevel(), 0);
    EXPECT_EQ(requests.GetUpUnitParamaterType(), free->GetParamMaster_ByIndex(1)->ParamType());
    EXPECT_EQ(requests.CreateGameMoneyRequest(*unit).open_landmas_list.at(0).card_board_parameter_master_id,
              free->GetParamMaster_ByIndex(1)->BoardParameterMasterID());
}

TEST_F(ReleaseGridRequestsTest, EmptyRequestsAndOptionsThatDoNotExistCountForNothing)
{
    SReleaseGridRequests requests;
    EXPECT_TRUE(requests.GetRequest(0).IsEmpty());
    EXPECT_EQ(requests.GetUpUnitParamaterType(), Param::Invalid);
    requests.AddRequest(nullptr, 0);
    requests.AddRequest(board->GetGridData_ByID("LAN_02_03"), 7); // no eighth option
    requests.AddRequest(board->GetAwakeGrid(), 0);                // raises no parameter
    EXPECT_EQ(requests.CalcGameMoney(), 0);
    EXPECT_EQ(requests.CalcAddParameter(Param::PRM_HP), 0);
    // A level can count although no money, parameter or sendable cell comes with it, so the totals
    // do not all fall to 0 together.
    EXPECT_EQ(requests.CalcAddLevel(), 1);
    EXPECT_TRUE(requests.CreateGameMoneyRequest(*unit).open_landmas_list.empty());
    // An index outside the list gives an empty request on either side; three additions can fill 0
    // to 2 at most.
    EXPECT_TRUE(requests.GetRequest(-1).IsEmpty());
    EXPECT_TRUE(requests.GetRequest(3).IsEmpty());
}

} // namespace
} // namespace VQX::Testing
