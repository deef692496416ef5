#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace VQX {

// Shows messages on the Text of its object: one steadily, several in turn, fading in and out. It hides while it has
// none.
class meimetuText : public Component {
public:
    // Adds a message.
    void setText(std::string message);
    void Clear();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Show(float alpha) const;

    std::vector<std::string> textList;
    std::size_t nowNum = 0;
    // Whether the wave was below zero.
    bool nowSwitch = false;
};

} // namespace VQX
