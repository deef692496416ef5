#include "game/data/master/Coefficient.h"

#include "engine/base/Json.h"

#include <algorithm>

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
    std::erase_if(compact, [](char letter) { return letter == '\n' || letter == '\r' || letter == ' '; });

    CoefficientList list;
    Json::Read(compact, list.OKATANA_DEFINE);
    return list;
}

float CoefficientList::GetNum(std::string_view id) const
{
    const auto found = std::ranges::find(OKATANA_DEFINE, id, &Coefficient::id);
    return found == OKATANA_DEFINE.end() ? 1 : found->num;
}

} // namespace VQX
