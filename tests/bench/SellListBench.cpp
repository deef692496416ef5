/*
 * Times the sell menu's item tab while its list of 2,000 stacks is swept. The order of the setup
 * matters: the login brings the items that ManyItems picks from, its rows then replace them in the
 * user data, and only after that is the menu opened on them.
 */
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/menus/inventory/SellMenuSettings.h"
#include "tests/bench/ListSweep.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Menus.h"
#include "tests/driver/ScreenReader.h"
#include "tests/driver/Script.h"

#include <benchmark/benchmark.h>

namespace VQX {
namespace {

constexpr int ListedItems = 2000;
constexpr float SettleSeconds = 2;

// Two thousand stacks of the sample's sellable items, each under its own id.
std::vector<ResponseUserItemData> ManyItems()
{
    std::vector<std::string> sellable;
    for (const auto& item : GameManager::GetUserData().ItemSack().DataList()) {
        // An item without a master row, or one that may not be sold, is passed over. At least one
        // must remain, since the rows below take `i` modulo their number.
        const auto master = GameManager::GetMasterData_Item(item->MasterItemID());
        if (master && master->IsAllowSell())
            sellable.push_back(item->MasterItemID());
    }
    std::vector<ResponseUserItemData> rows;
    for (int i = 0; i < ListedItems; ++i) {
        // Stacks share the few sellable items and differ by id: with three of them, i = 4 gives
        // the second item, id 700004 and a count of 5. Counts run from 1 to 99 and start again at
        // i = 99.
        rows.push_back({.user_item_id = 700000 + i,
                        .user_id = 1,
                        .item_master_id = sellable[static_cast<std::size_t>(i) % sellable.size()],
                        .num = 1 + i % 99});
    }
    return rows;
}

// The sell screen's item tab with 2,000 rows, swept.
void SellListOfManyItems(benchmark::State& state)
{
    Journey::Driver driver;
    Journey::RunScript(driver, "login", "home");
    GameManager::GetUserData().ItemSack().SetData(ManyItems());
    Journey::OpenMenu(driver, MenuDefine::EMenuType::SellItem,
                      {Menu::SellMenuSettings{.tabType = Menu::SellMenuSettings::TabType::Item}});
    // Lets the menu's opening pass before the timing starts.
    driver.Sleep(SettleSeconds);

    const Ref<ScrollRect> scroll = Journey::FindActive("Scroll View_Item").at(0)->GetComponent<ScrollRect>();
    Bench::SweepList(state, driver, *scroll, ListedItems);
}
// The count is fixed to the sweep's frames; otherwise the library would choose its own, and runs
// would time different stretches of the list.
BENCHMARK(SellListOfManyItems)->Unit(benchmark::kMillisecond)->Iterations(Bench::ListSweepFrames);

} // namespace
} // namespace VQX
