#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/menus/dressup/KigaeData.h"

#include <optional>

namespace VQX::Menu {

// Ties a built character to the dress-up record of the one she is; the pose scenes put it on their characters.
class KigaeModelInfo : public Component {
public:
    // None until the builder of the character gives it.
    std::optional<KigaeData::CharDetails> charDetails;
};

} // namespace VQX::Menu
