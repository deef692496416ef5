#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

class GameObject;

// A tree of objects to make copies of.
class Template : public Resource {
public:
    explicit Template(Ref<GameObject> original);
    ~Template() override;

    // The tree itself. It is never active and gets no hooks: look at it, or clone a part of it.
    Ref<GameObject> Original() const { return original; }

    // A copy under `parent`, or as a root of the active scene.
    Ref<GameObject> Instantiate(Ref<GameObject> parent = {}) const;

private:
    void OnUnload() final;

    Ref<GameObject> original;
};

} // namespace Engine
