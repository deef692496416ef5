/*
 * Checks when an exchange offer can be taken and a gacha drawn, and how a box, a panel sheet and a
 * list of rewards judge their own state. Offers and gachas weigh their terms against what the
 * fixture's player holds, so a test gives her money or items and asks the same object again.
 * Records come from a served reply or are filled by hand, and later checks in a test build on the
 * changes made before them.
 */
#include "game/data/wire/menus/ShopRecords.h"
#include "game/data/records/exchange/UserItemExchangeSack.h"
#include "game/data/records/gacha/UserGachaSack.h"
#include "tests/game/data/records/RecordsTest.h"

namespace VQX::Testing {
namespace {

using Offer = UserItemExchangeData;
using ShopRecordsTest = RecordsTest;

template <class Row>
Row RowOf(const ResponseRewardDataBase& reward)
{
    // The members that Row adds keep their defaults; just the part it shares with the reward is
    // copied in.
    Row row;
    static_cast<ResponseRewardDataBase&>(row) = reward;
    return row;
}

TEST_F(ShopRecordsTest, TheExchangeIsFilledAndEmptied)
{
    player.UpdateUserExchangeSack(Served<ResponseUserExchangeSack>("exchange"));
    const UserItemExchangeSack& sack = player.ExchangeSack();
    // Taken while the group still exists, because the last check reads the offer after the sack
    // has been emptied.
    const auto offer = sack.GetGroupData_ByMasterID("EXC_0001")->GetItemData_ByMasterID("EXC_0001_01");

    EXPECT_TRUE(offer->readLowOrderMasterItemData);
    EXPECT_FALSE(offer->IsNew()) << "only an offer that closes is new";
    EXPECT_EQ(offer->CheckExchangeResult(sack), Offer::Error_LowOrderItemHaveNum);
    player.AddNum_Item_ByMasterID("OITEM_EV_0000", 35);
    EXPECT_EQ(offer->CheckExchangeResult(sack), Offer::Success);
    EXPECT_EQ(offer->ActualExchangeMaxNum(), 3);

    // An empty reply replaces what the sack held instead of adding to it.
    player.UpdateUserExchangeSack({});
    EXPECT_EQ(sack.GroupNum(), 0);
    EXPECT_TRUE(offer->IsSetLimit()) << "an offer may outlive its group";
}

TEST_F(ShopRecordsTest, HowOftenAnOfferCanBeTaken)
{
    // The least of three numbers wins: what the money buys, what is left and 999. With 10 money at
    // a cost of 3, three are affordable but 2 are left, so 2. A limit of 0 means no limit, so the
    // 0 left is ignored. A cost of 0 gives 0, not a division.
    const struct {
        int money, cost, limit, left, expected;
    } cases[] = {{10, 3, 5, 2, 2}, {10, 3, 0, 0, 3}, {5000, 1, 0, 0, 999}, {10, 0, 0, 0, 0}, {10, 1, 1, 0, 0}};

    for (const auto& terms : cases) {
        ResponseUserExchangeItemData row{.limit_num = terms.left};
        row.item_exchange_data.MakePresent() = {
            .limit_num = terms.limit, .low_order_master_type = "game_money", .low_order_item_num = terms.cost};
        player.SetGameMoney(terms.money);
        EXPECT_EQ(Offer::Create(row)->ActualExchangeMaxNum(), terms.expected);
    }
}

TEST_F(ShopRecordsTest, WhatWaitsInTheMailCountsAsAcquired)
{
    // The numbers in setMembers below are positions in this list: 0 the costume, 1 the card, 2 the
    // item.
    ResponseUserExchangeSack reply;
    reply.mail_attachment_list = {
        {{"costume", "dress", "", 1}}, {{"unit_card", "card", "", 1}}, {{"item", "stone", "", 1}}};
    UserItemExchangeSack sack;
    sack.SetData(reply);
    const auto statusOf = [&](std::string type, std::string content, std::vector<int> setMembers) {
        ResponseUserExchangeItemData row;
        row.item_exchange_data.MakePresent() = {
            .mail_attachment_type = type, .mail_attachment_content = content, .mail_attachment_num = 1};
        for (const int member : setMembers)
            row.item_exchange_data->item_bonus_list.push_back(
                RowOf<ResponseItemSetData>(reply.mail_attachment_list[member]));
        return Offer::Create(row)->CheckExchangeResult(sack);
    };

    EXPECT_EQ(statusOf("costume", "dress", {}), Offer::Error_CostumeAcquired);
    EXPECT_EQ(statusOf("costume", "coat", {}), Offer::Success);
    EXPECT_EQ(statusOf("item", "set", {0}), Offer::Error_ItemSetAllAcquired);
    // The set counts as acquired only if each member does. A waiting costume does, but a waiting
    // unit card or plain item does not, so one of those keeps the set open.
    EXPECT_EQ(statusOf("item", "set", {0, 1}), Offer::Success);
    EXPECT_EQ(statusOf("item", "set", {0, 2}), Offer::Success);
}

TEST_F(ShopRecordsTest, WhyAGachaCannotBeDrawn)
{
    using enum UserGachaData::EUnfeasibleErrorType;
    const auto group = std::make_shared<UserGachaGroupData>();
    group->boxData = std::make_shared<UserGachaBoxData>();
    group->boxData->itemData = {std::make_shared<UserGachaBoxItemData>(UserGachaBoxItemData{.NowNum = 8})};
    // She has no points, so the price of 10 is the first thing to fail.
    UserGachaData gacha{
        .CurrencyType = GameDefine::ECurrencyType::VSPoint, .NeedNum = 10, .MaxLotteryNum = 10, .belongGroup = group};
    EXPECT_EQ(gacha.GetUnfeasibleErrorType(), SHORTAGE_PVP_POINT);

    gacha.PayType = UserGachaData::EPayType::Item;
    gacha.PayItemMasterID = "OITEM_GC_0000";
    player.AddNum_Item_ByMasterID("OITEM_GC_0000", 5);
    EXPECT_TRUE(gacha.IsPayItemTicket());
    EXPECT_EQ(gacha.GetUnfeasibleErrorType(), SHORTAGE_ITEM);

    // The box is asked for 10 prizes and holds 8. Once 8 are asked for, the draw is allowed with 5
    // tickets against a NeedNum of 10, so that shortage does not stop a Box draw.
    gacha.GachaType = UserGachaData::EGachaType::Box;
    EXPECT_EQ(gacha.GetUnfeasibleErrorType(), SHORTAGE_BOX_ITEM);
    gacha.MaxLotteryNum = 8;
    EXPECT_EQ(gacha.GetUnfeasibleErrorType(), None);
    gacha.IsSupportCharaPossibility = true;
    EXPECT_EQ(gacha.GetUnfeasibleErrorType(), SHORTAGE_SUPPORT_CHARA);
}

TEST_F(ShopRecordsTest, ABoxIsResetOnceItsFeaturedPrizesAreGone)
{
    const auto featured =
        std::make_shared<UserGachaBoxItemData>(UserGachaBoxItemData{.NowNum = 1, .IsResetTarget = true});
    const auto plain = std::make_shared<UserGachaBoxItemData>(UserGachaBoxItemData{.NowNum = 9});
    UserGachaBoxData box{.NowResetNum = 3, .MaxResteNum = 5, .itemData = {plain, featured}};
    EXPECT_FALSE(box.IsResetExecutable());
    featured->NowNum = 0;
    EXPECT_TRUE(box.IsResetExecutable());
    // With 3 resets done, a maximum of 5 allows another but a maximum of 4 does not.
    box.MaxResteNum = 4;
    EXPECT_FALSE(box.IsResetExecutable());
}

TEST_F(ShopRecordsTest, ADrawCompletesACellAndTheLastCellItsSheet)
{
    const auto sheetOf = [](std::vector<int> prizesLeft) {
        auto sheet = std::make_shared<UserGachaPanelData>();
        // PanelIndex is read before the push, so the cells are numbered from 0.
        for (const int left : prizesLeft)
            sheet->itemData.push_back(std::make_shared<UserGachaPanelItemData>(
                UserGachaPanelItemData{.PanelIndex = sheet->ItemNum(), .NowNum = left}));
        return sheet;
    };
    UserGachaSack sack;
    EXPECT_FALSE(sack.GetExecutePanelGachaGetPanelItemData());
    EXPECT_FALSE(sack.IsExecteEndAllPanelSheet());

    // The cell won is found by comparing the two sheets: cell 1 fell from 1 to 0, while cell 0 was
    // empty before.
    sack.gachaExecPanelData_Before = sheetOf({0, 1});
    const auto sheet = sack.gachaExecPanelData_After = sheetOf({0, 0});
    EXPECT_EQ(sack.GetExecutePanelGachaGetPanelItemData(), sheet->itemData[1]);

    // A maximum of -1 sets no end to the sheets. Otherwise a next sheet needs 2 to be below the
    // maximum.
    sheet->SheetResetNow = 2;
    for (const auto& [changes, hasNext] : {std::pair{-1, true}, {3, true}, {2, false}}) {
        sheet->SheetResetMax = changes;
        EXPECT_EQ(sheet->IsPossibleNextSheet(), hasNext);
        EXPECT_EQ(sheet->IsAllCompleteItemAndSheet(), !hasNext);
    }
}

TEST_F(ShopRecordsTest, AConvertedCardHidesItemsThatWentToTheMail)
{
    auto mailed = RowOf<ResponseRewardConversionDataBase>({"item", "stone", "", 1});
    mailed.to_mail = true;
    auto converted = RowOf<ResponseRewardConversionDataBase>({"unit_card", "card", "", 1});
    converted.conversion_attachment_type = "item";
    converted.conversion_attachment_num = 1;
    UserGachaSack sack;
    for (const auto& row : {mailed, converted})
        sack.gachaExecRewardList.push_back(UserRewardData::Create(GameDefine::ERewardType::Gacha, row));
    EXPECT_TRUE(sack.IsItemOverLimit());

    // The order of the rewards matters: with the converted card ahead of the mailed item, the
    // limit is no longer reported.
    std::ranges::reverse(sack.gachaExecRewardList);
    EXPECT_FALSE(sack.IsItemOverLimit());
}

} // namespace
} // namespace VQX::Testing
