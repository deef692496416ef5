/*
 * Expands a recipe's XML into SVG text by walking its elements recursively. ExpandChildren hands
 * the nodes to Expand, which either changes the scope, repeats or pulls in other content, or
 * copies the element to the output with its placeholders filled. Parsed sources and tables stay
 * cached for the life of the composer. The list of pictures and the part depth start afresh with
 * each Compose, the random numbers and id prefixes with each picture.
 */
#include "tools/pictures/Composer.h"

#include "tools/pictures/Placeholders.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Pictures {
namespace {
// Parts may nest this deep; one level more is taken for a part that contains itself.
constexpr int MaxPartDepth = 32;
// Also the sign by which WithIdPrefix knows a reference that has its prefix already.
constexpr char IdPrefixEnd = '.';

std::string Location(const std::string& path, std::string_view text, ptrdiff_t offset)
{
    return fmt::format("{}:{}", path, 1 + std::ranges::count(text.substr(0, offset), '\n'));
}

void Assign(Variables& variables, const Variables& values)
{
    for (const auto& [name, value] : values)
        variables[name] = value;
}

// With the prefix "p3.", the id "glow" becomes "p3.glow" and "url(#glow)" becomes "url(#p3.glow)",
// while "url(#p1.glow)" stays as it is.
std::string WithIdPrefix(std::string_view attribute, std::string value, const std::string& prefix)
{
    if (attribute == "id")
        return prefix + value;
    // A reference that came in as a part's argument already has its caller's prefix.
    const bool isReference = value.starts_with("url(#") || (attribute == "href" && value.starts_with('#'));
    if (isReference && value.find(IdPrefixEnd) == std::string::npos)
        value.insert(value.find('#') + 1, prefix);
    return value;
}
} // namespace

Composer::Composer(FileReader readFile) : readFile(std::move(readFile)) {}

Composer::~Composer() = default;

std::vector<Picture> Composer::Compose(const std::string& recipe)
{
    pictures.clear();
    // An exception skips the decrement in ExpandPart, so a failed run may have left a depth
    // behind.
    partDepth = 0;
    const Source& source = LoadSource(recipe);
    ExpandChildren(source.document.document_element(), {.source = &source}, {});
    return std::exchange(pictures, {});
}

const Composer::Source& Composer::LoadSource(const std::string& path)
{
    // A std::map does not move its entries when it grows, so scopes can point to a source while
    // further parts are loaded.
    Source& source = sources[path];
    // An entry without a root element was never loaded or failed to load, and is tried again.
    if (source.document.document_element())
        return source;

    source.path = path;
    source.text = readFile(path);
    if (const pugi::xml_parse_result parsed = source.document.load_string(source.text.c_str()); !parsed) {
        // A failed parse can leave half a tree, which the check above would take for a loaded
        // document.
        source.document.reset();
        throw std::runtime_error(
            fmt::format("{}: {}", Location(path, source.text, parsed.offset), parsed.description()));
    }
    return source;
}

const Table& Composer::LoadTable(const std::string& name)
{
    if (!tables.contains(name))
        tables.emplace(name, readFile(fmt::format("/art/_tables/{}.table", name)));
    return tables.at(name);
}

std::string Composer::Fill(std::string_view text, const Scope& scope)
{
    return FillPlaceholders(text, scope.variables, random);
}

std::string Composer::NextIdPrefix()
{
    return fmt::format("p{}{}", partsUsed++, IdPrefixEnd);
}

Variables Composer::FillAttributes(pugi::xml_node element, const Scope& scope)
{
    // Placeholders are filled in document order, which decides who gets which random number; the
    // result is sorted by name.
    Variables values;
    for (const pugi::xml_attribute attribute : element.attributes())
        values[attribute.name()] = Fill(attribute.value(), scope);
    // Expand has tested the condition already; it must become neither a variable nor an attribute
    // of the output.
    values.erase("when");
    return values;
}

// The scope is a copy that the children share: a "let" is seen by the siblings after it and by
// what they contain, but not outside the parent.
void Composer::ExpandChildren(pugi::xml_node parent, Scope scope, pugi::xml_node output)
{
    for (const pugi::xml_node child : parent.children()) {
        try {
            Expand(child, scope, output);
        } catch (const std::exception& error) {
            // Each level adds its own line as the exception passes, so the message runs from the
            // mistake out to the recipe.
            const std::string location = Location(scope.source->path, scope.source->text, child.offset_debug());
            throw std::runtime_error(fmt::format("{}\n    in {}", error.what(), location));
        }
    }
}

void Composer::Expand(pugi::xml_node element, Scope& scope, pugi::xml_node output)
{
    // Only an empty result hides the element; "0" counts as true.
    if (const pugi::xml_attribute when = element.attribute("when"); when && Fill(when.value(), scope).empty())
        return;

    // "let" overwrites a variable, while "default" merges and so keeps one that is set. The
    // branches above the check for an output also work outside a picture; those below it need one
    // to write to.
    const std::string_view name = element.name();
    if (element.type() == pugi::node_pcdata)
        output.append_child(pugi::node_pcdata).set_value(Fill(element.value(), scope).c_str());
    else if (name == "let")
        Assign(scope.variables, FillAttributes(element, scope));
    else if (name == "default")
        scope.variables.merge(FillAttributes(element, scope));
    else if (name == "row")
        Assign(scope.variables,
               LoadTable(element.attribute("table").value()).Find(Fill(element.attribute("key").value(), scope)));
    else if (name == "each")
        ExpandEach(element, scope, output);
    else if (name == "repeat")
        ExpandRepeat(element, scope, output);
    else if (name == "picture")
        ExpandPicture(element, scope);
    else if (!output)
        throw std::runtime_error(fmt::format("<{}> is outside any picture", name));
    else if (name == "part")
        ExpandPart(element, scope, output);
    else
        CopyElement(element, scope, output);
}

