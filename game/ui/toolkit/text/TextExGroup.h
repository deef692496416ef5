#pragma once

#include "game/ui/toolkit/layout/TextRow.h"

namespace VQX {

// A row of rich texts. Other children stay where they are.
class TextExGroup : public TextRow {
public:
    using TextRow::SetText;
    // An index outside the row does nothing.
    void SetText(int index, std::string text);

private:
    bool TakesAnyChild() const override { return false; }
};

} // namespace VQX
