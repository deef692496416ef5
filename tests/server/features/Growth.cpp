// Growing cards: a unit card's board of cells, its awakening, base-ups, limit breaks and special move, and support
// cards reinforced with others. Every step is checked against the card and the tables, and a bad one changes nothing.
// The board's own tables reach the client only through the master-data call, which is answered here too.
#include "tests/server/features/ExpeditionTeams.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/features/SupportGrowth.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace VQX::Testing {
namespace {

// These two names pick the possession list that a card is read from and put back to, so a card
// must be written under the name it was read with.
constexpr std::string_view Cards = "card_list";
constexpr std::string_view SupportCards = "support_chara_list";
// Counts as open on every board: IsReachable takes it as a neighbour without a released entry, and
// OpenCells refuses to open it, since awakening has its own call.
constexpr std::string_view AwakeCell = "LAN_00";

// Cost rows hold their items in numbered columns, 01 to 03, which AddCosts and BaseUp walk.
constexpr int CostSlots = 3;
constexpr int BaseUpMaxUnit = 4;
constexpr int LimitBreakRarity = 4;
constexpr int OhgiLevelMaxDefault = 5;
// The limit-break bonus that raises the special move's highest level.
constexpr int LimitBreakOhgiMaxStatus = 2;
// What a player without a limit-break item of her own spends.
constexpr std::string_view DefaultLimitBreakItem = "OITEM_LB_0000";

constexpr int SupportBaseUpMax = 5;
constexpr int SupportLevelMaxNormal = 30;
// Each base-up lifts the highest level by two, from 30 with none to 30 + 2 * 5 = 40 with all five.
constexpr int SupportLevelPerBaseUp = 2;
constexpr std::size_t SupportMaterialMax = 10;

// Throws and so ends the call. Code after a refusal may rely on the tested condition, as OpenCells
// does when it dereferences the option it has just checked.
[[noreturn]] void Refuse(std::string message, int code = ErrorCode::ValidationCheckError)
{
    throw ApiError(code, std::move(message));
}

// The whole text must be a number that fits: an empty text, "12a" or an overflowing value is
// refused. Comparing the end pointer is what catches the trailing letters.
std::int64_t PathId(const CallContext& context)
{
    const std::string& text = context.pathIds.at(0);
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size())
        Refuse("カードの指定が正しくありません。");
    return id;
}

// For rows that a step can't do without: a missing one ends the call with MasterDataNotFound.
// Where a missing row is acceptable, as in HouseOf, the table is asked directly.
JsonValue MasterRow(const CallContext& context, std::string_view table, std::string_view key, std::string_view id)
{
    std::optional<JsonValue> row = context.Master().Row(table, key, id);
    if (!row)
        throw ApiError(ErrorCode::MasterDataNotFound, fmt::format("{} {} がありません。", table, id));
    return *row;
}

// ---- the board's tables

// What `count` items of each master id a step costs, summed over its rows.
using ItemCosts = std::map<std::string, int>;

// Adds to what the map already holds, so an item named in two slots, or by two cells of one
// request, ends up as one total. Slots with no item or a count of zero or less are passed over.
void AddCosts(ItemCosts& costs, const JsonValue& row, std::string_view itemKey, std::string_view countKey)
{
    for (int slot = 1; slot <= CostSlots; ++slot) {
        const std::string item = row[fmt::format("{}{:02}", itemKey, slot)].AsText();
        const int count = row[fmt::format("{}{:02}", countKey, slot)].AsInt();
        if (!item.empty() && count > 0)
            costs[item] += count;
    }
}

// Compares the stock with the summed total. Two cells that need 3 of an item each take 6, and a
// player with 5 is refused although either cell alone would pass.
void CheckItems(const Player& player, const ItemCosts& costs)
{
    for (const auto& [item, count] : costs) {
        if (player.ItemCount(item) < count)
            Refuse("素材が足りません。", ErrorCode::ItemNotSub);
    }
}

// Checks the full list before taking anything, so a shortage of the last item doesn't leave the
// earlier ones spent.
void SpendItems(Player& player, const ItemCosts& costs)
{
    CheckItems(player, costs);
    for (const auto& [item, count] : costs)
        player.AddItems(item, -count);
}

