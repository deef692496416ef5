/*
 * Checks reading and writing of records whose members are named in ListFields: what replaces old
 * values, what is ignored and what throws.
 */
#include "game/ui/toolkit/CJsonSerialize.h"

#include <gtest/gtest.h>

namespace VQX {
namespace {

// Needs no base class: ListFields alone is enough for a record inside a list.
struct Mark {
    void ListFields(Fields& fields) { FIELDS(fields, name, weight); }

    std::string name;
    float weight = 0;
};

struct Note : CJsonSerialize {
    void ListFields(Fields& fields) override { FIELDS(fields, count, share, written, marks); }

    int count = 0;
    float share = 0;
    JsonDate written;
    JsonDictionary<std::vector<int>> marks;
};

struct Page : CJsonSerialize {
    void ListFields(Fields& fields) override { FIELDS(fields, marks); }

    std::vector<Mark> marks;
    int unlisted = 7;
};

TEST(CJsonSerializeTest, ListsOfRecordsAreMadeAnewAndUnlistedMembersTakeNoPart)
{
    Page page;
    // Old contents that must vanish: the list is rebuilt, not merged, and an entry without a
    // weight gets the default 0.
    page.marks = {{.name = "old"}};
    page.unlisted = 1;
    page.Deserialize(*JsonValue::Parse(R"({"marks":[{"name":"a","weight":3},{"name":"b"}],"unlisted":9})"));
    ASSERT_EQ(page.marks.size(), 2u);
    EXPECT_EQ(page.marks[0].weight, 3.0f);
    EXPECT_EQ(page.unlisted, 1);
    EXPECT_EQ(page.Serialize().ToString(), R"({"marks":[{"name":"a","weight":3},{"name":"b","weight":0}]})");
}

TEST(CJsonSerializeTest, WritesWhatItRead)
{
    const std::string text = R"({"count":5,"share":2.5,"written":"2021-03-04 05:06:07","marks":{"a":[1,2],"b":[]}})";
    Note note;
    note.Deserialize(*JsonValue::Parse(text));
    // Changes nothing: the date with a "T" is not taken, the unknown key is skipped, and fields
    // that are absent keep their values. The output therefore still equals the first text.
    note.Deserialize(*JsonValue::Parse(R"({"written":"2022-01-01T00:00:00","unknown":1})"));
    EXPECT_EQ(note.Serialize().ToString(), text);
    // A value of the wrong kind, here a number for a dictionary, throws instead of being skipped.
    EXPECT_THROW(note.Deserialize(*JsonValue::Parse(R"({"marks":3})")), std::invalid_argument);
}

} // namespace
} // namespace VQX
