#pragma once

#include "engine/scene/Component.h"
#include "game/ui/icons/IconFwd.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

// One of the common pictures (money, a drop, experience), without a frame.
class UICommonIcon : public Component {
public:
    void SetIcon(UIDefine::ECommonIconType type);
    void SetEnable(bool isShown) { SetActive(isShown); }
};

} // namespace VQX
