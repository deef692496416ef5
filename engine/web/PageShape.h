#pragma once

#include <string_view>

namespace Engine {

// How deeply a page's elements nest, read from its text before the layout library is given it. The library takes
// time and memory with the square of the nesting, and lays a table out again for each table around it, so that a page
// of a few kilobytes would hold it for minutes or take gigabytes; a page past these bounds is not laid out.
//
// The text is read as the parser reads it: its implied ends, the formatting that it opens again, the tags that a
// select or a frameset ignores, the end of an svg at an HTML element. The parser's rarer repairs (the content of a
// template read as a table's, a table's parts that end a select inside it, misnested formatting moved around a
// block) are read more simply, and a page that leans on them can read shallower than its tree; it then costs the
// layout what any page did before this reading.
struct PageShape {
    static constexpr int MaxDepth = 128;
    static constexpr int MaxTableNesting = 8;

    int depth = 0;
    int tableNesting = 0;

    // Reads no further than the first place past a bound.
    static PageShape Of(std::string_view html);
    bool IsWithinBounds() const { return depth <= MaxDepth && tableNesting <= MaxTableNesting; }
};

} // namespace Engine
