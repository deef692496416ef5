/*
 * Composes SVG pictures from short recipes and compares the text that comes out, or the message of
 * the mistake that is thrown. ComposeFrom gives the composer a reader that looks paths up in a map
 * of the recipe, tables and parts, so no file is touched; MistakeIn builds on it and keeps the
 * message. Placeholders are also tested by themselves.
 */
#include "tools/pictures/Composer.h"

#include "tools/pictures/Placeholders.h"

#include <gtest/gtest.h>

namespace Pictures {
namespace {
std::vector<Picture> ComposeFrom(const std::string& recipe)
{
    const std::map<std::string, std::string> files = {
        {"recipe.xml", "<pictures>" + recipe + "</pictures>"},
        {"/art/_tables/gems.table", "// A comment\ngem tone rare\nRuby #ff0000 yes\nJade #00ff00 -\n"},
        {"/art/_tables/ragged.table", "gem tone\nRuby\n"},
        {"/art/_parts/dot.svg", R"svg(<svg><default fill="url(#own)"/><g id="own"/><circle fill="{fill}"/></svg>)svg"},
        {"/art/_parts/broken.svg", "<svg>\n<circle r=\"{missing}\"/></svg>"},
        {"/art/_parts/loop.svg", R"(<svg><part src="loop"/></svg>)"},
    };
    return Composer([&files](const std::string& path) { return files.at(path); }).Compose("recipe.xml");
}

// Returns an empty string if nothing is thrown, which starts with none of the expected messages
// and so fails the check.
std::string MistakeIn(const std::string& content)
{
    try {
        ComposeFrom(R"(<picture name="a" size="1 1">)" + content + "</picture>");
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

TEST(Placeholders, ApplyTheirFiltersInOrder)
{
    // Filters run from left to right: 50 - 10 = 40, times 0.5 is 20, where the other order would
    // give 15. Red and blue mixed by half have 127.5 of each, rounded to 128, which is 80 in hex.
    const Variables variables = {{"id", "CARD_A"}, {"red", "#ff0000"}, {"half", "50"}};
    const std::pair<std::string, std::string> cases[] = {
        {"x/{id|lower}.{half}", "x/card_a.50"},
        {"{half|plus -10|times 0.5}", "20"},
        {"{red|mix #0000ff half}", "#800080"},
        {"{#ffffff|tint red}", "#ff0000"},
    };
    std::minstd_rand random;
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(FillPlaceholders(text, variables, random), filled);
    for (const char* mistake : {"{", "{}", "{id|plus 1}", "{half|dark 5}", "{red|dark}", "{half|taper 3}"})
        EXPECT_THROW(FillPlaceholders(mistake, variables, random), std::runtime_error) << mistake;
}

TEST(Composer, MakesAPictureForEachRowThatAsksForOne)
{
    const std::vector<Picture> pictures = ComposeFrom(
        R"(<each table="gems"><picture when="{rare}" name="{gem}" size="4 2"><rect fill="{tone}"/></picture></each>)");

    // Jade's dash counts as no, so Ruby alone gives a picture.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].attributes.at("name"), "Ruby");
    EXPECT_TRUE(pictures[0].svg.ends_with(R"(<rect fill="#ff0000"/></svg>)")) << pictures[0].svg;
}

TEST(Composer, KeepsTheIdsOfEachUseOfAPartApart)
{
    const std::string svg = ComposeFrom(R"svg(<picture name="a" size="1 1">
        <g id="own"/><part src="dot"/><part src="dot" fill="url(#own)"/></picture>)svg")[0]
                                .svg;

    // The picture is p0, its parts are p1 and p2 in order. The first part falls back on its own
    // default, so own means p1.own; the second gets its fill from the picture, so own means p0.own
    // even inside the part.
    EXPECT_TRUE(svg.ends_with(R"svg(<g id="p0.own"/><g id="p1.own"/><circle fill="url(#p1.own)"/>)svg"
                              R"svg(<g id="p2.own"/><circle fill="url(#p0.own)"/></svg>)svg"))
        << svg;
}

TEST(Composer, APictureDoesNotDependOnThoseBeforeIt)
{
    const std::string picture = R"(<picture name="a" size="1 1"><part src="dot"/><circle r="{1|to 9}"/></picture>)";
    const std::vector<Picture> pictures = ComposeFrom(picture + picture);

    // Equal text needs part numbers that start afresh for each picture, and placeholders that fill
    // alike each time.
    EXPECT_EQ(pictures.at(0).svg, pictures.at(1).svg);
}

TEST(Composer, SaysWhatIsWrongAndWhere)
{
    // The part loop uses itself, so without a check its reading would never end.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<part src="broken"/>)", "unknown variable \"missing\"\n    in /art/_parts/broken.svg:2"},
        {R"(<part src="loop"/>)", "a part contains itself"},
        {R"(<row table="gems" key="Opal"/>)", "no row \"Opal\"\n    in recipe.xml:1"},
        {R"(<each table="ragged"/>)", "row \"Ruby\" has 1 cells for 2 columns"},
    };
    for (const auto& [content, message] : cases)
        EXPECT_TRUE(MistakeIn(content).starts_with(message)) << MistakeIn(content);
}
} // namespace
} // namespace Pictures
