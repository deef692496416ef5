/*
 * Checks the shared icon pool on a gallery page that holds one: how it grows, what state a
 * returned icon is in, and that a second pool does not take its place. The fixture takes the pool
 * from Instance after the page has had a frame, and the tests rent and return icons through it.
 */
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/ui/icons/IconObjectPool.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "tests/driver/SampleRecords.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Testing {
namespace {

using ItemType = IconObjectPool::ItemType;

// The cards' page of the gallery holds a pool.
class IconPoolTest : public GameTest {
protected:
    void SetUp() override
    {
        Play("icons Cards");
        Step();
        pool = IconObjectPool::Instance();
        ASSERT_TRUE(pool);
    }

    Ref<IconObjectPool> pool;
};

TEST_F(IconPoolTest, ItGrowsWhenItRunsOutAndKeepsWhatComesBack)
{
    EXPECT_EQ(pool->UnitIconObjNum(), IconObjectPool::InitialCount);
    EXPECT_EQ(pool->SupIconObjNum(), IconObjectPool::InitialCount);
    std::vector<Ref<GameObject>> rented;
    // The bound is inclusive, so this rents one icon more than the pool starts with. All of them
    // come back, which is why the pool then holds InitialCount + 1.
    for (int count = 0; count <= IconObjectPool::InitialCount; ++count)
        rented.push_back(pool->Rent(ItemType::UnitIcon));
    EXPECT_EQ(pool->UnitIconObjNum(), 0);
    EXPECT_TRUE(std::ranges::all_of(rented, [](const auto& icon) { return static_cast<bool>(icon); }));
    EXPECT_FALSE(pool->Rent(ItemType::None));

    for (const Ref<GameObject>& icon : rented)
        pool->Return(ItemType::UnitIcon, icon);
    EXPECT_EQ(pool->UnitIconObjNum(), IconObjectPool::InitialCount + 1);
    // Icons are handed out in the order they came back: the first returned is the next rented.
    EXPECT_EQ(pool->Rent(ItemType::UnitIcon), rented.front());
}

TEST_F(IconPoolTest, AReturnedIconComesBackHiddenAndEmpty)
{
    const Ref<GameObject> item = pool->Rent(ItemType::UnitIcon);
    const Ref<UIUnitIcon2> icon = item->GetComponent<UIUnitIcon2>();
    // Moved, shown and filled first, so that Return has a parent, a visible state and a record to
    // undo.
    item->SetParent(Wait("Canvas_Gallery"));
    item->SetActive(true);
    icon->SetData(Journey::Sample::Unit("CARD_0002_01", 20));
    ASSERT_TRUE(icon->UnitCardData());

    pool->Return(ItemType::UnitIcon, item);
    EXPECT_FALSE(item->IsActiveSelf());
    EXPECT_EQ(item->Parent(), pool->GetGameObject());
    EXPECT_FALSE(icon->UnitCardData());
}

TEST_F(IconPoolTest, ASecondPoolStaysInert)
{
    const Ref<GameObject> second = GameObject::Create("SecondPool", Wait("Canvas_Gallery"));
    second->AddComponent<IconObjectPool>();
    Step();
    EXPECT_EQ(IconObjectPool::Instance(), pool);
    // The second pool's destruction must not clear an instance that it never was.
    second->DestroyNow();
    EXPECT_EQ(IconObjectPool::Instance(), pool);
}

} // namespace
} // namespace VQX::Testing
