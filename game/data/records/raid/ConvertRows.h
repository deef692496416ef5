#pragma once

#include <vector>

namespace VQX {

// One value for each row, made by the value's constructor.
template <class Value, class Row>
std::vector<Value> ConvertRows(const std::vector<Row>& rows)
{
    return std::vector<Value>(rows.begin(), rows.end());
}

} // namespace VQX
