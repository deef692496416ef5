#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

namespace Engine {
class ScrollRect;
}

namespace VQX::Util {

// Brings an item of a vertical list into the middle of its view, once the list has been laid out. With no count, the
// content's active children are counted.
void SetScrollPosition(int index, Ref<ScrollRect> view, int count = -1);
// The same at once, for a list that is laid out already.
void CentreOnItem(ScrollRect& view, int index, int count = -1);

} // namespace VQX::Util
