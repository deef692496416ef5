/*
 * Reads XML into a list whose elements may be of different types. ENGINE_KIND ties an element's
 * name to a type derived from Step, and the type's ListFields says which attributes it takes. A
 * name or an attribute that is not declared so ends in a ContentError.
 */
#include "engine/assets/MarkupReader.h"
#include "engine/base/KindList.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Step {
    virtual ~Step() = default;
    virtual void ListFields(Fields& fields) { FIELDS(fields, frame); }

    int frame = 0;
};

struct Move : Step {
    void ListFields(Fields& fields) override
    {
        // Without the base's fields, a Move would not know the attribute "frame".
        Step::ListFields(fields);
        FIELDS(fields, duration);
    }

    int duration = 3;
};

struct End : Step {};

ENGINE_KIND(Step, Move, "Move");
ENGINE_KIND(Step, End, "End");

struct Steps {
    std::string title;
    KindList<Step> steps;

    void ListFields(Fields& fields)
    {
        FIELDS(fields, title);
        // Child elements of whatever name go to the list, which picks the type by that name.
        fields(Fields::AnyElementKey, steps);
    }
};

TEST(MarkupReader, ReadsAListOfKindsInTheOrderOfItsElements)
{
    const Markup markup = Markup::Parse(
        R"(<Steps title="a"><Move frame="2" duration="5"/><End frame="9"/><Move frame="4"/></Steps>)", "steps.xml");
    Steps read;
    MarkupReader().Read(markup, read);

    ASSERT_EQ(read.steps.items.size(), 3u);
    EXPECT_EQ(read.title, "a");
    EXPECT_EQ(dynamic_cast<Move&>(*read.steps.items[0]).duration, 5);
    EXPECT_NE(dynamic_cast<End*>(read.steps.items[1].get()), nullptr);
    EXPECT_EQ(read.steps.items[1]->frame, 9);
    // The third element gives no duration, so the member's default stays.
    EXPECT_EQ(dynamic_cast<Move&>(*read.steps.items[2]).duration, 3);
}

TEST(MarkupReader, RefusesAnUnknownKindOrAFieldThatTheKindLacks)
{
    Steps read;
    EXPECT_THROW(MarkupReader().Read(Markup::Parse(R"(<Steps><Jump frame="1"/></Steps>)", "a.xml"), read),
                 ContentError);
    // End is a known kind, but it inherits only "frame" from Step.
    EXPECT_THROW(MarkupReader().Read(Markup::Parse(R"(<Steps><End duration="1"/></Steps>)", "b.xml"), read),
                 ContentError);
}

} // namespace
} // namespace Engine
