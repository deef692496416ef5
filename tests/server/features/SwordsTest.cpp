/*
 * Plays the workshop's calls through a logged-in client and compares the replies with what the
 * server has stored. Recipes, prices and owned ids are mostly read from the server's lists and
 * sent back, as a client would do. Refusals go through ExpectRefused, which compares the player's
 * record before and after the call. Within a test the steps build on each other: a forging or
 * refine that succeeds sets up the refusal that follows it.
 */
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

// The numbers are written out again because the constants in Swords.cpp sit in an unnamed
// namespace and cannot be reached from here.
constexpr int ShortageMoney = 2000;
constexpr int ItemNotSub = 3001;
constexpr int ShortageWeapon = 2500;
constexpr int WeaponNotFree = 4100;

// Forging recipes of the sample: the free one needs exactly what a new player holds.
constexpr const char* FreeRecipe = "RCP_0016";
// Costs 3,000 game money, more than the new player has.
constexpr const char* PricedRecipe = "RCP_0014";
// Costs no money, only five OITEM_WM_0001, and uses up a SWD_0004.
constexpr const char* FreeRefine = "SMT_0004";
// Its base is SWD_0008, which the sample player holds locked.
constexpr const char* LockedSwordsRefine = "SMT_0008";

// The result points into `list`, so it is valid only while that list lives; null when no entry
// matches.
const JsonValue* Find(const JsonValue& list, std::string_view key, std::string_view value)
{
    for (const JsonValue& entry : list.Items()) {
        if (entry[key].AsText() == value)
            return &entry;
    }
    return nullptr;
}

class SwordsTest : public ServerTest {
protected:
    SwordsTest() { client.LogIn(); }

    // Made anew for each use from the server's database, so a test sees the stored state and not
    // just what a reply claims.
    Player Caller() { return Player(server.Store().GetDatabase(), client.PlayerId()); }
    JsonValue WholePlayer() { return Caller().Record(server.Store().NewPlayer()); }

    JsonValue Recipe(const char* id)
    {
        const ServerReply list = client.Call("GET", "api/v1/weapon_recipe");
        const JsonValue* recipe = Find(list.json["weapon_recipe_list"], "weapon_recipe_master_id", id);
        // Returned by value, because `recipe` points into the reply, which ends with this
        // function.
        return recipe ? *recipe : JsonValue();
    }

    // Sends the price found in `recipe`, so a test can change that field to offer a wrong one. The
    // server takes the recipe's id from the path.
    ServerReply Forge(const JsonValue& recipe)
    {
        const std::string id = recipe["weapon_recipe_master_id"].AsText();
        return client.Call("POST", fmt::format("api/v1/weapon_recipe/{}", id),
                           JsonValue::Object{{"weaponReciptMasterId", id},
                                             {"currency_type", recipe["currency_type"].AsInt()},
                                             {"pay_value", recipe["pay_value"].AsInt()}});
    }

    // The first sword of that master id, or null when the player has none, which is how a test
    // sees that a sword is gone.
    JsonValue Sword(std::string_view weaponMasterId)
    {
        const JsonValue swords = client.Call("GET", "api/v1/my/weapon").json["weapon_list"];
        const JsonValue* sword = Find(swords, "weapon_master_id", weaponMasterId);
        return sword ? *sword : JsonValue();
    }

    // Gives the player's sword this experience and level, as play would have.
    void Grow(JsonValue sword, int exp, int level)
    {
        // Works on its own copy and writes straight to the store, so the caller's sword keeps its
        // old numbers. `remainin_exp` is left alone, since Reinforce works it out again.
        sword.Set("exp", exp);
        sword.Set("level", level);
        Caller().PutPossession("weapon_list", sword);
    }

    // Without `weapon_limit_break` the server spends the item list and stops at level 6. The
    // default of 0 money charges nothing.
    ServerReply ReinforceWithItems(std::int64_t swordId, JsonValue::Array items, int addExp, int money = 0)
    {
        return client.Call("PUT", fmt::format("api/v1/weapon_reinforce/{}", swordId),
                           JsonValue::Object{{"userWeaponId", swordId},
                                             {"weapon_reinforce_user_item_list", JsonValue(std::move(items))},
                                             {"add_exp", addExp},
                                             {"game_money", money}});
    }

