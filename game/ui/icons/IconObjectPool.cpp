/*
 * Lends unit and support icons to lists and takes them back emptied. OnCreate finds the two
 * originals, OnStart clones them into stock, and Rent takes from the front of a stock while a
 * return goes to its back. Both typed returns end in Shelve and Reset, so an icon that has come
 * back is inactive, a child of the pool and without its card.
 */
#include "game/ui/icons/IconObjectPool.h"

#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(IconObjectPool, "VQX.IconObjectPool");

namespace {

// Clears what a borrower may have left on the icon, so the next one does not meet old callbacks,
// data or marks. The flag that keeps the picture is switched off before the picture is unloaded.
template <class Icon>
void Reset(Icon& icon)
{
    icon.Button()->InitCallBack();
    icon.SetIconNotUnloadImage(false);
    icon.SetData(nullptr);
    icon.UnLoadCharIcon();
    icon.ClearCondition();
}

} // namespace

Ref<IconObjectPool> IconObjectPool::Instance()
{
    return Current().As<IconObjectPool>();
}

Ref<GameObject> IconObjectPool::Rent(ItemType type)
{
    // Of the remaining types, all but UnitIcon draw from the support stock.
    if (type == ItemType::None)
        return nullptr;
    const Ref<GameObject> item = Take(type == ItemType::UnitIcon ? unitIcons : supIcons);
    // Asking for the button binds the parts. An icon that is never shown would else do so on its return, when its
    // scene may be going.
    if (const Ref<FramedIcon> icon = item ? item->GetComponent<FramedIcon>() : nullptr)
        icon->Button();
    return item;
}

void IconObjectPool::Return(ItemType type, Ref<GameObject> item)
{
    // The type must be the one given to Rent, since it alone decides which stock the item joins
    // and which component it is given. A null item is ignored.
    if (item && type == ItemType::UnitIcon)
        ReturnUnitIcon(item->GetOrAddComponent<UIUnitIcon2>());
    else if (item && type == ItemType::SupIcon)
        ReturnSupIcon(item->GetOrAddComponent<UISupIcon2>());
}

void IconObjectPool::ReturnUnitIcon(Ref<UIUnitIcon2> icon)
{
    if (!icon)
        return;
    // Shelved first, so the icon is already hidden and out of the list while it is being emptied.
    Shelve(unitIcons, icon->GetGameObject());
    Reset(*icon);
}

void IconObjectPool::ReturnSupIcon(Ref<UISupIcon2> icon)
{
    if (!icon)
        return;
    Shelve(supIcons, icon->GetGameObject());
    icon->SetEnable(false);
    Reset(*icon);
}

void IconObjectPool::OnCreate()
{
    // A second pool stops here and has no originals, so its OnStart clones nothing.
    if (Instance())
        return;
    MakeCurrent();
    unitIcons.original = FindHidden(*this, "Asset_mainIcon2");
    supIcons.original = FindHidden(*this, "Asset_supportIcon2");
    // The component goes onto the original, so it need not be added to each clone.
    if (unitIcons.original)
        unitIcons.original->GetOrAddComponent<UIUnitIcon2>();
    if (supIcons.original)
        supIcons.original->GetOrAddComponent<UISupIcon2>();
}

void IconObjectPool::OnStart()
{
    for (Stock* stock : {&unitIcons, &supIcons}) {
        // Counts only idle icons, so those rented before this point are made up for. A missing
        // original skips the loop, which would otherwise fill the stock with nulls.
        while (stock->original && std::ssize(stock->idle) < InitialCount)
            stock->idle.push_back(CreateObject(*stock));
    }
}

Ref<GameObject> IconObjectPool::CreateObject(const Stock& stock) const
{
    if (!stock.original)
        return nullptr;
    const Ref<GameObject> item = stock.original->Clone(GetGameObject());
    item->SetActive(false);
    return item;
}

Ref<GameObject> IconObjectPool::Take(Stock& stock) const
{
    // A list may return its icons while its scene is being destroyed, and them with it.
    std::erase(stock.idle, nullptr);
    // With 50 idle, the 51st icon rented at once is a fresh clone, and the stock holds 51 when all
    // are back.
    if (stock.idle.empty())
        return CreateObject(stock);
    const Ref<GameObject> item = stock.idle.front();
    stock.idle.pop_front();
    return item;
}

void IconObjectPool::Shelve(Stock& stock, Ref<GameObject> item) const
{
    item->SetActive(false);
    item->SetParent(GetGameObject());
    stock.idle.push_back(item);
}

} // namespace VQX
