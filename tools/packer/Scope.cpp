/*
 * Fills names and arithmetic into a tree of elements and unrolls its repetitions. Expand copies an
 * element and passes each child to ExpandInto, which drops it, repeats it or expands it in turn.
 * Repetitions make an inner Scope for each pass that points to the current one, so lookups run
 * from the innermost variables outwards. Text goes through Substitute, which hands "${...}" to
 * Evaluate and from there, unless it is a bare name, to the Calculator.
 */
#include "tools/packer/Scope.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace Packer {

using Engine::ContentError;
using Engine::Markup;
using Engine::SourcePlace;

namespace {

// Well above what a screen repeats, and far below what would exhaust the packer's memory.
constexpr int MaxRepeatCount = 1000;

int RepeatCount(const Markup& settings, std::size_t valueCount)
{
    if (!settings.Has("count"))
        return static_cast<int>(valueCount);
    const float count = settings.GetNumber("count");
    // Written as a negated range so that NaN fails too. The test must precede the cast to int,
    // which is undefined for values that do not fit. The comparison with floor rejects fractions
    // such as 2.5.
    if (!(count >= 0 && count <= MaxRepeatCount) || count != std::floor(count)) {
        throw ContentError(settings.Find("count")->place,
                           fmt::format("<repeat count> must be a whole number from 0 to {}", MaxRepeatCount));
    }
    return static_cast<int>(count);
}

bool StartsName(std::string_view text)
{
    // The cast is needed because isalpha is undefined for negative char values, which bytes
    // outside ASCII can have.
    return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_');
}

// The name at the start of the text: words joined by dots.
std::string_view LeadingName(std::string_view text)
{
    if (!StartsName(text))
        return {};
    const auto continuesName = [text](size_t at) {
        const char character = text[at];
        // A dot belongs to the name only if another word follows. "price.gold" is one name, but in
        // "price." the dot stays behind as ordinary text.
        const bool joinsWords = character == '.' && StartsName(text.substr(at + 1));
        return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || joinsWords;
    };
    size_t length = 1;
    while (length < text.size() && continuesName(length))
        ++length;
    return text.substr(0, length);
}

// Works out the arithmetic inside "${...}" by recursive descent.
class Calculator {
public:
    // Keeps references to the scope and the place, and views of the expression, so all of them
    // must outlive the calculator.
    Calculator(std::string_view expression, const Scope& scope, const SourcePlace& place)
        : expression(expression), rest(expression), scope(scope), place(place)
    {}

