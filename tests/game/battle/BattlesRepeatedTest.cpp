#include "engine/assets/AssetStore.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/Scene.h"
#include "tests/server/store/Database.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TowerRoutes.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ranges>
#include <string>
#include <vector>

namespace VQX::Battle {
namespace {

constexpr int Battles = 30;
// The first battles load what stays for the rest of the run (the battle's shared resources, the party screen's
// pictures): from the third on each battle must leave as many objects and bundles as it found.
constexpr int ObjectsSettledAfter = 2;
// Beside the test server's database the heap is level from the third battle too.
constexpr int HeapSettledAfter = ObjectsSettledAfter;
// The database's writer keeps the pages that its transactions touched in its cache, which grows from 1.36 MB as the
// battles' calls touch more of the file and is at its bound, 2,000 KiB of pages, from the fifth battle on: SQLite's
// memory rises by 0.7 MB to 3.3 MB, and by a tenth of a megabyte once more later (at the eleventh in the runs
// measured). Its readers let go of their pages at each fetch after a change. Past that, a statement or a connection
// left behind at each call would show.
constexpr int DatabaseCacheFullAfter = 10;
// The battles at each end of the settled run whose lowest figure stands for the level there.
constexpr int LevelBattles = 8;
// What the heap holds is exact. Of the game's nothing grows; the test's own records do, by some 20 KB a battle: the
// test server's log of the calls it answered, and the driver's frame times.
constexpr double LiveGrowthMegabytes = 1;
constexpr double DatabaseGrowthMegabytes = 0.5;
// Outside the heap the game and its libraries hold code, data and mapped files, level to a tenth of a megabyte over
// the battles; a battle's files or code left behind would each cost more.
constexpr double OutsideHeapGrowthMegabytes = 2;
constexpr double BytesPerMegabyte = 1024 * 1024;

struct Level {
    int objects = 0;
    std::size_t bundles = 0;
    std::ptrdiff_t threads = 0;
    double residentMegabytes = 0;
    // What the heap holds beside the database's memory, without the allocator's free pages and pools.
    double liveMegabytes = 0;
    double databaseMegabytes = 0;
    double outsideHeapMegabytes = 0;
};

std::ptrdiff_t ThreadCount()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

constexpr double BytesPerKilobyte = 1024;

// The heap's pages hold what the allocator keeps besides what is in use, and under the sanitizer more than the game's:
// the shadow of every byte, the allocator's pools and quarantine, a record of every different call stack that allocated
// or freed, and each thread's second stack for the frames it watches. The records grow by thousands every battle, since
// the model files' parser is a system library built without frame pointers, whose allocations' stacks run on through
// whatever its registers held; the second stacks fill page by page. All of those, and the C library's arenas but its
// first, are anonymous writable mappings, and the first is the program's break. What the game and its libraries own
// outside the heap is neither: the mappings of files, the other named ones (the main stack) and code made at run time.
// A thread left behind shows in the count of threads.
double ResidentOutsideTheHeapMegabytes()
{
    double kilobytes = 0;
    bool counted = false;
    for (const std::string& line : Strings::SplitLines(Files::Read("/proc/self/smaps").value_or(""))) {
        const std::vector<std::string> fields = Strings::Split(line, ' ', Strings::SplitMode::SkipEmpty);
        if (fields.size() < 2)
            continue;
        if (fields[0].back() != ':') { // a mapping: its range, access, offset, device, file number and its name
            const bool named = fields.size() > 5 && fields[5] != "[heap]";
            const bool executable = fields[1].size() > 2 && fields[1][2] == 'x';
            counted = named || executable;
        } else if (counted && fields[0] == "Rss:") {
            kilobytes += static_cast<double>(Strings::ParseInt64(fields[1]).value_or(0));
        }
    }
    return kilobytes / BytesPerKilobyte;
}

// Read with the sanitizer's memory given back: freed blocks in its quarantine and emptied pages.
Level Measure()
{
#ifdef VANTRELL_ADDRESS_SANITIZER
    __sanitizer_purge_allocator();
#endif
    const auto database = static_cast<double>(Testing::Database::MemoryInUse());
    return {.objects = Engine::Scenes::ObjectCount(),
            .bundles = Engine::AssetStore::OpenBundles().size(),
            .threads = ThreadCount(),
            .residentMegabytes = static_cast<double>(Engine::SystemInfo::UsedMemory()) / BytesPerMegabyte,
            .liveMegabytes = (static_cast<double>(Engine::Testing::HeapInUseBytes()) - database) / BytesPerMegabyte,
            .databaseMegabytes = database / BytesPerMegabyte,
            .outsideHeapMegabytes = ResidentOutsideTheHeapMegabytes()};
}

// How far a figure's level rose over the battles after it settled: the lowest figure of the last few battles against
// that of the first few settled ones. The software device holds a block of about 1.25 MB after some battles and not
// after others (since a battle rehearses its units' programs at load), so one battle's figure may stand that much
// above the level, and a run of battles shows the level where the device has given the block back.
double GrowthAfterSettling(const std::vector<Level>& levels, double Level::* figure, int settledAfter)
{
    const auto settled = levels | std::views::drop(settledAfter);
    const auto first = settled | std::views::take(LevelBattles);
    const auto last = settled | std::views::drop(std::ranges::distance(settled) - LevelBattles);
    return std::ranges::min(last, {}, figure).*figure - std::ranges::min(first, {}, figure).*figure;
}

class BattlesRepeatedTest : public Testing::GameTest {};

TEST_F(BattlesRepeatedTest, ThirtyBattlesEnteredAndLeftKeepObjectsBundlesAndMemoryLevel)
{
    Play("server start");
    Play(Testing::TowerRoutes::ThroughTheFirstFloorsStory);
    std::vector<Level> inBattle;
    std::vector<Level> left;
    for (int battle = 1; battle <= Battles; ++battle) {
        Play(Testing::TowerRoutes::FillTheTrainingPoints);
        Play(Testing::TowerRoutes::ToTheSecondFloorsSortie);
        Play(Testing::TowerRoutes::IntoTheBattle);
        inBattle.push_back(Measure());
        Play(Testing::TowerRoutes::OutOfTheBattle);
        left.push_back(Measure());
        const Level& now = left.back();
        fmt::print("battle {:2}: in battle {} objects, left {} objects, {} bundles, {} threads, {:.1f} MB, live {:.3f} "
                   "MB, the database {:.3f} MB, outside the heap {:.1f} MB\n",
                   battle, inBattle.back().objects, now.objects, now.bundles, now.threads, now.residentMegabytes,
                   now.liveMegabytes, now.databaseMegabytes, now.outsideHeapMegabytes);
    }

    const Level& settledIn = inBattle[ObjectsSettledAfter];
    const Level& settled = left[ObjectsSettledAfter];
    for (int index = ObjectsSettledAfter; index < Battles; ++index) {
        const int battle = index + 1;
        EXPECT_EQ(inBattle[index].objects, settledIn.objects) << "in battle " << battle;
        EXPECT_EQ(left[index].objects, settled.objects) << "after battle " << battle;
        EXPECT_EQ(left[index].bundles, settled.bundles) << "after battle " << battle;
        EXPECT_EQ(left[index].threads, settled.threads) << "after battle " << battle;
    }
    EXPECT_LT(GrowthAfterSettling(left, &Level::liveMegabytes, HeapSettledAfter), LiveGrowthMegabytes)
        << "the heap from " << left[HeapSettledAfter].liveMegabytes << " MB";
    EXPECT_LT(GrowthAfterSettling(left, &Level::databaseMegabytes, DatabaseCacheFullAfter), DatabaseGrowthMegabytes)
        << "the database from " << left[DatabaseCacheFullAfter].databaseMegabytes << " MB";
    EXPECT_LT(GrowthAfterSettling(left, &Level::outsideHeapMegabytes, HeapSettledAfter), OutsideHeapGrowthMegabytes)
        << "outside the heap from " << left[HeapSettledAfter].outsideHeapMegabytes << " MB";
}

} // namespace
} // namespace VQX::Battle
