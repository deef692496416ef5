#pragma once

#include "tools/pictures/Table.h"

#include <random>

namespace Pictures {
// Replaces every "{value|filter argument|...}" of a text; docs/art.md lists the filters. A value or an argument is a
// variable, a number or a "#rrggbb" colour. Throws on an unknown variable or filter and on a value of the wrong kind.
std::string FillPlaceholders(std::string_view text, const Variables& variables, std::minstd_rand& random);
} // namespace Pictures
