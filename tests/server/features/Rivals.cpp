/*
 * Derives a fixed list of rivals from their places in a name table, and turns a rival into the
 * JSON of its public summary and its party. PartyMembers decides who stands where and with which
 * card; Party follows that decision and lets the Owned helpers wrap master rows, in which Nest and
 * DeepCard replace ids by the rows they name. Nothing here draws on chance or the clock, so the
 * same master tables give the same party again. WrittenParty and CombatPower rely on this when
 * they hand MasterData a builder together with the rival's user id.
 */
#include "tests/server/features/Rivals.h"

#include "tests/server/state/MasterData.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <memory>

namespace VQX::Testing::Rivals {
namespace {

using Engine::JsonValue;

// The length of this list sets the number of rivals, and a name's index becomes its place.
// Everything else follows from the place, the user id included, so a name put in the middle
// changes the rivals after it, while one added at the end leaves the others as they were.
constexpr const char* Names[] = {
    "灯篭守の小夜", "からくり屋", "夜鳴き蕎麦", "白狐",     "宵越しの銭", "月見団子", "北辰",       "紅葉狩り",
    "風鈴",         "渡し守",     "花火師",     "鬼灯",     "藍染め",     "寝待月",   "茶屋の看板", "星祭",
    "夕凪",         "朧月夜",     "瓦版売り",   "飴細工",   "早乙女",     "曙",       "雪見障子",   "柳橋",
    "千鳥足",       "かがり火",   "竹とんぼ",   "根付職人", "帳場の番頭", "宵待草",
};
constexpr const char* Comments[] = {"よろしくお願いします。", "演武で会いましょう。", "今日も見回り中。",
                                    "刀の手入れが日課です。", "お手柔らかに。"};
// Each pair is a front half and its back half; an empty second marks a title that stands alone in
// the first.
constexpr std::pair<const char*, const char*> Titles[] = {
    {"FT_0001", "BT_0001"}, {"FT_0002", "BT_0002"}, {"FT_0003", "BT_0003"}, {"ST_0002", ""},
    {"FT_0004", "BT_0004"}, {"FT_0005", "BT_0005"}, {"ST_0004", ""},
};

// These two bound the ids that CardId can give, from CARD_0001_01 to CARD_0008_03. An id without a
// master row would still be sent, but as an object with only its id.
constexpr int Characters = 8;
constexpr int CardsPerCharacter = 3;
constexpr int Members = 4;
constexpr int SupportSlots = 8;
constexpr int StrongestPoints = 9000;
// With thirty names the last rival has 9000 - 29 * 290 = 590 points. The step leaves room for 32
// names before the strength falls below zero.
constexpr int PointsStep = 290;
// From this place on a rival fights with three members.
constexpr int FirstShortParty = 24;

std::string CardId(int character, int number)
{
    // Both numbers wrap and then count from 1: place 10 gives its leader CardId(10, 10), which is
    // CARD_0003_02.
    return fmt::format("CARD_{:04}_{:02}", character % Characters + 1, number % CardsPerCharacter + 1);
}

std::vector<Rival> Make()
{
    std::vector<Rival> rivals;
    for (int place = 0; place < static_cast<int>(std::size(Names)); ++place) {
        // Places 2, 5, 8 and so on wear no title; the others go round the seven pairs, so place 3
        // wears ST_0002 alone and place 7 starts again with FT_0001.
        const auto [first, second] = place % 3 == 2 ? std::pair("", "") : Titles[place % std::size(Titles)];
        rivals.push_back({.userId = FirstUserId + place,
                          .place = place,
                          .name = Names[place],
                          .rank = 80 - place * 2,
                          .strength = StrongestPoints - place * PointsStep,
                          .leaderCard = CardId(place, place),
                          .leaderLevel = 60 - place,
                          .firstTitle = first,
                          .secondTitle = second});
    }
    return rivals;
}

// The row of `table` whose `key` is `id`, or an object that holds only the id, so that a missing row reads as one
// without a master row rather than as no record at all.
JsonValue RowOrId(const MasterData& master, std::string_view table, std::string_view key, const std::string& id)
{
    if (std::optional<JsonValue> row = master.Row(table, key, id))
        return *row;
    return JsonValue::Object{{std::string(key), id}};
}

// Replaces the id under `key` with the row that it names.
void Nest(JsonValue& row, const MasterData& master, std::string_view key, std::string_view table,
          std::string_view tableKey)
{
    // The id is copied out before Set puts the row in its place under the same key. An empty id
    // names no row and stays as it is.
    const std::string id = row[key].AsText();
    if (!id.empty())
        row.Set(key, RowOrId(master, table, tableKey, id));
}

const JsonValue& RowAt(const MasterData& master, std::string_view table, int index)
{
    // The result is a reference, so the value for an empty table has to outlive the call. An index
    // past the end wraps round, which lets callers add places and slots without knowing the
    // table's length.
    static const JsonValue none;
    const JsonValue::Array& rows = master.Rows(table);
    return rows.empty() ? none : rows[static_cast<std::size_t>(index) % rows.size()];
}

JsonValue DeepCard(const MasterData& master, const std::string& cardId, bool withCharacterRecord)
{
    JsonValue card = RowOrId(master, "MASTER_DATA_CARD", "card_master_id", cardId);
    Nest(card, master, "card_initial_parameter_master_id", "MASTER_DATA_CARD_INITIAL_PARAMETER",
         "card_initial_parameter_master_id");
    Nest(card, master, "card_base_up_parameter_master_id", "MASTER_DATA_CARD_BASE_UP_PARAMETER",
         "card_base_up_parameter_master_id");
    // One limit break id is shared by several rows, so the member becomes the array of all rows
    // with that id, in table order, and an empty array when none match.
    const std::string limitBreak = card["card_limit_break_master_id"].AsText();
    JsonValue::Array limitBreaks;
    for (const JsonValue& row : master.Rows("MASTER_DATA_CARD_LIMIT_BREAK")) {
        if (row["card_limit_break_master_id"].AsText() == limitBreak)
            limitBreaks.push_back(row);
    }
    card.Set("card_limit_break_master_id", std::move(limitBreaks));
    // The members' cards carry the owner's record of the character; the auxiliary cards name her by id.
    if (withCharacterRecord) {
        const std::string character = card["character_master_id"].AsText();
        // The row sits one level deeper than the other nested rows, inside a record that uses the
        // same key.
        card.Set("character_master_id",
                 JsonValue::Object{{"character_master_id",
                                    RowOrId(master, "MASTER_DATA_CHARACTER", "character_master_id", character)}});
    }
    return card;
}

JsonValue OwnedCard(const MasterData& master, const Rival& rival, int ownedId, const std::string& cardId, int level,
                    bool withCharacterRecord)
{
    return JsonValue::Object{{"user_card_id", ownedId},
                             {"user_id", rival.userId},
                             {"card_master_id", DeepCard(master, cardId, withCharacterRecord)},
                             {"board_level", std::max(1, level)},
                             {"limit_break_count", rival.place % 3},
                             {"base_up_count", rival.place % 2}};
}

JsonValue OwnedSword(const MasterData& master, const Rival& rival, int ownedId, int index)
{
    return JsonValue::Object{{"user_weapon_id", ownedId},
                             {"user_id", rival.userId},
                             {"weapon_master_id", RowAt(master, "MASTER_DATA_WEAPON", index)},
                             {"level", std::max(1, 20 - rival.place / 2)}};
}

JsonValue OwnedAmulet(const MasterData& master, const Rival& rival, int ownedId, int index)
{
    return JsonValue::Object{{"user_amulet_id", ownedId},
                             {"user_id", rival.userId},
                             {"amulet_master_id", RowAt(master, "MASTER_DATA_AMULET", index)}};
}

JsonValue OwnedSupport(const MasterData& master, const Rival& rival, int ownedId, int index)
{
    JsonValue support = RowAt(master, "MASTER_DATA_SUPPORT_CHARA", index);
    for (const char* key : {"support_chara_param_calc_master_id_sin", "support_chara_param_calc_master_id_gi",
                            "support_chara_param_calc_master_id_tai"})
        Nest(support, master, key, "MASTER_DATA_SUPPORT_CHARA_PARAM_CALC", "support_chara_param_calc_master_id");
    Nest(support, master, "support_chara_initial_parameter_master_id", "MASTER_DATA_SUPPORT_CHARA_INITIAL_PARAMETER",
         "support_chara_initial_parameter_master_id");
    return JsonValue::Object{{"user_support_chara_id", ownedId},
                             {"user_id", rival.userId},
                             {"support_chara_master_id", std::move(support)},
                             {"level", std::max(1, 40 - rival.place)},
                             {"limit_break_count", (rival.place + index) % 4}};
}

JsonValue OwnedFormation(const MasterData& master, const Rival& rival, int ownedId)
{
    JsonValue formation = RowAt(master, "MASTER_DATA_FORMATION", rival.place);
    for (int slot = 1; slot <= SupportSlots; ++slot)
        Nest(formation, master, fmt::format("formation_effect_master_id{:02}", slot), "MASTER_DATA_FORMATION_EFFECT",
             "formation_effect_master_id");
    // The rarity is read before the formation is moved into the result below; the initializers run
    // in order, so a read after the move would find a moved-from value.
    const int rarity = formation["rarity"].AsInt(1);
    return JsonValue::Object{{"user_formation_id", ownedId},
                             {"user_id", rival.userId},
                             {"formation_master_id", std::move(formation)},
                             {"rarity", rarity},
                             {"level", 1 + rival.place % 5}};
}

// A support slot that the rival has left empty.
bool IsSupportGap(const Rival& rival, int slot)
{
    // Slots count from 0 here, while the keys in Party count from 01. Place 1 lacks only slot 3,
    // which is user_support_chara_id04; place 21 meets both conditions and lacks slots 3, 6 and 7.
    return (rival.place % 4 == 1 && slot == 3) || (rival.place >= 20 && slot >= 6);
}

JsonValue EmptyOwned(std::string_view key)
{
    return JsonValue::Object{{std::string(key), 0}};
}

} // namespace

const std::vector<Rival>& All()
{
    // Made on the first call and never changed afterwards, so the pointers that Find gives into it
    // stay valid while the program runs.
    static const std::vector<Rival> rivals = Make();
    return rivals;
}

const Rival* Find(std::int64_t userId)
{
    const auto& rivals = All();
    const auto found = std::ranges::find(rivals, userId, &Rival::userId);
    return found == rivals.end() ? nullptr : &*found;
}

JsonValue MixedData(const MasterData& master, const Rival& rival)
{
    JsonValue::Array titles;
    for (const std::string* title : {&rival.firstTitle, &rival.secondTitle}) {
        // A title without a master row is left out, so the list holds two entries, one or none.
        if (std::optional<JsonValue> row = master.Row("MASTER_DATA_TITLE", "title_master_id", *title))
            titles.push_back(*row);
    }
    return JsonValue::Object{{"user_id", rival.userId},
                             {"user_name", rival.name},
                             {"user_comment", Comments[rival.place % std::size(Comments)]},
                             {"rank", rival.rank},
                             {"title_equiped_list", std::move(titles)}};
}

std::vector<PartyMember> PartyMembers(const Rival& rival)
{
    const int filled = rival.place >= FirstShortParty ? Members - 1 : Members;
    // All four places exist from the start, and one that is not filled keeps its empty card id, by
    // which Party knows it.
    std::vector<PartyMember> members(Members);
    for (int member = 0; member < Members; ++member) {
        PartyMember& place = members[static_cast<std::size_t>(member)];
        // The leader and the next stand in front; an odd rival sends its second to the back.
        place.isBack = member >= 2 || (member == 1 && rival.place % 2 == 1);
        if (member >= filled)
            continue;
        place.isLeader = member == 0;
        // Steps of two among eight characters give the four members different characters. Place 0
        // fields CARD_0001_01, CARD_0003_02, CARD_0005_03 and CARD_0007_01, at levels 60, 57, 54
        // and 51.
        place.cardId = member == 0 ? rival.leaderCard : CardId(rival.place + member * 2, rival.place + member);
        place.level = std::max(1, rival.leaderLevel - member * 3);
    }
    return members;
}

JsonValue Party(const MasterData& master, const Rival& rival)
{
    // Owned ids are the rival's id and a number, so that no two things of anyone share one.
    const auto owned = [&rival](int number) { return static_cast<int>(rival.userId % 100000) * 100 + number; };
    JsonValue party = JsonValue::Object{{"user_organization_preset_id", 1}, {"user_id", rival.userId}};
    const std::vector<PartyMember> members = PartyMembers(rival);
    for (int member = 0; member < Members; ++member) {
        const PartyMember& place = members[static_cast<std::size_t>(member)];
        const std::string number = fmt::format("{:02}", member + 1);
        party.Set("is_leader" + number, place.isLeader ? 1 : 0);
        party.Set("place" + number, place.isBack ? 1 : 0);
        if (place.cardId.empty()) {
            for (const char* key : {"user_card_id", "user_weapon_id", "user_amulet_id", "append01_user_card_id"})
                party.Set(key + number, EmptyOwned(key));
            continue;
        }
        // The numbers given to `owned` must stay below 100 and apart: cards from 1, swords from
        // 10, amulets from 20, the auxiliary card 30, supports from 40 and the formation 60. The
        // leader's card of user 91001 thus gets 9100101.
        party.Set("user_card_id" + number,
                  OwnedCard(master, rival, owned(member + 1), place.cardId, place.level, true));
        party.Set("user_weapon_id" + number, OwnedSword(master, rival, owned(10 + member), rival.place + member));
        // The fourth member goes without an amulet.
        party.Set("user_amulet_id" + number, member < 3
                                                 ? OwnedAmulet(master, rival, owned(20 + member), rival.place + member)
                                                 : EmptyOwned("user_amulet_id"));
        // Only the leader of an even place has an auxiliary card. Its character is an odd five
        // steps from the leader's, so it is none of the members' characters; for place 0 it is
        // CARD_0006_02.
        party.Set("append01_user_card_id" + number,
                  member == 0 && rival.place % 2 == 0
                      ? OwnedCard(master, rival, owned(30), CardId(rival.place + 5, rival.place + 1), 30, false)
                      : EmptyOwned("user_card_id"));
    }
    // A rival's slots take consecutive rows from twice its place, so slot 2 of place 3 takes row
    // 8. The cards differ as long as the table has at least eight rows.
    for (int slot = 0; slot < SupportSlots; ++slot) {
        party.Set(fmt::format("user_support_chara_id{:02}", slot + 1),
                  IsSupportGap(rival, slot) ? EmptyOwned("user_support_chara_id")
                                            : OwnedSupport(master, rival, owned(40 + slot), rival.place * 2 + slot));
    }
    party.Set("user_formation_id", OwnedFormation(master, rival, owned(60)));
    return party;
}

JsonValue WrittenParty(const MasterData& master, const Rival& rival)
{
    // The user id in the name keeps one rival's party from standing in for another's.
    return master.Made(fmt::format("rival party {}", rival.userId), [&] { return WrittenOnce(Party(master, rival)); });
}

int CombatPower(const MasterData& master, const Rival& rival)
{
    // The power is reckoned from the plain Party, because the written form reads as nothing.
    return master.FixedPartyPowerOf(rival.userId, [&] { return Party(master, rival); });
}

} // namespace VQX::Testing::Rivals
