#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace VQX::Adv {
class AdventureText;
}

namespace VQX::Menu {

// The balloon in which the favourite's spoken line is typed out. It closes some time after she has fallen silent.
class MessageWindowItem {
public:
    static constexpr float CLOSE_WINDOW_DELAY_TIME = 5;

    explicit MessageWindowItem(const GameObject& topGO);

    bool IsOpen() const { return isOpen; }
    void OpenMassageWindow(std::string text);
    void CloseMessageWindow();
    void Update();

private:
    void SetOpen(bool opens);

    Ref<GameObject> window_GO;
    Ref<Adv::AdventureText> message_Text;
    bool isOpen = false;
    float closeDelayTime = 0;
};

} // namespace VQX::Menu
