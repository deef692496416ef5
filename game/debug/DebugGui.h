#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace VQX::Dbg {

// Buttons for test scenes, asked for anew every frame as an immediate-mode interface asks: between Begin and End, each
// Button call shows a button at that place with that text, in screen pixels from the top left, and answers whether it
// was pressed since the last frame. Buttons not asked for in a frame are hidden. They lie on an overlay canvas of
// their own below the object.
class DebugGui : public Component {
public:
    struct Rect {
        int x;
        int y;
        int width;
        int height;
    };

    void Begin();
    bool Button(Rect place, std::string_view text, int fontSize);
    void End();

    // What the last frame showed, for tests: the texts of the shown buttons in the order asked.
    std::vector<std::string> ShownTexts() const;

protected:
    void OnCreate() override;

private:
    struct Slot {
        Ref<GameObject> object;
        Ref<Engine::Button> button;
        Ref<Engine::Text> text;
        std::shared_ptr<bool> pressed;
    };

    Slot& SlotAt(std::size_t index);

    Ref<GameObject> canvasGO;
    std::vector<Slot> slots;
    std::size_t used = 0;
};

} // namespace VQX::Dbg
