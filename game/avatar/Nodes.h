#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <functional>

namespace VQX {

// Visits the node and every node below it, active or not, depth first, each before its children.
void EachNode(const Ref<Transform>& node, const std::function<void(const Ref<Transform>&)>& visit);

} // namespace VQX
