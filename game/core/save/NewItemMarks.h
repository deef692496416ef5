#pragma once

#include "game/core/save/SaveFile.h"

#include <array>
#include <span>
#include <vector>

namespace VQX::PrefsData {

// The owned ids that carry the "new" mark, and the ids of each kind that the player was last seen to own.
struct DATA_NEWITEM : DATAROOT {
    // Every `GameManager::NewItemHasId` but `Refine`, whose list lasts for one run.
    static constexpr std::size_t SavedKinds = 9;

    std::vector<int> newItemIdList;
    std::array<std::vector<int>, SavedKinds> hasIdLists;

    void SetList(const std::vector<int>& newList, std::span<const std::vector<int>> kindLists);
    void ListFields(Fields& fields) override;
    // Hands the lists to the hub.
    void PostLoad() override;
};

EResult SaveNewItemData(const DATA_NEWITEM& record);
EResult LoadNewItemData(DATA_NEWITEM& record);

} // namespace VQX::PrefsData

// One list of marks serves every kind, as the file's format has it, so owned ids must differ between kinds.
namespace VQX::GameManager {

enum class NewItemHasId { Unit, Sup, Weapon, Amulet, Formation, Mail, Costume, Accessory, Recipe, Refine, Num };

// Called at start-up. A missing or damaged file is replaced.
void LoadNewItem();
void SaveNewItem();
void SetNewItemData(const std::vector<int>& newList, std::span<const std::vector<int>> kindLists);

// A store reports all the ids of its kind whenever it is rebuilt. Those gained since the last report get the mark, and
// those gone lose it. Both of these save.
void EntryNewItemHasId(NewItemHasId kind, const std::vector<int>& ids);
void EntryNewItem(const std::vector<int>& before, const std::vector<int>& after);

bool IsNewItem(int id);

// These do not save.
void AddNewItem(int id);
void RemoveNewItem(int id);
void RemoveNewItem(std::span<const int> ids);

} // namespace VQX::GameManager
