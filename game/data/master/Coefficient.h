#pragma once

#include "game/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace VQX {

// A named factor of the sword limit-break screen.
struct Coefficient {
    std::string id;
    float num = 0;

    void ListFields(Fields& fields);
};

// The factors of the text asset "OKATANA_DEFINE".
struct CoefficientList {
    // The text is a JSON array of coefficients. Blanks and line breaks count for nothing in it, even within an id.
    static CoefficientList FromText(std::string_view text);

    // 1 for a factor that the list lacks; the last of one given twice.
    float GetNum(std::string_view id) const;
    void ListFields(Fields& fields);

    std::vector<Coefficient> OKATANA_DEFINE;
};

} // namespace VQX
