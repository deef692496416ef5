#include "engine/scene/Ref.h"

#include "engine/base/Fault.h"

#include <fmt/format.h>

namespace Engine {

void ThrowDeadHandle(bool isEmpty, std::source_location where)
{
    // The function's name ends in "[T = the target's type]".
    const std::string_view function = where.function_name();
    const std::size_t bracket = function.rfind('[');
    const std::string_view type = bracket == std::string_view::npos ? function : function.substr(bracket);
    throw DeadHandle(fmt::format("use of {} handle {}", isEmpty ? "an empty" : "a dead", type));
}

} // namespace Engine
