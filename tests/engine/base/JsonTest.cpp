#include "engine/base/Json.h"
#include "engine/base/JsonValue.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <memory>

namespace Engine {
namespace {

enum class Kind { Sword = 3 };

struct Part {
    int count = 1;
    bool wasRead = false;

    void ListFields(Fields& fields) { FIELDS(fields, count); }
    void AfterRead() { wasRead = true; }
};

struct Sample {
    std::int64_t id = 7;
    int level = 8;
    float rate = 0.1f;
    bool isNew = true;
    Kind kind = Kind::Sword;
    std::string name = "default";
    Vector2 place{1, 2};
    Nested<Part> extra;
    std::vector<Part> parts;

    void ListFields(Fields& fields) { FIELDS(fields, id, level, rate, isNew, kind, name, place, extra, parts); }
};

TEST(Json, WritesEveryKeyCompactlyAndReadsItBack)
{
    const Sample sample{.id = 9'007'199'254'740'993, .name = "刀\"\n\x01", .parts = {{2}, {3}}};
    const std::string text = Json::Write(sample);

    EXPECT_EQ(text, R"({"id":9007199254740993,"level":8,"rate":0.1,"isNew":true,"kind":3,"name":"刀\"\n\u0001",)"
                    R"("place":{"x":1,"y":2},"extra":{"count":1},"parts":[{"count":2},{"count":3}]})");
    EXPECT_EQ(Json::Write(Json::Parse<Sample>(text).value()), text);
    EXPECT_TRUE(Json::Parse<Sample>(Json::Write(Sample{.rate = NAN, .name = "\xFF"})));
}

TEST(Json, KeepsDefaultsForWhatIsMissingOrWronglyTyped)
{
    const Sample sample = Json::Parse<Sample>(R"({"parts": [{"count": 5}, null], "unknown": [1], "name": null,
        "level": 4.5, "id": "9", "isNew": 0, "extra": [], "rate": 2})")
                              .value();

    EXPECT_EQ(Json::Write(sample), Json::Write(Sample{.level = 4, .rate = 2, .parts = {{5}, {1}}}));
    EXPECT_FALSE(sample.extra);
    EXPECT_TRUE(sample.parts[0].wasRead);
    EXPECT_TRUE(Json::Parse<Sample>(R"({"extra": {}})").value().extra);
}

TEST(Json, ChangesNothingWhenTheTextIsNoObject)
{
    for (const std::string& text : {std::string(), {"[1]"}, {R"({"level": 1)"}, std::string(100'000, '[')}) {
        Sample sample;
        EXPECT_FALSE(Json::Read(text, sample));
        EXPECT_EQ(sample.level, 8);
    }
}

TEST(Json, RefusesTheWholeTextForANumberThatDoesNotFitItsField)
{
    for (const char* text : {R"({"level": 1, "id": 2, "kind": -1099511627776})", R"({"level": 2147483648})",
                             R"({"level": -2147483649})", R"({"id": 18446744073709551615})", R"({"level": 1e300})",
                             R"({"level": 1, "parts": [{"count": 1}, {"count": 4294967296}]})"}) {
        Sample sample;
        EXPECT_FALSE(Json::Read(text, sample)) << text;
        EXPECT_FALSE(Json::Parse<Sample>(text)) << text;
    }
    EXPECT_EQ(Json::Parse<Sample>(R"({"level": -2147483648, "id": -9223372036854775808})")->level, INT32_MIN);
}

// What a read leaves alone: values inside a skipped key, list elements past a fixed size.
struct Slots {
    std::array<int, 3> counts{7, 7, 7};
    std::vector<std::string> names;
    Part part;

    void ListFields(Fields& fields) { FIELDS(fields, counts, names, part); }
};

TEST(Json, ReadsOnlyTheValuesThatTheFieldListNames)
{
    const std::string text = R"({"unknown": {"counts": [9], "part": {"count": 9}, "names": ["x"]},
        "part": {"deeper": [{"count": 8}], "count": 2}, "names": ["a", "b"], "counts": [1, 2, 3, 4]})";
    const Slots slots = Json::Parse<Slots>(text).value();

    EXPECT_EQ(slots.counts, (std::array{1, 2, 3}));
    EXPECT_EQ(slots.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(slots.part.count, 2);
    EXPECT_TRUE(slots.part.wasRead);
    EXPECT_EQ(Json::Parse<Slots>(R"({"counts": [5]})")->counts, (std::array{5, 0, 0}));
}

// Lists long enough that the reader takes their rows' fields as the type's after the first few.
struct Rows {
    std::vector<Part> plain;
    std::vector<std::shared_ptr<Part>> shared;
    std::vector<Nested<Part>> nested;

    void ListFields(Fields& fields) { FIELDS(fields, plain, shared, nested); }
};

TEST(Json, ReadsEveryRowOfALongList)
{
    const std::string rows = R"([{"count": 1}, {"count": 2}, {"count": 3}, {"count": 4}, {"count": 5}])";
    const Rows read =
        Json::Parse<Rows>(R"({"plain": )" + rows + R"(, "shared": )" + rows + R"(, "nested": )" + rows + "}").value();

    ASSERT_EQ(read.plain.size(), 5u);
    ASSERT_EQ(read.shared.size(), 5u);
    ASSERT_EQ(read.nested.size(), 5u);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(read.plain[index].count, index + 1);
        EXPECT_TRUE(read.plain[index].wasRead);
        EXPECT_EQ(read.shared[index]->count, index + 1);
        EXPECT_TRUE(read.nested[index] && read.nested[index]->count == index + 1);
    }
}

TEST(Json, ReadsKeysAndTextsWithEscapesOfAnyLength)
{
    // Long enough that the parser hands the text over in pieces.
    const std::string longName = std::string(20'000, 'a') + "\\n" + std::string(20'000, 'b');
    const Sample sample = Json::Parse<Sample>(R"({"na\u006de": ")" + longName + R"(", "\u006cevel": 3})").value();

    EXPECT_EQ(sample.name, std::string(20'000, 'a') + '\n' + std::string(20'000, 'b'));
    EXPECT_EQ(sample.level, 3);
}

// Two fields whose keys are set by the test, so that they can differ in a single byte anywhere.
struct KeyPair {
    static inline std::string firstKey;
    static inline std::string secondKey;
    int first = 0;
    int second = 0;

    void ListFields(Fields& fields)
    {
        fields(firstKey, first);
        fields(secondKey, second);
    }
};

// The reader compares each key with the one it expects at that place first; rows that give the keys the other way
// round must not be taken as that one, whatever the length and wherever the one byte that differs lies.
TEST(Json, TellsApartKeysThatDifferInOneByteAnywhere)
{
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t differing = 0; differing < length; ++differing) {
            KeyPair::firstKey = std::string(length, 'k');
            KeyPair::secondKey = KeyPair::firstKey;
            KeyPair::secondKey[differing] = 'x';
            const std::string row = fmt::format(R"({{"{}": 2, "{}": 1}})", KeyPair::secondKey, KeyPair::firstKey);
            const auto rows = Json::Parse<std::vector<KeyPair>>(fmt::format("[{0}, {0}, {0}, {0}]", row)).value();
            for (const KeyPair& read : rows)
                ASSERT_EQ((std::array{read.first, read.second}), (std::array{1, 2})) << length << " " << differing;
        }
    }
}

