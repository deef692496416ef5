#include "engine/web/PageShape.h"

#include "engine/base/Strings.h"

#include <gumbo.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view VoidElements[] = {"area",  "base",  "basefont", "bgsound", "br",    "col",    "embed",
                                             "frame", "hr",    "image",    "img",     "input", "keygen", "link",
                                             "meta",  "param", "source",   "track",   "wbr"};
// Their text runs to their own end tag and holds no elements.
constexpr std::string_view RawTextElements[] = {"script", "style",  "textarea", "title",
                                                "xmp",    "iframe", "noembed",  "noframes"};
constexpr std::string_view FormattingElements[] = {"a",    "b", "big",   "code",   "em",     "font", "i",
                                                   "nobr", "s", "small", "strike", "strong", "tt",   "u"};
// The formatting opened inside one of these is not opened again outside it.
constexpr std::string_view Markers[] = {"td", "th", "caption", "applet", "object", "marquee", "template"};
// An end tag of an element that is none of these ends nothing below the nearest open one of these.
constexpr std::string_view SpecialElements[] = {
    "address",  "applet",   "area",     "article", "aside",   "base",     "basefont",   "bgsound", "blockquote",
    "body",     "br",       "button",   "caption", "center",  "col",      "colgroup",   "dd",      "details",
    "dir",      "div",      "dl",       "dt",      "embed",   "fieldset", "figcaption", "figure",  "footer",
    "form",     "frame",    "frameset", "h1",      "h2",      "h3",       "h4",         "h5",      "h6",
    "head",     "header",   "hgroup",   "hr",      "html",    "iframe",   "img",        "input",   "keygen",
    "li",       "link",     "listing",  "main",    "marquee", "menu",     "meta",       "nav",     "noembed",
    "noframes", "noscript", "object",   "ol",      "p",       "param",    "plaintext",  "pre",     "script",
    "search",   "section",  "select",   "source",  "style",   "summary",  "table",      "tbody",   "td",
    "template", "textarea", "tfoot",    "th",      "thead",   "title",    "tr",         "track",   "ul",
    "wbr",      "xmp"};
// Where a search for an element in scope ends; a paragraph's scope ends at a button too.
constexpr std::string_view ScopeBoundaries[] = {"applet", "caption", "html",   "table",   "td",
                                                "th",     "marquee", "object", "template"};
constexpr std::string_view ButtonScopeBoundaries[] = {"applet", "caption", "html",   "table",    "td",
                                                      "th",     "marquee", "object", "template", "button"};
constexpr std::string_view TableBoundaries[] = {"html", "table", "template"};
constexpr std::string_view RowBoundaries[] = {"html", "table", "template", "tr"};
// The start of one of these ends an open paragraph.
constexpr std::string_view ParagraphEnders[] = {
    "address",  "article",    "aside",  "blockquote", "center", "details", "dialog",    "dir", "div", "dl",
    "fieldset", "figcaption", "figure", "footer",     "form",   "h1",      "h2",        "h3",  "h4",  "h5",
    "h6",       "header",     "hgroup", "main",       "menu",   "nav",     "ol",        "p",   "pre", "section",
    "summary",  "ul",         "li",     "dd",         "dt",     "listing", "plaintext", "xmp"};
// A list item, a term or a definition looks past these for an open one to end; any other element stops it.
constexpr std::string_view ItemSearchPasses[] = {"address", "div", "p"};
constexpr std::string_view ListItems[] = {"li"};
constexpr std::string_view TermsAndDefinitions[] = {"dt", "dd"};
constexpr std::string_view Cells[] = {"td", "th"};
constexpr std::string_view Rows[] = {"tr"};
constexpr std::string_view TableSections[] = {"thead", "tbody", "tfoot"};
constexpr std::string_view Paragraphs[] = {"p"};
constexpr std::string_view ForeignRoots[] = {"svg", "math"};
// The start of one of these ends an open one of the same name.
constexpr std::string_view SelfEnding[] = {"a", "button", "nobr"};
constexpr std::string_view Headings[] = {"h1", "h2", "h3", "h4", "h5", "h6"};
// The special elements before which the parser opens again the formatting that was ended; it does so before every
// element that is not special.
constexpr std::string_view ReconstructingSpecials[] = {"applet", "area",   "br",    "button", "embed",
                                                       "img",    "image",  "input", "keygen", "marquee",
                                                       "object", "select", "wbr",   "xmp"};
