#pragma once

#include "engine/base/Math.h"
#include "game/Prelude.h"

#include <iterator>

namespace VQX {

// The index, with any fraction that a clip gave it dropped, if the list has such an entry; otherwise -1.
template <class List>
int IndexInto(const List& list, double index)
{
    const int whole = ToInt(index);
    return whole >= 0 && whole < std::ssize(list) ? whole : -1;
}

} // namespace VQX