void Composer::ExpandPicture(pugi::xml_node element, Scope scope)
{
    Picture picture{.attributes = FillAttributes(element, scope)};
    // A missing size reads as empty text and fails the same check as a malformed one.
    const std::vector<std::string> size = Words(picture.attributes["size"]);
    if (size.size() != 2)
        throw std::runtime_error("a picture needs size=\"width height\"");
    scope.variables["width"] = size[0];
    scope.variables["height"] = size[1];
    // Without a view of its own, a picture of size "64 32" shows "0 0 64 32".
    picture.attributes.try_emplace("view", fmt::format("0 0 {} {}", size[0], size[1]));

    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("width") = size[0].c_str();
    svg.append_attribute("height") = size[1].c_str();
    svg.append_attribute("viewBox") = picture.attributes["view"].c_str();
    svg.append_attribute("preserveAspectRatio") = "xMidYMid slice";
    svg.append_attribute("stroke-linejoin") = "round";
    svg.append_attribute("stroke-linecap") = "round";
    for (const std::string setting : {"border", "scale"}) {
        if (picture.attributes.contains(setting))
            svg.append_attribute(("data-" + setting).c_str()) = picture.attributes[setting].c_str();
    }

    // A picture's text does not depend on those before it, so that editing one leaves the others cached.
    partsUsed = 0;
    random.seed();
    // Must follow the reset of the counter: the picture itself gets "p0." and its first part
    // "p1.".
    scope.idPrefix = NextIdPrefix();
    ExpandChildren(element, std::move(scope), svg);

    std::ostringstream text;
    // Raw format adds no indentation, which could show up as blanks within text.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    picture.svg = std::move(text).str();
    pictures.push_back(std::move(picture));
}

void Composer::ExpandPart(pugi::xml_node element, const Scope& scope, pugi::xml_node output)
{
    if (++partDepth > MaxPartDepth)
        throw std::runtime_error("a part contains itself");

    Variables arguments = FillAttributes(element, scope);
    const Source& part = LoadSource(fmt::format("/art/_parts/{}.svg", arguments["src"]));
    // These two are taken out of the arguments and become groups around the part, the transform
    // outside the opacity. "output" is a local handle, so the caller goes on writing outside the
    // groups.
    for (const char* groupAttribute : {"transform", "opacity"}) {
        if (const auto given = arguments.extract(groupAttribute)) {
            output = output.append_child("g");
            output.append_attribute(groupAttribute) = given.mapped().c_str();
        }
    }

    // A part sees its caller's variables, with the arguments laid over them. References among the
    // arguments get the caller's prefix, since they name ids there, not in the part.
    Scope inner{.source = &part, .variables = scope.variables, .idPrefix = NextIdPrefix()};
    for (const auto& [name, value] : arguments)
        inner.variables[name] = WithIdPrefix(name, value, scope.idPrefix);
    ExpandChildren(part.document.document_element(), std::move(inner), output);
    --partDepth;
}

void Composer::ExpandEach(pugi::xml_node element, const Scope& scope, pugi::xml_node output)
{
    // The table's name is taken as written, without placeholders. Each row starts from the
    // caller's scope, so nothing carries over from the row before.
    for (const Variables& row : LoadTable(element.attribute("table").value()).Rows()) {
        Scope inner = scope;
        Assign(inner.variables, row);
        ExpandChildren(element, std::move(inner), output);
    }
}

void Composer::ExpandRepeat(pugi::xml_node element, Scope scope, pugi::xml_node output)
{
    Variables attributes = FillAttributes(element, scope);
    // The seed can be any text, as its characters feed the generator. Random numbers after the
    // loop continue from this seed too.
    if (attributes.contains("seed")) {
        std::seed_seq seed(attributes["seed"].begin(), attributes["seed"].end());
        random.seed(seed);
    }

    const int count = std::stoi(attributes["count"]);
    // A count of 3 gives the indexes 0, 1 and 2; zero or less gives nothing, and text that does
    // not start with a number throws.
    for (int index = 0; index < count; ++index) {
        scope.variables["index"] = std::to_string(index);
        ExpandChildren(element, scope, output);
    }
}

void Composer::CopyElement(pugi::xml_node element, const Scope& scope, pugi::xml_node output)
{
    pugi::xml_node copy = output.append_child(element.name());
    // Attributes come out sorted by name, not in the order of the source.
    for (const auto& [name, value] : FillAttributes(element, scope))
        copy.append_attribute(name.c_str()) = WithIdPrefix(name, value, scope.idPrefix).c_str();
    if (element.first_child())
        ExpandChildren(element, scope, copy);
}
} // namespace Pictures