// The start of one of these ends an open svg or math element and all within it.
constexpr std::string_view ForeignBreakers[] = {
    "b",     "big",   "blockquote", "body",   "br",   "center", "code",  "dd", "div",  "dl",   "dt",
    "em",    "embed", "h1",         "h2",     "h3",   "h4",     "h5",    "h6", "head", "hr",   "i",
    "img",   "li",    "listing",    "menu",   "meta", "nobr",   "ol",    "p",  "pre",  "ruby", "s",
    "small", "span",  "strong",     "strike", "sub",  "sup",    "table", "tt", "u",    "ul",   "var"};
// Inside an svg or a math element, the parser reads the content of these as it reads a body's; they and a math
// annotation are special elements, and bound the scopes.
constexpr std::string_view IntegrationPoints[] = {"foreignobject", "desc", "title", "mi", "mo", "mn", "ms", "mtext"};
constexpr std::string_view Annotation = "annotation-xml";
// An annotation's content is read as a body's too when it is of one of these.
constexpr std::string_view MarkupEncodings[] = {"text/html", "application/xhtml+xml"};
constexpr std::string_view Selects[] = {"select"};
constexpr std::string_view Framesets[] = {"frameset"};
// A frameset may come after any other content of the body but text and these.
constexpr std::string_view FramesetSpoilers[] = {
    "pre", "listing", "li",  "dd",     "dt",  "button", "applet", "marquee",  "object", "table",  "area",
    "br",  "embed",   "img", "keygen", "wbr", "input",  "hr",     "textarea", "xmp",    "iframe", "select"};
// A select takes these and ends at these; it ignores the rest.
constexpr std::string_view SelectContents[] = {"option", "optgroup", "script", "template"};
constexpr std::string_view SelectEnders[] = {"select", "input", "keygen", "textarea"};
constexpr std::string_view TableParts[] = {"caption", "table", "tbody", "tfoot", "thead", "tr", "td", "th"};
// Outside a table the parser ignores these, start and end alike.
constexpr std::string_view PartsOutsideTables[] = {"caption", "col",   "colgroup", "frame", "head", "tbody",
                                                   "td",      "tfoot", "th",       "thead", "tr"};
// There is one of each; the parser takes their later tags' attributes and their ends as changes of its mode.
constexpr std::string_view Roots[] = {"html", "body"};
// A frameset takes these and ignores the rest, as what follows it does.
constexpr std::string_view FramesetContents[] = {"frameset", "frame", "noframes"};
// The parser keeps no more than this many of one formatting element, with the same attributes, to open again.
constexpr int MostFormattingAlike = 3;

constexpr std::string_view Blanks = "\t\n\f\r ";

bool IsBlank(char character)
{
    return Blanks.find(character) != Blanks.npos;
}

bool IsTagNameEnd(char character)
{
    return IsBlank(character) || character == '/' || character == '>';
}

bool IsAsciiLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

struct Tag {
    std::string name;
    // The attributes as written, which tell formatting elements apart.
    std::string_view attributes;
    bool isEnd = false;
    bool isSelfClosing = false;
};