// One cell of a card's board as the tables give it for the card's rarity.
struct Cell {
    // Ids of the neighbouring cells; one open neighbour is enough to reach this cell.
    std::vector<std::string> relations;
    std::vector<JsonValue> options; // parameter rows
    // Such a cell stays closed until the card is awakened.
    bool isLock = false;
    // A free cell may be opened again to change its ability, and it doesn't count towards the
    // board level.
    bool isFree = false;

    // The pointer leads into options, so it holds only while this cell lives. Null means that the
    // cell doesn't offer the ability.
    const JsonValue* Option(std::string_view parameterId) const
    {
        const auto found = std::ranges::find_if(options, [parameterId](const JsonValue& row) {
            return row["card_board_parameter_master_id"].AsText() == parameterId;
        });
        return found == options.end() ? nullptr : &*found;
    }
};

// Joins three tables. The card's board says whether the cell exists and what it borders on, the
// card's arrangement turns the cell into an address, and the rows of that address list the
// abilities to choose from. A cell missing from any of the three is refused.
Cell BoardCell(const CallContext& context, const JsonValue& cardMaster, std::string_view cellId)
{
    const std::string board = cardMaster["card_board_master_id"].AsText();
    const std::string arrangement = cardMaster["card_board_rare_sb_arng_id"].AsText();
    const MasterData& master = context.Master();
    Cell cell;
    bool found = false;
    for (const JsonValue& row : master.Rows("MASTER_DATA_CARD_BOARD")) {
        if (row["card_board_master_id"].AsText() != board || row["card_board_landmas_master_id"].AsText() != cellId)
            continue;
        found = true;
        // Unused relation columns are empty and must be dropped, or an empty id would count as a
        // neighbour.
        for (int slot = 1; slot <= 6; ++slot) {
            if (std::string relation = row[fmt::format("card_board_relation{:02}", slot)].AsText(); !relation.empty())
                cell.relations.push_back(std::move(relation));
        }
    }
    std::string address;
    for (const JsonValue& row : master.Rows("MASTER_DATA_CARD_BOARD_RARE")) {
        if (row["card_board_rare_sb_arng_id"].AsText() == arrangement &&
            row["card_board_landmas_master_id"].AsText() == cellId)
            address = row["card_board_address_master_id"].AsText();
    }
    if (!found || address.empty())
        Refuse("そのマスはありません。");
    for (const JsonValue& row : master.Rows("MASTER_DATA_CARD_BOARD_ADDRESS")) {
        if (row["card_board_address_master_id"].AsText() != address)
            continue;
        // The flags come from the first row of the address. The test for an empty list marks that
        // row, so it has to stand before the push_back.
        if (cell.options.empty()) {
            cell.isLock = row["is_lock"].AsInt() != 0;
            cell.isFree = row["is_free"].AsInt() != 0;
        }
        const std::string parameter = row["card_board_parameter_master_id"].AsText();
        cell.options.push_back(
            MasterRow(context, "MASTER_DATA_CARD_BOARD_PARAMETER", "card_board_parameter_master_id", parameter));
    }
    if (cell.options.empty())
        Refuse("そのマスはありません。");
    return cell;
}

// ---- the unit card

struct UnitCard {
    JsonValue record;
    JsonValue master;
};

// The card is looked up among the caller's own possessions, so an id she doesn't hold ends as
// UserDataNotFound. The result is a working copy: changes to it reach the player through Keep.
UnitCard OwnedUnit(const CallContext& context)
{
    const std::int64_t id = PathId(context);
    std::optional<JsonValue> card = context.Caller().Possession(Cards, std::to_string(id));
    if (!card)
        throw ApiError(ErrorCode::UserDataNotFound, "そのユニットはいません。");
    JsonValue master = MasterRow(context, "MASTER_DATA_CARD", "card_master_id", (*card)["card_master_id"].AsText());
    return {std::move(*card), std::move(master)};
}

// Called last in each step, after its checks and payment, so a refusal on the way leaves the
// stored card as it was.
void Keep(CallContext& context, const UnitCard& card)
{
    context.Caller().PutPossession(Cards, card.record);
}

// The board id of a cell: the sample's scheme, unit id and then the cell's group and child.
int BoardEntryId(std::int64_t userCardId, std::string_view cellId)
{
    // Reads two digits at a fixed place in the cell id and gives 0 where the id is too short.
    auto number = [cellId](std::size_t at) {
        int value = 0;
        if (cellId.size() >= at + 2)
            std::from_chars(cellId.data() + at, cellId.data() + at + 2, value);
        return value;
    };
    // With unit 12 and a cell id such as "LAN_03_02", this gives 12 * 1000 + 3 * 100 + 2 = 12302.
    return static_cast<int>(userCardId * 1000 + number(4) * 100 + number(7));
}

// The released cells of a card, by cell id, pointing into its board list.
std::map<std::string, std::size_t> ReleasedCells(const JsonValue::Array& boardList)
{
    // Holds positions and not pointers, because OpenCells appends to the list while it uses this
    // map and growth may move the entries.
    std::map<std::string, std::size_t> released;
    for (std::size_t place = 0; place < boardList.size(); ++place)
        released[boardList[place]["card_board_landmas_master_id"].AsText()] = place;
    return released;
}

// What a list of cells costs, once each is found openable in turn.
struct OpenPrice {
    int money = 0;
    int virtualMoney = 0;
    // How far the board level rises; free cells and changed abilities add nothing.
    int levels = 0;
    ItemCosts items;
};

// A cell without relations can't be reached. As the map also holds cells opened earlier in the
// same request, one request may open a whole path if it names the cells in walking order.
bool IsReachable(const Cell& cell, const std::map<std::string, std::size_t>& released)
{
    return std::ranges::any_of(cell.relations, [&released](const std::string& relation) {
        return relation == AwakeCell || released.contains(relation);
    });
}

// Opens the asked cells on the card's record, in order, refusing any that the board does not offer.
OpenPrice OpenCells(const CallContext& context, UnitCard& card)
{
    // Works on a copy of the list, which goes back into the record after the last cell has passed.
    JsonValue::Array boardList = card.record["board_list"].Items();
    auto released = ReleasedCells(boardList);
    const bool isAwakened = card.record["is_awakening"].AsInt() != 0;
    const auto& asked = context.RequiredArray("open_landmas_list");
    if (asked.empty())
        Refuse("開放するマスがありません。");

    OpenPrice price;
    for (const JsonValue& entry : asked) {
        const std::string cellId = entry["card_board_landmas_master_id"].AsText();
        const std::string parameterId = entry["card_board_parameter_master_id"].AsText();
        if (cellId == AwakeCell)
            Refuse("覚醒マスは開放できません。");
        // Must outlive the option pointer taken from it below.
        const Cell cell = BoardCell(context, card.master, cellId);
        const JsonValue* option = cell.Option(parameterId);
        if (!option)
            Refuse("そのマスにその能力はありません。");
        // An open cell may be asked for again only if it is free; that is a change of ability and
        // is handled further down.
        const auto releasedEntry = released.find(cellId);
        if (releasedEntry != released.end() && !cell.isFree)
            Refuse("そのマスは開放済みです。");
        if (cell.isLock && !isAwakened)
            Refuse("そのマスは覚醒するまで開放できません。");
        if (!IsReachable(cell, released))
            Refuse("そのマスはまだ開放できません。");

        // A changed ability is charged like a newly opened cell: the price is added before the two
        // cases part.
        price.money += (*option)["card_board_parameter_money"].AsInt();
        price.virtualMoney += (*option)["card_board_parameter_virtual_money"].AsInt();
        AddCosts(price.items, *option, "card_board_parameter_cost", "card_board_parameter_num");
        if (releasedEntry != released.end()) {
            // Replaces the ability in place, so the cell keeps its single entry and its board id.
            boardList[releasedEntry->second].Set("card_board_parameter_master_id", parameterId);
            continue;
        }
        if (!cell.isFree)
            ++price.levels;
        const std::int64_t userCardId = card.record["user_card_id"].AsInt64();
        boardList.push_back(JsonValue::Object{{"user_card_board_id", BoardEntryId(userCardId, cellId)},
                                              {"user_card_id", userCardId},
                                              {"card_board_master_id", card.master["card_board_master_id"].AsText()},
                                              {"card_board_landmas_master_id", cellId},
                                              {"card_board_parameter_master_id", parameterId}});
        // Keeps the map in step with the list, so the next asked cell can border on this one, and
        // asking for this one again is recognised.
        released[cellId] = boardList.size() - 1;
    }
    card.record.Set("board_list", JsonValue(std::move(boardList)));
    card.record.Set("board_level", card.record["board_level"].AsInt() + price.levels);
    return price;
}

