#pragma once

#include <string_view>

namespace Engine {

// How deeply a page's elements nest, as the parser builds its tree, before the layout library is given it. The library
// takes time with the square of the nesting and a table's layout with the tables around it; a page past these bounds
// is not laid out.
//
// The parser too takes time with the square of the nesting (a second for 20,000 nested elements; the library's own
// parse keeps a list of the open elements for each of its repairs, 3 GB there), so the text is read first, as the
// parser reads it, and a page read past `MaxReadDepth` is not parsed. That reading follows the parser's implied ends,
// the formatting that it opens again, the tags that a select, a frameset, a form's end or a body ignores, and the
// elements of an svg or a math element and those within them that hold markup; the parser's rarer repairs (a noscript
// of the head met after the body's end, the form that an isindex stands for, misnested formatting moved around a
// block) it reads more simply. A page that leans on them can read shallower than its tree, which is why the tree has
// the last word; such a page costs the parser what its nesting does.
struct PageShape {
    static constexpr int MaxDepth = 128;
    static constexpr int MaxTableNesting = 8;
    // Far enough past the bound for the reading's shortcuts not to refuse a page that the tree would take.
    static constexpr int MaxReadDepth = 4 * MaxDepth;

    int depth = 0;
    int tableNesting = 0;

    // As the parser builds the tree, html and body among its elements.
    static PageShape Of(std::string_view html);
    // As read from the text, no further than the first place past `MaxReadDepth`; no implied html or body.
    static PageShape Read(std::string_view html);
    bool IsWithinBounds() const { return depth <= MaxDepth && tableNesting <= MaxTableNesting; }
};

} // namespace Engine
