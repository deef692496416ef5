// The party of a battle's start, from the preset that the client sends to the reply's `user_battle_data`.
#include "tests/server/features/BattleStartParty.h"

#include "tests/server/features/ServerCall.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

constexpr std::string_view SortiePartyPart = "sortie_party";
constexpr std::string_view SeededPartyPart = "party_preset";
constexpr std::size_t UnitSlots = 4;
constexpr std::size_t SupportSlots = 8;

// A preset's list: its body key, the possessions it names, and how many slots it has.
struct SlotList {
    std::string_view key;
    std::string_view possessions;
    std::size_t slots;
};

constexpr std::array<SlotList, 5> OwnedLists = {{
    {"user_card_ids", "card_list", UnitSlots},
    {"append01_user_card_ids", "card_list", UnitSlots},
    {"user_weapon_ids", "weapon_list", UnitSlots},
    {"user_amulet_ids", "user_amulet_list", UnitSlots},
    {"user_support_chara_ids", "support_chara_list", SupportSlots},
}};

// A key of a master row that names another row, which the battle's reply carries nested in its place.
struct NestedRow {
    std::string_view key;
    std::string_view table;
    std::string_view tableKey;
};

constexpr std::array<NestedRow, 6> NestedRows = {{
    {"card_initial_parameter_master_id", "MASTER_DATA_CARD_INITIAL_PARAMETER", "card_initial_parameter_master_id"},
    {"card_base_up_parameter_master_id", "MASTER_DATA_CARD_BASE_UP_PARAMETER", "card_base_up_parameter_master_id"},
    {"support_chara_param_calc_master_id_sin", "MASTER_DATA_SUPPORT_CHARA_PARAM_CALC",
     "support_chara_param_calc_master_id"},
    {"support_chara_param_calc_master_id_gi", "MASTER_DATA_SUPPORT_CHARA_PARAM_CALC",
     "support_chara_param_calc_master_id"},
    {"support_chara_param_calc_master_id_tai", "MASTER_DATA_SUPPORT_CHARA_PARAM_CALC",
     "support_chara_param_calc_master_id"},
    {"support_chara_initial_parameter_master_id", "MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER",
     "support_chara_initial_parameter_master_id"},
}};

constexpr std::string_view FormationEffectStem = "formation_effect_master_id";
constexpr std::size_t FormationEffects = 8;

// ---- the preset

// Each id is the player's own, or 0 for an empty slot; a list names a thing at most once.
void CheckOwned(const CallContext& context, const JsonValue& preset, const SlotList& list)
{
    const JsonValue& ids = preset[list.key];
    if (!ids.IsArray() || ids.Items().size() != list.slots)
        throw ApiError(ErrorCode::ValidationCheckError, "編成の枠の数が違います。");
    std::set<std::int64_t> seen;
    for (const JsonValue& id : ids.Items()) {
        if (!id.IsInteger())
            throw ApiError(ErrorCode::ValidationCheckError, "編成の指定が正しくありません。");
        const std::int64_t owned = id.AsInt64();
        if (owned == 0)
            continue;
        if (!seen.insert(owned).second || !context.Caller().Possession(list.possessions, std::to_string(owned)))
            throw ApiError(ErrorCode::UserDataNotFound, "所持していないものが編成に含まれています。");
    }
}

void CheckPreset(const CallContext& context, const JsonValue& preset)
{
    if (!preset.IsObject())
        throw ApiError(ErrorCode::ValidationCheckError, "編成の指定が正しくありません。");
    for (const SlotList& list : OwnedLists)
        CheckOwned(context, preset, list);
    const std::int64_t formation = preset["user_formation_id"].AsInt64();
    if (formation != 0 && !context.Caller().Possession("formation_list", std::to_string(formation)))
        throw ApiError(ErrorCode::UserDataNotFound, "所持していない陣形です。");
}

// The client writes a party that it does not send as an empty record, with every slot 0.
bool IsSent(const JsonValue& preset)
{
    for (const JsonValue& id : preset["user_card_ids"].Items()) {
        if (!id.IsInteger() || id.AsInt64() != 0)
            return true;
    }
    return false;
}

// The new player's party, made by the server in its own form: each member a unit, a sword, an amulet and one support.
JsonValue PresetOfSeededParty(const JsonValue& seeded)
{
    JsonValue::Array leaders, places, cards, swords, appends, amulets, supports;
    const JsonValue::Array& members = seeded["members"].Items();
    for (std::size_t slot = 0; slot < UnitSlots; ++slot) {
        const JsonValue member = slot < members.size() ? members[slot] : JsonValue::Object{};
        leaders.emplace_back(slot == 0 ? 1 : 0);
        places.emplace_back(0);
        cards.emplace_back(member["user_card_id"].AsInt64());
        swords.emplace_back(member["user_weapon_id"].AsInt64());
        appends.emplace_back(0);
        amulets.emplace_back(member["user_amulet_id"].AsInt64());
        supports.emplace_back(member["user_support_chara_id"].AsInt64());
    }
    supports.resize(SupportSlots, JsonValue(0));
    return JsonValue::Object{{"userOrganizationPresetId", 1},
                             {"is_leaders", leaders},
                             {"places", places},
                             {"user_card_ids", cards},
                             {"user_weapon_ids", swords},
                             {"append01_user_card_ids", appends},
                             {"user_amulet_ids", amulets},
                             {"user_support_chara_ids", supports},
                             {"user_formation_id", 0}};
}

