#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Fades the graphics on and below its object together, and can take them out of the pointer's reach.
class CanvasGroup : public Component {
public:
    // What the groups on and above an object say together.
    static float CombinedAlpha(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);

    void ListFields(Fields& fields) override;

    float Alpha() const { return Clamp01(alpha); }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts = blocks; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool isInteractable) { interactable = isInteractable; }
    bool IgnoresParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignores) { ignoreParentGroups = ignores; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine
