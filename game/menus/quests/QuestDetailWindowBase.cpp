/*
 * Binds, shows and closes the floating quest window and writes the battle's side of a quest into
 * it. The public entry points may come before OnCreate, so ShowWindow and SetActiveBattleButon run
 * BindChildren themselves, and a flag makes the binding happen once. A derived window adds its own
 * parts through BindOwnChildren, shows itself with ShowWindow and fills the enemies and special
 * attacks through Battle(). On a tower floor, the start button closes the window and passes its
 * label to the callback that ShowWindow stored.
 */
#include "game/menus/quests/QuestDetailWindowBase.h"

#include "game/core/define/EffectType.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/icons/units/UnitMarks.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

using SoundDefine::ESECommonUI;

void QuestDetailWindowBase::OnCreate()
{
    MenuScene::OnCreate();
    BindChildren();
}

void QuestDetailWindowBase::BindChildren()
{
    // OnCreate, ShowWindow and SetActiveBattleButon all lead here; whichever runs first does the
    // binding and the others return at once.
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> base = Find(BasePath);
    const Ref<GameObject> quest = Find(QuestPath);
    battle_Button = base->Find<ButtonController>("Asset_InGame_Material/Button_Retire");
    // Hidden until SetActiveBattleButon asks for it.
    battle_Button->SetActive(false);
    close_Button = quest->Find<ButtonController>("Button_Close");
    close_Button->SetPushCmnSEType(ESECommonUI::CloseWindow);
    close_Button->SetPushCallback(Bind(this, &QuestDetailWindowBase::Close));
    questTitle_Text = quest->Find<TextController>("Text_QuestTitle");
    questTitle_Text->SetText({});
    sutaminaNumGO = quest->Find("TabInfo/Content/Stamina");
    sutaminaNum_Text = sutaminaNumGO->Find<TextController>("Text_StaminaNum");
    sutaminaNum_Text->SetText({});
    BindTowerChildren(base, quest);
    BindOwnChildren(base, quest);
}

// The floor's class and type lines, and its own buttons, which only a tower floor shows.
void QuestDetailWindowBase::BindTowerChildren(const Ref<GameObject>& base, const Ref<GameObject>& quest)
{
    objTwrClass = quest->Find("TabInfo/Content/CLASS");
    txtTwrClass = objTwrClass->Find<TextController>("Txt_CLASSName");
    objTwrClass->SetActive(false);
    objTwrType = quest->Find("TabInfo/Content/TYPE");
    txtTwrType = objTwrType->Find<TextController>("Txt_TYPEName");
    objTwrType->SetActive(false);
    objTwrBtn = base->Find("Asset_Tower_Material");
    btnTwrClose = objTwrBtn->Find<ButtonController>("Button_Close_T");
    btnTwrClose->SetPushCmnSEType(ESECommonUI::CloseWindow);
    btnTwrClose->SetPushCallback(Bind(this, &QuestDetailWindowBase::Close));
    btnTwrBattle = objTwrBtn->Find<ButtonController>("Button_Retire");
    btnTwrBattle->SetPushCmnSEType(ESECommonUI::TapButton);
    // The button's label travels through OnStartFloor to the owner's callback, so whoever sets the
    // label decides what the owner receives.
    btnTwrBattle->SetPushCallback(Bind(this, [](QuestDetailWindowBase& window, const std::string&,
                                                const std::string& label) { window.OnStartFloor(label); }));
    imgTwrBtnLock = btnTwrBattle->GetGameObject()->Find<ImageAssetController>("gfx/Img_Lock");
    imgTwrBtnLock->SetActive(false);
    objTwrBtn->SetActive(false);
}

