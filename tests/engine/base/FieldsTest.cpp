/*
 * Reaches the members of plain structs by key through the fields they list, and checks that values
 * that do not fit are refused. The numbered keys follow, for arrays whose elements are written as
 * separate members. The remaining tests cover an event changed and destroyed by its own handlers,
 * a result that arrives when nobody waits for it, and angles taken through a rotation and back.
 */
#include "engine/base/Fields.h"
#include "engine/base/Event.h"
#include "engine/base/NumberedFields.h"
#include "engine/base/Outcome.h"

namespace Engine {
namespace {

// The values have gaps, so a name's position in the list cannot serve as its value.
enum class Side { Left = 1, Right = 5 };
ENUM_NAMES(Side, Left, Right)

struct Leaf {
    std::uint8_t small = 7;

    void ListFields(Fields& fields) { FIELDS(fields, small); }
};

struct Tree {
    Side side = Side::Left;
    bool isOld = false;
    Vector3 size{0};
    Color color;
    Nested<Leaf> top;
    std::vector<std::shared_ptr<Leaf>> leaves;

    void ListFields(Fields& fields) { FIELDS(fields, side, isOld, size, color, top, leaves); }
};

TEST(Fields, ReachMembersByKeyAndRefuseWhatDoesNotFit)
{
    Tree tree;
    const Field root = Field::Of(tree);
    EXPECT_EQ(root.Members().size(), 6u);
    EXPECT_FALSE(root.Member("bark"));

    // Finds "right" without regard to case and writes its value, 5, through the field.
    root.Member("side")->SetInteger(*FindEnumValue(root.Member("side")->Names(), "right", LetterCase::Ignored));
    EXPECT_EQ(NameOf(tree.side), "Right");

    // The channels are the vector's own components, so writing the third changes z in the tree.
    root.Member("size")->Channels()[2] = 3;
    EXPECT_EQ(tree.size, Vector3(0, 0, 3));

    root.Member("leaves")->Reset(2);
    // A byte ends at 255; 256 must be refused and the 7 kept, not wrapped to 0.
    EXPECT_FALSE(root.Member("leaves")->Element(1).Member("small")->SetInteger(256));
    EXPECT_EQ(tree.leaves[1]->small, 7);

    EXPECT_FALSE(tree.top.IsPresent());
    // A nested value is absent until reading into it begins.
    root.Member("top")->BeginRead();
    EXPECT_TRUE(tree.top.IsPresent());
}

TEST(Fields, NumberedKeysPadTheirNumberToTheFiguresGiven)
{
    struct Case {
        std::string_view stem;
        std::size_t number;
        int digits;
        std::string_view key;
    };
    // The digits are a least width: 3 is padded to 03, but 123 is not cut to two figures.
    for (const Case& given :
         {Case{"place", 3, 2, "place03"}, Case{"slot", 0, 2, "slot00"}, Case{"rate", 7, 3, "rate007"},
          Case{"wave", 12, 1, "wave12"}, Case{"id", 123, 2, "id123"}})
        EXPECT_EQ(NumberedKey(given.stem, given.number, given.digits), given.key);

    struct Run {
        std::array<int, 3> values{};
        std::array<int, 3> rates{};

        void ListFields(Fields& fields)
        {
            ListNumbered(fields, "value", values, 9);
            // The last argument is the first element's number. Keys are padded to two figures, so
            // 98 stays as it is although the run reaches 100.
            ListNumbered(fields, "rate", rates, 98);
        }
    } run;
    std::vector<std::string> keys;
    for (const auto& [key, field] : Field::Of(run).Members())
        keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("value09", "value10", "value11", "rate98", "rate99", "rate100"));
}

TEST(Event, SurvivesChangesWhileItIsRaised)
{
    auto event = std::make_unique<Event<int>>();
    std::string calls;
    // Captured by reference, since the first handler is made before the second's subscription
    // exists.
    Subscription second{};
    event->Subscribe([&](int) {
        calls += 'a';
        event->Unsubscribe(second);
        event->Subscribe([&](int) { calls += 'x'; });
    });
    second = event->Subscribe([&](int) { calls += 'b'; });
    event->Subscribe([&](int) {
        // The event goes while it is being raised, yet this handler still uses its capture
        // afterwards, so Raise has to keep the running handler alive.
        event.reset();
        calls += 'c';
    });
    event->Subscribe([&](int) { calls += 'd'; });

    event->Raise(0);
    // b was unsubscribed before its turn, x joined too late for this raise, and d went with the
    // event.
    EXPECT_EQ(calls, "ac");
}

TEST(Outcome, TakesAResultAfterItsWaiterIsGone)
{
    // The Outcome is a temporary, gone at the end of this statement; the setter must not write
    // into it.
    std::function<void(std::string)> callback = Outcome<std::string>().Setter();
    callback("late");

    const Outcome<int> outcome;
    EXPECT_THROW(*outcome, std::bad_optional_access);
    // The setter takes further arguments and keeps the first, even for a const Outcome.
    outcome.Setter()(3, "ignored");
    EXPECT_EQ(*outcome, 3);
}

TEST(Math, EulerAnglesReadBackWithinOneTurn)
{
    const Vector3 angles = ToEulerAngles(FromEulerAngles({-30, 200, 45}));
    // Angles come back from 0 up to 360, so -30 reads as 330; the tolerance is for rounding.
    EXPECT_LT(glm::distance(angles, Vector3(330, 200, 45)), 0.01f);
}

} // namespace
} // namespace Engine
