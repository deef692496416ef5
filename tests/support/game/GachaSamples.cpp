/*
 * Fills gacha records by hand into the shape the gacha screens read. Group turns a list of buttons
 * into a group of gachas and appends it to the sack; AddBox and AddSheet then hang a box of prizes
 * or a panel sheet on the group it returns, with Reward making what each prize or cell gives. Sack
 * and PanelSack put these steps together. The numbering depends on the sack's contents so far, so
 * the order of the Group calls matters.
 */
#include "tests/support/game/GachaSamples.h"

#include "game/data/player/UserData.h"

namespace VQX::Testing::GachaSamples {
namespace {

using GameDefine::ECurrencyType;
using GameDefine::EPresentType;
using EGachaType = UserGachaData::EGachaType;
using EPayType = UserGachaData::EPayType;

// What sets one gacha apart from a plain single draw; a field left out keeps its default, so
// `{.need = 30}` is one unlimited draw for 30 ZelvoMoney_All. Designated initializers have to name
// the fields in the order declared here.
struct Button {
    EGachaType type = EGachaType::Normal;
    EPayType pay = EPayType::Money;
    ECurrencyType currency = ECurrencyType::ZelvoMoney_All;
    std::string item;
    int need = 0;
    int draws = 1;
    int maxDraws = 0;
    UserGachaData::ELimitType limit = UserGachaData::ELimitType::None;
    bool isSpent = false;
};

std::shared_ptr<UserGachaGroupData> Group(UserGachaSack& sack, const std::string& id, std::vector<Button> buttons)
{
    auto group = std::make_shared<UserGachaGroupData>();
    group->GachaGroupMasterId = id;
    // Read before the group is pushed into the sack at the end, so the number rests on the groups
    // added earlier and not on this one.
    group->InnerID = sack.GroupDataNum();
    group->EndDate = "2099-01-01 00:00:00";
    group->Detail_URL = "https://example.invalid/gacha/" + id;
    for (const Button& button : buttons) {
        auto gacha = std::make_shared<UserGachaData>();
        // The sack does not hold this group yet, so the group's own count is added to keep the
        // numbers running on: the first ticket gacha comes after five normal ones and gets 5 + 0.
        // The MasterID below counts within the group alone.
        gacha->InnerID = sack.GachaDataNum() + group->GachaDataNum();
        gacha->MasterID = id + "_" + std::to_string(group->GachaDataNum());
        gacha->GachaType = button.type;
        gacha->PayType = button.pay;
        gacha->CurrencyType = button.currency;
        gacha->PayItemMasterID = button.item;
        gacha->NeedNum = button.need;
        gacha->LottryNum = button.draws;
        gacha->MaxLotteryNum = button.maxDraws;
        gacha->LimitType = button.limit;
        // A daily gacha may be drawn once; the other buttons carry 0 along with ELimitType::None.
        gacha->LimitNum = button.limit == UserGachaData::ELimitType::Daily ? 1 : 0;
        gacha->IsMaxDraw = button.isSpent;
        gacha->belongGroup = group;
        group->gachaDataList.push_back(gacha);
    }
    sack.gachaGroupList.push_back(group);
    return group;
}

std::shared_ptr<UserGachaBoxItemData> Prize(EPresentType type, const std::string& content, int num, int now, int max,
                                            bool featured = false)
{
    auto prize = std::make_shared<UserGachaBoxItemData>();
    prize->rewardData = Reward(type, content, num);
    prize->NowNum = now;
    prize->MaxNum = max;
    prize->IsResetTarget = featured;
    return prize;
}

// The contents are the same for each box, and only the number of resets differs. The stocks cover
// the cases a list has to show: full (30 of 30), partly drawn (3 of 5) and empty (0 of 2), the
// last both for a featured prize and for a plain one.
void AddBox(UserGachaGroupData& group, int resetNum)
{
    auto box = std::make_shared<UserGachaBoxData>();
    box->NowResetNum = resetNum;
    box->MaxResteNum = -1;
    box->itemData = {
        Prize(EPresentType::UnitCard, "CARD_0005_03", 1, 1, 1, true),
        Prize(EPresentType::Item, "OITEM_LB_0001", 1, 0, 2, true),
        Prize(EPresentType::ZelvoMoney, "", 100, 3, 5),
        Prize(EPresentType::Item, "OITEM_SB_2000", 2, 0, 4),
        Prize(EPresentType::Item, "OITEM_WM_0001", 3, 12, 20),
        Prize(EPresentType::GameMoney, "", 5000, 30, 30),
    };
    group.boxData = box;
}

// Special wins over the other frames. Otherwise each third cell from 0 on is rare: of nine cells
// 0, 3 and 6 are rare, 8 is special and the rest are normal.
std::shared_ptr<UserGachaPanelItemData> Cell(int index, bool isOpen, bool isSpecial, const std::string& item, int num)
{
    auto cell = std::make_shared<UserGachaPanelItemData>();
    cell->PanelIndex = index;
    cell->NowNum = isOpen ? 1 : 0;
    cell->IsSpecial = isSpecial;
    cell->FrameType = isSpecial ? UserGachaPanelItemData::EFrameType::Special
                                : (index % 3 == 0 ? UserGachaPanelItemData::EFrameType::Rare
                                                  : UserGachaPanelItemData::EFrameType::Normal);
    cell->rewardData = Reward(EPresentType::Item, item, num);
    return cell;
}

// Cells beyond the ninth start the item list again, so cell 9 gives the same item as cell 0. The
// special cell is the one at index 8, so a sheet of eight cells or fewer has none.
void AddSheet(UserGachaGroupData& group, int cells)
{
    static const char* const Items[] = {"OITEM_SB_0000", "OITEM_SB_0010", "OITEM_SB_0020",
                                        "OITEM_SB_2000", "OITEM_GC_0000", "OITEM_WM_0001",
                                        "OITEM_ST_0002", "OITEM_SB_3000", "OITEM_LB_0001"};
    auto sheet = std::make_shared<UserGachaPanelData>();
    sheet->SheetResetNow = 1;
    sheet->SheetResetMax = 4;
    sheet->SheetChangeMax = 5;
    for (int index = 0; index < cells; ++index) {
        const bool isOpen = index == 2 || index == 4 || index == 8;
        sheet->itemData.push_back(Cell(index, isOpen, index == 8, Items[index % 9], 1 + index % 3));
    }
    group.panelData = sheet;
}

} // namespace

std::shared_ptr<UserRewardData> Reward(EPresentType type, const std::string& content, int num)
{
    auto reward = std::make_shared<UserRewardData>();
    reward->ExpectPresentData()->SetData(type, content, "", num);
    return reward;
}

UserGachaSack Sack()
{
    UserGachaSack sack;
    Group(sack, Normal,
          {{.need = 30, .isSpent = true},
           {.need = 30},
           {.need = 300, .draws = 11},
           {.currency = ECurrencyType::ZelvoMoney_Pay, .need = 10, .limit = UserGachaData::ELimitType::Daily},
           {.need = 3000, .draws = 110}});
    Group(sack, Ticket,
          {{.pay = EPayType::Item, .item = "OITEM_GC_0000", .need = 1},
           {.pay = EPayType::Item, .item = "OITEM_GC_0001", .need = 1},
           {.currency = ECurrencyType::GameMoney, .need = 999'999, .draws = 10}});
    const auto stepUp = Group(sack, StepUp, {{.type = EGachaType::StepUp_A, .need = 150, .draws = 5}});
    stepUp->gachaDataList[0]->stepUpLevel = 2;
    stepUp->gachaDataList[0]->stepUpMaxLevel = 5;

    // The part that both box buttons share; each copy then sets its own price and limits.
    const Button lanterns{.type = EGachaType::Box, .pay = EPayType::Item, .item = "OITEM_EV_0000"};
    Button single = lanterns;
    single.need = 80;
    single.maxDraws = 4;
    Button pair = lanterns;
    pair.need = 300;
    pair.draws = 2;
    pair.maxDraws = 6;
    AddBox(*Group(sack, Box, {single, pair}), 42);

    const auto event = Group(sack, EventBox, {single});
    AddBox(*event, 149);
    event->eventMasterId = "EVT_0001";
    event->EventIsActive = false;
    // Counted back from the player's clock, so the event has ended whenever the test runs; the
    // user data must exist before Sack is called.
    event->EventEndDate = GameManager::GetUserData().LocalNowTime().AddDays(-1).ToString();

    AddSheet(*Group(sack, Panel, {{.type = EGachaType::Panel_Gacha, .need = 50}}), 9);
    return sack;
}

UserGachaSack PanelSack(int cells)
{
    UserGachaSack sack;
    AddSheet(*Group(sack, Panel, {{.type = EGachaType::Panel_Gacha, .need = 50}}), cells);
    return sack;
}

} // namespace VQX::Testing::GachaSamples
