#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX::Adv {

// A tutorial's spotlight: four dark images that cover the screen, and take its taps, but for a hole between them. Each
// has its pivot where it touches the hole.
class AdventureUIFilter : public Component {
public:
    // The area that is covered, centred on the origin.
    static constexpr float ScreenWidth = 1600;
    static constexpr float ScreenHeight = 900;

    // Places the hole.
    void SetSize(Vector2 centre, Vector2 size);

private:
    void Place(std::string_view imageName, Vector2 position, Vector2 size);
};

} // namespace VQX::Adv
