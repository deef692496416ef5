#pragma once

#include "game/menus/lists/SysCmnSortDialogWindow.h"
#include "game/menus/lists/SysCmnSortRefineDialogWindow.h"

namespace VQX::Menu {

// How one list is sorted and refined: the slot in which it keeps the player's choices, and what its two dialogs offer.
struct ListRules {
    using Slot = GameManager::ESceneUseSort;
    using SortSettings = SysCmnSortDialogWindow::Settings;
    using RefineSettings = SysCmnSortRefineDialogWindow::Settings;

    // The usual offers for each kind of record.
    static ListRules UnitCards(Slot slot, int layerCount = 1);
    static ListRules SupportCards(Slot slot, int layerCount = 1);
    static ListRules Weapons(Slot slot, int layerCount = 1);
    static ListRules Amulets(Slot slot, int layerCount = 1);
    static ListRules Formations(Slot slot, int layerCount = 1);
    static ListRules Items(Slot slot, int layerCount = 1);
    static ListRules Friends(Slot slot, int layerCount = 1);

    MenuDefine::EListOrderType Order() const { return GameManager::OrderType(slot); }
    MenuDefine::EListSortType Key() const { return GameManager::SortType(slot); }
    int Bits(int layer = 0) const { return GameManager::RefinementBitList(slot).at(layer); }
    // The words of the list's layers together.
    int AllBits() const;

    void FlipOrder() const;
    // Each opens its dialog. Unless that is cancelled, it stores the answer in the slot and then calls `onChanged`.
    TaskHandle AskSortKey(std::function<void()> onChanged) const;
    TaskHandle AskRefinement(std::function<void()> onChanged) const;

    Slot slot{};
    void (SortSettings::*addSortKeys)() = nullptr; // none for a list that is never asked for a key
    void (RefineSettings::*addRefinements)() = nullptr;
    int layerCount = 1; // how many of the slot's words go to the refine dialog and back
};

} // namespace VQX::Menu
