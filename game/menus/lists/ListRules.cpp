/*
 * Ties each kind of list to a slot of GameManager, where its sort key, order and refinement are
 * kept, and to the functions that fill the sort and refine windows for it. A ListRules holds no
 * choice itself, only the slot, so copies with one slot share the choices. The windows answer
 * later through a callback, which stores the answer and then calls onChanged.
 */
#include "game/menus/lists/ListRules.h"

namespace VQX::Menu {

using MenuDefine::EListOrderType;
using MenuDefine::EListSortType;

ListRules ListRules::UnitCards(Slot slot, int layerCount)
{
    return {slot, &SortSettings::SetDefaultUnitCardItems, &RefineSettings::SetDefaultUnitCardItems, layerCount};
}

ListRules ListRules::SupportCards(Slot slot, int layerCount)
{
    return {slot, &SortSettings::SetDefaultSupportCardItems, &RefineSettings::SetDefaultSupportCardItems, layerCount};
}

ListRules ListRules::Weapons(Slot slot, int layerCount)
{
    return {slot, &SortSettings::SetDefaultWeaponItems, &RefineSettings::SetDefaultWeaponItems, layerCount};
}

ListRules ListRules::Amulets(Slot slot, int layerCount)
{
    return {slot, &SortSettings::SetDefaultAmuletItems, &RefineSettings::SetDefaultAmuletItems, layerCount};
}

ListRules ListRules::Formations(Slot slot, int layerCount)
{
    return {slot, &SortSettings::SetDefaultFormationItems, &RefineSettings::SetDefaultFormationItems, layerCount};
}

ListRules ListRules::Items(Slot slot, int layerCount)
{
    return {slot, &SortSettings::SetDefaultItems, &RefineSettings::SetDefaultItems, layerCount};
}

ListRules ListRules::Friends(Slot slot, int layerCount)
{
    return {slot, &SortSettings::SetDefaultFriendItems, &RefineSettings::SetDefaultFriendItems, layerCount};
}

int ListRules::AllBits() const
{
    // Zero means that no layer has a bit set. Otherwise the layers are merged: 0b001 and 0b100
    // give 0b101, and which layer a bit came from is lost.
    int bits = 0;
    for (int layer = 0; layer < layerCount; ++layer)
        bits |= Bits(layer);
    return bits;
}

void ListRules::FlipOrder() const
{
    GameManager::OrderType(slot) = Order() == EListOrderType::Asc ? EListOrderType::Desc : EListOrderType::Asc;
}

TaskHandle ListRules::AskSortKey(std::function<void()> onChanged) const
{
    SortSettings settings{.initSelectSortType = Key()};
    (settings.*addSortKeys)();
    // Captures the slot by value and not this, as the rules may be gone when the window closes. A
    // cancelled window changes nothing, and onChanged is not called.
    settings.endCallback = [slot = slot, onChanged](bool isCancelled, EListSortType key) {
        if (isCancelled)
            return;
        GameManager::SortType(slot) = key;
        onChanged();
    };
    return GameManager::CreateCmnSortWindow(std::move(settings));
}

TaskHandle ListRules::AskRefinement(std::function<void()> onChanged) const
{
    RefineSettings settings;
    // Only the layers in use are copied, both here and back: with a layerCount of 2, a third layer
    // in the slot stays untouched.
    std::copy_n(GameManager::RefinementBitList(slot).begin(), layerCount,
                settings.initSelectRefinementIDsBitList.begin());
    (settings.*addRefinements)();
    settings.endCallback = [rules = *this, onChanged](bool isCancelled, GameManager::RefinementLayers words) {
        if (isCancelled)
            return;
        std::copy_n(words.begin(), rules.layerCount, GameManager::RefinementBitList(rules.slot).begin());
        onChanged();
    };
    return GameManager::CreateCmnSortRefineWindow(std::move(settings));
}

} // namespace VQX::Menu
