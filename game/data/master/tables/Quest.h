#pragma once

#include "game/core/define/Limits.h"
#include "game/core/define/QuestTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// A kind of quest: a part of the story, the character quests, the daily quests and so on.
class MASTER_DATA_QUEST_KIND : public MasterRecord<MASTER_DATA_QUEST_KIND> {
public:
    void SetData_Shallow(const ResponseMasterDataQuestKind_Shallow& row);

    MasterText QuestKindMasterID;
    MasterText QuestKindName;
    MasterInt StoryNumber;
    MasterText QuestKindSummary_text;
    MasterText QuestKindConditionText;
    MasterValue<GameDefine::EQuestKindType> QuestKindType = GameDefine::EQuestKindType::None;
};

// One quest. It has no table: its row comes with the reply that restarts the quest.
class MASTER_DATA_QUEST_DETAIL : public MasterRecord<MASTER_DATA_QUEST_DETAIL> {
public:
    static constexpr int SpecialAttackTypeCount = 6;

    void SetData_Shallow(const ResponseMasterDataQuestDetail_Shallow& row);

    MasterText QuestDetailMasterID;
    MasterText QuestGroupMasterID;
    MasterFlag WithoutBattle;
    MasterText QuestDetailName;
    MasterInt ConsumptionStamina;
    MasterText QuestUseItemID;
    MasterInt QuestUseItemNum;
    MasterInt GetPlayerExp;
    MasterInt GameMoney;
    MasterText BeforeBattleScriptID;
    MasterText AfterBattleScriptID;
    MasterText QuestMissionSetMasterID;
    MasterText ProgressSetQuestClassificationMasterID;
    MasterInt QuestClassificationProgressSetValue;
    MasterText BattleStageMasterID;
    MasterText QuestRewardMasterID;
    MasterFlag IsShowOpen;
    MasterText QuestShowConditionMasterID;
    MasterText QuestOpenConditionMasterID;
    MasterValue<GameDefine::EQuestEndAfterType> QuestEndAfterType;
    MasterText QuestEndAfterValue; // the next quest's id, or a menu's name
    MasterInt QuestPartyUserID;
    MasterInt EventPointBaseValue;
    MasterValues<std::string, SpecialAttackTypeCount> SpecialAttackType;
    MasterText SpecialMention;
};

// An episode of the story library.
class MASTER_DATA_ADVENTURE_SCRIPT : public MasterRecord<MASTER_DATA_ADVENTURE_SCRIPT> {
public:
    void SetData(const ResponseMasterDataAdventureScript& row);

    MasterText AdventureScriptMasterId;
    MasterText AdventureScriptChapterName;
    MasterText AdventureScriptStoryName;
    MasterText AdventureScriptId01;
    MasterText AdventureScriptId02;           // played next, unless empty
    MasterInt AdventureScriptKind;            // one of GameDefine's ADV_SCRIPT_KIND values
    MasterText AdventureScriptClassification; // the chapter's id
    MasterText AdventureButtonImageId;
    MasterInt Priority1;
    MasterInt Priority2;
    MasterValues<int, GameDefine::UNIT_CHARACTER_MAX> AdventureAppearance; // by character number; not 0 if she appears
};

} // namespace VQX