    // The flag makes the server read the sword list instead of the item list and lifts the cap to
    // the sword's own maximum.
    ServerReply LimitBreak(std::int64_t swordId, JsonValue::Array materials, int addExp)
    {
        return client.Call("PUT", fmt::format("api/v1/weapon_reinforce/{}", swordId),
                           JsonValue::Object{{"userWeaponId", swordId},
                                             {"weapon_reinforce_user_weapon_list", JsonValue(std::move(materials))},
                                             {"add_exp", addExp},
                                             {"game_money", 0},
                                             {"weapon_limit_break", true}});
    }

    // A refusal answers its code and leaves the whole player as it was.
    void ExpectRefused(const std::function<ServerReply()>& call, int code)
    {
        // The call comes in as a function so that it runs between the two snapshots.
        const JsonValue before = WholePlayer();
        EXPECT_EQ(call().ReturnStatus(), code);
        EXPECT_EQ(WholePlayer(), before);
    }

    ServerClient client{server.ClientSettings(), "device-swords"};
};

TEST_F(SwordsTest, AFreeRecipeHeldExactlyMakesALevelOneSwordOnceAndItsCountsFall)
{
    const JsonValue recipe = Recipe(FreeRecipe);
    // Makes sure that one forging uses everything up; otherwise the second one below could
    // succeed.
    for (const JsonValue& material : recipe["weapon_recipe_material_list"].Items())
        EXPECT_EQ(material["user_item_num"].AsInt(), material["item_need_num"].AsInt()) << material.ToString();

    const ServerReply made = Forge(recipe);
    ASSERT_EQ(made.ReturnStatus(), 0);
    const JsonValue& sword = made.json["created_weapon"];
    EXPECT_EQ(sword["weapon_master_id"].AsText(), "SWD_0016");
    EXPECT_EQ(sword["level"].AsInt(), 1);
    EXPECT_EQ(Sword("SWD_0016")["user_weapon_id"], sword["user_weapon_id"]) << "the server keeps it";

    const JsonValue after = Recipe(FreeRecipe);
    for (const JsonValue& material : after["weapon_recipe_material_list"].Items())
        EXPECT_EQ(material["user_item_num"].AsInt(), 0);
    // The price is still right and is 0, so it can only be the materials that stop this call.
    ExpectRefused([&] { return Forge(after); }, ItemNotSub);
}

TEST_F(SwordsTest, APricedRecipeOrAPriceThatIsNotTheRecipesIsRefused)
{
    const JsonValue priced = Recipe(PricedRecipe);
    // With a price of 0 nothing would be charged, and the next refusal could not be about money.
    ASSERT_GT(priced["pay_value"].AsInt(), 0);
    ExpectRefused([&] { return Forge(priced); }, ShortageMoney);

    JsonValue cheap = Recipe(PricedRecipe);
    cheap.Set("pay_value", 0);
    // 0 against the recipe's 3,000 fails the price check, before the player's money matters.
    ExpectRefused([&] { return Forge(cheap); }, 422);
}

TEST_F(SwordsTest, ARefineReplacesAFreeSwordAndRefusesALockedOne)
{
    const JsonValue list = client.Call("GET", "api/v1/weapon_smelting_recipe").json["weapon_smelting_recipe_list"];
    const auto entryOf = [&list](std::string_view recipeId) -> JsonValue {
        for (const JsonValue& entry : list.Items()) {
            if (entry["weapon_recipe"]["weapon_recipe_master_id"].AsText() == recipeId)
                return entry;
        }
        return {};
    };
    const auto refine = [this](const JsonValue& entry) {
        const JsonValue& recipe = entry["weapon_recipe"];
        const std::string id = recipe["weapon_recipe_master_id"].AsText();
        return client.Call("POST", fmt::format("api/v1/weapon_smelting_recipe/{}", id),
                           JsonValue::Object{{"weaponReciptMasterId", id},
                                             {"user_weapon_id", entry["weapon_data"]["user_weapon_id"].AsInt()},
                                             {"currency_type", recipe["currency_type"].AsInt()},
                                             {"pay_value", recipe["pay_value"].AsInt()}});
    };

    const JsonValue locked = entryOf(LockedSwordsRefine);
    // Without a locked sword in the sample, the refusal below would prove nothing.
    ASSERT_EQ(locked["weapon_data"]["is_lock"].AsInt(), 1);
    ExpectRefused([&] { return refine(locked); }, WeaponNotFree);

    const JsonValue free = entryOf(FreeRefine);
    const ServerReply done = refine(free);
    ASSERT_EQ(done.ReturnStatus(), 0);
    EXPECT_EQ(done.json["created_weapon"]["weapon_master_id"].AsText(), "SWD_0014");
    EXPECT_TRUE(Sword("SWD_0004").IsNull()) << "the refined sword is gone";
    const JsonValue again = client.Call("GET", "api/v1/weapon_smelting_recipe").json["weapon_smelting_recipe_list"];
    // One entry fewer: the SWD_0004 is gone, and the SWD_0014 made from it is not the base of any
    // refine.
    EXPECT_EQ(again.Items().size(), list.Items().size() - 1);
    // `free` still carries the old sword's id. The base is looked up before the materials, so the
    // missing sword is reported and not the spent items.
    ExpectRefused([&] { return refine(free); }, ShortageWeapon);
}