JsonValue OpenWithMoney(CallContext& context)
{
    UnitCard card = OwnedUnit(context);
    const OpenPrice price = OpenCells(context, card);
    // The client's figure serves as a cross-check only. What is charged is the sum worked out from
    // the tables, and a differing figure is refused before anything is spent.
    if (context.RequiredInt("pay_money") != price.money)
        Refuse("支払いが正しくありません。");
    SpendItems(context.Caller(), price.items);
    context.Caller().SpendGameMoney(price.money);
    Keep(context, card);
    return JsonValue::Object{{"open_landmas", card.record}};
}
SERVER_CALL("POST", "api/v1/card_board/open/{}", Player, OpenWithMoney);

// Premium currency stands in for both the money and the materials.
JsonValue OpenWithVirtualMoney(CallContext& context)
{
    UnitCard card = OwnedUnit(context);
    if (card.master["is_no_use_virtual_coin"].AsInt() != 0)
        Refuse("このユニットには灯石を使えません。");
    // The same checks apply as for game money; of the price, the money and the items go unused
    // here.
    const OpenPrice price = OpenCells(context, card);
    if (context.RequiredInt("pay_virtual_money") != price.virtualMoney)
        Refuse("支払いが正しくありません。");
    context.Caller().SpendVirtualMoney(price.virtualMoney);
    Keep(context, card);
    return JsonValue::Object{{"open_landmas", card.record}};
}
SERVER_CALL("POST", "api/v1/card_board/open/vm/{}", Player, OpenWithVirtualMoney);

// Sets the flag that OpenCells tests for locked cells. A second awakening is refused before its
// cost is even looked up, so the items can't be spent twice.
JsonValue Awaken(CallContext& context)
{
    UnitCard card = OwnedUnit(context);
    if (card.record["is_awakening"].AsInt() != 0)
        Refuse("すでに覚醒しています。");
    const JsonValue cost = MasterRow(context, "MASTER_DATA_CARD_BOARD_AWAKENING", "card_awakening_master_id",
                                     card.master["card_awakening_master_id"].AsText());
    ItemCosts items;
    AddCosts(items, cost, "card_awakening_cost", "card_awakening_num");
    SpendItems(context.Caller(), items);
    card.record.Set("is_awakening", 1);
    Keep(context, card);
    return JsonValue::Object{{"awakening", card.record}};
}
SERVER_CALL("PUT", "api/v1/card_board/awakening/{}", Player, Awaken);

// A base-up is paid with one of its cost items, as many as the next step needs.
JsonValue BaseUp(CallContext& context)
{
    UnitCard card = OwnedUnit(context);
    const int count = card.record["base_up_count"].AsInt();
    if (count >= BaseUpMaxUnit)
        Refuse("これ以上ベースアップできません。");
    const JsonValue cost = MasterRow(context, "MASTER_DATA_CARD_BOARD_BASE_UP", "card_base_up_master_id",
                                     card.master["card_base_up_master_id"].AsText());
    const std::string item = context.RequiredText("item_master_id");
    const std::int64_t num = context.RequiredInt("num");
    // Stays 0 when the named item is in none of the slots, and the check below turns that into a
    // refusal.
    int need = 0;
    for (int slot = 1; slot <= CostSlots; ++slot) {
        // The column carries both the slot and the step to be reached: a card with two base-ups
        // paying with the first slot's item reads card_base_up_num01_03.
        if (cost[fmt::format("card_base_up_cost{:02}", slot)].AsText() == item)
            need = cost[fmt::format("card_base_up_num{:02}_{:02}", slot, count + 1)].AsInt();
    }
    // The count must match exactly; offering more than the step needs is refused too.
    if (need <= 0 || num != need)
        Refuse("その素材ではベースアップできません。");
    SpendItems(context.Caller(), {{item, need}});
    card.record.Set("base_up_count", count + 1);
    Keep(context, card);
    return JsonValue::Object{{"baseup", card.record}};
}
SERVER_CALL("PUT", "api/v1/card_board/baseup/{}", Player, BaseUp);