// Splits the text into tags as the parser's tokenizer does: comments, declarations and the text of raw-text elements
// hold none.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view html) : html(html) {}

    // The next tag; `SawText` tells whether text came before it (or, at the end, after the last).
    std::optional<Tag> Next()
    {
        sawText = false;
        sawContent = false;
        while (at < html.size()) {
            const std::size_t next = html.find('<', at);
            sawText |= next != at;
            sawContent |= html.substr(at, next - at).find_first_not_of(Blanks) != std::string_view::npos;
            if (next == html.npos)
                break;
            at = next;
            if (std::optional<Tag> tag = ReadAt())
                return tag;
        }
        at = html.size();
        return std::nullopt;
    }

    bool SawText() const { return sawText; }
    // Text other than blanks.
    bool SawContent() const { return sawContent; }

    // The text of a raw-text element runs to its own end tag.
    void SkipRawText(std::string_view name)
    {
        const std::string end = "</" + std::string(name);
        for (; at < html.size(); ++at) {
            at = html.find("</", at);
            if (at == html.npos || at + end.size() >= html.size())
                break;
            if (Strings::EqualsIgnoreCase(html.substr(at, end.size()), end) && IsTagNameEnd(html[at + end.size()]))
                return;
        }
        at = html.size();
    }

    void SkipToEnd() { at = html.size(); }

private:
    std::optional<Tag> ReadAt()
    {
        const std::string_view rest = html.substr(at);
        // A comment may end as it begins.
        for (const std::string_view empty : {"<!-->", "<!--->"}) {
            if (rest.starts_with(empty)) {
                at += empty.size();
                return std::nullopt;
            }
        }
        if (rest.starts_with("<!--"))
            return SkipComment();
        if (rest.starts_with("<!") || rest.starts_with("<?") || (rest.starts_with("</") && !IsLetterAt(at + 2)))
            return SkipPast('>');
        const bool isEnd = rest.starts_with("</");
        if (!IsLetterAt(at + (isEnd ? 2 : 1))) {
            sawText = true;
            sawContent = true;
            ++at;
            return std::nullopt;
        }
        return ReadTag(isEnd);
    }

    bool IsLetterAt(std::size_t index) const { return index < html.size() && IsAsciiLetter(html[index]); }

    std::optional<Tag> SkipComment()
    {
        const std::size_t end = std::min(html.find("-->", at + 4), html.find("--!>", at + 4));
        at = end == html.npos ? html.size() : html.find('>', end) + 1;
        return std::nullopt;
    }

    std::optional<Tag> SkipPast(char character)
    {
        const std::size_t end = html.find(character, at);
        at = end == html.npos ? html.size() : end + 1;
        return std::nullopt;
    }

    std::optional<Tag> ReadTag(bool isEnd)
    {
        Tag tag{.isEnd = isEnd};
        std::size_t index = at + (isEnd ? 2 : 1);
        const std::size_t nameStart = index;
        while (index < html.size() && !IsTagNameEnd(html[index]))
            ++index;
        tag.name = Strings::ToLower(html.substr(nameStart, index - nameStart));
        const std::size_t attributesStart = index;
        const std::optional<std::size_t> end = TagEnd(index);
        if (!end) {
            at = html.size();
            return std::nullopt;
        }
        tag.attributes = html.substr(attributesStart, *end - attributesStart);
        tag.isSelfClosing = *end > attributesStart && html[*end - 1] == '/';
        at = *end + 1;
        return tag;
    }

    // Where the tag's '>' is, past the quoted values of its attributes; none where the text ends first.
    std::optional<std::size_t> TagEnd(std::size_t index) const
    {
        bool isValueNext = false;
        while (index < html.size()) {
            const char character = html[index];
            if (character == '>')
                return index;
            if (isValueNext && (character == '"' || character == '\'')) {
                index = html.find(character, index + 1);
                if (index == html.npos)
                    return std::nullopt;
            }
            if (character == '=')
                isValueNext = true;
            else if (!IsBlank(character))
                isValueNext = false;
            ++index;
        }
        return std::nullopt;
    }

    std::string_view html;
    std::size_t at = 0;
    bool sawText = false;
    bool sawContent = false;
};

