#include "game/menus/quests/MenuRaidDetailWindow.h"

#include "game/battle/hud/gauges/UIBattleBossGauges.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/icons/units/UnitMarks.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuRaidDetailWindow, "VQX.Menu.MenuRaidDetailWindow");

namespace {

using GameDefine::EAttributeType;
using SoundDefine::ESECommonUI;

constexpr const char* BasePath = "anchor_main/anim_Main/Asset_QuestBase";
constexpr const char* QuestPath = "anchor_main/anim_Main/Asset_QuestBase/QuestDetail";
constexpr const char* BossPath = "BattleInfo/BossInfo";

} // namespace

void MenuRaidDetailWindow::Settings::Clear()
{
    const EAttributeType kept = attributeType;
    *this = {};
    attributeType = kept;
}

void MenuRaidDetailWindow::OnCreate()
{
    MenuScene::OnCreate();
    BindChildren();
}

void MenuRaidDetailWindow::BindChildren()
{
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> base = Find(BasePath);
    const Ref<GameObject> quest = Find(QuestPath);
    const Ref<GameObject> boss = quest->Find(BossPath);
    battle_Button = base->Find<ButtonController>("Asset_InGame_Material/Button_Retire");
    battle_Button->SetActive(false);
    close_Button = quest->Find<ButtonController>("Button_Close");
    close_Button->SetPushCmnSEType(ESECommonUI::CloseWindow);
    close_Button->SetPushCallback(Bind(this, &MenuRaidDetailWindow::Close));
    questTitle_Text = quest->Find<TextController>("Text_QuestTitle");
    sutaminaNumGO = quest->Find("TabInfo/Content/Stamina");
    sutaminaNum_Text = quest->Find<TextController>("TabInfo/Content/Stamina/Text_StaminaNum");
    difficult_GO = boss->Find("Difficult");
    difficult_Text = difficult_GO->Find<TextController>("Text_Difficult");
    enemyLevel_Text = boss->Find<TextController>("Text_LevelNum");
    enemyName_Text = boss->Find<TextController>("Text_EnemyName");
    enemyBreak_Text = boss->Find<TextController>("BREAK/Text_BreakValue");
    for (const Ref<TextController>& text :
         {questTitle_Text, sutaminaNum_Text, difficult_Text, enemyLevel_Text, enemyName_Text, enemyBreak_Text})
        text->SetText({});
    enemyAttr_Asset = boss->Find<ImageAssetController>("Img_Zokusei_000");
    enemyHP = boss->Find<Battle::UIBattleBossHPGauge>("Asset_popHpGauge");
    enemyHP->Init();
    enemyHP->SetActive(true);
    emergeAttributeList_UI = boss->GetComponent<UIEmergeAttributeList>();
    power_Text = boss->Find<TextController>("Power/Text_Power_Num");
    battleMemo_Text = quest->Find<TextController>("BattleInfo/Memo/Text_Memo");
    battleMemo_Text->SetText({});
    waveNum_Text = boss->Find<TextController>("BattleNum/Text_Battle_Num");
    waveNum_Text->SetText({});
    for (int index = 0; index < SPECIAL_ATTACK_MAX; ++index) {
        const Ref<GameObject> icon =
            quest->Find(fmt::format("BattleInfo/SpecialAttack/Prefab_Icon_SkillSet/Prefab_Icon_SkillSet{:02}", index));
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

// Bound as the quest detail binds them, and never shown: a raid is no tower floor.
void MenuRaidDetailWindow::BindTowerChildren(const Ref<GameObject>& base)
{
    objTwrBtn = base->Find("Asset_Tower_Material");
    btnTwrClose = objTwrBtn->Find<ButtonController>("Button_Close_T");
    btnTwrClose->SetPushCmnSEType(ESECommonUI::CloseWindow);
    btnTwrClose->SetPushCallback(Bind(this, &MenuRaidDetailWindow::Close));
    btnTwrBattle = objTwrBtn->Find<ButtonController>("Button_Retire");
    btnTwrBattle->SetPushCmnSEType(ESECommonUI::TapButton);
    btnTwrBattle->SetPushCallback(Bind(
        this, [](MenuRaidDetailWindow& window, const std::string&, const std::string& label) { window.Start(label); }));
    imgTwrBtnLock = btnTwrBattle->GetGameObject()->Find<ImageAssetController>("gfx/Img_Lock");
    imgTwrBtnLock->SetEnabled(false);
    objTwrBtn->SetActive(false);
}

void MenuRaidDetailWindow::Open(Settings settings)
{
    BindChildren();
    SetMenuActive(true);
    isOpen = true;
    std::shared_ptr<UserQuestDetailData> quest = settings.detailData;
    if (settings.towerFloorData && !quest)
        quest = settings.towerFloorData->QuestDetailData();
    callBackQuestStart = settings.callBackQuestStart;
    ShowDifficulty(settings);
    if (quest) {
        questTitle_Text->SetText(quest->DetailName());
        sutaminaNum_Text->SetText(std::to_string(quest->ConsumptionStamina()));
        Battle().ShowEnemies(*quest);
        Battle().ShowSpecialAttacks(*quest);
    }
    ShowAttribute(settings.attributeType);
    ShowBoss(settings);
}

void MenuRaidDetailWindow::Close()
{
    SetMenuActive(false);
    isOpen = false;
}

void MenuRaidDetailWindow::SetActiveBattleButon(bool isActive, std::function<void()> onPush)
{
    BindChildren();
    battle_Button->SetActive(isActive);
    if (isActive && onPush)
        battle_Button->SetPushCallback([onPush](const std::string&, const std::string&) { onPush(); });
    else
        battle_Button->SetPushCallback({});
}

void MenuRaidDetailWindow::Start(const std::string& label)
{
    Close();
    if (callBackQuestStart)
        callBackQuestStart(label);
}

// The owner's own wording, else the group's name; a raid boss has no sudden rule.
void MenuRaidDetailWindow::ShowDifficulty(const Settings& settings)
{
    std::string text = settings.directDiffcultText;
    if (text.empty() && settings.groupData)
        text = settings.groupData->GroupName();
    difficult_GO->SetActive(!text.empty());
    difficult_Text->SetText(std::move(text));
}

// The images lie in attribute order from Zan.
void MenuRaidDetailWindow::ShowAttribute(EAttributeType attribute)
{
    const int value = static_cast<int>(attribute);
    const bool isShown = attribute >= EAttributeType::Zan && attribute <= EAttributeType::Chi;
    enemyAttr_Asset->GetGameObject()->SetActive(isShown);
    if (isShown)
        enemyAttr_Asset->SetImage(value - 1);
}

void MenuRaidDetailWindow::ShowBoss(const Settings& settings)
{
    enemyLevel_Text->SetText(std::to_string(settings.level));
    enemyName_Text->SetText(settings.name);
    enemyBreak_Text->SetText(fmt::format("{}%", settings.breakPercent));
    enemyHP->SetHp(settings.hpnow, settings.hpmax, true);
}

MenuQuestDetailWindow::BattleInfo MenuRaidDetailWindow::Battle() const
{
    return {emergeAttributeList_UI, power_Text, battleMemo_Text, waveNum_Text, skillIconList};
}

} // namespace VQX::Menu