    double Run()
    {
        const double value = Sum();
        SkipBlanks();
        // The whole expression must be used up; "2 3" stops after the 2 and fails here.
        if (!rest.empty())
            Fail(fmt::format("unexpected \"{}\"", rest));
        // Dividing by zero does not throw for doubles but leaves infinity or NaN, as does "%" with
        // 0, so the result is tested at the end.
        if (!std::isfinite(value))
            Fail("division by zero");
        return value;
    }

private:
    double Sum()
    {
        double value = Product();
        // Looping instead of recursing on the right side groups from the left: 10 - 3 - 2 is 5,
        // not 9.
        while (true) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product()
    {
        double value = Operand();
        // Works like Sum one level down, which makes these operators bind tighter. The remainder
        // keeps the sign of its left side: -7 % 3 is -1.
        while (true) {
            if (Take("*"))
                value *= Operand();
            else if (Take("/"))
                value /= Operand();
            else if (Take("%"))
                value = std::fmod(value, Operand());
            else
                return value;
        }
    }

    double Operand()
    {
        if (Take("-"))
            return -Operand();
        // Tried before names, or "floor" would be looked up as a constant. As the token includes
        // the bracket, a constant called floor can still be used.
        if (Take("floor("))
            return std::floor(UpToBracket());
        if (Take("("))
            return UpToBracket();
        // The failed Take calls above have already skipped the blanks, so rest begins with the
        // operand itself.
        return StartsName(rest) ? Variable() : TakeNumber(rest);
    }

    double UpToBracket()
    {
        // The opening bracket is already consumed. Sum stops at the first character it cannot use,
        // which has to be the closing one.
        const double value = Sum();
        if (!Take(")"))
            Fail("\")\" is missing");
        return value;
    }

    double Variable()
    {
        const std::string_view name = LeadingName(rest);
        rest.remove_prefix(name.size());
        const std::string* value = scope.Find(name);
        if (!value)
            Fail(fmt::format("unknown constant or parameter \"{}\"", name));
        // Reads from a view of the value, not from rest, so a constant supplies a number and is
        // never worked out as an expression.
        std::string_view digits = *value;
        return TakeNumber(digits);
    }

    double TakeNumber(std::string_view& text) const
    {
        double number = 0;
        // from_chars ignores the locale, so the decimal separator is always a point. It fails on
        // empty text, which is how a missing operand as in "2 +" is reported.
        const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (result.ec != std::errc())
            Fail(fmt::format("\"{}\" is not a number", text));
        text.remove_prefix(static_cast<size_t>(result.ptr - text.data()));
        return number;
    }

    bool Take(std::string_view token)
    {
        // Blanks are skipped even if the token does not match; Operand relies on that.
        SkipBlanks();
        if (!rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void SkipBlanks()
    {
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
    }

    [[noreturn]] void Fail(std::string_view reason) const
    {
        throw ContentError(place, fmt::format("in ${{{}}}: {}", expression, reason));
    }

    // Stays whole for error messages, while rest shrinks from the front as parts are consumed.
    std::string_view expression;
    std::string_view rest;
    const Scope& scope;
    const SourcePlace& place;
};

// The lines of a sheet that are not blank, each as its cells.
std::vector<std::vector<std::string>> SheetLines(std::string_view text)
{
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : Engine::Strings::SplitLines(text)) {
        if (Engine::Strings::IsBlank(line))
            continue;
        for (std::string& cell : lines.emplace_back(Engine::Strings::Split(line, '|')))
            cell = Engine::Strings::Trim(cell, " \t");
    }
    return lines;
}

bool IsCondition(const Markup::Attribute& attribute)
{
    return attribute.name == "if" || attribute.name == "unless";
}

} // namespace

Scope::Scope(const Scope* outer) : outer(outer) {}

void Scope::Define(std::string name, std::string value)
{
    // A later definition of the same name in this scope replaces the earlier one.
    values.insert_or_assign(std::move(name), std::move(value));
}

const std::string* Scope::Find(std::string_view name) const
{
    // The innermost definition hides outer ones. The pointer leads into the scope that holds the
    // value, and is null if no scope knows the name.
    if (const auto found = values.find(name); found != values.end())
        return &found->second;
    return outer ? outer->Find(name) : nullptr;
}

const std::string& Scope::ValueOf(std::string_view name, const SourcePlace& place) const
{
    const std::string* value = Find(name);
    if (!value)
        throw ContentError(place, fmt::format("unknown constant or parameter \"${}\"", name));
    return *value;
}

std::string Scope::Evaluate(std::string_view expression, const SourcePlace& place) const
{
    // A bare name yields its text untouched, so it need not be a number, and "007" keeps its
    // zeros.
    if (LeadingName(expression) == expression)
        return ValueOf(expression, place);

    const size_t colon = expression.find(':');
    const double value = Calculator(expression.substr(0, colon), *this, place).Run();
    // The characters after the colon only set the width. With i = 4, "${i+1:000}" rounds 5 and
    // pads it to three digits: "005".
    if (colon != std::string_view::npos)
        return fmt::format("{:0{}}", std::llround(value), expression.size() - colon - 1);
    // Ten significant digits hide binary rounding: 0.1 + 0.2 comes out as "0.3".
    return fmt::format("{:.10g}", value == 0 ? 0.0 : value); // never "-0"
}

std::string Scope::Substitute(std::string_view text, const SourcePlace& place) const
{
    std::string result;
    // Each turn cuts the handled part off the front of text. Filled-in values go straight to
    // result and are not searched again, so a "$" inside a value stays as it is.
    for (size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('{')) {
            const size_t end = text.find('}');
            if (end == std::string_view::npos)
                throw ContentError(place, "\"${\" is never closed");
            result += Evaluate(text.substr(1, end - 1), place);
            text.remove_prefix(end + 1);
        } else if (const std::string_view name = LeadingName(text); !name.empty()) {
            result += ValueOf(name, place);
            text.remove_prefix(name.size());
        } else {
            result += '$';
            // A doubled dollar stands for one, so the second is dropped. A lone one, as in "$5",
            // is kept.
            text.remove_prefix(text.starts_with('$') ? 1 : 0);
        }
    }
    return result += text;
}

bool Scope::IsTrue(const Markup::Attribute& condition) const
{
    const std::string value = Substitute(condition.value, condition.place);
    constexpr std::string_view Equals = " == ";
    // Compares as text after substitution, so "1.0 == 1" is false. The sign needs a blank on
    // either side.
    if (const size_t sign = value.find(Equals); sign != std::string::npos)
        return value.substr(0, sign) == value.substr(sign + Equals.size());
    return !value.empty() && value != "false" && value != "0";
}

bool Scope::IsWanted(const Markup& element) const
{
    const Markup::Attribute* required = element.Find("if");
    const Markup::Attribute* excluded = element.Find("unless");
    return (!required || IsTrue(*required)) && (!excluded || !IsTrue(*excluded));
}

Markup Scope::WithoutChildren(const Markup& element) const
{
    // Children are left out so that callers can choose the scope to expand them in. Conditions are
    // dropped because ExpandInto has judged them by then.
    Markup result{.tag = element.tag, .text = Substitute(element.text, element.place), .place = element.place};
    result.attributes.reserve(element.attributes.size());
    for (const Markup::Attribute& attribute : element.attributes) {
        if (!IsCondition(attribute))
            result.attributes.push_back(
                {attribute.name, Substitute(attribute.value, attribute.place), attribute.place});
    }
    return result;
}

Markup Scope::Expand(const Markup& element) const
{
    Markup result = WithoutChildren(element);
    for (const Markup& child : element.children)
        ExpandInto(child, result.children);
    return result;
}

void Scope::ExpandInto(const Markup& element, std::vector<Markup>& result) const
{
    // Judged before anything else is filled in, so an unwanted element may contain names that are
    // not defined.
    if (!IsWanted(element))
        return;
    if (element.tag == "repeat")
        Repeat(element, result);
    else if (element.tag == "sheet")
        RepeatForSheet(element, result);
    else
        result.push_back(Expand(element));
}

void Scope::Repeat(const Markup& repeat, std::vector<Markup>& result) const
{
    // Only the element's own attributes are filled in here. Its children stay raw until a pass has
    // defined its variables.
    const Markup settings = WithoutChildren(repeat);
    settings.AllowOnly({"count", "values", "from", "var"});
    // Equal answers mean that both or neither were given.
    if (settings.Has("count") == settings.Has("values"))
        throw ContentError(repeat.place, "<repeat> takes either \"count\" or \"values\"");

    const std::vector<std::string> given = Engine::SplitValues(settings.Get("values"), ",");
    const int count = RepeatCount(settings, given.size());
    const int first = static_cast<int>(settings.GetNumber("from"));
    for (int index = 0; index < count; ++index) {
        Scope inner(this);
        // With "count", `var` renames the index; with "values", it names the value and the index
        // is always "i". So count="3" from="1" gives i = 1, 2, 3. Because the value is defined
        // second, var="i" replaces the index.
        inner.Define(given.empty() ? settings.Get("var", "i") : "i", std::to_string(first + index));
        if (!given.empty())
            inner.Define(settings.Get("var", "value"), given[static_cast<size_t>(index)]);
        for (const Markup& child : repeat.children)
            inner.ExpandInto(child, result);
    }
}

void Scope::RepeatForSheet(const Markup& sheet, std::vector<Markup>& result) const
{
    const Markup settings = WithoutChildren(sheet);
    settings.AllowOnly({});
    // The text has been substituted already, so outer names work inside cells. The first line
    // names the columns; a sheet with no further lines yields nothing.
    const auto lines = SheetLines(settings.text);
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string>& columns = lines.front();
        const std::vector<std::string>& cells = lines[line];
        if (cells.size() != columns.size()) {
            throw ContentError(sheet.place, fmt::format("the line of \"{}\" has {} cells for {} columns", cells.front(),
                                                        cells.size(), columns.size()));
        }

        Scope inner(this);
        // Counts data lines from 0. It is defined before the columns, so a column called "i" takes
        // precedence.
        inner.Define("i", std::to_string(line - 1));
        for (size_t column = 0; column < columns.size(); ++column)
            inner.Define(columns[column], cells[column]);
        for (const Markup& child : sheet.children)
            inner.ExpandInto(child, result);
    }
}

} // namespace Packer