// What the parser's rules ask of an element, as bits.
enum Kind : std::uint64_t {
    Void = 1 << 0,
    RawText = 1 << 1,
    Formatting = 1 << 2,
    Marker = 1 << 3,
    Special = 1 << 4,
    ScopeBoundary = 1 << 5,
    ButtonScopeBoundary = 1 << 6,
    TableBoundary = 1 << 7,
    RowBoundary = 1 << 8,
    ParagraphEnder = 1 << 9,
    ItemSearchPass = 1 << 10,
    ListItem = 1 << 11,
    TermOrDefinition = 1 << 12,
    Cell = 1 << 13,
    Row = 1 << 14,
    TableSection = 1 << 15,
    Paragraph = 1 << 16,
    ForeignRoot = 1 << 17,
    Table = 1 << 18,
    Option = 1 << 19,
    EndsItsLike = 1 << 20,
    Heading = 1 << 21,
    Reconstructing = 1 << 22,
    Select = 1 << 23,
    BreaksOut = 1 << 24,
    Frameset = 1 << 25,
    IntegrationPoint = 1 << 26,
    SelectContent = 1 << 27,
    SelectEnder = 1 << 28,
    TablePart = 1 << 29,
    FramesetSpoiler = 1 << 30,
    // Opened within an svg or a math element, as one of theirs.
    Foreign = 1ull << 31,
    OutsideTablesIgnored = 1ull << 32,
    Root = 1ull << 33,
};
using Kinds = std::uint64_t;

constexpr std::string_view Tables[] = {"table"};
constexpr std::string_view Options[] = {"option"};

Kinds KindsOf(std::string_view name)
{
    static const std::unordered_map<std::string_view, Kinds> kinds = [] {
        std::unordered_map<std::string_view, Kinds> table;
        const auto add = [&table](Names names, Kinds kind) {
            for (const std::string_view name : names)
                table[name] |= kind;
        };
        add(VoidElements, Void);
        add(RawTextElements, RawText);
        add(FormattingElements, Formatting);
        add(Markers, Marker);
        add(SpecialElements, Special);
        add(ScopeBoundaries, ScopeBoundary);
        add(ButtonScopeBoundaries, ButtonScopeBoundary);
        add(TableBoundaries, TableBoundary);
        add(RowBoundaries, RowBoundary);
        add(ParagraphEnders, ParagraphEnder);
        add(ItemSearchPasses, ItemSearchPass);
        add(ListItems, ListItem);
        add(TermsAndDefinitions, TermOrDefinition);
        add(Cells, Cell);
        add(Rows, Row);
        add(TableSections, TableSection);
        add(Paragraphs, Paragraph);
        add(ForeignRoots, ForeignRoot);
        add(Tables, Table);
        add(Options, Option);
        add(SelfEnding, EndsItsLike);
        add(Headings, Heading);
        add(ReconstructingSpecials, Reconstructing);
        add(Selects, Select);
        add(Framesets, Frameset);
        add(FramesetSpoilers, FramesetSpoiler);
        add(SelectContents, SelectContent);
        add(SelectEnders, SelectEnder);
        add(TableParts, TablePart);
        add(PartsOutsideTables, OutsideTablesIgnored);
        add(Roots, Root);
        add(ForeignBreakers, BreaksOut);
        return table;
    }();
    const auto found = kinds.find(name);
    return found == kinds.end() ? 0 : found->second;
}

// The parser's stack of open elements and its list of active formatting elements, as far as the nesting goes.
class OpenElements {
public:
    // True where the parser puts the element in its tree: a start tag that it ignores opens nothing, and the text of a
    // raw-text element so ignored is markup.
    bool Start(const Tag& tag)
    {
        const Kinds kinds = KindsOf(tag.name);
        isLastStartForeign = IsInForeignContent() && !(kinds & BreaksOut);
        if (isFrameset)
            return StartInFrameset(tag.name, kinds);
        if (isLastStartForeign)
            return StartForeign(tag);
        if (kinds & Frameset)
            return StartFrameset(tag.name, kinds);
        if (IsIgnoredInBody(tag.name, kinds))
            return false;
        hasBodyContent |= (kinds & FramesetSpoiler) != 0;
        if (IsInSelect() && !StartInSelect(kinds))
            return false;
        StartInBody(tag, kinds);
        return true;
    }

