/*
 * Registers the tutorial table as a data asset and lists the fields of the table, its lessons and
 * its guide offers, along with the names of the triggers they refer to.
 */
#include "game/tutorial/TutorialTable.h"

#include "engine/assets/AssetDecoder.h"

namespace VQX {

ENGINE_DATA_ASSET(TutorialTable, "TutorialTable");

// The names include BATTLE_TRIGGER, which is no single moment but the mask of the five battle
// bits: 1 + 2 + 4 + 8 + 16 = 31.
ENUM_NAMES(SceneTrigger, None, W1T1_QST_01_00_01_01, W1T2_QST_01_00_01_01, W1T3_QST_01_00_01_01, W1T1_QST_01_00_01_02,
           W1T2_QST_01_00_01_02, HOME, MEMBER_MENU, PARTY_SETTING, QUEST_KIND, NEST_SELECT, MEMBER_SELECT,
           QUEST_SELECT_STORY, FRIEND_SELECT, CHANGE_CLOTH, EXPEDITION_MENU, MENBER_REINFORCE_SERECT, MAIN_REINFORCE,
           SUPPORT_REINFORCE, PVE_MENU, SWD_REINFORCE, SWD_CREATE, SWD_WEPSHOP, SUPPORT_REINFORCE_MAT, PVE_MENU2,
           TUTORIAL_SKIP, BATTLE_TRIGGER)

void TutorialScript::ListFields(Fields& fields)
{
    FIELDS(fields, sceneTrigger, scriptName, notEnd);
}

void GuideDialog::ListFields(Fields& fields)
{
    FIELDS(fields, questId, checkTrigger, text, toMenu);
}

void TutorialTable::ListFields(Fields& fields)
{
    FIELDS(fields, linkList, singleList, guideDlgList);
}

} // namespace VQX
