#include "game/data/records/story/AdvScriptOptimization.h"

#include "engine/base/StableSort.h"
#include "engine/base/Strings.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Quest.h"
#include "game/data/records/sorting/ListBuilder.h"

namespace VQX {
namespace {

// Character numbers, in the order of the library. Any other comes after them.
constexpr std::array<int, GameDefine::UNIT_CHARACTER_MAX> CharacterOrder = {
    6, 7, 8, 10, 9, 16, 17, 21, 0, 2, 1, 3, 4, 5, 20, 15, 11, 12, 13, 14, 18, 19, 22, 23};
constexpr std::size_t CharacterNumberDigits = 2;

template <class Record, class Id>
std::shared_ptr<Record> FindById(const RecordList<Record>& records, Id Record::* id, const Id& wanted)
{
    return FindRecord(records, [&](const Record& record) { return record.*id == wanted; });
}

template <class Record, class Id>
Record& FindOrAppend(RecordList<Record>& records, Id Record::* id, const Id& wanted)
{
    if (const auto found = FindById(records, id, wanted))
        return *found;

    Record& added = *records.emplace_back(std::make_shared<Record>());
    added.*id = wanted;
    return added;
}

int AppearanceBits(const AdvScriptStoryData& story)
{
    int bits = 0;
    for (int character = 0; story.readMasterData && character < GameDefine::UNIT_CHARACTER_MAX; ++character) {
        if (story.readMasterData->AdventureAppearance(character) != 0)
            bits |= EpisodeRefinementBits::REFINEMENT_BIT_CHARA(character);
    }
    return bits;
}

} // namespace

void AdvScriptClassificationData::Add(const UserAdventureScriptData& episode)
{
    chapterName = episode.AdventureScriptChapterName();

    auto& story = FindOrAppend(storyList, &AdvScriptStoryData::advScriptMasterId, episode.AdventureScriptMasterID());
    story.storyName = episode.AdventureScriptStoryName();
    story.scriptId01 = episode.AdventureScriptID01();
    story.scriptId02 = episode.AdventureScriptID02();
    story.readMasterData = episode.readMasterAdvScript
                               ? episode.readMasterAdvScript
                               : GameManager::GetMasterData_AdventureScript(story.advScriptMasterId);
}

std::shared_ptr<AdvScriptStoryData> AdvScriptClassificationData::GetDataById(const std::string& scriptMasterId) const
{
    return FindById(storyList, &AdvScriptStoryData::advScriptMasterId, scriptMasterId);
}

AdvScriptClassificationData::SSortInfo AdvScriptClassificationData::GetSortInfo_ByCondition(int refinementBit) const
{
    Sorting::ListBuilder<AdvScriptStoryData, SSortItemInfo> list({refinementBit, AppearanceBits, {}});
    for (const auto& story : storyList)
        list.Add(*story, story->advScriptMasterId);
    return list.Sort(MenuDefine::EListOrderType::Asc, {});
}

void AdvScriptClassificationData::changeCharacterSort()
{
    if (classificationId.size() < CharacterNumberDigits)
        return;

    const std::string digits = classificationId.substr(classificationId.size() - CharacterNumberDigits);
    if (const std::optional<int> character = Strings::ParseInt(digits))
        SortNumber = static_cast<int>(std::ranges::find(CharacterOrder, *character) - CharacterOrder.begin());
}

void AdvScriptKindData::Add(const UserAdventureScriptData& episode)
{
    const std::string chapterId = episode.AdventureScriptClassification();
    FindOrAppend(classificationList, &AdvScriptClassificationData::classificationId, chapterId).Add(episode);
}

std::shared_ptr<AdvScriptClassificationData> AdvScriptKindData::GetDataByIndex(int index) const
{
    return ElementOrEmpty(classificationList, index);
}

std::shared_ptr<AdvScriptClassificationData>
AdvScriptKindData::GetDataByClassification(const std::string& classificationId) const
{
    return FindById(classificationList, &AdvScriptClassificationData::classificationId, classificationId);
}

std::shared_ptr<AdvScriptClassificationData>
AdvScriptKindData::GetClassificationById(const std::string& scriptMasterId) const
{
    return FindRecord(classificationList,
                      [&](const auto& chapter) { return chapter.GetDataById(scriptMasterId) != nullptr; });
}

void AdvScriptKindData::sortCharaQuest()
{
    for (const auto& chapter : classificationList)
        chapter->changeCharacterSort();
    StableSortBy(classificationList, [](const auto& chapter) { return chapter->SortNumber(); });
}

AdvScriptOptimization::AdvScriptOptimization(const UserAdventureScriptSack& episodes)
{
    for (const auto& episode : episodes.AdvScriptDataList())
        FindOrAppend(kindList, &AdvScriptKindData::kindId, episode->AdventureScriptKind()).Add(*episode);
}

std::shared_ptr<AdvScriptKindData> AdvScriptOptimization::GetDataByKind(int kindId) const
{
    return FindById(kindList, &AdvScriptKindData::kindId, kindId);
}

std::shared_ptr<AdvScriptClassificationData>
AdvScriptOptimization::GetClassificationDataById(int kindId, const std::string& classificationId) const
{
    const auto kind = GetDataByKind(kindId);
    return kind ? kind->GetDataByClassification(classificationId) : nullptr;
}

std::shared_ptr<AdvScriptKindData> AdvScriptOptimization::GetKindDataById(const std::string& scriptMasterId) const
{
    return FindRecord(kindList,
                      [&](const auto& kind) { return kind.GetClassificationById(scriptMasterId) != nullptr; });
}

std::shared_ptr<AdvScriptClassificationData>
AdvScriptOptimization::GetClassificationById(const std::string& scriptMasterId) const
{
    const auto kind = GetKindDataById(scriptMasterId);
    return kind ? kind->GetClassificationById(scriptMasterId) : nullptr;
}

} // namespace VQX