    void End(const std::string& name)
    {
        const Kinds kinds = KindsOf(name);
        if (isFrameset) {
            if (kinds & Frameset || name == "noframes")
                EndWithin(0, 0, name);
            return;
        }
        if (IsInForeignContent())
            return EndForeign(name, kinds);
        EndInBody(name, kinds);
    }

    // Text opens again the formatting that was ended around it; any but blanks keeps a frameset from coming.
    void Text(bool isContent)
    {
        hasBodyContent |= isContent;
        if (!isFrameset)
            Reconstruct();
    }

    PageShape Shape() const { return shape; }
    // The last start tag was one of an svg's or a math element's own, whose text is never raw.
    bool IsLastStartForeign() const { return isLastStartForeign; }
    // Inside an svg or a math element, whose elements may close themselves and whose text is never raw; not within
    // one of theirs that holds markup.
    bool IsInForeignContent() const
    {
        return !open.empty() && (open.back().kinds & (ForeignRoot | Foreign)) &&
               !(open.back().kinds & IntegrationPoint);
    }

private:
    // A second html or body, and a table's part outside a table, open nothing.
    bool IsIgnoredInBody(const std::string& name, Kinds kinds)
    {
        if (kinds & Root)
            return !seenRoots.insert(name).second;
        return (kinds & OutsideTablesIgnored) && tables == 0;
    }

    // Every tag but those that break out is one of the svg's or the math's own, implying no end.
    bool StartForeign(const Tag& tag)
    {
        if (tag.isSelfClosing) {
            Measure(1);
            return true;
        }
        const bool isIntegrationPoint = std::ranges::find(IntegrationPoints, tag.name) != std::end(IntegrationPoints);
        Kinds kinds = Foreign;
        if (isIntegrationPoint || tag.name == Annotation)
            kinds |= Special | ScopeBoundary | ButtonScopeBoundary;
        if (isIntegrationPoint || (tag.name == Annotation && HoldsMarkup(tag)))
            kinds |= IntegrationPoint;
        Push(tag.name, kinds, "");
        return true;
    }

    static bool HoldsMarkup(const Tag& annotation)
    {
        const std::string attributes = Strings::ToLower(annotation.attributes);
        return std::ranges::any_of(
            MarkupEncodings, [&](std::string_view encoding) { return attributes.find(encoding) != std::string::npos; });
    }

    // An end tag ends the nearest of the foreign elements above the nearest HTML one that has its name; one that
    // names none is read as the body reads it.
    void EndForeign(const std::string& name, Kinds kinds)
    {
        for (std::size_t index = open.size(); index-- > 0;) {
            if (open[index].name == name)
                return PopTo(index);
            if (!(open[index].kinds & (ForeignRoot | Foreign)))
                break;
        }
        EndInBody(name, kinds);
    }

    bool StartFrameset(const std::string& name, Kinds kinds)
    {
        if (hasBodyContent)
            return false;
        isFrameset = true;
        Push(name, kinds, "");
        return true;
    }

    bool StartInFrameset(const std::string& name, Kinds kinds)
    {
        if (std::ranges::find(FramesetContents, name) == std::end(FramesetContents))
            return false;
        if (kinds & Void)
            Measure(1);
        else
            Push(name, kinds, "");
        return true;
    }

