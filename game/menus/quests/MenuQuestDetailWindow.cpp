#include "game/menus/quests/MenuQuestDetailWindow.h"

#include "engine/base/Math.h"
#include "engine/canvas/Text.h"
#include "game/core/define/EffectType.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/resources/ResourceTextBank.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/icons/units/UnitMarks.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuQuestDetailWindow, "VQX.Menu.MenuQuestDetailWindow");

namespace {

using SoundDefine::ESECommonUI;

constexpr const char* BasePath = "anchor_main/anim_Main/Asset_QuestBase";
constexpr const char* QuestPath = "anchor_main/anim_Main/Asset_QuestBase/QuestDetail";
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

void MenuQuestDetailWindow::MissionItem::Bind(Ref<GameObject> top)
{
    top_GO = top;
    clearIcon_GO = top->Find("Img_Symbol_001");
    unlock_text = top->Find<TextController>("Text_QuestUnlock");
    reward_Item = top->Find<UIRewardItem>("Img_RewardBG");
}

void MenuQuestDetailWindow::MissionItem::Set(const UserQuestMissionData& mission) const
{
    clearIcon_GO->SetActive(mission.IsComplete());
    reward_Item->SetData(mission.RewardData(), mission.IsComplete());
    unlock_text->SetText(mission.MissionName());
}

void MenuQuestDetailWindow::OnCreate()
{
    MenuScene::OnCreate();
    BindChildren();
}

void MenuQuestDetailWindow::BindChildren()
{
    if (isAwake)
        return;
    isAwake = true;
    const Ref<GameObject> base = Find(BasePath);
    const Ref<GameObject> quest = Find(QuestPath);
    battle_Button = base->Find<ButtonController>("Asset_InGame_Material/Button_Retire");
    battle_Button->SetActive(false);
    caution_Text = base->Find<TextController>("Text_Caution");
    close_Button = quest->Find<ButtonController>("Button_Close");
    close_Button->SetPushCmnSEType(ESECommonUI::CloseWindow);
    close_Button->SetPushCallback(Bind(this, &MenuQuestDetailWindow::Close));
    questTitle_Text = quest->Find<TextController>("Text_QuestTitle");
    questTitle_Text->SetText({});
    sutaminaNumGO = quest->Find("TabInfo/Content/Stamina");
    sutaminaNum_Text = quest->Find<TextController>("TabInfo/Content/Stamina/Text_StaminaNum");
    sutaminaNum_Text->SetText({});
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
    blankText->SetRaycastTarget(false);
    for (int index = 0; index < MISSION_MAX; ++index) {
        MissionItem& item = mission_ItemList[index];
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
    for (int index = 0; index < SPECIAL_ATTACK_MAX; ++index) {
        const Ref<GameObject> icon =
            quest->Find(fmt::format("SpecialAttack/Prefab_Icon_SkillSet/Prefab_Icon_SkillSet{:02}", index));
        skillIconList[index] = icon->GetOrAddComponent<UISkillIconSet>();
        icon->SetActive(false);
    }
    objTwrClass = quest->Find("TabInfo/Content/CLASS");
    txtTwrClass = objTwrClass->Find<TextController>("Txt_CLASSName");
    objTwrClass->SetActive(false);
    objTwrType = quest->Find("TabInfo/Content/TYPE");
    txtTwrType = objTwrType->Find<TextController>("Txt_TYPEName");
    objTwrType->SetActive(false);
    BindTowerChildren(base);
}

void MenuQuestDetailWindow::BindTowerChildren(const Ref<GameObject>& base)
{
    objTwrBtn = base->Find("Asset_Tower_Material");
    btnTwrClose = objTwrBtn->Find<ButtonController>("Button_Close_T");
    btnTwrClose->SetPushCmnSEType(ESECommonUI::CloseWindow);
    btnTwrClose->SetPushCallback(Bind(this, &MenuQuestDetailWindow::Close));
    btnTwrBattle = objTwrBtn->Find<ButtonController>("Button_Retire");
    btnTwrBattle->SetPushCmnSEType(ESECommonUI::TapButton);
    btnTwrBattle->SetPushCallback(Bind(this, [](MenuQuestDetailWindow& window, const std::string&,
                                                const std::string& label) { window.OnStartFloor(label); }));
    imgTwrBtnLock = btnTwrBattle->GetGameObject()->Find<ImageAssetController>("gfx/Img_Lock");
    imgTwrBtnLock->SetActive(false);
    objTwrBtn->SetActive(false);
}

void MenuQuestDetailWindow::Open(Settings settings)
{
    BindChildren();
    SetMenuActive(true);
    isOpen = true;
    for (const MissionItem& item : mission_ItemList)
        item.top_GO->SetActive(false);

    std::shared_ptr<UserQuestDetailData> quest = settings.detailData;
    if (settings.towerFloorData && !quest)
        quest = settings.towerFloorData->QuestDetailData();
    callBackQuestStart = settings.callBackQuestStart;
    if (!quest)
        return;

    ShowDifficulty(*quest, settings);
    const auto& sudden = quest->SuddenData();
    caution_Text->SetActive(!sudden.IsEmpty() && !sudden.IsLoop());
    questTitle_Text->SetText(quest->DetailName());
    if (settings.towerFloorData)
        ShowTowerFloor(*settings.towerFloorData, settings);
    else
        sutaminaNum_Text->SetText(std::to_string(quest->ConsumptionStamina()));

    const auto& reward = quest->ClearRewardData();
    clearRewardTitleLabel_GO->SetActive(reward && !reward->IsEmpty());
    clearReward_Item.Set(reward, GameManager::GetResidentText(QUEST_DETAIL_CLEAR_REWARD_TEXT), quest->IsClear());
    Battle().ShowEnemies(*quest);
    Battle().ShowSpecialAttacks(*quest);
    ShowMissions(*quest);
}

void MenuQuestDetailWindow::Close()
{
    SetMenuActive(false);
    isOpen = false;
}

void MenuQuestDetailWindow::SetActiveBattleButon(bool isActive, std::function<void()> onPush)
{
    BindChildren();
    battle_Button->SetActive(isActive);
    if (isActive && onPush)
        battle_Button->SetPushCallback([onPush](const std::string&, const std::string&) { onPush(); });
    else
        battle_Button->SetPushCallback({});
}

void MenuQuestDetailWindow::OnStartFloor(const std::string& label)
{
    Close();
    if (callBackQuestStart)
        callBackQuestStart(label);
}

// A sudden quest names no difficulty; otherwise the owner's own wording, else the group's name.
void MenuQuestDetailWindow::ShowDifficulty(const UserQuestDetailData& quest, const Settings& settings)
{
    std::string text;
    if (quest.SuddenData().IsEmpty()) {
        if (!settings.directDiffcultText.empty())
            text = settings.directDiffcultText;
        else if (settings.groupData)
            text = settings.groupData->GroupName();
    }
    difficult_GO->SetActive(!text.empty());
    difficult_Text->SetText(std::move(text));
}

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
    btnTwrBattle->SetEnable(!floor.IsOnlyShow() && settings.callBackQuestStart != nullptr);
    imgTwrBtnLock->SetActive(floor.IsOnlyShow() || settings.isTowerStaminaEmpty);
    btnTwrBattle->SetLabel(floor.TowerFloorMasterID());
}

void MenuQuestDetailWindow::ShowClassColour(int classType)
{
    if (classType < FirstColouredClass || classType > LastColouredClass)
        return;
    const std::string property =
        GameManager::GetMasterData_StringProperty(fmt::format("TOWER_FLOOR_COLOR_{:02}", classType));
    if (const std::optional<Color> colour = Color::Parse("#" + property))
        txtTwrClass->SetTextColor(*colour);
}

MenuQuestDetailWindow::BattleInfo MenuQuestDetailWindow::Battle() const
{
    return {emergeAttributeList_UI, power_Text, battleMemo_Text, waveNum_Text, skillIconList};
}

void MenuQuestDetailWindow::BattleInfo::ShowEnemies(const UserQuestDetailData& quest) const
{
    emergeAttributeList_UI->ClearDispAll();
    for (int index = 0; index < emergeAttributeList_UI->SupportAttributeNum(); ++index) {
        const auto* entry = emergeAttributeList_UI->GetSupportAtrributeItem_ByIndex(index);
        if (entry)
            entry->SetNum(quest.battleData.GetAttibuteCount(entry->SupportAttriType()));
    }
    power_Text->SetText(std::to_string(quest.battleData.CombatPower()));
    waveNum_Text->SetText(std::to_string(quest.WaveNum()));
    battleMemo_Text->SetText(quest.SpecialMention());
}

void MenuQuestDetailWindow::BattleInfo::ShowSpecialAttacks(const UserQuestDetailData& quest) const
{
    constexpr int NoLevel = -1;
    for (int index = 0; index < SPECIAL_ATTACK_MAX; ++index) {
        const int type = quest.GetSpecialAttackType(index);
        skillIconList[index]->SetActive(type != 0);
        if (type != 0)
            skillIconList[index]->SetData(static_cast<Battle::EBtlEffectType>(type), NoLevel);
    }
}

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
