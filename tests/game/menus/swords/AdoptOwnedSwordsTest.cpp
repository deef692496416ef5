/*
 * Checks that AdoptOwnedSwords gives a refine the owned sword of the same id, and leaves the
 * refine its own sword where the collection has none. Both collections are filled from hand-made
 * server records, without a server.
 */
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRefineSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/wire/menus/WeaponRecords.h"
#include "game/menus/swords/SwordScreens.h"
#include "tests/support/game/GameTest.h"

namespace VQX::Menu {
namespace {

// Swords made here differ only in id and lock, so the lock tells which of two records with one id
// is in use.
ResponseUserWeaponData_Shallow Sword(int id, int isLock)
{
    return {
        .user_weapon_id = id, .user_id = 1, .weapon_master_id = "SWD_0004", .level = 2, .exp = 30, .is_lock = isLock};
}

ResponseUserWeaponRefineData Refine(int swordId)
{
    ResponseUserWeaponRefineData refine;
    refine.weapon_data = Sword(swordId, 0);
    refine.weapon_recipe =
        ResponseUserWeaponRecipeData{.weapon_recipe_master_id = "SMT_0004", .weapon_master_id = "SWD_0014"};
    return refine;
}

class AdoptOwnedSwordsTest : public Testing::GameTest {};

TEST_F(AdoptOwnedSwordsTest, ARefineTakesTheOwnedSwordAsItIsNowAndKeepsItsOwnWhenThereIsNone)
{
    ResponseUserWeaponRefineSack reply;
    reply.weapon_smelting_recipe_list = {Refine(3005), Refine(3999)};
    UserWeaponRefineSack refines;
    refines.UpdateSack(reply);

    ResponseUserWeaponSackRootData owned;
    // Only 3005 is owned, with lock 1 where the refine's record has 0; a locked sword after the
    // call must therefore come from this list. 3999 is left out on purpose.
    owned.weapon_list = {Sword(3005, 1)};
    owned.limit = 100;
    UserWeaponSack swords;
    swords.SetData(owned);

    SwordScreens::AdoptOwnedSwords(refines, swords);
    ASSERT_TRUE(refines.GetRefine_ByUserId(3005)->weaponData);
    EXPECT_TRUE(refines.GetRefine_ByUserId(3005)->weaponData->IsLock()) << "locked in the sword's window";
    const auto kept = refines.GetRefine_ByUserId(3999)->weaponData;
    ASSERT_TRUE(kept) << "a sword that the collection lacks stays";
    EXPECT_EQ(kept->UserWeaponID(), 3999);
}

} // namespace
} // namespace VQX::Menu