    // Within a select, and not within a template inside it, whose content the parser reads as it reads a body.
    bool IsInSelect() const
    {
        if (selects == 0)
            return false;
        const auto innermost = std::find_if(open.rbegin(), open.rend(), [](const Element& element) {
            return (element.kinds & Select) || element.name == "template";
        });
        return innermost != open.rend() && (innermost->kinds & Select);
    }

    // False where the select ignores the tag; one that ends it is then read as outside it.
    bool StartInSelect(Kinds kinds)
    {
        // A select inside a table ends at the start of a table's part, which the table then takes.
        const bool endsSelectInTable = tables > 0 && (kinds & TablePart);
        if ((kinds & SelectEnder) || endsSelectInTable) {
            EndWithin(Select, TableBoundary);
            return !(kinds & Select);
        }
        return (kinds & SelectContent) != 0;
    }

    void StartInBody(const Tag& tag, Kinds kinds)
    {
        if ((kinds & BreaksOut) && IsInForeignContent())
            EndWithin(ForeignRoot, 0);
        const bool isEmpty = (kinds & Void) || (tag.isSelfClosing && IsInForeignContent());
        EndImpliedBy(kinds, tag.name);
        if (!(kinds & Special) || (kinds & Reconstructing))
            Reconstruct();
        if (isEmpty) {
            Measure(1);
            return;
        }
        Push(tag.name, kinds, std::string(tag.attributes));
    }

    void EndInBody(const std::string& name, Kinds kinds)
    {
        if (name == "form")
            return EndForm();
        // Outside a table the parser ignores the ends of its parts.
        if (((kinds & (Cell | Row | TableSection | Table | OutsideTablesIgnored)) && tables == 0) || (kinds & Root))
            return;
        if (kinds & Formatting)
            EndFormatting(name);
        else if (kinds & Special)
            EndWithin(0, EndTagBoundaries(kinds), name);
        else
            EndWithin(0, Special, name);
    }

    struct Element {
        std::string name;
        Kinds kinds = 0;
        int id = 0;
    };

    // A formatting element that the parser would open again once ended by another, or a marker that bounds them.
    struct ActiveFormatting {
        std::string name;
        // Its name and attributes: no more than three alike are kept.
        std::string key;
        std::optional<int> openId;
        bool isMarker = false;
    };

    // Where the search for the open element that an end tag names stops.
    static Kinds EndTagBoundaries(Kinds kinds)
    {
        if (kinds & (TableSection | Row | Table))
            return TableBoundary;
        if (kinds & Cell)
            return RowBoundary;
        return kinds & Paragraph ? ButtonScopeBoundary : ScopeBoundary;
    }

    void Measure(int beyondOpen)
    {
        shape.depth = std::max(shape.depth, static_cast<int>(open.size()) + beyondOpen);
        shape.tableNesting = std::max(shape.tableNesting, tables);
    }

    void Push(const std::string& name, Kinds kinds, std::string attributes)
    {
        const int id = nextId++;
        open.push_back({.name = name, .kinds = kinds, .id = id});
        tables += (kinds & Table) != 0;
        selects += (kinds & Select) != 0;
        if (kinds & Marker)
            active.push_back({.openId = id, .isMarker = true});
        else if (kinds & Formatting)
            Remember({.name = name, .key = name + ' ' + std::move(attributes), .openId = id});
        Measure(0);
    }

    // The parser keeps no more than three alike since the last marker: the earliest is forgotten.
    void Remember(ActiveFormatting formatting)
    {
        const auto sinceMarker = SinceLastMarker();
        if (std::count_if(sinceMarker, active.end(), [&](const ActiveFormatting& kept) {
                return kept.key == formatting.key;
            }) >= MostFormattingAlike)
            active.erase(std::find_if(sinceMarker, active.end(),
                                      [&](const ActiveFormatting& kept) { return kept.key == formatting.key; }));
        active.push_back(std::move(formatting));
    }

    std::vector<ActiveFormatting>::iterator SinceLastMarker()
    {
        const auto marker =
            std::find_if(active.rbegin(), active.rend(), [](const ActiveFormatting& kept) { return kept.isMarker; });
        return marker.base();
    }