// The client names no item: the server spends the player's own limit-break item.
JsonValue LimitBreak(CallContext& context)
{
    UnitCard card = OwnedUnit(context);
    const int count = card.record["limit_break_count"].AsInt();
    if (card.master["rarity"].AsInt() != LimitBreakRarity)
        Refuse("限界突破できるのはレア度4のユニットだけです。");
    if (count >= card.master["max_limit_break_count"].AsInt())
        Refuse("これ以上限界突破できません。");
    // Without a part of her own the player gets an empty object, so the item and the count below
    // fall back to their defaults.
    const JsonValue held = context.Caller().Part("limit_break_item").value_or(JsonValue::Object{});
    const std::string item = held["item_id"].AsText(std::string(DefaultLimitBreakItem));
    // At least one item is taken. A negative count would pass CheckItems and make SpendItems add
    // items.
    SpendItems(context.Caller(), {{item, std::max(1, held["need_num"].AsInt(1))}});
    card.record.Set("limit_break_count", count + 1);
    Keep(context, card);
    return JsonValue::Object{{"limitbreak", card.record}};
}
SERVER_CALL("PUT", "api/v1/card_board/limitbreak/{}", Player, LimitBreak);

// Starts at 5 and adds one for each bonus row that the card's limit breaks have reached. With such
// rows at 1 and 3 breaks, a card with two breaks may go to level 6.
int OhgiLevelMax(const CallContext& context, const UnitCard& card)
{
    const std::string id = card.master["card_limit_break_master_id"].AsText();
    const int breaks = card.record["limit_break_count"].AsInt();
    const auto& rows = context.Master().Rows("MASTER_DATA_CARD_LIMIT_BREAK");
    return OhgiLevelMaxDefault + static_cast<int>(std::ranges::count_if(rows, [&](const JsonValue& row) {
               return row["card_limit_break_master_id"].AsText() == id &&
                      row["status"].AsInt() == LimitBreakOhgiMaxStatus && row["limit_break_count"].AsInt() <= breaks;
           }));
}

JsonValue OhgiLevelUp(CallContext& context)
{
    UnitCard card = OwnedUnit(context);
    const int next = card.record["ohgi_level"].AsInt() + 1;
    if (next > OhgiLevelMax(context, card))
        Refuse("奥義はこれ以上強化できません。");
    const std::string costId = card.master["ohgi_reinforce_master_id"].AsText();
    const auto& rows = context.Master().Rows("MASTER_DATA_OHGI_REINFORCE");
    // The cost row is the one of the level to be reached, not of the present one: going from level
    // 2 to 3 is paid by the row of level 3.
    const auto cost = std::ranges::find_if(rows, [&](const JsonValue& row) {
        return row["ohgi_reinforce_master_id"].AsText() == costId && row["ohgi_level"].AsInt() == next;
    });
    if (cost == rows.end())
        throw ApiError(ErrorCode::MasterDataNotFound, "奥義強化の素材がありません。");
    ItemCosts items;
    AddCosts(items, *cost, "ohgi_cost", "ohgi_num");
    SpendItems(context.Caller(), items);
    card.record.Set("ohgi_level", next);
    Keep(context, card);
    return JsonValue::Object{{"ohgiup", card.record}};
}
SERVER_CALL("PUT", "api/v1/card_board/ohgiup/{}", Player, OhgiLevelUp);

// ---- support cards

struct SupportCard {
    JsonValue record;
    JsonValue master;
};

