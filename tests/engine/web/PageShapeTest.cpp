/*
 * Checks how deep a page's elements and tables nest, measured in two ways: Read works from the
 * markup, and Of measures the tree that the parser builds. Cases with exact numbers show where
 * markup that repeats hundreds of times stays shallow and where it adds up. Pages past a bound
 * must be refused by both ways, and a last group only has to be refused by Of. The same page can
 * differ between the two, since Of also counts elements that the parser adds.
 */
#include "engine/web/PageShape.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Testing {
namespace {

std::string Repeated(std::string_view part, int count)
{
    std::string text;
    for (int index = 0; index < count; ++index)
        text += part;
    return text;
}

// Paragraphs, each ending a bold text of an id of its own, which the parser opens again in all that follow.
std::string FormattingOfEachId(int count)
{
    std::string text;
    // The differing ids keep the bold elements from being alike, so the limit of three alike does
    // not hold their number down.
    for (int id = 0; id < count; ++id)
        text += "<p><b id=" + std::to_string(id) + ">太字</p>";
    return text;
}

// Past either bound, whichever way the markup reaches there.
constexpr int PastTheDepth = PageShape::MaxDepth + 1;

// One page with the numbers expected of it; the first field names the case when a check fails.
struct ShapeCase {
    std::string what;
    std::string html;
    int depth;
    // Pages without tables leave this out.
    int tableNesting = 0;
};

TEST(PageShape, ReadsTheNestingThatTheParserWouldBuild)
{
    // Depth counts the open elements: html, body, div, p and b make 5. Where 300 repeats still
    // give 2 or 3, each element has ended the one before. The reopened bold gives 5 as p, three
    // reopened b and the new one. In the svg, 1 + 20 * 2 + 1 makes 42. The list with noscript
    // keeps its 20 items open, plus the ul and the last p and noscript: 23.
    const ShapeCase cases[] = {
        {"plain nesting", "<html><body><div><p>a <b>b</b></p></div></body></html>", 5},
        {"empty elements hold nothing", "<div>" + Repeated("<br><img src=a.png><hr/>", 300) + "</div>", 2},
        {"list items end each other", "<ul>" + Repeated("<li>項目<a href=#x>一</a>", 300) + "</ul>", 3},
        {"options, terms and paragraphs",
         "<select>" + Repeated("<option>選ぶ", 300) + "</select>" +
             Repeated("<dl><dt>語<dd>意味</dl><p>段落<p>段落", 300),
         2},
        {"rows and cells end each other", "<table>" + Repeated("<tr><td>一<td>二<th>三", 300) + "</table>", 3, 1},
        {"links, buttons and headings end their like", Repeated("<a href=#a>一<button>二<h1>三<h2>四", 300), 3},
        {"formatting opened again is held to three alike", Repeated("<p><b>太字</p>", 300), 5},
        {"comments and declarations", "<!DOCTYPE html><?xml version='1.0'?><!-- " + Repeated("<div>", 300) + " -->", 0},
        {"raw text", "<script>" + Repeated("<div>", 300) + "</script><style/>" + Repeated("<div>", 300) + "</style>",
         1},
        {"a quoted '>' is no tag's end", R"(<div title=">"><a title="<div><div>">a</a></div>)", 2},
        {"svg closes its own elements", "<svg>" + Repeated("<path d='M0 0'/>", 300) + "</svg>", 2},
        {"a select ignores what it cannot hold", "<select>" + Repeated("<div><option>選ぶ", 300) + "</select>", 2},
        {"a frameset after the body's content is ignored", "<p>本文" + Repeated("<frameset><frame>", 300), 1},
        {"an svg's own elements imply no ends", "<svg>" + Repeated("<a><button><g/>", 20), 42},
        {"markup within an svg's foreign object", "<svg><foreignObject>" + Repeated("<a>一", 20), 3},
        {"a form's end leaves what it holds open", Repeated("<form><div></form>", 20), 21},
        {"a list item after a noscript in its paragraph leaves the one before open",
         "<ul>" + Repeated("<li><p><noscript>", 20), 23},
        {"a second body and table parts outside a table open nothing",
         Repeated("</body><body><colgroup><rt></colgroup>", 20), 21},
        {"tables within their bound", Repeated("<table><tr><td>", PageShape::MaxTableNesting), 3 * 8, 8},
    };
    for (const ShapeCase& shapeCase : cases) {
        const PageShape shape = PageShape::Read(shapeCase.html);
        EXPECT_EQ(shape.depth, shapeCase.depth) << shapeCase.what;
        EXPECT_EQ(shape.tableNesting, shapeCase.tableNesting) << shapeCase.what;
        // The deepest and most nested cases lie within the bounds too, so a bound set too low
        // fails here.
        EXPECT_TRUE(shape.IsWithinBounds()) << shapeCase.what;
    }
}

TEST(PageShape, APageReachesPastItsBoundsHoweverItsMarkupGetsThere)
{
    // Counts are chosen to pass a bound by little: where a repeat opens two elements, about half
    // as many are enough. The nested tables are 9 * 3 = 27 deep, less than the 42 accepted above,
    // so the bound on tables alone must refuse them.
    const std::pair<std::string, std::string> pages[] = {
        {"nested divisions", Repeated("<div>", PastTheDepth)},
        {"nested tables", Repeated("<table><tr><td>", PageShape::MaxTableNesting + 1)},
        {"end tags that close nothing", Repeated("<div></span></b>", PastTheDepth)},
        {"an end tag that stops at a division", Repeated("<span><div></span>", PastTheDepth)},
        {"formatting told apart by its attributes", FormattingOfEachId(PastTheDepth)},
        {"self-closed divisions", Repeated("<div/>", PastTheDepth)},
        {"a comment that ends as it begins", "<!-->" + Repeated("<div>", PastTheDepth) + "-->"},
        {"an svg's style, whose text is markup", "<svg><style>" + Repeated("<g>", PastTheDepth)},
        {"list items in lists", Repeated("<ul><li>", PastTheDepth / 2 + 1)},
        {"formatting opened again before each button", Repeated("<button><b><em>", PastTheDepth / 2)},
        {"nested framesets, whose script is no raw text", "<frameset><script>" + Repeated("<frameset>", PastTheDepth)},
        {"a form's content left open at its end", Repeated("<form><div></form>", PastTheDepth)},
        {"links and buttons within svgs", Repeated("<a><svg><button><math>", PastTheDepth / 2)},
        {"an svg's title, whose text is markup", Repeated("<svg><title>", PastTheDepth / 2 + 1)},
        {"framesets after a link", Repeated("<a><frameset>", PastTheDepth)},
        {"ruby text outside a ruby after table parts", Repeated("</colgroup><colgroup><rt>", PastTheDepth)},
    };
    for (const auto& [what, html] : pages) {
        // Both ways have to refuse the page, so neither one may miss a nesting that the other
        // finds.
        EXPECT_FALSE(PageShape::Read(html).IsWithinBounds()) << what;
        EXPECT_FALSE(PageShape::Of(html).IsWithinBounds()) << what;
    }
}

// The tree has the last word: html and body count, the reading's shortcuts do not.
TEST(PageShape, MeasuresTheTreeThatTheParserBuilds)
{
    // The first page writes no html or body, yet they bring its depth to 5. Each table also gains
    // a body and a row, so 8 tables give 2 + 4 * 8 = 34. The noscript list is 25 deep here and 23
    // in the reading, again by html and body.
    const ShapeCase cases[] = {
        {"plain nesting", "<div><p>a <b>b</b></p></div>", 5},
        {"cells in their implied body and row", Repeated("<table><td>", PageShape::MaxTableNesting), 2 + 4 * 8, 8},
        {"a template's content is never laid out", "<template>" + Repeated("<div>", 300) + "</template><p>", 3},
        {"a list item after a noscript in its paragraph", "<ul>" + Repeated("<li><p><noscript>", 20), 25},
    };
    for (const ShapeCase& shapeCase : cases) {
        const PageShape shape = PageShape::Of(shapeCase.html);
        EXPECT_EQ(shape.depth, shapeCase.depth) << shapeCase.what;
        EXPECT_EQ(shape.tableNesting, shapeCase.tableNesting) << shapeCase.what;
    }
    // Repairs that the reading leaves to the tree: a head's noscript after the body's end, and a select's end that
    // comes inside a table within it.
    for (const std::string& html : {Repeated("<pre></noscript><noscript><big><img></link>", PastTheDepth),
                                    Repeated("<b></form><form><span>", PastTheDepth)}) {
        // The pages are long repeats, so their first 40 characters are enough to tell them apart
        // in a failure message.
        EXPECT_FALSE(PageShape::Of(html).IsWithinBounds()) << html.substr(0, 40);
    }
}

} // namespace
} // namespace Engine::Testing