// A field list that names keys after the record's own value, so that records of one type list different keys.
struct Shape {
    int sides = 0;
    int corners = 0;
    int curves = 0;

    void ListFields(Fields& fields)
    {
        FIELDS(fields, sides);
        if (sides == 0)
            fields("curves", curves);
        else
            fields("corners", corners);
    }
};

struct Shapes {
    Shape round;
    Shape square{.sides = 4};
    Shape other;

    void ListFields(Fields& fields) { FIELDS(fields, round, square, other); }
};

TEST(Json, ReadsEachRecordByItsOwnFieldList)
{
    Shapes shapes;
    ASSERT_TRUE(Json::Read(R"({"round": {"curves": 1, "corners": 1}, "square": {"corners": 2, "curves": 2},
        "other": {"corners": 3, "curves": 3}})",
                           shapes));

    EXPECT_EQ((std::array{shapes.round.curves, shapes.round.corners}), (std::array{1, 0}));
    EXPECT_EQ((std::array{shapes.square.curves, shapes.square.corners}), (std::array{0, 2}));
    EXPECT_EQ((std::array{shapes.other.curves, shapes.other.corners}), (std::array{3, 0}));
}

TEST(JsonValue, FollowsPathsThatMayBeMissing)
{
    const char* text = R"({"z":[{"n":1},2.5,null],"a":"刀"})";
    JsonValue document = JsonValue::Parse(text).value();

    EXPECT_EQ(document.ToString(), text);
    EXPECT_EQ(document["z"][0]["n"].AsInt(), 1);
    EXPECT_EQ(document["a"][9]["n"].AsInt(-1), -1);
    document.Set("z", true);
    EXPECT_EQ(document.ToString(), R"({"z":true,"a":"刀"})");
}

