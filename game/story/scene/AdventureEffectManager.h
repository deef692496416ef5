#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Canvas;
}

namespace VQX::Adv {

class AdventureEffect;

// The nine effect slots: 0 to 2 are drawn over the windows, 3 to 5 over the portraits, 6 to 8 over the background.
// Any other number does nothing, and counts as an empty slot.
class AdventureEffectManager : public Component {
public:
    void Set(int inLayer, const std::string& inEffectID, Vector2 inPosition, Vector2 inScale, float inDeadTime);
    void SetTrace(int inLayer, Ref<Transform> target);
    void DestroyEffect(int inLayer);
    void LoopOff(int inLayer);
    bool IsEnd(int inLayer) const;
    bool IsLoading(int inLayer) const;

protected:
    void OnCreate() override;

private:
    Ref<AdventureEffect> Slot(int inLayer) const;
    void AddSlot(const Canvas& canvas);

    std::vector<Ref<Canvas>> mRootCanvasList;
    std::vector<Ref<AdventureEffect>> mEffectList;
};

} // namespace VQX::Adv
