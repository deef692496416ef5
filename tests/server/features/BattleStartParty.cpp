// The party of a battle's start, from the preset that the client sends to the reply's `user_battle_data`.
#include "tests/server/features/BattleStartParty.h"

#include "tests/server/features/ServerCall.h"
#include "tests/server/state/MasterData.h"
#include "tests/server/state/Player.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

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

// The master row in place of its id; a row that the master data lacks leaves the key out, so it reads as empty.
void NestRow(JsonValue& record, std::string_view key, std::optional<JsonValue> row)
{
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

std::optional<JsonValue> RowOfId(const MasterData& master, std::string_view table, std::string_view key,
                                 const std::string& id)
{
    return id.empty() ? std::nullopt : master.Row(table, key, id);
}

// A sword's reinforcement, which the game's own master data links from tables of their own, in the lists that its row
// may embed (`weapon_reinforce_param_list`, `weapon_reinforce_skill_list`): read from a row that embeds them, a sword
// has the gains and skills of its level, as the party screen reckons them.
struct EmbeddedRows {
    std::string_view list;
    std::string_view table;
};

constexpr std::array<EmbeddedRows, 2> SwordReinforcement = {{
    {"weapon_reinforce_param_list", "MASTER_DATA_WEAPON_REINFORCE_PARAM"},
    {"weapon_reinforce_skill_list", "MASTER_DATA_WEAPON_REINFORCE_SKILL"},
}};

void EmbedReinforcement(const MasterData& master, JsonValue& sword)
{
    const std::string id = sword["weapon_reinforce_master_id"].AsText();
    for (const EmbeddedRows& embedded : SwordReinforcement) {
        JsonValue::Array rows;
        for (const JsonValue* row : master.RowsWhere(embedded.table, "weapon_reinforce_master_id", id))
            rows.push_back(*row);
        if (!rows.empty())
            sword.Set(embedded.list, std::move(rows));
    }
}

// A master row with the rows that it names nested too.
JsonValue DeepRow(const MasterData& master, std::string_view table, std::string_view key, std::string_view id)
{
    JsonValue row = master.Row(table, key, id).value_or(JsonValue::Object{{std::string(key), std::string(id)}});
    const auto nest = [&](std::string_view nestedKey, std::string_view nestedTable, std::string_view nestedTableKey) {
        if (row.Contains(nestedKey))
            NestRow(row, nestedKey, RowOfId(master, nestedTable, nestedTableKey, row[nestedKey].AsText()));
    };
    for (const NestedRow& nested : NestedRows)
        nest(nested.key, nested.table, nested.tableKey);
    for (std::size_t number = 1; number <= FormationEffects; ++number)
        nest(fmt::format("{}{:02}", FormationEffectStem, number), "MASTER_DATA_FORMATION_EFFECT", FormationEffectStem);
    return row;
}

JsonValue LimitBreaks(const MasterData& master, const std::string& id)
{
    JsonValue::Array rows;
    for (const JsonValue* row : master.RowsWhere("MASTER_DATA_CARD_LIMIT_BREAK", "card_limit_break_master_id", id))
        rows.push_back(*row);
    return rows;
}

// A card's master row with its parameters and limit breaks nested; the character, whom the player's own record
// stands for, is nested by the caller.
JsonValue CardRows(const MasterData& master, std::string_view cardId)
{
    JsonValue card = DeepRow(master, "MASTER_DATA_CARD", "card_master_id", cardId);
    card.Set("card_limit_break_master_id", LimitBreaks(master, card["card_limit_break_master_id"].AsText()));
    return card;
}

// The reader of the player's party: her own records, which she may change from one call to the next, and the master
// rows that they name. A party for a reply takes the rows as they were written once, for every reply that nests them
// (a card's rows and its board's cells are most of a battle's start); one that is read takes them as values.
class PartyOwner {
public:
    enum class Use { Read, Reply };

    PartyOwner(const CallContext& context, Use use) : context(context), isWritten(use == Use::Reply) {}

    const CallContext& context;

    const MasterData& Master() const { return context.Master(); }

    JsonValue ReckonedRow(std::string_view table, std::string_view key, std::string_view id) const
    {
        JsonValue row = Testing::DeepRow(Master(), table, key, id);
        if (table == "MASTER_DATA_WEAPON")
            EmbedReinforcement(Master(), row);
        return row;
    }

    // Her record of a character: her characters are read once for every card of the party.
    std::optional<JsonValue> Character(std::string_view characterId)
    {
        if (!characters)
            characters = context.Caller().Possessions("character_list");
        for (const JsonValue& owned : *characters) {
            if (owned["character_master_id"].AsText() == characterId)
                return owned;
        }
        return std::nullopt;
    }

    std::optional<JsonValue> Row(std::string_view table, std::string_view key, const std::string& id) const
    {
        if (!isWritten)
            return RowOfId(Master(), table, key, id);
        const JsonValue* row = id.empty() ? nullptr : Master().FindRow(table, key, id);
        return row ? std::optional(Master().WrittenRow(*row)) : std::nullopt;
    }

    // A party is read as her own party screen reckons it, her swords with their reinforcement, whether for its
    // combat power or for a battle's reply, so that a sword fights as strong as that screen says.
    JsonValue DeepRow(std::string_view table, std::string_view key, const std::string& id) const
    {
        if (!isWritten)
            return ReckonedRow(table, key, id);
        return Master().Made(fmt::format("deep row {} {} {}", table, key, id),
                             [&] { return WrittenOnce(ReckonedRow(table, key, id)); });
    }

    // Written member by member, so that the character can take her place among them.
    JsonValue CardRows(const std::string& cardId) const
    {
        if (!isWritten)
            return Testing::CardRows(Master(), cardId);
        return Master().Made(fmt::format("card rows {}", cardId), [&] {
            const JsonValue rows = Testing::CardRows(Master(), cardId);
            JsonValue written = JsonValue::Object{};
            for (const auto& [key, member] : rows.Members())
                written.Set(key, WrittenOnce(member));
            return written;
        });
    }

private:
    bool isWritten;
    std::optional<std::vector<JsonValue>> characters;
};

void NestRow(const PartyOwner& owner, JsonValue& record, std::string_view key, std::string_view table,
             std::string_view tableKey)
{
    NestRow(record, key, owner.Row(table, tableKey, record[key].AsText()));
}

// An owned thing with its master row nested under `masterKey`.
JsonValue DeepOwned(const PartyOwner& owner, JsonValue owned, std::string_view masterKey, std::string_view table)
{
    const std::string id = owned[masterKey].AsText();
    owned.Set(masterKey, owner.DeepRow(table, masterKey, id));
    return owned;
}

// The player's record of a character, with her costume and accessories.
JsonValue DeepCharacter(PartyOwner& owner, const std::string& characterId)
{
    const CallContext& context = owner.context;
    JsonValue character =
        owner.Character(characterId).value_or(JsonValue::Object{{"character_master_id", characterId}});
    character.Set("character_master_id", owner.Row("MASTER_DATA_CHARACTER", "character_master_id", characterId)
                                             .value_or(JsonValue::Object{{"character_master_id", characterId}}));
    if (auto costume = Owned(context, "costume_list", character["equip_user_costume_id"]))
        character.Set("equip_user_costume_id",
                      DeepOwned(owner, std::move(*costume), "costume_master_id", "MASTER_DATA_COSTUME"));
    for (std::size_t number = 1; number <= 3; ++number) {
        const std::string key = fmt::format("equip_user_accessory_id{:02}", number);
        if (auto accessory = Owned(context, "accessory_list", character[key]))
            character.Set(key, DeepOwned(owner, std::move(*accessory), "accessory_master_id", "MASTER_DATA_ACCESSORY"));
    }
    return character;
}

JsonValue DeepBoard(const PartyOwner& owner, const JsonValue& cells)
{
    JsonValue::Array deep;
    for (JsonValue cell : cells.Items()) {
        NestRow(owner, cell, "card_board_parameter_master_id", "MASTER_DATA_CARD_BOARD_PARAMETER",
                "card_board_parameter_master_id");
        deep.push_back(std::move(cell));
    }
    return deep;
}

// The character is the one that the card's master row names, which its written form cannot be read for.
std::string CharacterOfCard(const MasterData& master, const std::string& cardId)
{
    const JsonValue* row = master.FindRow("MASTER_DATA_CARD", "card_master_id", cardId);
    return row ? (*row)["character_master_id"].AsText() : std::string();
}

JsonValue DeepCard(PartyOwner& owner, JsonValue card)
{
    const std::string cardId = card["card_master_id"].AsText();
    JsonValue master = owner.CardRows(cardId);
    master.Set("character_master_id", DeepCharacter(owner, CharacterOfCard(owner.Master(), cardId)));
    card.Set("card_master_id", std::move(master));
    card.Set("board_list", DeepBoard(owner, card["board_list"]));
    return card;
}

const JsonValue& SlotId(const JsonValue& preset, std::string_view key, std::size_t slot)
{
    return preset[key][slot];
}

void SeatUnit(PartyOwner& owner, const JsonValue& preset, std::size_t slot, JsonValue& party)
{
    const CallContext& context = owner.context;
    const std::size_t number = slot + 1;
    party.Set(fmt::format("is_leader{:02}", number), preset["is_leaders"][slot].AsInt());
    party.Set(fmt::format("place{:02}", number), preset["places"][slot].AsInt());
    if (auto card = Owned(context, "card_list", SlotId(preset, "user_card_ids", slot)))
        party.Set(fmt::format("user_card_id{:02}", number), DeepCard(owner, std::move(*card)));
    if (auto sword = Owned(context, "weapon_list", SlotId(preset, "user_weapon_ids", slot)))
        party.Set(fmt::format("user_weapon_id{:02}", number),
                  DeepOwned(owner, std::move(*sword), "weapon_master_id", "MASTER_DATA_WEAPON"));
    if (auto amulet = Owned(context, "user_amulet_list", SlotId(preset, "user_amulet_ids", slot)))
        party.Set(fmt::format("user_amulet_id{:02}", number),
                  DeepOwned(owner, std::move(*amulet), "amulet_master_id", "MASTER_DATA_AMULET"));
    if (auto append = Owned(context, "card_list", SlotId(preset, "append01_user_card_ids", slot)))
        party.Set(fmt::format("append01_user_card_id{:02}", number), DeepCard(owner, std::move(*append)));
}

void SeatSupports(const PartyOwner& owner, const JsonValue& preset, JsonValue& party)
{
    for (std::size_t slot = 0; slot < SupportSlots; ++slot) {
        if (auto support = Owned(owner.context, "support_chara_list", SlotId(preset, "user_support_chara_ids", slot)))
            party.Set(fmt::format("user_support_chara_id{:02}", slot + 1),
                      DeepOwned(owner, std::move(*support), "support_chara_master_id", "MASTER_DATA_SUPPORT_CHARA"));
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

namespace {

JsonValue PartyOf(const CallContext& context, const JsonValue& preset, PartyOwner::Use use)
{
    const JsonValue mixed = context.Caller().Part("user_mixed_data").value_or(JsonValue::Object{});
    JsonValue party = JsonValue::Object{{"user_organization_preset_id", preset["userOrganizationPresetId"].AsInt()},
                                        {"user_id", context.Caller().Id()},
                                        {"user_name", mixed["user_name"].AsText()},
                                        {"is_selected", 1}};
    PartyOwner owner(context, use);
    for (std::size_t slot = 0; slot < UnitSlots; ++slot)
        SeatUnit(owner, preset, slot, party);
    SeatSupports(owner, preset, party);
    if (auto formation = Owned(context, "formation_list", preset["user_formation_id"]))
        party.Set("user_formation_id",
                  DeepOwned(owner, std::move(*formation), "formation_master_id", "MASTER_DATA_FORMATION"));
    return party;
}

} // namespace

JsonValue BattleParty(const CallContext& context, const JsonValue& preset)
{
    return PartyOf(context, preset, PartyOwner::Use::Reply);
}

OwnRankedParty RankedPartyOfPlayer(const CallContext& context)
{
    const JsonValue preset = KeptParty(context.Caller());
    OwnRankedParty ranked{.power = context.Master().PartyPowerOf(PartyOf(context, preset, PartyOwner::Use::Read))};
    if (const std::optional<JsonValue> leader = LeaderCard(context, preset)) {
        ranked.leaderCard = (*leader)["card_master_id"].AsText();
        ranked.leaderLevel = (*leader)["board_level"].AsInt();
    }
    return ranked;
}

} // namespace VQX::Testing
