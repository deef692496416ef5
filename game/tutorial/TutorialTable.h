#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/EnumNames.h"
#include "game/core/define/MenuType.h"

#include <string>
#include <vector>

namespace VQX {

// The moments at which a tutorial may be due, one bit each. A battle's are named after its wave, turn and quest.
enum class SceneTrigger {
    None = 0,
    W1T1_QST_01_00_01_01 = 1 << 0,
    W1T2_QST_01_00_01_01 = 1 << 1,
    W1T3_QST_01_00_01_01 = 1 << 2,
    W1T1_QST_01_00_01_02 = 1 << 3,
    W1T2_QST_01_00_01_02 = 1 << 4,
    HOME = 1 << 5,
    MEMBER_MENU = 1 << 6,
    PARTY_SETTING = 1 << 7,
    QUEST_KIND = 1 << 8,
    NEST_SELECT = 1 << 9,
    MEMBER_SELECT = 1 << 10,
    QUEST_SELECT_STORY = 1 << 11,
    FRIEND_SELECT = 1 << 12,
    CHANGE_CLOTH = 1 << 13,
    EXPEDITION_MENU = 1 << 14,
    MENBER_REINFORCE_SERECT = 1 << 15,
    MAIN_REINFORCE = 1 << 16,
    SUPPORT_REINFORCE = 1 << 17,
    PVE_MENU = 1 << 18,
    SWD_REINFORCE = 1 << 19,
    SWD_CREATE = 1 << 20,
    SWD_WEPSHOP = 1 << 21,
    SUPPORT_REINFORCE_MAT = 1 << 22,
    PVE_MENU2 = 1 << 23,
    TUTORIAL_SKIP = 1 << 24,
    BATTLE_TRIGGER = 31, // the mask of the first five
};

EnumNames NamesOf(SceneTrigger);

// One lesson.
struct TutorialScript {
    SceneTrigger sceneTrigger = SceneTrigger::None;
    std::string scriptName;
    // The player takes over when the story ends. Otherwise the story leads on, and the tutorial stays running.
    bool notEnd = false;

    void ListFields(Fields& fields);
};

// An offer to visit a screen, made once a quest is cleared and until that screen's own lesson has been seen.
struct GuideDialog {
    std::string questId;
    SceneTrigger checkTrigger = SceneTrigger::None;
    std::string text;
    MenuDefine::EMenuType toMenu = MenuDefine::EMenuType::Home;

    void ListFields(Fields& fields);
};

// All lessons: a chain that is followed step by step, and those that play by themselves once it is over.
struct TutorialTable : Resource {
    std::vector<TutorialScript> linkList;
    std::vector<TutorialScript> singleList;
    std::vector<GuideDialog> guideDlgList;

    void ListFields(Fields& fields);
};

} // namespace VQX
