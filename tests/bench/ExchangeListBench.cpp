/*
 * Logs in to the test server, sets its exchange reply to one group of generated offers, opens that
 * group through the menu, and hands its scroll view to the shared sweep. The group's id, EXC_0001,
 * ties the steps together: the reply, the tapped path and the lookup in the player's data must all
 * name the same one.
 */
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "game/data/player/UserData.h"
#include "game/data/records/exchange/UserItemExchangeSack.h"
#include "game/menus/exchange/ExchangeSettings.h"
#include "tests/bench/ListSweep.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Menus.h"
#include "tests/driver/ScreenReader.h"
#include "tests/driver/Script.h"
#include "tests/server/GameServer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace VQX {
namespace {

constexpr int ListedOffers = 2000;
constexpr float SettleSeconds = 2;

// One open group of 2,000 offers of a sword ore for lanterns, each under its own id.
std::string ManyOffers()
{
    std::string offers;
    for (int i = 0; i < ListedOffers; ++i) {
        const std::string id = fmt::format("EXC_0001_B{:04}", i);
        // Doubled braces come out of fmt as single ones. Offer 10, for example, gets the id
        // EXC_0001_B0010, the user id 900010 and a low_order_item_num of 1 + 10 % 9 = 2. Only
        // offer 0 goes without a leading comma, which keeps the joined text a valid JSON array.
        offers += fmt::format(
            R"({}{{"user_item_exchange_id": {}, "item_exchange_master_id": "{}", "limit_num": 10,
            "start_date": "2020-01-01 00:00:00", "end_date": "2099-12-31 23:59:59",
            "item_exchange_data": {{"item_exchange_master_id": "{}", "item_exchange_group_master_id": "EXC_0001",
            "limit_num": 10, "low_order_master_type": "item", "low_order_item_master_id": "OITEM_EV_0000",
            "low_order_item_num": {}, "mail_attachment_type": "item", "mail_attachment_content": "OITEM_WM_0001",
            "mail_attachment_num": 1, "conversion": false, "item_bonus_list": []}}}})",
            i == 0 ? "" : ",", 900000 + i, id, id, 1 + i % 9);
    }
    return fmt::format(
        R"({{"return_status": 0, "item_exchange_list": [{{"item_exchange_group_master_id": "EXC_0001",
        "item_exchange_group_type": 1, "start_date": "2020-01-01 00:00:00", "end_date": "2099-12-31 23:59:59",
        "user_item_exchange_list": [{}]}}], "mail_attachment_list": []}})",
        offers);
}

// An exchange group's list with 2,000 offers, swept.
void ExchangeListOfManyOffers(benchmark::State& state)
{
    Journey::Driver driver;
    driver.StartServer();
    Journey::RunScript(driver, "login", "home");
    // Set before the menu opens, so that the made list is in place by the time the screen needs
    // it.
    driver.Server().SetReply("api/v1/exchange", ManyOffers());
    Journey::OpenMenu(driver, MenuDefine::EMenuType::Exchange, {Menu::ExchangeSettings{}});
    Journey::RunScript(driver, R"(tap "Scroll View/Viewport/Content/EXC_0001")", "exchange");
    driver.Sleep(SettleSeconds);

    const Ref<ScrollRect> scroll =
        Journey::FindActive("Canvas_List_change/anchor_main/anim_main/GroupSet_list/Scroll View")
            .at(0)
            ->GetComponent<ScrollRect>();
    // The count is the one the game itself holds for the group, not ListedOffers; if the group is
    // not found, the sweep is given 0.
    const auto group = GameManager::GetUserData().ExchangeSack().GetGroupData_ByMasterID("EXC_0001");
    Bench::SweepList(state, driver, *scroll, group ? group->ItemDataNum() : 0);
}
BENCHMARK(ExchangeListOfManyOffers)->Unit(benchmark::kMillisecond)->Iterations(Bench::ListSweepFrames);

} // namespace
} // namespace VQX
