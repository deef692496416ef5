#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <functional>
#include <string>

namespace VQX {

class ButtonController;

// Marks the button on its object as one that a tutorial can point at and wait for.
class AdventureButtonReceiver : public Component {
public:
    // The tutorial's name for the button.
    std::string LabelID = "TutorialButton";
    // Called after the screen's own handler.
    std::function<void()> PushCallBack;

    Ref<ButtonController> Button() const;

    // Of the pivot, in the world. These are zero for an object without a rectangle.
    Vector2 Pos() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // The rectangle's middle, given its pivot.
    Vector2 CalcPosOffset(float pos_x, float pos_y) const;

    void ListFields(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Vector2 Size() const;
    void OnPush() const;
};

} // namespace VQX
