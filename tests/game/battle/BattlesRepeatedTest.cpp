#include "engine/assets/AssetStore.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/Scene.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TowerRoutes.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define VANTRELL_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef VANTRELL_ADDRESS_SANITIZER
// By default the sanitizer keeps a quarter of a gigabyte of freed memory in quarantine, filled over the first ten
// battles or so: a growth that is not the game's. A small one still catches most uses after free.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}
#endif

namespace VQX::Battle {
namespace {

constexpr int Battles = 30;
// The first battles load what stays for the rest of the run (the battle's shared resources, the party screen's
// pictures): from the third on each battle must leave as many objects and bundles as it found.
constexpr int ObjectsSettledAfter = 2;
// The allocator's pools grow over the first few battles by some megabytes each, then by a fraction of one (under the
// sanitizers up to about 0.8 MB a battle, with the heap level, so the growth lies in the allocator's own pages); a
// battle's objects, textures or sounds left behind would cost tens of megabytes each time.
constexpr int MemorySettledAfter = 5;
constexpr double ResidentNoiseMegabytes = 32;
// What the heap holds is exact. Of the game's nothing grows; the test's own records do, by some 20 KB a battle: the
// test server's log of the calls it answered, and the driver's frame times.
constexpr double LiveGrowthMegabytes = 1;
constexpr double BytesPerMegabyte = 1024 * 1024;

struct Level {
    int objects = 0;
    std::size_t bundles = 0;
    double residentMegabytes = 0;
    double liveMegabytes = 0; // what the heap holds, without the allocator's free pages and pools
};

// The resident size is read with the sanitizer's memory given back: freed blocks in its quarantine and emptied pages.
Level Measure()
{
#ifdef VANTRELL_ADDRESS_SANITIZER
    __sanitizer_purge_allocator();
#endif
    Level level{.objects = Engine::Scenes::ObjectCount(),
                .bundles = Engine::AssetStore::OpenBundles().size(),
                .residentMegabytes = static_cast<double>(Engine::SystemInfo::UsedMemory()) / BytesPerMegabyte};
#ifdef VANTRELL_ADDRESS_SANITIZER
    level.liveMegabytes = static_cast<double>(__sanitizer_get_current_allocated_bytes()) / BytesPerMegabyte;
#endif
    return level;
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
        fmt::print("battle {:2}: in battle {} objects, left {} objects, {} bundles, {:.1f} MB, live {:.3f} MB\n",
                   battle, inBattle.back().objects, left.back().objects, left.back().bundles,
                   left.back().residentMegabytes, left.back().liveMegabytes);
    }

    const Level& settledIn = inBattle[ObjectsSettledAfter];
    const Level& settled = left[ObjectsSettledAfter];
    for (int index = ObjectsSettledAfter; index < Battles; ++index) {
        const int battle = index + 1;
        EXPECT_EQ(inBattle[index].objects, settledIn.objects) << "in battle " << battle;
        EXPECT_EQ(left[index].objects, settled.objects) << "after battle " << battle;
        EXPECT_EQ(left[index].bundles, settled.bundles) << "after battle " << battle;
    }
    const double settledMegabytes = left[MemorySettledAfter].residentMegabytes;
    const double highest =
        std::ranges::max(left | std::views::drop(MemorySettledAfter), {}, &Level::residentMegabytes).residentMegabytes;
    EXPECT_LT(highest - settledMegabytes, ResidentNoiseMegabytes) << "from " << settledMegabytes << " MB";
    const double settledLive = left[MemorySettledAfter].liveMegabytes;
    const double highestLive =
        std::ranges::max(left | std::views::drop(MemorySettledAfter), {}, &Level::liveMegabytes).liveMegabytes;
    EXPECT_LT(highestLive - settledLive, LiveGrowthMegabytes) << "the heap from " << settledLive << " MB";
}

} // namespace
} // namespace VQX::Battle
