/*
 * Parses a JSON array of id and number pairs into a list, and finds a number by its id with a
 * linear search.
 */
#include "game/data/master/Coefficient.h"

#include "engine/base/Json.h"

#include <algorithm>
#include <ranges>

namespace VQX {

void Coefficient::ListFields(Fields& fields)
{
    FIELDS(fields, id, num);
}

void CoefficientList::ListFields(Fields& fields)
{
    FIELDS(fields, OKATANA_DEFINE);
}

CoefficientList CoefficientList::FromText(std::string_view text)
{
    std::string compact(text);
    // An id loses its spaces here too, so GetNum finds nothing for a name that is passed with a
    // space in it.
    std::erase_if(compact, [](char letter) { return letter == '\n' || letter == '\r' || letter == ' '; });

    CoefficientList list;
    Json::Read(compact, list.OKATANA_DEFINE);
    return list;
}

float CoefficientList::GetNum(std::string_view id) const
{
    // A factor given twice takes its last value.
    const auto found = std::ranges::find(OKATANA_DEFINE | std::views::reverse, id, &Coefficient::id);
    return found == std::ranges::rend(OKATANA_DEFINE) ? 1 : found->num;
}

} // namespace VQX
