#pragma once

#include "game/ui/icons/IconFwd.h"
#include "game/ui/toolkit/scroll/ScrollItemPool.h"

#include <deque>

namespace VQX {

// Ready unit and support icons for the long lists, copied from its children "Asset_mainIcon2" and
// "Asset_supportIcon2". Only the first pool is used; it grows when it runs out.
class IconObjectPool : public ScrollItemPool {
public:
    static constexpr int InitialCount = 50;

    static Ref<IconObjectPool> Instance();

    // The icon that has been idle longest. It is hidden.
    Ref<GameObject> Rent(ItemType type);
    void Return(ItemType type, Ref<GameObject> item);
    void ReturnUnitIcon(Ref<UIUnitIcon2> icon);
    void ReturnSupIcon(Ref<UISupIcon2> icon);

    int UnitIconObjNum() const { return static_cast<int>(unitIcons.idle.size()); }
    int SupIconObjNum() const { return static_cast<int>(supIcons.idle.size()); }

    Ref<GameObject> RentItem(ItemType type) override { return Rent(type); }
    void ReturnItem(ItemType type, Ref<GameObject> item) override { Return(type, item); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct Stock {
        Ref<GameObject> original;
        std::deque<Ref<GameObject>> idle;
    };

    Ref<GameObject> CreateObject(const Stock& stock) const;
    Ref<GameObject> Take(Stock& stock) const;
    void Shelve(Stock& stock, Ref<GameObject> item) const;

    Stock unitIcons;
    Stock supIcons;
};

} // namespace VQX
