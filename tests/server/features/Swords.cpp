// The sword workshop: forging from recipes, refining one sword into another, and reinforcing a sword with items or,
// past level 6, with other swords.
#include "engine/base/DateTime.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <span>
#include <string>

namespace VQX::Testing {
namespace {

// The first two names are lists in the player's record, the next two are master data tables.
constexpr std::string_view Swords = "weapon_list";
constexpr std::string_view Items = "item_list";
constexpr std::string_view WeaponTable = "MASTER_DATA_WEAPON";
constexpr std::string_view LevelTable = "MASTER_DATA_WEAPON_LEVEL";

// Levels above this one come only from the limit break.
constexpr int ItemReinforceTopLevel = 6;
// Fallback for CheckSpace when the player's sword part carries no limit of its own.
constexpr int DefaultSwordLimit = 100;

// The server's own error codes of the workshop, beside the shared ones.
constexpr int ShortageWeapon = 2500;
// ShortageWeapon answers a sword id that the player does not hold, be it the base or a material.
// WeaponNotFree answers one that is held but locked or lent.
constexpr int WeaponNotFree = 4100;

// Currency of a price, as the client's currency types number them.
enum Currency { GameMoney = 0, VirtualMoney = 1 };

// One line of what a recipe needs. The tables below list items only: MaterialRecord counts swords
// for any other kind, while TakeMaterials takes nothing but items.
struct Material {
    const char* kind; // the keyword of a present type: "item" or "weapon"
    const char* masterId;
    int need;
    // Only reported to the client, as `is_key` 1 or 0; it changes nothing about what is checked or
    // taken.
    bool key = false;
};

// Forging and refining share this type. It owns nothing: the texts and the span point at
// constants, so a material array must live as long as the recipe that names it.
struct Recipe {
    const char* id;
    const char* makes;
    Currency currency;
    int price;
    std::span<const Material> materials;
    // For a refine: the sword that it turns into `makes`; empty for a forging recipe.
    const char* refines = "";
};

// A new player holds exactly what the first forging recipe and the first refine need, so both can be made once.
constexpr Material LanternMaterials[] = {{"item", "OITEM_WM_0002", 1, true}, {"item", "OITEM_WM_0000", 64}};
constexpr Material MoonMaterials[] = {{"item", "OITEM_WM_0001", 5, true}, {"item", "OITEM_WM_0000", 20}};
constexpr Material DawnMaterials[] = {{"item", "OITEM_WM_0001", 10, true}, {"item", "OITEM_RM_0001", 2}};
constexpr Material MistRefine[] = {{"item", "OITEM_WM_0001", 5, true}};
constexpr Material CrowRefine[] = {{"item", "OITEM_WM_0000", 10, true}, {"item", "OITEM_WM_0001", 4}};
constexpr Material LightningRefine[] = {{"item", "OITEM_WM_0002", 1, true}};

// ForgingList answers the recipes in this order, and FindRecipe hands out pointers into the table.
constexpr Recipe ForgingRecipes[] = {
    {"RCP_0016", "SWD_0016", GameMoney, 0, LanternMaterials},
    {"RCP_0014", "SWD_0014", GameMoney, 3000, MoonMaterials},
    {"RCP_0013", "SWD_0013", GameMoney, 5000, DawnMaterials},
};

// The last field is the master id of the sword that is used up: SMT_0008 turns a SWD_0008 into a
// SWD_0013 for 2,000 game money and one OITEM_WM_0002.
constexpr Recipe RefineRecipes[] = {
    {"SMT_0004", "SWD_0014", GameMoney, 0, MistRefine, "SWD_0004"},
    {"SMT_0012", "SWD_0015", GameMoney, 1500, CrowRefine, "SWD_0012"},
    {"SMT_0008", "SWD_0013", GameMoney, 2000, LightningRefine, "SWD_0008"},
};

// Compares the ids as text and answers null for an unknown one, which Forge and Refine turn into
// MasterDataNotFound. Each passes its own table, so a refine's id is not found when forging.
const Recipe* FindRecipe(std::span<const Recipe> recipes, std::string_view id)
{
    const auto found = std::ranges::find_if(recipes, [id](const Recipe& recipe) { return recipe.id == id; });
    return found == recipes.end() ? nullptr : &*found;
}

// The player's item of that master id, or a null value.
JsonValue OwnedItem(const Player& player, std::string_view itemMasterId)
{
    for (const JsonValue& item : player.Possessions(Items)) {
        if (item["item_master_id"].AsText() == itemMasterId)
            return item;
    }
    return {};
}

// Each sword is a possession of its own, so holding several of one master id means counting
// entries, where an item keeps its count in `num`.
int OwnedSwordsOf(const Player& player, std::string_view weaponMasterId)
{
    const auto swords = player.Possessions(Swords);
    return static_cast<int>(std::ranges::count_if(swords, [weaponMasterId](const JsonValue& sword) {
        return sword["weapon_master_id"].AsText() == weaponMasterId;
    }));
}

JsonValue MaterialRecord(const Player& player, const Material& material)
{
    const bool isItem = std::string_view(material.kind) == "item";
    // For a sword material the item stays null, and the count comes from OwnedSwordsOf instead.
    const JsonValue item = isItem ? OwnedItem(player, material.masterId) : JsonValue();
    return JsonValue::Object{
        {"item_master_id", material.masterId},
        {"master_type", material.kind},
        {"item_need_num", material.need},
        {"is_key", material.key ? 1 : 0},
        {"user_item_id", item["user_item_id"].AsInt()},
        {"user_item_num", isItem ? item["num"].AsInt() : OwnedSwordsOf(player, material.masterId)},
    };
}

// A recipe as the client lists it, with what the player holds of each material.
JsonValue RecipeRecord(const Player& player, const Recipe& recipe)
{
    JsonValue::Array materials;
    for (const Material& material : recipe.materials)
        materials.push_back(MaterialRecord(player, material));
    // The material list's id is derived from the recipe's: RCP_0016 gives RCP_0016_MATERIAL. The
    // client has to send `currency_type` and `pay_value` back unchanged, or CheckPrice refuses the
    // call.
    return JsonValue::Object{
        {"weapon_recipe_master_id", recipe.id},
        {"weapon_master_id", recipe.makes},
        {"currency_type", static_cast<int>(recipe.currency)},
        {"pay_value", recipe.price},
        {"weapon_recipe_material_master_id", fmt::format("{}_MATERIAL", recipe.id)},
        {"weapon_recipe_material_list", JsonValue(std::move(materials))},
    };
}

void Pay(Player& player, Currency currency, int price)
{
    // Free recipes end here. Reinforce passes an amount from the request, so this also keeps a
    // negative one from being spent, which would otherwise reach SpendGameMoney.
    if (price <= 0)
        return;
    if (currency == VirtualMoney) {
        player.SpendVirtualMoney(price);
        return;
    }
    player.SpendGameMoney(price);
}

void TakeMaterials(Player& player, const Recipe& recipe)
{
    for (const Material& material : recipe.materials) {
        if (std::string_view(material.kind) != "item")
            continue;
        // Checked before the item is taken, so that no count falls below zero. Holding exactly the
        // needed number is enough.
        if (player.ItemCount(material.masterId) < material.need)
            throw ApiError(ErrorCode::ItemNotSub, "素材が足りません。");
        player.AddItems(material.masterId, -material.need);
    }
}

JsonValue SwordMaster(const CallContext& context, std::string_view weaponMasterId)
{
    // A missing row throws, so callers can read `rarity` and `weapon_reinforce_max` without a
    // check of their own.
    auto row = context.Master().Row(WeaponTable, "weapon_master_id", weaponMasterId);
    if (!row)
        throw ApiError(ErrorCode::MasterDataNotFound, "その御刀はありません。");
    return *row;
}

// The experience at which each level of a rarity starts, ascending by level.
std::vector<std::pair<int, int>> LevelSteps(const CallContext& context, int rarity)
{
    std::vector<std::pair<int, int>> steps;
    for (const JsonValue& row : context.Master().Rows(LevelTable)) {
        if (row["rarity"].AsInt() == rarity)
            steps.emplace_back(row["level"].AsInt(), row["exp"].AsInt());
    }
    // Pairs sort by level first. SetLevelFromExp stops at the first level above its cap, so it
    // needs this order whatever the order of the table's rows. A rarity without rows gives an
    // empty list, which leaves a sword at level 1.
    std::ranges::sort(steps);
    return steps;
}

// Sets the level that the experience reaches, no higher than `topLevel`, and what the next level still needs.
void SetLevelFromExp(JsonValue& sword, const std::vector<std::pair<int, int>>& steps, int topLevel)
{
    const int exp = sword["exp"].AsInt();
    int level = 1;
    int nextExp = 0;
    // Walks up to the cap, keeping the last step reached and the first one not reached. With 5,270
    // experience, a step at 6,000 for level 6 and a cap of 6, the sword is level 5 and still needs
    // 730.
    for (const auto& [stepLevel, stepExp] : steps) {
        if (stepLevel > topLevel)
            break;
        if (exp >= stepExp)
            level = stepLevel;
        else if (nextExp == 0)
            nextExp = stepExp;
    }
    // At the cap no further step has been seen, so `nextExp` is still 0 and the sword needs
    // nothing more, even if the table goes on.
    sword.Set("level", level);
    sword.Set("remainin_exp", nextExp > exp ? nextExp - exp : 0);
}

// Builds the sword but does not store it; Forge and Refine do that with PutPossession. The master
// row is read first, so an unknown sword fails before an owned id is drawn.
JsonValue NewSword(CallContext& context, std::string_view weaponMasterId)
{
    const JsonValue master = SwordMaster(context, weaponMasterId);
    JsonValue sword = JsonValue::Object{
        {"user_weapon_id", context.Caller().NewOwnedId()},
        {"user_id", context.Caller().Id()},
        {"weapon_master_id", std::string(weaponMasterId)},
        {"level", 1},
        {"exp", 0},
        {"remainin_exp", 0},
        {"is_lock", 0},
        {"status", 0},
        {"is_relief", 0},
        {"created", context.now.ToString()},
    };
    // With no experience yet, this fills `remainin_exp` with the first step above 0 within the
    // sword's own maximum.
    SetLevelFromExp(sword, LevelSteps(context, master["rarity"].AsInt()), master["weapon_reinforce_max"].AsInt());
    return sword;
}

void CheckSpace(const Player& player)
{
    const int limit = player.Part(Swords).value_or(JsonValue())["limit"].AsInt(DefaultSwordLimit);
    // Being at the limit already refuses: with a limit of 100, a player with 99 swords may forge
    // and one with 100 may not. Refine needs no such check, because it removes a sword before it
    // adds one.
    if (static_cast<int>(player.Possessions(Swords).size()) >= limit)
        throw ApiError(ErrorCode::ItemLimitOver, "御刀の所持数が上限に達しています。");
}

JsonValue OwnedSword(const Player& player, std::int64_t userWeaponId)
{
    // Possessions are looked up by their owned id written as decimal text.
    auto sword = player.Possession(Swords, std::to_string(userWeaponId));
    if (!sword)
        throw ApiError(ShortageWeapon, "その御刀は所持していません。");
    return *sword;
}

// A locked sword, or one that the lent unit holds, may not be spent or turned into another.
void CheckFree(const JsonValue& sword)
{
    // Either flag is enough to refuse. Refine asks this of its base and SpendSwords of each
    // material, but Reinforce does not ask it of the sword that grows, so a locked sword can still
    // be reinforced.
    if (sword["is_lock"].AsInt() != 0 || sword["is_relief"].AsInt() != 0)
        throw ApiError(WeaponNotFree, "保護中か装備中の御刀は使えません。");
}

// The price that the client sends must be the recipe's own.
void CheckPrice(const CallContext& context, const Recipe& recipe)
{
    // Sending 0 for a recipe of 3,000 ends here. What is charged afterwards is the recipe's own
    // price, not the number from the request.
    if (context.RequiredInt("pay_value") != recipe.price || context.RequiredInt("currency_type") != recipe.currency)
        throw ApiError(ErrorCode::ValidationCheckError, "価格が違います。");
}

JsonValue ForgingList(CallContext& context)
{
    JsonValue::Array recipes;
    // Recipes that the player cannot afford are listed too; the counts in each record show what is
    // lacking.
    for (const Recipe& recipe : ForgingRecipes)
        recipes.push_back(RecipeRecord(context.Caller(), recipe));
    return JsonValue::Object{{"weapon_recipe_list", JsonValue(std::move(recipes))}};
}
SERVER_CALL("GET", "api/v1/weapon_recipe", Player, ForgingList);

JsonValue Forge(CallContext& context)
{
    const Recipe* recipe = FindRecipe(ForgingRecipes, context.pathIds.at(0));
    if (!recipe)
        throw ApiError(ErrorCode::MasterDataNotFound, "そのレシピはありません。");
    // The price and the free space are checked before anything is spent.
    CheckPrice(context, *recipe);
    CheckSpace(context.Caller());
    Pay(context.Caller(), recipe->currency, recipe->price);
    TakeMaterials(context.Caller(), *recipe);
    const JsonValue sword = NewSword(context, recipe->makes);
    // The stored sword and the one in the reply are the same value, so the client can use its
    // `user_weapon_id` at once.
    context.Caller().PutPossession(Swords, sword);
    return JsonValue::Object{{"created_weapon", sword}};
}
SERVER_CALL("POST", "api/v1/weapon_recipe/{}", Player, Forge);

JsonValue RefineList(CallContext& context)
{
    JsonValue::Array entries;
    // One entry for each pair of an owned sword and a recipe that refines it: two swords of one
    // kind give two entries. Locked swords are listed as well and are refused only by Refine.
    for (const JsonValue& sword : context.Caller().Possessions(Swords)) {
        for (const Recipe& recipe : RefineRecipes) {
            if (sword["weapon_master_id"].AsText() == recipe.refines)
                entries.push_back(JsonValue::Object{{"weapon_data", sword},
                                                    {"weapon_recipe", RecipeRecord(context.Caller(), recipe)}});
        }
    }
    return JsonValue::Object{{"weapon_smelting_recipe_list", JsonValue(std::move(entries))}};
}
SERVER_CALL("GET", "api/v1/weapon_smelting_recipe", Player, RefineList);

JsonValue Refine(CallContext& context)
{
    const Recipe* recipe = FindRecipe(RefineRecipes, context.pathIds.at(0));
    if (!recipe)
        throw ApiError(ErrorCode::MasterDataNotFound, "そのレシピはありません。");
    const JsonValue base = OwnedSword(context.Caller(), context.RequiredInt("user_weapon_id"));
    // The recipe comes from the path and the sword from the body, so they have to be matched here.
    if (base["weapon_master_id"].AsText() != recipe->refines)
        throw ApiError(ErrorCode::ValidationCheckError, "その御刀は錬成できません。");
    CheckFree(base);
    CheckPrice(context, *recipe);
    Pay(context.Caller(), recipe->currency, recipe->price);
    TakeMaterials(context.Caller(), *recipe);
    // The base goes and a new sword with its own id takes its place, at experience 0: nothing of
    // the base's growth is carried over.
    context.Caller().RemovePossession(Swords, std::to_string(base["user_weapon_id"].AsInt64()));
    const JsonValue sword = NewSword(context, recipe->makes);
    context.Caller().PutPossession(Swords, sword);
    return JsonValue::Object{{"created_weapon", sword}};
}
SERVER_CALL("POST", "api/v1/weapon_smelting_recipe/{}", Player, Refine);

void SpendItems(CallContext& context)
{
    for (const JsonValue& use : context.RequiredArray("weapon_reinforce_user_item_list")) {
        const int count = use["num"].AsInt();
        const auto item = context.Caller().Possession(Items, std::to_string(use["user_item_id"].AsInt64()));
        // A count of zero or less is refused because it is negated below, where a negative count
        // would add items instead of taking them.
        if (!item || count <= 0 || (*item)["num"].AsInt() < count)
            throw ApiError(ErrorCode::ItemNotSub, "素材が足りません。");
        // The request names an item by its owned id, but AddItems wants the master id.
        context.Caller().AddItems((*item)["item_master_id"].AsText(), -count);
    }
}

void SpendSwords(CallContext& context, std::int64_t baseId)
{
    for (const JsonValue& use : context.RequiredArray("weapon_reinforce_user_weapon_list")) {
        const std::int64_t id = use["user_weapon_id"].AsInt64();
        // Reinforce already holds the base sword and stores it again at the end, so a base spent
        // as its own material would come back.
        if (id == baseId)
            throw ApiError(ErrorCode::ValidationCheckError, "強化する御刀は素材にできません。");
        // A sword listed twice fails on the second pass, since the first has removed it.
        CheckFree(OwnedSword(context.Caller(), id));
        context.Caller().RemovePossession(Swords, std::to_string(id));
    }
}

// The level rows that the sword has passed on its way up.
JsonValue PassedLevels(const std::vector<std::pair<int, int>>& steps, int from, int to)
{
    JsonValue::Array rows;
    for (const auto& [level, exp] : steps) {
        // The starting level is left out and the reached one included: from 5 to 6 gives one row,
        // and an unchanged level gives none.
        if (level > from && level <= to)
            rows.push_back(JsonValue::Object{{"level", level}, {"exp", exp}});
    }
    return JsonValue(std::move(rows));
}

std::int64_t PathId(const CallContext& context)
{
    const std::string& text = context.pathIds.at(0);
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number: "12a" stops before its end, an empty text has no digits,
    // and a number too large for 64 bits reports an error.
    if (error != std::errc() || end != text.data() + text.size())
        throw ApiError(ErrorCode::ValidationCheckError, "御刀の指定が正しくありません。");
    return id;
}

JsonValue Reinforce(CallContext& context)
{
    const std::int64_t id = PathId(context);
    JsonValue sword = OwnedSword(context.Caller(), id);
    const JsonValue master = SwordMaster(context, sword["weapon_master_id"].AsText());
    // Not a required field: requests that reinforce with items leave it out.
    const bool limitBreak = context.body["weapon_limit_break"].AsBool();
    const int addExp = context.RequiredInt32("add_exp");
    if (addExp < 0)
        throw ApiError(ErrorCode::ValidationCheckError, "経験値が正しくありません。");

    Pay(context.Caller(), GameMoney, context.RequiredInt32("game_money"));
    if (limitBreak)
        SpendSwords(context, id);
    else
        SpendItems(context);

    const int masterTop = master["weapon_reinforce_max"].AsInt();
    // Items lift a sword with a maximum of 10 to min(6, 10) = 6, while a limit break may go to 10.
    // A maximum below 6 holds for both.
    const int topLevel = limitBreak ? masterTop : std::min(ItemReinforceTopLevel, masterTop);
    const auto steps = LevelSteps(context, master["rarity"].AsInt());
    // Read before SetLevelFromExp overwrites it, as PassedLevels needs the old level.
    const int levelBefore = sword["level"].AsInt();
    sword.Set("exp", sword["exp"].AsInt() + addExp);
    // A sword at level 8 that is fed items has a cap of max(6, 8) = 8, so it does not drop back to
    // 6. Experience beyond the cap is kept and counts in a later limit break.
    SetLevelFromExp(sword, steps, std::max(topLevel, levelBefore));
    context.Caller().PutPossession(Swords, sword);
    return JsonValue::Object{{"reinforce_weapon_data", sword},
                             {"weapon_level_list", PassedLevels(steps, levelBefore, sword["level"].AsInt())}};
}
SERVER_CALL("PUT", "api/v1/weapon_reinforce/{}", Player, Reinforce);

} // namespace
} // namespace VQX::Testing