void QuestDetailWindowBase::BindSpecialAttacks(const Ref<GameObject>& root)
{
    for (int index = 0; index < SPECIAL_ATTACK_MAX; ++index) {
        // The two-digit number gives the names Prefab_Icon_SkillSet00 to Prefab_Icon_SkillSet05.
        const Ref<GameObject> icon = root->Find(fmt::format("Prefab_Icon_SkillSet/Prefab_Icon_SkillSet{:02}", index));
        skillIconList[index] = icon->GetOrAddComponent<UISkillIconSet>();
        icon->SetActive(false);
    }
    noSpecialAttack_GO = root->Find("Text_NoSpecialAttack");
}

void QuestDetailWindowBase::ShowWindow(std::function<void(const std::string&)> onQuestStart)
{
    BindChildren();
    SetMenuActive(true);
    isOpen = true;
    // Replaces the callback of the previous opening even when the new one is empty; the floor's
    // start button then just closes the window.
    callBackQuestStart = std::move(onQuestStart);
}

void QuestDetailWindowBase::Close()
{
    SetMenuActive(false);
    isOpen = false;
}

void QuestDetailWindowBase::SetActiveBattleButon(bool isActive, std::function<void()> onPush)
{
    BindChildren();
    battle_Button->SetActive(isActive);
    // Hiding the button or passing no onPush drops the earlier callback, so a handler from a
    // previous caller does not stay attached.
    if (isActive && onPush)
        battle_Button->SetPushCallback([onPush](const std::string&, const std::string&) { onPush(); });
    else
        battle_Button->SetPushCallback({});
}

void QuestDetailWindowBase::OnStartFloor(const std::string& label)
{
    // The callback runs on a window that is already closed, so nothing it does is undone here.
    // Close leaves callBackQuestStart in place, which is why it can still be called afterwards.
    Close();
    if (callBackQuestStart)
        callBackQuestStart(label);
}

QuestDetailWindowBase::BattleInfo QuestDetailWindowBase::Battle() const
{
    // skillIconList is handed out as a span over this window's own array, so the result must not
    // outlive the window.
    return {emergeAttributeList_UI, power_Text, battleMemo_Text, waveNum_Text, skillIconList, noSpecialAttack_GO};
}

void QuestDetailWindowBase::BattleInfo::ShowEnemies(const UserQuestDetailData& quest) const
{
    // Clears what the previous quest showed before the new counts are written.
    emergeAttributeList_UI->ClearDispAll();
    for (int index = 0; index < emergeAttributeList_UI->SupportAttributeNum(); ++index) {
        const auto* entry = emergeAttributeList_UI->GetSupportAtrributeItem_ByIndex(index);
        if (entry)
            entry->SetNum(quest.battleData.GetAttibuteCount(entry->SupportAttriType()));
    }
    power_Text->SetText(std::to_string(quest.battleData.CombatPower()));
    waveNum_Text->SetText(std::to_string(quest.WaveNum()));
    battleMemo_Text->SetText(quest.SpecialMention());
    // A quest with nothing to say shows no empty box under its special attacks.
    if (const Ref<GameObject> well = battleMemo_Text->GetGameObject()->Parent())
        well->SetActive(!quest.SpecialMention().empty());
}

void QuestDetailWindowBase::BattleInfo::ShowSpecialAttacks(const UserQuestDetailData& quest) const
{
    constexpr int NoLevel = -1;
    bool isAny = false;
    for (int index = 0; index < SPECIAL_ATTACK_MAX; ++index) {
        const int type = quest.GetSpecialAttackType(index);
        // Type 0 marks an empty slot. Types 7, 0, 3, 0, 0, 0 show icons 0 and 2 and hide the
        // "none" caption; six zeros hide the icons and show it.
        skillIconList[index]->SetActive(type != 0);
        if (type != 0)
            skillIconList[index]->SetData(static_cast<Battle::EBtlEffectType>(type), NoLevel);
        isAny = isAny || type != 0;
    }
    if (noSpecialAttack_GO)
        noSpecialAttack_GO->SetActive(!isAny);
}

} // namespace VQX::Menu