// ---- nesting the rows

// An owned id, written as a number or, in records made from the new player's template, as text; 0 is none.
std::optional<JsonValue> Owned(const CallContext& context, std::string_view list, const JsonValue& id)
{
    const std::string owned = id.IsText() ? id.AsText() : std::to_string(id.AsInt64());
    if (owned.empty() || owned == "0")
        return std::nullopt;
    return context.Caller().Possession(list, owned);
}

std::optional<JsonValue> OwnedBy(const CallContext& context, std::string_view list, std::string_view key,
                                 std::string_view masterId)
{
    for (JsonValue& owned : context.Caller().Possessions(list)) {
        if (owned[key].AsText() == masterId)
            return std::move(owned);
    }
    return std::nullopt;
}

// The master row in place of its id; a row that the master data lacks leaves the key out, so it reads as empty.
void NestRow(const CallContext& context, JsonValue& record, std::string_view key, std::string_view table,
             std::string_view tableKey)
{
    const std::string id = record[key].AsText();
    std::optional<JsonValue> row = id.empty() ? std::nullopt : context.Master().Row(table, tableKey, id);
    if (row) {
        record.Set(key, std::move(*row));
        return;
    }
    // Made again without it, which copies every other member: only where the master data lacks the row.
    JsonValue nested;
    for (const auto& [member, value] : record.Members()) {
        if (member != key)
            nested.Set(member, value);
    }
    record = std::move(nested);
}

// A master row with the rows that it names nested too.
JsonValue DeepRow(const CallContext& context, std::string_view table, std::string_view key, std::string_view id)
{
    JsonValue row =
        context.Master().Row(table, key, id).value_or(JsonValue::Object{{std::string(key), std::string(id)}});
    for (const NestedRow& nested : NestedRows) {
        if (row.Contains(nested.key))
            NestRow(context, row, nested.key, nested.table, nested.tableKey);
    }
    for (std::size_t number = 1; number <= FormationEffects; ++number) {
        const std::string effect = fmt::format("{}{:02}", FormationEffectStem, number);
        if (row.Contains(effect))
            NestRow(context, row, effect, "MASTER_DATA_FORMATION_EFFECT", FormationEffectStem);
    }
    return row;
}

// An owned thing with its master row nested under `masterKey`.
JsonValue DeepOwned(const CallContext& context, JsonValue owned, std::string_view masterKey, std::string_view table)
{
    const std::string id = owned[masterKey].AsText();
    owned.Set(masterKey, DeepRow(context, table, masterKey, id));
    return owned;
}

// The player's record of a character, with her costume and accessories.
JsonValue DeepCharacter(const CallContext& context, const std::string& characterId)
{
    JsonValue character = OwnedBy(context, "character_list", "character_master_id", characterId)
                              .value_or(JsonValue::Object{{"character_master_id", characterId}});
    character.Set("character_master_id", context.Master()
                                             .Row("MASTER_DATA_CHARACTER", "character_master_id", characterId)
                                             .value_or(JsonValue::Object{{"character_master_id", characterId}}));
    if (auto costume = Owned(context, "costume_list", character["equip_user_costume_id"]))
        character.Set("equip_user_costume_id",
                      DeepOwned(context, *costume, "costume_master_id", "MASTER_DATA_COSTUME"));
    for (std::size_t number = 1; number <= 3; ++number) {
        const std::string key = fmt::format("equip_user_accessory_id{:02}", number);
        if (auto accessory = Owned(context, "accessory_list", character[key]))
            character.Set(key, DeepOwned(context, *accessory, "accessory_master_id", "MASTER_DATA_ACCESSORY"));
    }
    return character;
}

JsonValue LimitBreaks(const CallContext& context, const std::string& id)
{
    JsonValue::Array rows;
    for (const JsonValue& row : context.Master().Rows("MASTER_DATA_CARD_LIMIT_BREAK")) {
        if (row["card_limit_break_master_id"].AsText() == id)
            rows.push_back(row);
    }
    return rows;
}

JsonValue DeepBoard(const CallContext& context, const JsonValue& cells)
{
    JsonValue::Array deep;
    for (JsonValue cell : cells.Items()) {
        NestRow(context, cell, "card_board_parameter_master_id", "MASTER_DATA_CARD_BOARD_PARAMETER",
                "card_board_parameter_master_id");
        deep.push_back(std::move(cell));
    }
    return deep;
}

