#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// Where a recycled list can rent its items instead of cloning them. The pool of icons derives from this.
class ScrollItemPool : public Component {
public:
    enum class ItemType { None, UnitIcon, SupIcon };

    // The pool that lists use, if there is one.
    static Ref<ScrollItemPool> Current();

    // Empty when it has none left.
    virtual Ref<GameObject> RentItem(ItemType type) = 0;
    virtual void ReturnItem(ItemType type, Ref<GameObject> item) = 0;

protected:
    void MakeCurrent();
};

} // namespace VQX