// The values are made as the parser reads them. A key given again keeps its first place and takes its last value,
// in an object of a few members as in one of many; a whole number beyond 64 bits reads as the nearest double.
TEST(JsonValue, ParsesAKeyGivenAgainAtItsFirstPlaceWithItsLastValue)
{
    std::string many = R"({"k0":0)";
    std::string manyRead = many;
    for (int key = 1; key < 12; ++key) {
        many += fmt::format(R"(,"k{}":{})", key, key);
        manyRead += key == 3 ? R"(,"k3":"again")" : fmt::format(R"(,"k{}":{})", key, key);
    }
    many += R"(,"k3":"again"})";
    manyRead += "}";
    const struct {
        std::string text;
        std::string read;
    } cases[] = {
        {R"({"a":1,"b":[true,null],"a":{"c":"刀"}})", R"({"a":{"c":"刀"},"b":[true,null]})"},
        {many, manyRead},
        {"[18446744073709551615,-9223372036854775808,\"\\u3042\\n\"]",
         "[1.8446744073709552e+19,-9223372036854775808,\"あ\\n\"]"},
    };
    for (const auto& [text, read] : cases)
        EXPECT_EQ(JsonValue::Parse(text).value().ToString(), read) << text;
}

// A part written once goes into every document that holds it as it was written, and reads as nothing.
TEST(JsonValue, WritesAWrittenPartAsItStands)
{
    const auto party = std::make_shared<const std::string>(R"({"cards":[1,2],"name":"刀"})");
    JsonValue document = JsonValue::Object{{"id", 7}, {"party", JsonValue::FromWritten(party)}};
    document.Set("after", JsonValue::Array{JsonValue::FromWritten(party)});

    EXPECT_EQ(document.ToString(),
              R"({"id":7,"party":{"cards":[1,2],"name":"刀"},"after":[{"cards":[1,2],"name":"刀"}]})");
    EXPECT_TRUE(document["party"]["cards"].IsNull());
    EXPECT_FALSE(document["party"].IsObject());
    EXPECT_EQ(*document["party"].Written(), *party);
    EXPECT_EQ(document["party"], JsonValue::FromWritten(std::make_shared<const std::string>(*party)));
    EXPECT_TRUE(JsonValue::FromWritten(nullptr).IsNull());
}

// Texts are written in runs between the bytes that need escaping, looked at eight at a time, and only what follows a
// byte beyond ASCII is checked for malformed UTF-8: an escape at either end, beside another or at any place of a word
// of eight, and a malformed byte among valid ones or after a run of ASCII, are each written whole.
TEST(JsonValue, WritesEscapesAndRepairsMalformedTextAnywhereInIt)
{
    const struct {
        std::string text;
        std::string_view written;
    } cases[] = {
        {"", R"("")"},
        {"CARD_0001", R"("CARD_0001")"},
        {"\"quoted\"", R"("\"quoted\"")"},
        {"a\\\n\tb", R"("a\\\n\tb")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"刀\n剣", "\"刀\\n剣\""},
        {"ok\xFFok", "\"ok\xEF\xBF\xBDok\""},
        {"\xE5\x88", "\"\xEF\xBF\xBD\""},
        {"CARD_0001_CARD_0002", R"("CARD_0001_CARD_0002")"},
        {"abcdefg\"", R"("abcdefg\"")"},
        {"abcdefgh\x01ijklmno\\", R"("abcdefgh\u0001ijklmno\\")"},
        {"\177abcdefghijklmn\x1f", "\"\177abcdefghijklmn\\u001f\""},
        {"card_0001\xFF刀\"", "\"card_0001\xEF\xBF\xBD刀\\\"\""},
        {"card_0001_\xE5\x88", "\"card_0001_\xEF\xBF\xBD\""},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(JsonValue(text).ToString(), written) << text;
}

// Small values hold some thirty times their text; the budget stops such a text, and a parse within it reads the same
// as one without. Text that is no JSON is no spent budget.
TEST(JsonValue, AParseWithABudgetFailsWhereTheValuesWouldHoldMore)
{
    std::string zeros = "[0";
    for (int count = 1; count < 100'000; ++count)
        zeros += ",0";
    zeros += "]";
    const std::string records = R"({"records":[{"id":"CARD_0001","level":40,"names":["刀","剣"]},{"id":"CARD_0002"}]})";
    struct Case {
        std::string_view text;
        std::size_t budget;
        bool isRead;
    };
    for (const auto& [text, budget, isRead] :
         {Case{zeros, 20 * zeros.size(), false}, Case{zeros, 100 * zeros.size(), true}, Case{records, 16 * 1024, true},
          Case{records, 256, false}, Case{"[0,", 1024, false}}) {
        SCOPED_TRACE(fmt::format("{} bytes of text within {}", text.size(), budget));
        JsonValue::ParseBudget given{.bytes = budget};
        const std::optional<JsonValue> read = JsonValue::Parse(text, given);
        EXPECT_EQ(read.has_value(), isRead);
        EXPECT_EQ(given.isSpent, !isRead && JsonValue::Parse(text).has_value());
        if (read) {
            EXPECT_EQ(*read, JsonValue::Parse(text).value());
            EXPECT_LE(read->HeldBytes(), budget);
        }
    }
}

} // namespace
} // namespace Engine
