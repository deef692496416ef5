#pragma once

#include "engine/base/EnumNames.h"

#include <string>
#include <string_view>

namespace Engine {

// What an input field lets the player type.
enum class ContentType { Any, Integer, Decimal, Alphanumeric };
EnumNames NamesOf(ContentType);

// A text with a caret, and the rules for what may go into it.
class TextEditor {
public:
    struct Rules {
        ContentType contentType = ContentType::Any;
        // In UTF-16 units; 0 is none.
        int limit = 0;
        bool multiline = false;
    };

    std::string Text() const;
    std::string BeforeCaret() const;
    std::string AfterCaret() const;

    // Both drop the characters that the rules refuse, and leave the caret after the others.
    void Replace(std::string_view newText, const Rules& rules);
    void Insert(std::string_view typed, const Rules& rules);
    void EraseBefore();
    void EraseAfter();

    // In UTF-16 units.
    int Caret() const;
    void SetCaret(int index);
    // By whole characters.
    void MoveCaret(int steps);
    void MoveToLineStart();
    void MoveToLineEnd();

private:
    bool Accepts(char32_t character, const Rules& rules) const;

    std::u32string characters;
    std::size_t caret = 0;
};

} // namespace Engine
