/*
 * Shows a raid boss in the shared quest window. Open lets the base show the window, which binds
 * the parts on first use, and then writes the difficulty, the quest, the attribute and the boss
 * from the settings it was handed. The quest comes from the settings or, failing that, from their
 * tower floor. The battle's side goes through the base's BattleInfo, which reads fields that
 * BindOwnChildren fills here.
 */
#include "game/menus/quests/MenuRaidDetailWindow.h"

#include "game/battle/hud/gauges/UIBattleBossGauges.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/icons/units/UnitMarks.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuRaidDetailWindow, "VQX.Menu.MenuRaidDetailWindow");

namespace {

using GameDefine::EAttributeType;
constexpr const char* BossPath = "BattleInfo/BossInfo";

} // namespace

void MenuRaidDetailWindow::Settings::Clear()
{
    // Assigning an empty Settings resets each field to its default, which would turn the attribute
    // back to Invalid; it is therefore saved before and restored after.
    const EAttributeType kept = attributeType;
    *this = {};
    attributeType = kept;
}

void MenuRaidDetailWindow::BindOwnChildren(const Ref<GameObject>&, const Ref<GameObject>& quest)
{
    // The difficulty, attribute list, power, memo and wave fields belong to the base, which leaves
    // their binding to this method. Battle() hands most of them out, so they must be set before
    // Open calls it.
    const Ref<GameObject> boss = quest->Find(BossPath);
    difficult_GO = boss->Find("Difficult");
    difficult_Text = difficult_GO->Find<TextController>("Text_Difficult");
    enemyLevel_Text = boss->Find<TextController>("Text_LevelNum");
    enemyName_Text = boss->Find<TextController>("Text_EnemyName");
    enemyBreak_Text = boss->Find<TextController>("BREAK/Text_BreakValue");
    for (const Ref<TextController>& text : {difficult_Text, enemyLevel_Text, enemyName_Text, enemyBreak_Text})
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
    BindSpecialAttacks(quest->Find("BattleInfo/SpecialAttack"));
}

void MenuRaidDetailWindow::Open(Settings settings)
{
    // Comes first because it binds the children: on a window that has not been created yet, the
    // texts written below would still be empty refs.
    ShowWindow(settings.callBackQuestStart);
    std::shared_ptr<UserQuestDetailData> quest = settings.detailData;
    if (settings.towerFloorData && !quest)
        quest = settings.towerFloorData->QuestDetailData();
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

// The owner's own wording, else the group's name; a raid boss has no sudden rule.
void MenuRaidDetailWindow::ShowDifficulty(const Settings& settings)
{
    // directDiffcultText wins when both are given. With neither, the text stays empty and the
    // whole difficulty object is hidden.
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
    // The image index is one below the attribute's value, so a value of 2 picks image 1. Outside
    // the range the image is hidden and left alone, which keeps Invalid from being used as an
    // index.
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

} // namespace VQX::Menu
