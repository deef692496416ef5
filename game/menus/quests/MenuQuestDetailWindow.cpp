/*
 * Fills the floating detail window from a settings record holding a quest, a tower floor or both.
 * The child objects are bound once, and each Open then rewrites texts, rewards, enemies and
 * missions in the same objects, so whatever a quest may lack has to be hidden again. A tower floor
 * supplies its own quest detail when none is given, and swaps the stamina cost for its class, type
 * and start button. The battle button's state, set before Open, decides whether a tower floor
 * offers starting or only closing.
 */
#include "game/menus/quests/MenuQuestDetailWindow.h"

#include "engine/base/Math.h"
#include "engine/canvas/Text.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/resources/ResourceTextBank.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/icons/units/UnitMarks.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuQuestDetailWindow, "VQX.Menu.MenuQuestDetailWindow");

namespace {

// Hashed at compile time. GetResidentText accepts such a hash as well as a text's name.
constexpr int QUEST_DETAIL_CLEAR_REWARD_TEXT = ResourceTextBank::StringToHash("QUEST_DETAIL_CLEAR_REWARD_TEXT");
constexpr int QUEST_DETAIL_NO_MISSION = ResourceTextBank::StringToHash("QUEST_DETAIL_NO_MISSION");
// The floor classes that have a colour of their own in the master's string properties.
constexpr int FirstColouredClass = 1;
constexpr int LastColouredClass = 4;

void ShowOrHide(const Ref<GameObject>& object, bool isShown)
{
    object->SetActive(isShown);
}

} // namespace

void MenuQuestDetailWindow::ClearRewardItem::Bind(Ref<GameObject> top)
{
    top_GO = top;
    unlock_text = top->Find<TextController>("Text_QuestUnlock");
    reward_Item = top->Find<UIRewardItem>("Img_RewardBG");
}

// A null or empty reward hides the whole row and leaves its old contents untouched, so the caller
// need not check the reward first.
void MenuQuestDetailWindow::ClearRewardItem::Set(const std::shared_ptr<UserRewardData>& reward, std::string text,
                                                 bool isReceived) const
{
    const bool isShown = reward && !reward->IsEmpty();
    top_GO->SetActive(isShown);
    if (!isShown)
        return;
    reward_Item->SetData(reward, isReceived);
    unlock_text->SetText(std::move(text));
}

// The paths are relative to the row's own root, so the same code binds each of the mission rows.
void MenuQuestDetailWindow::MissionItem::Bind(Ref<GameObject> top)
{
    top_GO = top;
    clearIcon_GO = top->Find("Img_Symbol_001");
    unlock_text = top->Find<TextController>("Text_QuestUnlock");
    reward_Item = top->Find<UIRewardItem>("Img_RewardBG");
}

// Completion drives two things: the clear mark, and the received state of the reward's icon.
void MenuQuestDetailWindow::MissionItem::Set(const UserQuestMissionData& mission) const
{
    clearIcon_GO->SetActive(mission.IsComplete());
    reward_Item->SetData(mission.RewardData(), mission.IsComplete());
    unlock_text->SetText(mission.MissionName());
}

// Looks up the objects once and sets the texts that are the same for every quest. Results of Find
// are used straight away, so the scene has to contain these paths. Several references filled here,
// such as the difficulty, power and wave texts, are inherited from the base window.
void MenuQuestDetailWindow::BindOwnChildren(const Ref<GameObject>& base, const Ref<GameObject>& quest)
{
    caution_Text = base->Find<TextController>("Text_Caution");
    difficult_GO = quest->Find("TabInfo/Content/Difficult");
    difficult_Text = difficult_GO->Find<TextController>("Text_Difficult");
    difficult_Text->SetText({});
    clearRewardTitleLabel_GO = quest->Find("MissionReward/Text_Title_000");
    clearReward_Item.Bind(quest->Find("MissionReward/Img_Window_004"));
    missionTitleLabel_GO = quest->Find("MissionReward/Text_Title_001");
    missionTitle = missionTitleLabel_GO->GetComponent<TextController>();
    missionTitle->SetText(GameManager::GetResidentText("QUEST_DETAIL_MISSION_TITLE"));
    blankText = quest->Find<Text>("MissionReward/Scroll View/Text_Blank");
    blankText->SetActive(false);
    // The text lies inside the scroll view and must not catch touches meant for it.
    blankText->SetRaycastTarget(false);
    for (int index = 0; index < MISSION_MAX; ++index) {
        MissionItem& item = mission_ItemList[index];
        // Object names count from 00 and text names from 1: index 0 binds Img_Window_004_00 with
        // QUEST_DETAIL_MISSION1, and index 2 binds Img_Window_004_02 with QUEST_DETAIL_MISSION3.
        item.Bind(quest->Find(fmt::format("MissionReward/Scroll View/Viewport/Content/Img_Window_004_{:02}", index)));
        item.top_GO->Find<TextController>("Img_TextBG_006/Text_Mission")
            ->SetText(GameManager::GetResidentText(fmt::format("QUEST_DETAIL_MISSION{}", index + 1)));
        item.top_GO->SetActive(false);
    }
    emergeAttributeList_UI = quest->Find<UIEmergeAttributeList>("AttackType");
    power_Text = quest->Find<TextController>("Power/Text_Power_Num");
    battleMemo_Text = quest->Find<TextController>("Memo/Text_Memo");
    battleMemo_Text->SetText({});
    waveNum_Text = quest->Find<TextController>("BattleNum/Text_Battle_Num");
    waveNum_Text->SetText({});
    BindSpecialAttacks(quest->Find("SpecialAttack"));
}

