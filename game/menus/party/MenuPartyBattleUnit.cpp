/*
 * Shows one party slot with its main unit, sword, amulet and auxiliary unit, and leads to the
 * selection screens for each. The party being edited belongs to MenuPartyCtrl: this screen draws
 * from clones of it and sends every change back through that root, then draws again from new
 * clones. Leaving goes through the root as well, either keeping the changes with the decide button
 * or, by way of the back buttons, dropping them after a question.
 */
#include "game/menus/party/MenuPartyBattleUnit.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/details/SysDetailsGofuWindow2.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIDetailNameUnit.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using EPartyMenuHierarchy = MenuPartyCtrl::EPartyMenuHierarchy;
} // namespace

VQX_COMPONENT(MenuPartyBattleUnit, "VQX.Menu.MenuPartyBattleUnit");

// Looked up on each use instead of being stored, so the screen holds no reference of its own to
// the root.
Ref<MenuPartyCtrl> MenuPartyBattleUnit::Root()
{
    return MenuPartyCtrl::Instance();
}

void MenuPartyBattleUnit::OnCreate()
{
    MenuScene::OnCreate();
    BindParts();
    decide_Button = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_decision/BUTTON_DECIDE");
    // The second argument tells the root whether to drop this level's changes; false keeps them,
    // so deciding leaves without a question.
    decide_Button->SetPushCallback([](auto&&...) { Root()->RequestBackHierarchy(false, false); });
}

void MenuPartyBattleUnit::OpenMainUnitSelect()
{
    Root()->RequestChangeHierarchy(EPartyMenuHierarchy::MainUnitSelect);
}

void MenuPartyBattleUnit::OpenEditor(EEquipKind kind)
{
    switch (kind) {
    case EEquipKind::Weapon:
        Root()->RequestChangeHierarchy(EPartyMenuHierarchy::EquipWeaponSelect);
        break;
    case EEquipKind::Amulet:
        Root()->RequestChangeHierarchy(EPartyMenuHierarchy::EquipAmuletSelect);
        break;
    case EEquipKind::Unit:
        Root()->RequestChangeHierarchy(EPartyMenuHierarchy::EquipUnitSelect);
        break;
    }
}

Task MenuPartyBattleUnit::OnPreOpen()
{
    co_await MenuScene::OnPreOpen();
    // Set again at each opening, because the status bar belongs to the root and not to this
    // screen.
    Root()->PartyMenuStatusBar().SetBackButtonCallback(
        Bind(this, [](MenuPartyBattleUnit& screen, auto&&...) { screen.OnBack(nullptr); }));
    _refreshUnit();
    _refreshView();
}

void MenuPartyBattleUnit::_refreshUnit()
{
    const Ref<MenuPartyCtrl> root = Root();
    const auto slot = root->SettingTargetUnitData_Clone();
    ShowUnit(slot);
    unit_Icon->SetTowerUseCount(root->PatryMenuSettings());
    _refreshEquipData();
}

// Everything that an equipment change alters, from fresh copies of the slot and the preset.
void MenuPartyBattleUnit::_refreshEquipData()
{
    const Ref<MenuPartyCtrl> root = Root();
    const auto slot = root->SettingTargetUnitData_Clone();
    const auto party = root->SettingTargetPartyData_Clone();
    // Without a slot or a party nothing is redrawn, and the parts keep what they showed before.
    if (!slot || !party)
        return;
    // The status depends on the whole party, not just the slot: the formation's share is taken for
    // this slot's index, and the leader is passed along below.
    const auto formation = party->CreateFormationCalcParamElement(root->SettingTargetPartyUnitIndex());
    FillEquipParts(slot);
    unitBasicInfo_Item->SetData(slot->readUserUnitCardData);
    unitStatusInfo_Item->SetData(slot, formation, party->GetLeaderUnitData(true));
    ShowPartsAndSkills(slot);
}

