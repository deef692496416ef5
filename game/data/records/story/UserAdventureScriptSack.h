#pragma once

#include "game/core/define/Limits.h"
#include "game/data/records/RecordCounts.h"

namespace VQX {

struct ResponseMasterDataAdventureScript;

// An episode that the story library offers.
class UserAdventureScriptData : public PlayerRecord<UserAdventureScriptData> {
public:
    void SetData(const ResponseMasterDataAdventureScript& row);

    PlayerText AdventureScriptMasterID;
    PlayerText AdventureScriptChapterName;
    PlayerText AdventureScriptStoryName;
    PlayerText AdventureScriptID01;
    PlayerText AdventureScriptID02;
    PlayerInt AdventureScriptKind;
    PlayerText AdventureScriptClassification;
    PlayerText AdventureButtonImageID;
    MasterValues<int, GameDefine::UNIT_CHARACTER_MAX> AdentureAppearance; // by character number
    std::shared_ptr<MASTER_DATA_ADVENTURE_SCRIPT> readMasterAdvScript;
};

// The episodes on offer: those that the player file lists, then every main, event and home episode of the game. An
// episode that is both is here twice.
class UserAdventureScriptSack {
public:
    // Reads the player file and the master data; without either, nothing is offered. An entry of the file that the
    // master data does not know is left out.
    void SetData();

    const RecordList<UserAdventureScriptData>& AdvScriptDataList() const { return dataList; }
    int DataNum() const { return CountOf(dataList); }

private:
    RecordList<UserAdventureScriptData> dataList;
};

} // namespace VQX