void MenuQuestDetailWindow::Open(Settings settings)
{
    // The callback is copied, not moved, because ShowTowerFloor later tests whether the settings
    // hold one.
    ShowWindow(settings.callBackQuestStart);
    // Rows from an earlier quest would otherwise stay visible: after three missions, a quest with
    // one would still show rows 1 and 2.
    for (const MissionItem& item : mission_ItemList)
        item.top_GO->SetActive(false);

    // Explicit detail data wins over the floor's own. The tower display below still follows the
    // floor, even when both are given.
    std::shared_ptr<UserQuestDetailData> quest = settings.detailData;
    if (settings.towerFloorData && !quest)
        quest = settings.towerFloorData->QuestDetailData();
    // Without a quest the filling ends here, with the mission rows already hidden.
    if (!quest)
        return;

    ShowDifficulty(*quest, settings);
    const auto& sudden = quest->SuddenData();
    // The caution belongs to sudden quests that do not loop. Ordinary quests and looping sudden
    // quests hide it.
    caution_Text->SetActive(!sudden.IsEmpty() && !sudden.IsLoop());
    questTitle_Text->SetText(quest->DetailName());
    if (settings.towerFloorData)
        ShowTowerFloor(*settings.towerFloorData, settings);
    else
        sutaminaNum_Text->SetText(std::to_string(quest->ConsumptionStamina()));

    const auto& reward = quest->ClearRewardData();
    clearRewardTitleLabel_GO->SetActive(reward && !reward->IsEmpty());
    // A cleared quest counts as having its clear reward received.
    clearReward_Item.Set(reward, GameManager::GetResidentText(QUEST_DETAIL_CLEAR_REWARD_TEXT), quest->IsClear());
    Battle().ShowEnemies(*quest);
    Battle().ShowSpecialAttacks(*quest);
    ShowMissions(*quest);
}

// A sudden quest names no difficulty; otherwise the owner's own wording, else the group's name.
void MenuQuestDetailWindow::ShowDifficulty(const UserQuestDetailData& quest, const Settings& settings)
{
    // Stays empty for a sudden quest even when the owner passed a wording, and an empty text hides
    // the whole difficulty node below.
    std::string text;
    if (quest.SuddenData().IsEmpty()) {
        if (!settings.directDiffcultText.empty())
            text = settings.directDiffcultText;
        else if (settings.groupData)
            text = settings.groupData->GroupName();
    }
    // The emptiness test has to precede the move, after which the string's content is unspecified.
    difficult_GO->SetActive(!text.empty());
    difficult_Text->SetText(std::move(text));
}

// Replaces the stamina cost with the floor's class and type. A floor without a type name hides the
// type's node but still has its text cleared.
void MenuQuestDetailWindow::ShowTowerFloor(const UserTowerFloorData& floor, const Settings& settings)
{
    sutaminaNumGO->SetActive(false);
    objTwrClass->SetActive(true);
    txtTwrClass->SetText(floor.TowerFloorClassName());
    ShowClassColour(floor.TowerFloorClassType());
    ShowOrHide(objTwrType, !floor.TowerFloorTypeName().empty());
    txtTwrType->SetText(floor.TowerFloorTypeName());

    // In battle the window closes with its own button and starts nothing.
    const bool isInBattle = battle_Button->IsActiveSelf();
    objTwrBtn->SetActive(!isInBattle);
    close_Button->SetActive(isInBattle);
    // A floor that is only shown, or an owner without a start callback, disables the button. Empty
    // tower stamina shows the lock image but does not by itself disable the button here.
    btnTwrBattle->SetEnable(!floor.IsOnlyShow() && settings.callBackQuestStart != nullptr);
    imgTwrBtnLock->SetActive(floor.IsOnlyShow() || settings.isTowerStaminaEmpty);
    // The label carries the floor's master id, which is what the start callback is declared to
    // receive.
    btnTwrBattle->SetLabel(floor.TowerFloorMasterID());
}

// Class 3 reads TOWER_FLOOR_COLOR_03. A class outside 1 to 4, or a property that cannot be parsed,
// leaves the text in the colour it already has.
void MenuQuestDetailWindow::ShowClassColour(int classType)
{
    if (classType < FirstColouredClass || classType > LastColouredClass)
        return;
    const std::string property =
        GameManager::GetMasterData_StringProperty(fmt::format("TOWER_FLOOR_COLOR_{:02}", classType));
    // The property holds the colour without its leading hash sign, which the parser is given here.
    if (const std::optional<Color> colour = Color::Parse("#" + property))
        txtTwrClass->SetTextColor(*colour);
}

// Shows at most MISSION_MAX missions: five give the first three rows, two give rows 0 and 1. It
// only switches rows on and relies on Open having switched them all off. With no missions the
// blank text takes their place.
void MenuQuestDetailWindow::ShowMissions(const UserQuestDetailData& quest)
{
    const int count = std::min(quest.MissionNum(), MISSION_MAX);
    blankText->SetActive(count == 0);
    if (count == 0) {
        blankText->SetText(GameManager::GetResidentText(QUEST_DETAIL_NO_MISSION));
        return;
    }
    for (int index = 0; index < count; ++index) {
        mission_ItemList[index].top_GO->SetActive(true);
        mission_ItemList[index].Set(*quest.GetMissionData_ByIndex(index));
    }
}

} // namespace VQX::Menu