void MenuPartyBattleUnit::FillEquipParts(const std::shared_ptr<UserPartyUnitData>& slot)
{
    const Ref<MenuPartyCtrl> root = Root();
    equipUnit_Icon->SetData(slot->readUserAppendUnitCardData);
    equipUnit_Icon->SetTowerUseCount(root->PatryMenuSettings());
    if (!slot->IsEmptyEquipUnit())
        equipUnit_Icon->SetTokkou(root->BoostEffectMasterList());
    equipWeapon_Icon->SetData(slot->readUserWeaponData);
    // The sword's record is dereferenced for its boost, so the test for an empty slot has to come
    // first.
    if (!slot->IsEmptyEquipWeapon())
        equipWeapon_Icon->SetBoostEffect(
            slot->readUserWeaponData->CheckBoostEffectTarget(root->BoostEffectMasterList()));
    equipAmulet_Icon->SetData(slot->readUserAmuletData);
}

void MenuPartyBattleUnit::OnRemove(EEquipKind kind)
{
    const Ref<MenuPartyCtrl> root = Root();
    // Only asks what is equipped. The removal itself goes through the root, where id 0 stands for
    // no equipment, and an already empty place returns early without a change or a redraw.
    const auto slot = root->SettingTargetUnitData_Actual();
    if (!slot)
        return;
    switch (kind) {
    case EEquipKind::Weapon:
        if (slot->IsEmptyEquipWeapon())
            return;
        root->SetEquipWeapon_SelectUnit(0);
        break;
    case EEquipKind::Amulet:
        if (slot->IsEmptyEquipAmulet())
            return;
        root->SetEquipAmulet_SelectUnit(0);
        break;
    case EEquipKind::Unit:
        if (slot->IsEmptyEquipUnit())
            return;
        root->SetEquipUnit_SelectUnit(0);
        break;
    }
    _refreshEquipData();
}

// Back without a question when this level changed nothing; otherwise the player decides whether to drop it.
void MenuPartyBattleUnit::OnBack(std::function<void()> afterBack)
{
    // A press is ignored while the root is busy, so a second press cannot request another step
    // back during a change.
    if (!Root()->IsIdle())
        return;
    if (Root()->CompareWithPrevious()) {
        GoBack(false, afterBack);
        return;
    }
    // Only the right button goes back. With another result the screen stays as it is and afterBack
    // is not run; it is held by value because the answer comes after this method has returned.
    GameManager::CreateSelectWindow({.text = MenuText(NOT_SAVE_RETURN_QUESTION_TEXT_ID),
                                     .endCallback = [self = Ref<MenuPartyBattleUnit>(this), afterBack](auto result) {
                                         if (self && result.pushButton == PUSH_BUTTON::RIGHT)
                                             self->GoBack(false, afterBack);
                                     }});
}

void MenuPartyBattleUnit::GoBack(bool isKeep, const std::function<void()>& afterBack)
{
    // The flag is inverted: isKeep false becomes true for the root, which drops the changes. The
    // request is made before afterBack, so the callback runs with the step back already asked for.
    Root()->RequestBackHierarchy(false, !isKeep);
    if (afterBack)
        afterBack();
}

Task MenuPartyBattleUnit::OpenAnimation()
{
    // While this screen is open, the root's left button takes the same path as the back button,
    // including the question. Its default action returns only once the player really goes back.
    ctrl->SetCallbackPushLeftButton([self = Ref<MenuPartyBattleUnit>(this)] {
        if (self)
            self->OnBack([root = self->ctrl] { root->SetCallbackPushLeftButtonDefault(); });
    });
    co_await PartyUnitScreen::OpenAnimation();
}

Task MenuPartyBattleUnit::CloseAnimation()
{
    // Also restored here, since the decide button and the selection screens leave without passing
    // through OnBack, and the next screen would otherwise inherit this one's handler.
    ctrl->SetCallbackPushLeftButtonDefault();
    co_await PartyUnitScreen::CloseAnimation();
}

} // namespace VQX::Menu
