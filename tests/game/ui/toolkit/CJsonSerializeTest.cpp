#include "game/ui/toolkit/CJsonSerialize.h"

#include <gtest/gtest.h>

namespace VQX {
namespace {

struct Note : CJsonSerialize {
    void ListFields(Fields& fields) override { FIELDS(fields, count, share, written, marks); }

    int count = 0;
    float share = 0;
    JsonDate written;
    JsonDictionary<std::vector<int>> marks;
};

TEST(CJsonSerializeTest, WritesWhatItRead)
{
    const std::string text = R"({"count":5,"share":2.5,"written":"2021-03-04 05:06:07","marks":{"a":[1,2],"b":[]}})";
    Note note;
    note.Deserialize(*JsonValue::Parse(text));
    note.Deserialize(*JsonValue::Parse(R"({"written":"2022-01-01T00:00:00","unknown":1})"));
    EXPECT_EQ(note.Serialize().ToString(), text);
    EXPECT_THROW(note.Deserialize(*JsonValue::Parse(R"({"marks":3})")), std::invalid_argument);
}

} // namespace
} // namespace VQX
