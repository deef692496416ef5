#pragma once

#include <memory>

namespace VQX::Battle {

// The record, or an empty one for none. A battle's reply may leave out any row.
template <class Record>
const Record& OrEmpty(const std::shared_ptr<Record>& record)
{
    static const Record Empty;
    return record ? *record : Empty;
}

} // namespace VQX::Battle