// Serves both the target and the materials, so either must belong to the caller. The record is a
// copy that has to be put back after a change.
SupportCard OwnedSupport(const CallContext& context, std::int64_t id)
{
    std::optional<JsonValue> card = context.Caller().Possession(SupportCards, std::to_string(id));
    if (!card)
        throw ApiError(ErrorCode::UserDataNotFound, "そのサポートカードはありません。");
    JsonValue master = MasterRow(context, "MASTER_DATA_SUPPORT_CHARA", "support_chara_master_id",
                                 (*card)["support_chara_master_id"].AsText());
    return {std::move(*card), std::move(master)};
}

// An unlisted character gives an empty text and no refusal, unlike the lookups through MasterRow.
std::string HouseOf(const CallContext& context, const JsonValue& master)
{
    const auto row = context.Master().Row("MASTER_DATA_SUB_CHARACTER", "sub_character_master_id",
                                          master["sub_character_master_id"].AsText());
    return row ? (*row)["school_master_id"].AsText() : std::string();
}

// The level table of one rarity: the experience total that each level needs, in level order.
std::vector<std::pair<int, int>> SupportLevels(const CallContext& context, int rarity)
{
    std::vector<std::pair<int, int>> levels;
    for (const JsonValue& row : context.Master().Rows("MASTER_DATA_SUPPORT_CHARA_LEVEL")) {
        if (row["rarity"].AsInt() == rarity)
            levels.emplace_back(row["level"].AsInt(), row["exp"].AsInt());
    }
    // Pairs sort by level first. Grow relies on this order for the passed levels that it returns.
    std::ranges::sort(levels);
    return levels;
}

// What the materials give the target and what they cost, by the same rules as the client's preview.
struct Reinforcement {
    int exp = 0;
    int money = 0;
    int baseUps = 0;
};

// Another copy of the same card raises the base-up count, and so does a limit-only card of the
// target's rarity. Once the target has all five, such cards count as ordinary material and give
// experience. The count tested is the one stored before the call.
bool IsBaseUpMaterial(const SupportCard& target, const SupportCard& material)
{
    if (target.record["limit_break_count"].AsInt() >= SupportBaseUpMax)
        return false;
    const bool sameCard =
        material.record["support_chara_master_id"].AsText() == target.record["support_chara_master_id"].AsText();
    const bool limitOnly = material.master["is_limit_only"].AsInt() != 0 &&
                           material.master["rarity"].AsInt() == target.master["rarity"].AsInt();
    return sameCard || limitOnly;
}

// In single precision, halves to the even neighbour.
int MaterialExp(const CallContext& context, const SupportCard& target, const SupportCard& material)
{
    // Both properties are kept in hundredths, so 120 means a factor of 1.2.
    const float a = static_cast<float>(context.Master().IntProperty("SupportReinforcementA", 0)) / 100.0f;
    const float b = static_cast<float>(context.Master().IntProperty("SupportReinforcementB", 0)) / 100.0f;
    const bool sameHouse = HouseOf(context, material.master) == HouseOf(context, target.master);
    const float base = a * static_cast<float>(material.record["exp"].AsInt()) +
                       static_cast<float>(material.master["material_exp"].AsInt());
    // With A at 50 and B at 120, a material with 101 experience and a material_exp of 200 has a
    // base of 50.5 + 200 = 250.5. From another house it gives 250, the even neighbour; from the
    // target's house it gives 300.6, so 301. The client must arrive at the same number, so the
    // type and the rounding matter.
    return static_cast<int>(std::nearbyint(sameHouse ? base * b : base));
}

Reinforcement Price(const CallContext& context, const SupportCard& target, const std::vector<SupportCard>& materials)
{
    // Two digits, as the property names end in them: rarity 4 reads nml_cst_04 and lit_cst_04.
    const std::string rarity = fmt::format("{:02}", target.master["rarity"].AsInt());
    // The price of an ordinary material grows with the level that the target has before this
    // reinforcement. At 100 per level, a target of level 10 pays 1000 for each.
    const int normalCost = context.Master().IntProperty("nml_cst_" + rarity, 0) * target.record["level"].AsInt();
    const int baseUpCost = context.Master().IntProperty("lit_cst_" + rarity, 0);
    Reinforcement result;
    for (const SupportCard& material : materials) {
        // A base-up material has a flat price and gives no experience.
        if (IsBaseUpMaterial(target, material)) {
            result.money += baseUpCost;
            ++result.baseUps;
            continue;
        }
        result.money += normalCost;
        result.exp += MaterialExp(context, target, material);
    }
    return result;
}

