/*
 * Shows the lent unit with its equipment and sends the player on to the screens that change them.
 * The data belongs to MenuReliefCtrl: this screen draws from copies of its slot, and a remove
 * button writes to the controller first and then draws again from it. Moves to another screen are
 * requests for a hierarchy, while the decide and back buttons hand over to the controller's own
 * FinalDecision and ReturnCheck. OnCreate has to bind the parts before OnPreOpen fills them.
 */
#include "game/menus/inventory/MenuReliefTop.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/details/SysDetailsGofuWindow2.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/inventory/MenuReliefCtrl.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIDetailNameUnit.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/StatusBarTypes.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using EPartyMenuHierarchy = MenuReliefCtrl::EPartyMenuHierarchy;
Ref<MenuReliefCtrl> Root()
{
    return MenuReliefCtrl::Instance();
}

// Does nothing when the controller is gone, so button callbacks can call it without a check of
// their own.
void Open(EPartyMenuHierarchy hierarchy)
{
    if (const Ref<MenuReliefCtrl> root = Root())
        root->RequestChangeHierarchy(hierarchy);
}

} // namespace

VQX_COMPONENT(MenuReliefTop, "VQX.Menu.MenuReliefTop");

void MenuReliefTop::OnCreate()
{
    MenuScene::OnCreate();
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance()) {
        root->statusBarModeChange(StatusType::normal);
        root->SetStatusBarType({.activStatusBar = false,
                                .buttonType = ERightButtonType::Home,
                                .activReturnButton = true,
                                .activUserName = false});
    }
    BindParts();
    const std::string buttons = ButtonsPath;
    decide_Button = Find<ButtonController>(buttons + "/BUTTON_decision/BUTTON_DECIDE");
    if (decide_Button)
        decide_Button->SetPushCallback([](auto&&...) {
            // A decision counts only while the controller waits for a request; a press during a
            // running change of screen is ignored.
            if (const Ref<MenuReliefCtrl> root = Root(); root && root->IsRequestWait())
                root->FinalDecision();
        });
    reliefSelect_Button = Find<ButtonController>(buttons + "/BUTTON_reliefSelect/BUTTON_RELIEFSELECT");
    reliefSelect_Button->SetPushCallback([](auto&&...) { Open(EPartyMenuHierarchy::ReliefSelect); });
}

// Leads to the same chooser as the separate reliefSelect button bound in OnCreate.
void MenuReliefTop::OpenMainUnitSelect()
{
    Open(EPartyMenuHierarchy::ReliefSelect);
}

void MenuReliefTop::OpenEditor(EEquipKind kind)
{
    switch (kind) {
    case EEquipKind::Weapon:
        Open(EPartyMenuHierarchy::EquipWeaponSelect);
        break;
    case EEquipKind::Amulet:
        Open(EPartyMenuHierarchy::EquipAmuletSelect);
        break;
    case EEquipKind::Unit:
        Open(EPartyMenuHierarchy::EquipUnitSelect);
        break;
    }
}

Task MenuReliefTop::OnPreOpen()
{
    co_await MenuScene::OnPreOpen();
    const Ref<MenuReliefCtrl> root = Root();
    // Set at each opening, because the lent-unit chooser puts its own back callback on the same
    // controller. Without this, back would keep the chooser's action after a return from there.
    root->SetBackButtonCallback([] {
        if (const Ref<MenuReliefCtrl> editor = Root())
            editor->ReturnCheck();
    });
    const UserPartyUnitData& slot = root->ReliefChangeData();
    // The views take a shared pointer, while the controller gives a reference to its own slot, so
    // a copy is made for them. Later changes to the slot don't reach it; they need a new refresh.
    auto shown = std::make_shared<UserPartyUnitData>();
    shown->Copy(slot);
    ShowUnit(shown);
    _refreshEquipData(slot);
    _refreshView();
}

// Draws one snapshot of the slot in the icons, the basic info, the status and the skills, so that
// these parts agree with each other. Call it again after a change to the slot.
void MenuReliefTop::_refreshEquipData(const UserPartyUnitData& inUnitData)
{
    auto slot = std::make_shared<UserPartyUnitData>();
    slot->Copy(inUnitData);
    // An icon with nothing equipped is hidden, yet still gets its data, so it does not hold on to
    // the item shown before.
    equipUnit_Icon->GetGameObject()->SetActive(!slot->IsEmptyEquipUnit());
    equipUnit_Icon->SetData(slot->readUserAppendUnitCardData);
    equipWeapon_Icon->GetGameObject()->SetActive(!slot->IsEmptyEquipWeapon());
    equipWeapon_Icon->SetData(slot->readUserWeaponData);
    equipAmulet_Icon->GetGameObject()->SetActive(!slot->IsEmptyEquipAmulet());
    equipAmulet_Icon->SetData(slot->readUserAmuletData);
    // An empty slot passes null here instead of its card data.
    unitBasicInfo_Item->SetData(slot->IsEmpty() ? nullptr : slot->readUserUnitCardData);
    unitStatusInfo_Item->SetData(slot, {}, nullptr);
    ShowPartsAndSkills(slot);
}

// Setting an ID of 0 takes the piece off; the lent unit itself stays, so just the equipment part
// of the screen is drawn again.
void MenuReliefTop::OnRemove(EEquipKind kind)
{
    const Ref<MenuReliefCtrl> root = Root();
    switch (kind) {
    case EEquipKind::Weapon:
        root->SetEquipWeapon_SelectUnit(0);
        break;
    case EEquipKind::Amulet:
        root->SetEquipAmulet_SelectUnit(0);
        break;
    case EEquipKind::Unit:
        root->SetEquipUnit_SelectUnit(0);
        break;
    }
    // Read after the setter, so the new copy already lacks the removed piece.
    _refreshEquipData(root->ReliefChangeData());
}

} // namespace VQX::Menu