TEST_F(SwordsTest, ItemsTakeASwordToLevelSixAtMostAndTheyAreSpent)
{
    // 暁光 and 水月 are rarity 4 (level 6 at 6,000); the sample's 水月 is at level 6 already, so take it back.
    JsonValue sword = Sword("SWD_0014");
    // 730 short of level 6, so the 2,000 experience added below carries the sword past that step
    // to 7,270.
    Grow(sword, 5'270, 5);
    const std::int64_t id = sword["user_weapon_id"].AsInt64();
    // The pointer from Find leads into a temporary reply, which lives until the end of this
    // statement; by then the id has been read out.
    const int stoneId = Find(client.Call("GET", "api/v1/my/item").json["item_list"], "item_master_id", "OITEM_RM_0000")
                            ->operator[]("user_item_id")
                            .AsInt();
    const int stones = Caller().ItemCount("OITEM_RM_0000");

    const ServerReply reply =
        ReinforceWithItems(id, {JsonValue::Object{{"user_item_id", stoneId}, {"num", 20}}}, 2'000);
    ASSERT_EQ(reply.ReturnStatus(), 0);
    EXPECT_EQ(reply.json["reinforce_weapon_data"]["exp"].AsInt(), 7'270);
    EXPECT_EQ(reply.json["reinforce_weapon_data"]["level"].AsInt(), 6) << "level 7 needs the limit break";
    // From level 5 to 6 only the row of level 6 has been passed.
    EXPECT_EQ(reply.json["weapon_level_list"].Items().size(), 1u);
    EXPECT_EQ(Caller().ItemCount("OITEM_RM_0000"), stones - 20);

    // `stones` was counted before 20 were spent, so this asks for 20 more than are left.
    const JsonValue tooMany = JsonValue::Object{{"user_item_id", stoneId}, {"num", stones}};
    ExpectRefused([&] { return ReinforceWithItems(id, {tooMany}, 100); }, ItemNotSub);
    const JsonValue one = JsonValue::Object{{"user_item_id", stoneId}, {"num", 1}};
    // One stone is there to spend, so only the 100 game money can be what is missing.
    ExpectRefused([&] { return ReinforceWithItems(id, {one}, 100, 100); }, ShortageMoney);
}

TEST_F(SwordsTest, ALimitBreakSpendsFreeSwordsAndGoesPastLevelSix)
{
    const JsonValue dawn = Sword("SWD_0013"); // rarity 4, level 8 of 10
    const std::int64_t id = dawn["user_weapon_id"].AsInt64();
    const JsonValue practice = Sword("SWD_0001");
    const JsonValue lockedMaterial = Sword("SWD_0008");
    const auto material = [](const JsonValue& sword) {
        return JsonValue::Object{{"user_weapon_id", sword["user_weapon_id"].AsInt()}};
    };

    // Three materials that may not be spent: a locked sword, an id that the player does not own,
    // and the sword that is to grow.
    ExpectRefused([&] { return LimitBreak(id, {material(lockedMaterial)}, 100); }, WeaponNotFree);
    ExpectRefused([&] { return LimitBreak(id, {JsonValue::Object{{"user_weapon_id", 999'999}}}, 100); },
                  ShortageWeapon);
    ExpectRefused([&] { return LimitBreak(id, {material(dawn)}, 100); }, 422);

    // Far more experience than is needed, so that the sword's maximum and not the experience
    // decides the level.
    const ServerReply reply = LimitBreak(id, {material(practice)}, 100'000);
    ASSERT_EQ(reply.ReturnStatus(), 0);
    EXPECT_EQ(reply.json["reinforce_weapon_data"]["level"].AsInt(), 10) << "no higher than the master's maximum";
    EXPECT_EQ(reply.json["reinforce_weapon_data"]["remainin_exp"].AsInt(), 0);
    // Looked up by owned id, as the player could hold another sword of the same kind.
    EXPECT_EQ(Caller().Possession("weapon_list", std::to_string(practice["user_weapon_id"].AsInt64())), std::nullopt);
}

} // namespace
} // namespace VQX::Testing