// Reads and checks the whole list before the caller spends or removes anything. The order of the
// ids is kept.
std::vector<SupportCard> Materials(const CallContext& context, std::int64_t targetId)
{
    std::vector<SupportCard> materials;
    std::set<std::int64_t> seen;
    for (const JsonValue& id : context.RequiredArray("material_user_support_chara_ids")) {
        const std::int64_t materialId = id.AsInt64();
        // The target can't be its own material, and a card named twice would otherwise be counted
        // twice but removed once.
        if (materialId == targetId || !seen.insert(materialId).second)
            Refuse("素材の指定が正しくありません。");
        SupportCard material = OwnedSupport(context, materialId);
        if (material.record["is_lock"].AsInt() != 0)
            Refuse("ロック中のカードは素材にできません。");
        // The materials are removed for good, which would leave the team naming a card that is
        // gone.
        if (IsInExpeditionTeam(context.Caller(), materialId))
            Refuse("遠征部隊にいるカードは素材にできません。", ErrorCode::SupportCharaNotFree);
        materials.push_back(std::move(material));
    }
    if (materials.empty() || materials.size() > SupportMaterialMax)
        Refuse("素材の数が正しくありません。");
    return materials;
}

// Gives the target the experience, capped at the level that its base-ups allow, and returns the rows passed.
JsonValue Grow(SupportCard& target, const std::vector<std::pair<int, int>>& levels, const Reinforcement& gain)
{
    // Kept because the record's level is overwritten before the passed rows are picked.
    const int levelBefore = target.record["level"].AsInt();
    // New base-ups count before the level is worked out, so the same reinforcement can already use
    // the higher cap.
    const int baseUps = std::min(SupportBaseUpMax, target.record["limit_break_count"].AsInt() + gain.baseUps);
    const int cap = SupportLevelMaxNormal + SupportLevelPerBaseUp * baseUps;
    int exp = target.record["exp"].AsInt() + gain.exp;
    int level = levelBefore;
    int nextExp = 0;
    // Takes the highest level within the cap whose total is reached. Say levels 1 to 4 need 0,
    // 100, 250 and 450: a card of level 1 with 40 experience that gains 230 has 270 and reaches
    // level 3. Starting from the old level means that the card can't drop.
    for (const auto& [rowLevel, rowExp] : levels) {
        if (rowLevel <= cap && rowExp <= exp)
            level = std::max(level, rowLevel);
    }
    for (const auto& [rowLevel, rowExp] : levels) {
        // At the cap, experience beyond that level's total is cut off, so nothing is saved up for
        // a later base-up.
        if (rowLevel == level)
            exp = level == cap ? std::min(exp, rowExp) : exp;
        if (rowLevel == level + 1)
            nextExp = rowExp;
    }
    target.record.Set("limit_break_count", baseUps);
    target.record.Set("level", level);
    target.record.Set("exp", exp);
    // What is still missing to the next level, 450 - 270 = 180 in the example above. It is 0 at
    // the cap and where the table has no next level.
    target.record.Set("remainin_exp", level >= cap || nextExp == 0 ? 0 : nextExp - exp);

    JsonValue::Array passed;
    for (const auto& [rowLevel, rowExp] : levels) {
        // The old level is left out and the new one included, so going from level 1 to 3 returns
        // the rows of 2 and 3.
        if (rowLevel > levelBefore && rowLevel <= level)
            passed.push_back(
                JsonValue::Object{{"rarity", target.master["rarity"].AsInt()}, {"level", rowLevel}, {"exp", rowExp}});
    }
    return JsonValue(std::move(passed));
}