    // Opens again, in order, the formatting elements ended since the last marker.
    void Reconstruct()
    {
        for (auto kept = SinceLastMarker(); kept != active.end(); ++kept) {
            if (kept->openId)
                continue;
            const int id = nextId++;
            open.push_back({.name = kept->name, .kinds = KindsOf(kept->name), .id = id});
            kept->openId = id;
        }
        Measure(0);
    }

    // A start tag ends the open elements that cannot hold it.
    void EndImpliedBy(Kinds kinds, std::string_view name)
    {
        // A list item or a term ends its like before the paragraph that it is in.
        if (kinds & ListItem)
            EndItem(ListItem);
        else if (kinds & TermOrDefinition)
            EndItem(TermOrDefinition);
        if (kinds & ParagraphEnder)
            EndWithin(Paragraph, ButtonScopeBoundary);
        if ((kinds & Cell) && tables > 0)
            EndWithin(Cell, RowBoundary);
        else if ((kinds & Row) && tables > 0)
            EndWithin(Row, TableBoundary);
        else if ((kinds & TableSection) && tables > 0)
            EndWithin(TableSection, TableBoundary);
        else if (kinds & EndsItsLike)
            EndNamedFormattingOr(name, [&] { EndWithin(0, ScopeBoundary, name); });
        else if (!open.empty() && (open.back().kinds & kinds & (Option | Heading)))
            PopTo(open.size() - 1);
    }

    void EndItem(Kinds items)
    {
        for (std::size_t index = open.size(); index-- > 0;) {
            if (open[index].kinds & items)
                return PopTo(index);
            if (!(open[index].kinds & (Formatting | ItemSearchPass)))
                return;
        }
    }

    // The end of a form takes the form alone off the stack: what it holds that is still open stays open.
    void EndForm()
    {
        for (std::size_t index = open.size(); index-- > 0;) {
            if (open[index].name == "form") {
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(index));
                return;
            }
            if (open[index].kinds & ScopeBoundary)
                return;
        }
    }

    // An end tag of a formatting element ends the latest one of its name since the last marker, open or not.
    void EndFormatting(const std::string& name)
    {
        EndNamedFormattingOr(name, [&] { EndWithin(0, Special, name); });
    }

    template <class Otherwise>
    void EndNamedFormattingOr(std::string_view name, Otherwise otherwise)
    {
        const auto sinceMarker = SinceLastMarker();
        const auto latest =
            std::find_if(std::make_reverse_iterator(active.end()), std::make_reverse_iterator(sinceMarker),
                         [&](const ActiveFormatting& kept) { return kept.name == name; });
        if (latest == std::make_reverse_iterator(sinceMarker))
            return otherwise();
        const std::optional<int> openId = latest->openId;
        active.erase(std::next(latest).base());
        if (!openId)
            return;
        if (const auto element = std::ranges::find(open, *openId, &Element::id); HasSpecialAbove(element))
            open.erase(element);
        else
            EndWithin(0, ScopeBoundary, {}, *openId);
    }

    // A special element opened inside a formatting one stays open when that ends: the parser moves it out of the
    // formatting, which alone leaves the stack.
    bool HasSpecialAbove(std::vector<Element>::const_iterator element) const
    {
        return element != open.end() &&
               std::any_of(element, open.end(), [](const Element& above) { return (above.kinds & Special) != 0; });
    }

    // Ends the nearest open element of these kinds, of this name or of this id, that lies above the nearest boundary.
    void EndWithin(Kinds targets, Kinds boundaries, std::string_view name = {}, std::optional<int> id = {})
    {
        for (std::size_t index = open.size(); index-- > 0;) {
            if ((open[index].kinds & targets) || open[index].name == name || open[index].id == id)
                return PopTo(index);
            if (open[index].kinds & boundaries)
                return;
        }
    }

    // What ends with a marker forgets the formatting opened since; formatting ended on the way stays to open again.
    void PopTo(std::size_t index)
    {
        while (open.size() > index) {
            const Element ended = std::move(open.back());
            open.pop_back();
            tables -= (ended.kinds & Table) != 0;
            selects -= (ended.kinds & Select) != 0;
            if (const auto marker = std::ranges::find_if(
                    active,
                    [&ended](const ActiveFormatting& kept) { return kept.isMarker && kept.openId == ended.id; });
                marker != active.end())
                active.erase(marker, active.end());
            else if (const auto kept = std::ranges::find(active, std::optional(ended.id), &ActiveFormatting::openId);
                     kept != active.end())
                kept->openId.reset();
        }
    }

    std::vector<Element> open;
    std::vector<ActiveFormatting> active;
    int nextId = 0;
    int tables = 0;
    int selects = 0;
    bool hasBodyContent = false;
    bool isLastStartForeign = false;
    std::set<std::string> seenRoots;
    bool isFrameset = false;
    PageShape shape;
};

} // namespace

