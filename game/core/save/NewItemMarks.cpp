/*
 * Finds out which owned ids are new by comparing each report of a kind's ids with the one before.
 * The state of the run is one `Marks`: a single list of marked ids and, for each kind, the ids
 * last reported. Loading fills a temporary record whose `PostLoad` copies its lists into that
 * state; saving copies them out again. `LoadNewItem` has to run before the first report, because a
 * report compared with an empty list marks all its ids as new.
 */
#include "game/core/save/NewItemMarks.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/core/define/Paths.h"

#include <algorithm>
#include <unordered_set>

namespace VQX::PrefsData {
namespace {

// The order must match `NewItemHasId`, whose number is the index: `Weapon` is 2 and so uses
// "hasWeaponIdList". A kind inserted in the middle would move the later lists to other keys.
constexpr std::array<std::string_view, DATA_NEWITEM::SavedKinds> KindKeys = {
    "hasUnitIdList", "hasSupIdList",     "hasWeaponIdList",    "hasAmuletIdList",       "hasFormationIdList",
    "hasMailIdList", "hasCostumeIdList", "hasAccessoryIdList", "hasWeaponRecipeIdList",
};

SaveFile NewItemFile()
{
    return {GameDefine::NEWITEM_DATA_PATH(), "NewItem", Storage::Encrypted};
}

} // namespace

void DATA_NEWITEM::SetList(const std::vector<int>& newList, std::span<const std::vector<int>> kindLists)
{
    newItemIdList = newList;
    // `SaveNewItem` passes ten lists and nine are copied, which drops `Refine`, the last kind
    // before `Num`.
    std::copy_n(kindLists.begin(), std::min(kindLists.size(), SavedKinds), hasIdLists.begin());
}

void DATA_NEWITEM::ListFields(Fields& fields)
{
    FIELDS(fields, newItemIdList);
    for (std::size_t kind = 0; kind < SavedKinds; ++kind)
        fields(KindKeys[kind], hasIdLists[kind]);
}

void DATA_NEWITEM::PostLoad()
{
    Log::Info("newItemLoad:{}", newItemIdList.size());
    GameManager::SetNewItemData(newItemIdList, hasIdLists);
}

EResult SaveNewItemData(const DATA_NEWITEM& record)
{
    return SaveImpl(NewItemFile(), record);
}

EResult LoadNewItemData(DATA_NEWITEM& record)
{
    return LoadImpl(NewItemFile(), record);
}

} // namespace VQX::PrefsData

namespace VQX::GameManager {
namespace {

using PrefsData::EResult;

struct Marks {
    std::vector<int> newInfoList;
    std::array<std::vector<int>, static_cast<std::size_t>(NewItemHasId::Num)> hasIdList;
};

PerRun<Marks> marks;

// The ids that `others` lacks, in their order.
std::vector<int> Without(std::vector<int> ids, const std::vector<int>& others)
{
    // For ids 1, 2, 3 and others 2, the result is 1, 3. The set spares a search through `others`
    // for each id.
    const std::unordered_set<int> excluded(others.begin(), others.end());
    std::erase_if(ids, [&](int id) { return excluded.contains(id); });
    return ids;
}

} // namespace

void LoadNewItem()
{
    PrefsData::DATA_NEWITEM record;
    const EResult result = PrefsData::LoadNewItemData(record);
    // On success `PostLoad` has already put the lists into `marks`.
    if (result == EResult::Success)
        return;

    if (result == EResult::Error_FileNotFound)
        Log::Info("NewItem FileNotFound");
    else
        Log::Error("Error:LoadNewItem:{}", static_cast<int>(result));
    // The new file is written from the lists in memory, which are empty at the start of a run.
    SaveNewItem();
}

void SaveNewItem()
{
    PrefsData::DATA_NEWITEM record;
    record.SetList(marks->newInfoList, marks->hasIdList);
    if (PrefsData::SaveNewItemData(record) != EResult::Success)
        Log::Error("Error:SaveNewItem");
}

void SetNewItemData(const std::vector<int>& newList, std::span<const std::vector<int>> kindLists)
{
    marks->newInfoList = newList;
    // Nine lists from a file fill the first nine of ten places, so the `Refine` list stays as it
    // is.
    std::copy_n(kindLists.begin(), std::min(kindLists.size(), marks->hasIdList.size()), marks->hasIdList.begin());
}

void EntryNewItemHasId(NewItemHasId kind, const std::vector<int>& ids)
{
    const auto index = static_cast<std::size_t>(kind);
    Log::Info("EntryNewItemHasId:{} list:{}", index, ids.size());
    // The new report is stored before the marks change, so the save at the end of `EntryNewItem`
    // writes both together. `at` throws for `Num` or anything beyond it.
    const std::vector<int> before = std::exchange(marks->hasIdList.at(index), ids);
    EntryNewItem(before, ids);
}

void EntryNewItem(const std::vector<int>& before, const std::vector<int>& after)
{
    for (const int gained : Without(after, before))
        AddNewItem(gained);
    // With 1, 2, 3 before and 2, 3, 4 after, 4 has gained the mark above and 1 loses it here; 2
    // and 3 keep whatever they had.
    RemoveNewItem(Without(before, after));
    SaveNewItem();
}

bool IsNewItem(int id)
{
    return std::ranges::find(marks->newInfoList, id) != marks->newInfoList.end();
}

void AddNewItem(int id)
{
    // The check keeps an id from being listed twice when it is added again.
    if (!IsNewItem(id))
        marks->newInfoList.push_back(id);
}

void RemoveNewItem(int id)
{
    // An id without the mark is no error; nothing is erased.
    std::erase(marks->newInfoList, id);
}

void RemoveNewItem(std::span<const int> ids)
{
    for (const int id : ids)
        RemoveNewItem(id);
}

} // namespace VQX::GameManager
