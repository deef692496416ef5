#include "engine/web/PageShape.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <cstdint>
#include <optional>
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

    std::optional<Tag> Next()
    {
        while ((at = html.find('<', at)) != html.npos) {
            if (std::optional<Tag> tag = ReadAt())
                return tag;
        }
        return std::nullopt;
    }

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
};

// What the parser's rules ask of an element, as bits.
enum Kind : std::uint32_t {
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
};
using Kinds = std::uint32_t;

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
        return table;
    }();
    const auto found = kinds.find(name);
    return found == kinds.end() ? 0 : found->second;
}

// The parser's stack of open elements, and the formatting elements that it would open again, as far as the depth.
class OpenElements {
public:
    void Start(const Tag& tag)
    {
        const Kinds kinds = KindsOf(tag.name);
        if ((kinds & Void) || (tag.isSelfClosing && IsInForeignContent())) {
            Measure(1);
            return;
        }
        EndImpliedBy(kinds, tag.name);
        Element element{.name = tag.name, .kinds = kinds, .reopenedBefore = reopened.size()};
        if (kinds & Formatting) {
            element.key = tag.name + ' ' + std::string(tag.attributes);
            Forget(element.key);
        }
        open.push_back(std::move(element));
        tables += (kinds & Table) != 0;
        foreignRoots += (kinds & ForeignRoot) != 0;
        Measure(0);
    }

    void End(const std::string& name)
    {
        const Kinds kinds = KindsOf(name);
        if ((kinds & Formatting) && ForgetNamed(name))
            return;
        if (kinds & (Special | Formatting))
            EndWithin(0, EndTagBoundaries(kinds), name);
        else
            EndWithin(0, Special, name);
    }

    PageShape Shape() const { return shape; }
    // Inside an svg or a math element, whose elements may close themselves and whose text is never raw.
    bool IsInForeignContent() const { return foreignRoots > 0; }

private:
    struct Element {
        std::string name;
        Kinds kinds = 0;
        // A formatting element's name and attributes.
        std::string key;
        std::size_t reopenedBefore = 0;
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
        shape.depth = std::max(shape.depth, static_cast<int>(open.size() + reopened.size()) + beyondOpen);
        shape.tableNesting = std::max(shape.tableNesting, tables);
    }

    // A start tag ends the open elements that cannot hold it.
    void EndImpliedBy(Kinds kinds, std::string_view name)
    {
        if (kinds & ParagraphEnder)
            EndWithin(Paragraph, ButtonScopeBoundary);
        if (kinds & ListItem)
            EndItem(ListItem);
        else if (kinds & TermOrDefinition)
            EndItem(TermOrDefinition);
        else if (kinds & Cell)
            EndWithin(Cell, RowBoundary);
        else if (kinds & Row)
            EndWithin(Row, TableBoundary);
        else if (kinds & TableSection)
            EndWithin(TableSection, TableBoundary);
        else if (kinds & EndsItsLike)
            EndWithin(0, ScopeBoundary, name);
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

    // Ends the nearest open element of these kinds, or of this name, that lies above the nearest boundary.
    void EndWithin(Kinds targets, Kinds boundaries, std::string_view name = {})
    {
        for (std::size_t index = open.size(); index-- > 0;) {
            if ((open[index].kinds & targets) || open[index].name == name)
                return PopTo(index);
            if (open[index].kinds & boundaries)
                return;
        }
    }

    // The formatting elements ended on the way are opened again where the next content comes, as the parser does.
    void PopTo(std::size_t index)
    {
        while (open.size() > index) {
            const Element ended = std::move(open.back());
            open.pop_back();
            tables -= (ended.kinds & Table) != 0;
            foreignRoots -= (ended.kinds & ForeignRoot) != 0;
            if (ended.kinds & Marker)
                reopened.resize(std::min(reopened.size(), ended.reopenedBefore));
            else if (open.size() > index && (ended.kinds & Formatting))
                Reopen(ended.key);
        }
    }

    void Reopen(const std::string& key)
    {
        Forget(key);
        reopened.push_back(key);
    }

    // Makes room for another like this one among those opened again.
    void Forget(const std::string& key)
    {
        if (std::ranges::count(reopened, key) >= MostFormattingAlike)
            reopened.erase(std::ranges::find(reopened, key));
    }

    bool ForgetNamed(const std::string& name)
    {
        const auto found = std::ranges::find_if(reopened.rbegin(), reopened.rend(), [&name](const std::string& key) {
            return key.size() > name.size() && key.starts_with(name) && key[name.size()] == ' ';
        });
        if (found == reopened.rend())
            return false;
        reopened.erase(std::next(found).base());
        return true;
    }

    std::vector<Element> open;
    std::vector<std::string> reopened;
    int tables = 0;
    int foreignRoots = 0;
    PageShape shape;
};

} // namespace

PageShape PageShape::Of(std::string_view html)
{
    Tokenizer tokens(html);
    OpenElements elements;
    while (elements.Shape().IsWithinBounds()) {
        const std::optional<Tag> tag = tokens.Next();
        if (!tag)
            break;
        if (tag->isEnd) {
            elements.End(tag->name);
            continue;
        }
        elements.Start(*tag);
        if (elements.IsInForeignContent())
            continue;
        // A start tag of HTML closes no element by its slash, and these hold text however it ends.
        if (tag->name == "plaintext")
            tokens.SkipToEnd();
        else if (KindsOf(tag->name) & RawText)
            tokens.SkipRawText(tag->name);
    }
    return elements.Shape();
}

} // namespace Engine
