#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <functional>

namespace VQX {

// Makes the button on its object a lock, whose icon "gfx/Image01" is dim while it is open.
class UILockButton : public Component {
public:
    bool IsFlg() const { return isFlg; }
    // Neither calls the callback; the second plays the lock's sound.
    void SetData(bool isLocked);
    void SetChange(bool isLocked);
    void SetChangeCallBack(std::function<void(bool isLocked)> callback) { changeCallBack = std::move(callback); }

protected:
    void OnCreate() override;

private:
    void Awake();
    void OnPush();

    std::function<void(bool)> changeCallBack;
    bool isFlg = false;
    bool isAwake = false;
};

} // namespace VQX