PageShape PageShape::Read(std::string_view html)
{
    Tokenizer tokens(html);
    OpenElements elements;
    while (elements.Shape().depth <= MaxReadDepth) {
        const std::optional<Tag> tag = tokens.Next();
        if (tokens.SawText())
            elements.Text(tokens.SawContent());
        if (!tag)
            break;
        if (tag->isEnd) {
            elements.End(tag->name);
            continue;
        }
        if (!elements.Start(*tag) || elements.IsLastStartForeign())
            continue;
        // A start tag of HTML closes no element by its slash, and these hold text however it ends.
        if (tag->name == "plaintext")
            tokens.SkipToEnd();
        else if (KindsOf(tag->name) & RawText)
            tokens.SkipRawText(tag->name);
    }
    return elements.Shape();
}

namespace {

// The parser's notes of what it repaired each copy the open elements: they would cost memory with the square of the
// nesting, and only the tree is wanted.
GumboOptions WithoutNotes()
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    return options;
}

struct ParsedPage {
    explicit ParsedPage(std::string_view html)
        : options(WithoutNotes()), output(gumbo_parse_with_options(&options, html.data(), html.size()))
    {}
    ~ParsedPage() { gumbo_destroy_output(&options, output); }
    ParsedPage(const ParsedPage&) = delete;
    ParsedPage& operator=(const ParsedPage&) = delete;

    GumboOptions options;
    GumboOutput* output;
};

struct NodeAt {
    const GumboNode* node;
    PageShape above;
};

// Walked without recursion, since the tree may be deeper than a thread's stack holds calls.
PageShape ShapeOfTree(const GumboNode& document)
{
    PageShape deepest;
    std::vector<NodeAt> left{{&document, {}}};
    while (!left.empty() && deepest.IsWithinBounds()) {
        const auto [node, above] = left.back();
        left.pop_back();
        const GumboVector& children =
            node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
        for (unsigned index = 0; index < children.length; ++index) {
            const auto* child = static_cast<const GumboNode*>(children.data[index]);
            // A template's content is never laid out; text and comments nest nothing.
            if (child->type != GUMBO_NODE_ELEMENT)
                continue;
            const PageShape shape{.depth = above.depth + 1,
                                  .tableNesting = above.tableNesting + (child->v.element.tag == GUMBO_TAG_TABLE)};
            deepest = {std::max(deepest.depth, shape.depth), std::max(deepest.tableNesting, shape.tableNesting)};
            left.push_back({child, shape});
        }
    }
    return deepest;
}

} // namespace

PageShape PageShape::Of(std::string_view html)
{
    if (const PageShape read = Read(html); read.depth > MaxReadDepth)
        return read;
    const ParsedPage page(html);
    return ShapeOfTree(*page.output->document);
}

} // namespace Engine
