#pragma once

#include "game/data/records/sorting/RefinementBits.h"
#include "game/data/records/sorting/SortInfo.h"
#include "game/data/records/story/UserAdventureScriptSack.h"

// The index of the story library: kinds hold chapters ("classifications"), and chapters hold episodes, each in the
// order in which they were first met.
namespace VQX {

struct AdvScriptStoryData {
    std::string advScriptMasterId;
    std::string storyName;
    std::string scriptId01;
    std::string scriptId02; // played next, unless empty
    std::shared_ptr<MASTER_DATA_ADVENTURE_SCRIPT> readMasterData;
};

class AdvScriptClassificationData : public SortedList<AdvScriptStoryData, SortItemInfo<std::string>>,
                                    public EpisodeRefinementBits {
public:
    // An episode that is already here is filled again.
    void Add(const UserAdventureScriptData& episode);

    int StoryNum() const { return CountOf(storyList); }
    std::shared_ptr<AdvScriptStoryData> GetDataByIndex(int index) const { return ElementOrEmpty(storyList, index); }
    std::shared_ptr<AdvScriptStoryData> GetDataById(const std::string& scriptMasterId) const;

    // Filters the episodes by who appears in them, and keeps their order.
    SSortInfo GetSortInfo_ByCondition(int refinementBit) const;

    // Takes `SortNumber` from the number of the character, with which the id of her chapter ends.
    void changeCharacterSort();

    std::string classificationId;
    std::string chapterName;
    PlayerInt SortNumber;

private:
    RecordList<AdvScriptStoryData> storyList;
};

class AdvScriptKindData {
public:
    void Add(const UserAdventureScriptData& episode);

    int ClassNum() const { return CountOf(classificationList); }
    std::shared_ptr<AdvScriptClassificationData> GetDataByIndex(int index) const;
    std::shared_ptr<AdvScriptClassificationData> GetDataByClassification(const std::string& classificationId) const;
    // The chapter that holds an episode.
    std::shared_ptr<AdvScriptClassificationData> GetClassificationById(const std::string& scriptMasterId) const;

    // Puts the characters' chapters in the order in which the library lists the characters.
    void sortCharaQuest();

    int kindId = 0; // one of GameDefine's ADV_SCRIPT_KIND values

private:
    RecordList<AdvScriptClassificationData> classificationList;
};

class AdvScriptOptimization {
public:
    AdvScriptOptimization() = default;
    explicit AdvScriptOptimization(const UserAdventureScriptSack& episodes);

    int KindNum() const { return CountOf(kindList); }
    std::shared_ptr<AdvScriptKindData> GetDataByIndex(int index) const { return ElementOrEmpty(kindList, index); }
    std::shared_ptr<AdvScriptKindData> GetDataByKind(int kindId) const;
    std::shared_ptr<AdvScriptClassificationData> GetClassificationDataById(int kindId,
                                                                           const std::string& classificationId) const;

    // The kind and the chapter that hold an episode.
    std::shared_ptr<AdvScriptKindData> GetKindDataById(const std::string& scriptMasterId) const;
    std::shared_ptr<AdvScriptClassificationData> GetClassificationById(const std::string& scriptMasterId) const;

private:
    RecordList<AdvScriptKindData> kindList;
};

} // namespace VQX
