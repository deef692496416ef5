#include "engine/base/Json.h"
#include "engine/base/JsonValue.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace Engine