// Checks the target, the materials and both of the client's figures first, then takes the money,
// removes the materials and grows the target. The growth works on the copy read at the start,
// which is put back at the end.
JsonValue ReinforceSupport(CallContext& context)
{
    const std::int64_t targetId = PathId(context);
    SupportCard target = OwnedSupport(context, targetId);
    const std::vector<SupportCard> materials = Materials(context, targetId);
    const Reinforcement gain = Price(context, target, materials);
    // Price and experience are worked out here from the tables; a client whose preview differs
    // gets a refusal and loses nothing.
    if (context.RequiredInt("pay_game_money") != gain.money || context.RequiredInt("add_exp") != gain.exp)
        Refuse("強化の内容が正しくありません。");
    context.Caller().SpendGameMoney(gain.money);
    for (const SupportCard& material : materials)
        context.Caller().RemovePossession(SupportCards,
                                          std::to_string(material.record["user_support_chara_id"].AsInt64()));

    // Copied before Grow changes the record, as the reply shows the card both before and after.
    const JsonValue before = target.record;
    const JsonValue passed = Grow(target, SupportLevels(context, target.master["rarity"].AsInt()), gain);
    context.Caller().PutPossession(SupportCards, target.record);
    return JsonValue::Object{
        {"execute_support_chara_reinforce", JsonValue::Object{{"old_base_user_support_data", before},
                                                              {"new_base_user_support_data", target.record},
                                                              {"success", 0}}},
        {"support_chara_level_master_list", passed}};
}
SERVER_CALL("PUT", "api/v1/support_chara_reinforce/{}", Player, ReinforceSupport);

// ---- the master data that the client asks for by table name ("MASTER_DATA_CARD_BOARD")

// Each table goes as the text that the master data keeps of it, compressed once for every reply, once however often it
// is named: anyone may ask, and a query that names one table as often as a head holds would otherwise have the server
// copy it as often. A name of no table gets no rows, and one of the reply's own members is left out.
WrittenMembers AskedTables(CallContext& context)
{
    // Starting with the reply's own member names makes the duplicate test below skip them as well.
    std::set<std::string, std::less<>> named = {"return_status", "date"};
    WrittenMembers members;
    for (const JsonValue& name : context.RequiredArray("table_list")) {
        const std::string table = name.AsText();
        if (!named.insert(table).second)
            continue;
        // Stands after the duplicate test, so a skipped name leaves no stray comma in the reply.
        if (!members.IsEmpty())
            members.Add(",");
        // Null means that no table has this name. The name then comes from the client, so it is
        // written through JsonValue to be quoted and escaped.
        if (const SharedText* member = context.Master().Member(table))
            members.AddShared(*member);
        else
            members.Add(JsonValue(table).ToString() + ":[]");
    }
    return members;
}
SERVER_CALL_WRITTEN("GET", "api/v1/masterdata/all", Anyone, AskedTables);

} // namespace

// Growth without materials or price, by the same rules as a reinforcement: the level cap holds and
// surplus experience at the cap is lost. It stores the card itself, so a caller that holds an
// older copy must not put that back afterwards.
SupportGrowth GiveSupportExp(const CallContext& context, std::int64_t userSupportCharaId, int exp)
{
    SupportCard card = OwnedSupport(context, userSupportCharaId);
    SupportGrowth growth{.before = card.record};
    // Sets the experience alone; the base-ups stay at 0, so the card's count and its cap don't
    // move.
    growth.passedLevels = Grow(card, SupportLevels(context, card.master["rarity"].AsInt()), {.exp = exp});
    context.Caller().PutPossession(SupportCards, card.record);
    growth.after = card.record;
    return growth;
}

// Gives an empty text where the card or its master row is missing, whereas OwnedSupport would end
// the call. A caller has to allow for the empty result.
std::string SupportHouse(const CallContext& context, std::int64_t userSupportCharaId)
{
    const std::optional<JsonValue> card = context.Caller().Possession(SupportCards, std::to_string(userSupportCharaId));
    if (!card)
        return {};
    const auto master = context.Master().Row("MASTER_DATA_SUPPORT_CHARA", "support_chara_master_id",
                                             (*card)["support_chara_master_id"].AsText());
    return master ? HouseOf(context, *master) : std::string();
}

} // namespace VQX::Testing