JsonValue DeepCard(const CallContext& context, JsonValue card)
{
    JsonValue master = DeepRow(context, "MASTER_DATA_CARD", "card_master_id", card["card_master_id"].AsText());
    master.Set("card_limit_break_master_id", LimitBreaks(context, master["card_limit_break_master_id"].AsText()));
    master.Set("character_master_id", DeepCharacter(context, master["character_master_id"].AsText()));
    card.Set("card_master_id", std::move(master));
    card.Set("board_list", DeepBoard(context, card["board_list"]));
    return card;
}

const JsonValue& SlotId(const JsonValue& preset, std::string_view key, std::size_t slot)
{
    return preset[key][slot];
}

void SeatUnit(const CallContext& context, const JsonValue& preset, std::size_t slot, JsonValue& party)
{
    const std::size_t number = slot + 1;
    party.Set(fmt::format("is_leader{:02}", number), preset["is_leaders"][slot].AsInt());
    party.Set(fmt::format("place{:02}", number), preset["places"][slot].AsInt());
    if (auto card = Owned(context, "card_list", SlotId(preset, "user_card_ids", slot)))
        party.Set(fmt::format("user_card_id{:02}", number), DeepCard(context, *card));
    if (auto sword = Owned(context, "weapon_list", SlotId(preset, "user_weapon_ids", slot)))
        party.Set(fmt::format("user_weapon_id{:02}", number),
                  DeepOwned(context, *sword, "weapon_master_id", "MASTER_DATA_WEAPON"));
    if (auto amulet = Owned(context, "user_amulet_list", SlotId(preset, "user_amulet_ids", slot)))
        party.Set(fmt::format("user_amulet_id{:02}", number),
                  DeepOwned(context, *amulet, "amulet_master_id", "MASTER_DATA_AMULET"));
    if (auto append = Owned(context, "card_list", SlotId(preset, "append01_user_card_ids", slot)))
        party.Set(fmt::format("append01_user_card_id{:02}", number), DeepCard(context, *append));
}

void SeatSupports(const CallContext& context, const JsonValue& preset, JsonValue& party)
{
    for (std::size_t slot = 0; slot < SupportSlots; ++slot) {
        if (auto support = Owned(context, "support_chara_list", SlotId(preset, "user_support_chara_ids", slot)))
            party.Set(fmt::format("user_support_chara_id{:02}", slot + 1),
                      DeepOwned(context, *support, "support_chara_master_id", "MASTER_DATA_SUPPORT_CHARA"));
    }
}

// The last sortie's party, or the new player's before any sortie.
JsonValue KeptParty(const Player& player)
{
    if (std::optional<JsonValue> kept = player.Part(SortiePartyPart))
        return *kept;
    return PresetOfSeededParty(player.Part(SeededPartyPart).value_or(JsonValue::Object{}));
}

std::optional<JsonValue> LeaderCard(const CallContext& context, const JsonValue& preset)
{
    const JsonValue::Array& leaders = preset["is_leaders"].Items();
    for (std::size_t slot = 0; slot < std::min(leaders.size(), UnitSlots); ++slot) {
        if (leaders[slot].AsInt() != 0)
            return Owned(context, "card_list", SlotId(preset, "user_card_ids", slot));
    }
    return std::nullopt;
}

} // namespace

JsonValue SortieParty(CallContext& context)
{
    Player& player = context.Caller();
    if (const JsonValue& sent = context.body["user_party_data"]; IsSent(sent)) {
        CheckPreset(context, sent);
        player.SetPart(SortiePartyPart, sent);
        return sent;
    }
    return KeptParty(player);
}

JsonValue BattleParty(const CallContext& context, const JsonValue& preset)
{
    const JsonValue mixed = context.Caller().Part("user_mixed_data").value_or(JsonValue::Object{});
    JsonValue party = JsonValue::Object{{"user_organization_preset_id", preset["userOrganizationPresetId"].AsInt()},
                                        {"user_id", context.Caller().Id()},
                                        {"user_name", mixed["user_name"].AsText()},
                                        {"is_selected", 1}};
    for (std::size_t slot = 0; slot < UnitSlots; ++slot)
        SeatUnit(context, preset, slot, party);
    SeatSupports(context, preset, party);
    if (auto formation = Owned(context, "formation_list", preset["user_formation_id"]))
        party.Set("user_formation_id", DeepOwned(context, *formation, "formation_master_id", "MASTER_DATA_FORMATION"));
    return party;
}

OwnRankedParty RankedPartyOfPlayer(const CallContext& context)
{
    const JsonValue preset = KeptParty(context.Caller());
    OwnRankedParty ranked{.power = context.Master().PartyPowerOf(BattleParty(context, preset))};
    if (const std::optional<JsonValue> leader = LeaderCard(context, preset)) {
        ranked.leaderCard = (*leader)["card_master_id"].AsText();
        ranked.leaderLevel = (*leader)["board_level"].AsInt();
    }
    return ranked;
}

} // namespace VQX::Testing
