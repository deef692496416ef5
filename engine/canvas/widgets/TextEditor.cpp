/*
 * Edits text held as whole UTF-32 characters with a caret index among them, while limits and caret
 * positions are exchanged in UTF-16 units. New text passes through Insert, which asks Accepts
 * about one character at a time. The caret stays between 0 and the number of characters.
 */
#include "engine/canvas/widgets/TextEditor.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace Engine {

namespace {

constexpr char32_t DeleteCharacter = 0x7f;

int UnitsOf(char32_t character)
{
    // Characters above 0xffff take a surrogate pair in UTF-16.
    return character > 0xffff ? 2 : 1;
}

bool IsDigit(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

bool IsLetter(char32_t character)
{
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

} // namespace

EnumNames NamesOf(ContentType)
{
    using enum ContentType;
    static constexpr EnumName Names[] = {
        {Any, "any"}, {Integer, "integer"}, {Decimal, "decimal"}, {Alphanumeric, "alphanumeric"}};
    return Names;
}

std::string TextEditor::Text() const
{
    return Strings::ToUtf8(characters);
}

std::string TextEditor::BeforeCaret() const
{
    return Strings::ToUtf8(characters.substr(0, caret));
}

std::string TextEditor::AfterCaret() const
{
    return Strings::ToUtf8(characters.substr(caret));
}

void TextEditor::Replace(std::string_view newText, const Rules& rules)
{
    characters.clear();
    // The caret must go back along with the text, or Insert would start beyond its end.
    caret = 0;
    Insert(newText, rules);
}

void TextEditor::Insert(std::string_view typed, const Rules& rules)
{
    int length = Strings::Utf16Length(Text());
    for (const char32_t character : Strings::ToUtf32(typed)) {
        // Judged against the text as it stands so far: inserting "1.2.3" into an empty decimal
        // field gives "1.23", because the second point is refused.
        if (!Accepts(character, rules))
            continue;
        length += UnitsOf(character);
        // The first character over the limit ends the insertion, even if a shorter one follows
        // that would fit.
        if (rules.limit > 0 && length > rules.limit)
            return;
        characters.insert(caret++, 1, character);
    }
}

void TextEditor::EraseBefore()
{
    if (caret > 0)
        characters.erase(--caret, 1);
}

void TextEditor::EraseAfter()
{
    // With the caret at the end this erases nothing, as erase accepts a position equal to the
    // size.
    characters.erase(caret, 1);
}

int TextEditor::Caret() const
{
    return Strings::Utf16Length(BeforeCaret());
}

void TextEditor::SetCaret(int index)
{
    // An index inside a surrogate pair lands after that character: 1 before a two-unit character
    // puts the caret behind it. Negative indices give the start.
    for (caret = 0; caret < characters.size() && index > 0; ++caret)
        index -= UnitsOf(characters[caret]);
}

void TextEditor::MoveCaret(int steps)
{
    // The sum is signed so that a step back from 0 clamps to 0 and does not wrap round.
    caret = Clamp(static_cast<int>(caret) + steps, 0, static_cast<int>(characters.size()));
}

void TextEditor::MoveToLineStart()
{
    while (caret > 0 && characters[caret - 1] != U'\n')
        --caret;
}

void TextEditor::MoveToLineEnd()
{
    while (caret < characters.size() && characters[caret] != U'\n')
        ++caret;
}

bool TextEditor::Accepts(char32_t character, const Rules& rules) const
{
    if (rules.contentType == ContentType::Any)
        return character == U'\n' ? rules.multiline : character >= U' ' && character != DeleteCharacter;
    if (rules.contentType == ContentType::Alphanumeric)
        return IsDigit(character) || IsLetter(character);

    // Nothing may stand before a leading minus, neither a digit nor a second minus.
    if (caret == 0 && characters.starts_with(U'-'))
        return false;
    if (character == U'.')
        return rules.contentType == ContentType::Decimal && characters.find(U'.') == characters.npos;
    return IsDigit(character) || (character == U'-' && caret == 0);
}

} // namespace Engine
