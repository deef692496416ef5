#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <span>
#include <string_view>

namespace Engine {
class RectTransform;
}

namespace VQX {

// What lies at a row's origin: one of its ends, or the middle or an edge of one named entry, the pin. Without its pin,
// a row ends at the origin.
enum class EGroupAlignment { Left, Right, Center_Pin, Left_Pin, Right_Pin };
EnumNames NamesOf(EGroupAlignment);

// Sets the active entries side by side. Only x changes.
void ArrangeRow(std::span<const Ref<RectTransform>> entries, EGroupAlignment alignment, std::string_view pinName = {});

} // namespace VQX
