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
using GameDefine::ESkillType;

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";
constexpr const char* CutInSuffix = "_C";
constexpr const char* SkillGroupName = "Group_Skill_Data_Leader";
// After a sword's window the input stays off for this many frame ends, as long as its lock may still be sent.
constexpr int LockWaitFrames = 3;
constexpr int LeaderSkillCount = 2;
constexpr int JingiCount = 2;

enum class EEquipKind { Weapon, Amulet, Unit };

} // namespace

VQX_COMPONENT(MenuPartyBattleUnit, "VQX.Menu.MenuPartyBattleUnit");

Ref<MenuPartyCtrl> MenuPartyBattleUnit::Root()
{
    return MenuPartyCtrl::Instance();
}

void MenuPartyBattleUnit::OnCreate()
{
    MenuScene::OnCreate();
    BindParts();
}

void MenuPartyBattleUnit::BindParts()
{
    const Ref<GameObject> main = Find(MainPath);
    top_Animator = main->GetComponent<Animator>();
    topBtn_Animator = Find<Animator>(ButtonsPath);
    top_Animator->SetEnabled(true);
    topBtn_Animator->SetEnabled(true);

    decide_Button = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_decision/BUTTON_DECIDE");
    decide_Button->SetPushCallback([](auto&&...) { Root()->RequestBackHierarchy(false, false); });
    switch_Button = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_switch/BUTTON_SWITCH");
    switch_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
    switchButton_Text = switch_Button->GetGameObject()->Find<TextController>("gfx/Text00");
    switch_Button->SetPushCallback(Bind(this, [](MenuPartyBattleUnit& screen, auto&&...) {
        screen.viewSwitch = !screen.viewSwitch;
        screen._refreshView();
    }));

    const Ref<GameObject> contents = main->Find("Asset_UnitData/Contents");
    viewStatus_GO = contents->Find("Status");
    viewSkill_GO = contents->Find("Skill");
    scrollSkill = viewSkill_GO->Find<ScrollRect>("Scroll View");
    unit_Icon = viewStatus_GO->Find<UIUnitIcon2>("Asset_mainIcon2");
    const auto toMainUnit = [](auto&&...) { Root()->RequestChangeHierarchy(EPartyMenuHierarchy::MainUnitSelect); };
    unit_Icon->Button()->SetPushCallback(toMainUnit);
    unitBasicInfo_Item = viewStatus_GO->Find<UIDetailNameUnit>("Asset_unitName");
    unitStatusInfo_Item = viewStatus_GO->Find<UIStatusInfomationUnit>("Asset_Parameters/Contents_parameters");
    skillContent_GO = viewSkill_GO->Find("Scroll View/Viewport/Content");
    const std::vector<Ref<GameObject>> leftOver = skillContent_GO->Children();
    skillBase_GO = leftOver.front();
    skillBase_GO->SetActive(false);
    for (size_t index = 1; index < leftOver.size(); ++index)
        leftOver[index]->Destroy();

    const Ref<GameObject> unit = main->Find("Asset_unit");
    unitCut_Button = unit->Find<ButtonController>("Base_Unit");
    unitCut_Button->SetPushCallback(toMainUnit);
    unitCut_Image = unit->Find<ImageAssetController>("Base_Unit/gfx/Image");
    BindEquipPart(equipUnit_Item, "Base_append", "gfx/Asset_mainIcon2", "Button_Remove_Append",
                  static_cast<int>(EPartyMenuHierarchy::EquipUnitSelect));
    BindEquipPart(equipWeapon_Item, "Base_okatana", "gfx/Asset_Katana2", "Button_Remove_Weapon",
                  static_cast<int>(EPartyMenuHierarchy::EquipWeaponSelect));
    BindEquipPart(equipAmulet_Item, "Base_gohu", "gfx/Asset_Gofu2", "Button_Remove_Gofu",
                  static_cast<int>(EPartyMenuHierarchy::EquipAmuletSelect));
    equipUnit_Icon = equipUnit_Item.icon_GO->GetComponent<UIUnitIcon2>();
    equipWeapon_Icon = equipWeapon_Item.icon_GO->GetComponent<UIWeaponIcon2>();
    equipAmulet_Icon = equipAmulet_Item.icon_GO->GetComponent<UIAmuletIcon>();
    equipWeapon_Item.remove_Button->SetPushCallback(Bind(
        this, [](MenuPartyBattleUnit& screen, auto&&...) { screen.OnRemove(static_cast<int>(EEquipKind::Weapon)); }));
    equipAmulet_Item.remove_Button->SetPushCallback(Bind(
        this, [](MenuPartyBattleUnit& screen, auto&&...) { screen.OnRemove(static_cast<int>(EEquipKind::Amulet)); }));
    equipUnit_Item.remove_Button->SetPushCallback(Bind(
        this, [](MenuPartyBattleUnit& screen, auto&&...) { screen.OnRemove(static_cast<int>(EEquipKind::Unit)); }));
}

void MenuPartyBattleUnit::BindEquipPart(EquipPart& part, const std::string& base, const std::string& icon,
                                        const std::string& remove, int hierarchy)
{
    const Ref<GameObject> unit = Find(std::string(MainPath) + "/Asset_unit");
    part.base_Button = unit->Find<ButtonController>(base);
    part.icon_GO = unit->Find(base + "/" + icon);
    part.icon_Button = part.icon_GO->Find<ButtonController>("");
    part.remove_Button = unit->Find<ButtonController>(remove);
    const auto open = [hierarchy](auto&&...) {
        Root()->RequestChangeHierarchy(static_cast<EPartyMenuHierarchy>(hierarchy));
    };
    part.base_Button->SetPushCallback(open);
    if (part.icon_Button)
        part.icon_Button->SetPushCallback(open);
}

Task MenuPartyBattleUnit::OnPreOpen()
{
    co_await MenuScene::OnPreOpen();
    Root()->PartyMenuStatusBar().SetBackButtonCallback(
        Bind(this, [](MenuPartyBattleUnit& screen, auto&&...) { screen.OnBack(nullptr); }));
    _refreshUnit();
    _refreshView();
}

Task MenuPartyBattleUnit::OnPostClose()
{
    ClearSkills();
    co_await MenuScene::OnPostClose();
}

void MenuPartyBattleUnit::_refreshUnit()
{
    const Ref<MenuPartyCtrl> root = Root();
    const auto slot = root->SettingTargetUnitData_Clone();
    const auto card = slot ? slot->readUserUnitCardData : nullptr;
    unit_Icon->SetData(card);
    unit_Icon->SetTowerUseCount(root->PatryMenuSettings());
    const int userCardID = card ? card->UserCardID() : 0;
    unit_Icon->Button()->SetHoldStartCallback([userCardID](const std::string&) {
        if (userCardID > 0)
            GameManager::CreateDetailsUnitWindow(userCardID, nullptr);
    });
    _refreshCutIn(slot);
    _refreshEquipData();
}

void MenuPartyBattleUnit::_refreshCutIn(const std::shared_ptr<UserPartyUnitData>& slot)
{
    const auto card = slot ? slot->readUserUnitCardData : nullptr;
    const auto master = card ? card->readMasterUnitCard : nullptr;
    unitCut_Image->GetGameObject()->SetActive(master != nullptr);
    if (!master)
        return;
    const std::string pictureID = master->CardPictureMasterID();
    unitCut_Image->LoadImage(UIDefine::CreateUnitCutBundleName(pictureID),
                             UIDefine::CreateUnitCutImageId(pictureID) + CutInSuffix);
}

// Everything that an equipment change alters, from fresh copies of the slot and the preset.
void MenuPartyBattleUnit::_refreshEquipData()
{
    const Ref<MenuPartyCtrl> root = Root();
    const auto slot = root->SettingTargetUnitData_Clone();
    const auto party = root->SettingTargetPartyData_Clone();
    if (!slot || !party)
        return;
    const auto formation = party->CreateFormationCalcParamElement(root->SettingTargetPartyUnitIndex());
    FillEquipParts(slot);
    unitBasicInfo_Item->SetData(slot->readUserUnitCardData);
    unitStatusInfo_Item->SetData(slot, formation, party->GetLeaderUnitData(true));
    FillSkills(slot);
    ExtScrollRect::VQX_RegistButtonControll(scrollSkill);
    BindDetails(slot);
}

void MenuPartyBattleUnit::FillEquipParts(const std::shared_ptr<UserPartyUnitData>& slot)
{
    const Ref<MenuPartyCtrl> root = Root();
    equipUnit_Icon->SetData(slot->readUserAppendUnitCardData);
    equipUnit_Icon->SetTowerUseCount(root->PatryMenuSettings());
    if (!slot->IsEmptyEquipUnit())
        equipUnit_Icon->SetTokkou(root->BoostEffectMasterList());
    equipWeapon_Icon->SetData(slot->readUserWeaponData);
    if (!slot->IsEmptyEquipWeapon())
        equipWeapon_Icon->SetBoostEffect(
            slot->readUserWeaponData->CheckBoostEffectTarget(root->BoostEffectMasterList()));
    equipAmulet_Icon->SetData(slot->readUserAmuletData);
}

// A part that holds something opens its details on a long press and can be taken off; an empty one can do neither.
void MenuPartyBattleUnit::BindDetails(const std::shared_ptr<UserPartyUnitData>& slot)
{
    const auto bind = [](EquipPart& part, bool isSet, std::function<void()> open) {
        if (part.icon_Button) {
            part.icon_Button->SetHoldStartCallback(
                isSet ? ButtonController::HoldStartCallback([open](const std::string&) { open(); }) : nullptr);
        }
        part.remove_Button->SetEnable(isSet);
    };
    const int swordID = slot->UserWeaponID();
    bind(equipWeapon_Item, !slot->IsEmptyEquipWeapon(), [this, swordID] {
        GameManager::CreateDetailsWeaponWindow(swordID, Bind(this, [](MenuPartyBattleUnit& screen, TaskHandle routine) {
                                                   screen.Start(screen.waitOkatanaLockConnection(routine, nullptr));
                                               }));
    });
    const int amuletID = slot->UserAmuletID();
    bind(equipAmulet_Item, !slot->IsEmptyEquipAmulet(),
         [amuletID] { GameManager::CreateDetailsGofuWindow(amuletID, nullptr); });
    const int auxiliaryID = slot->UserAppendUnitCardID();
    bind(equipUnit_Item, !slot->IsEmptyEquipUnit(),
         [auxiliaryID] { GameManager::CreateDetailsUnitWindow(auxiliaryID, nullptr); });
}

// Leader skills, the special move, the arts and the sword's skill, in that order, each where the slot has it.
void MenuPartyBattleUnit::FillSkills(const std::shared_ptr<UserPartyUnitData>& slot)
{
    ClearSkills();
    const auto card = slot->readUserUnitCardData;
    if (slot->IsEmpty() || !card)
        return;
    for (int no = 0; no < LeaderSkillCount; ++no) {
        if (card->IsHaveLeaderSkillData(no))
            AddSkillPanel([&](UISkillInfomationSimple2& panel) {
                panel.SetTitle(ESkillType::Leader);
                panel.SetDataLeader(card, no);
            });
    }
    if (card->IsHaveOhgiData())
        AddSkillPanel([&](UISkillInfomationSimple2& panel) {
            panel.SetTitle(ESkillType::Ohgi);
            panel.SetDataOhgi(card);
        });
    for (int no = 0; no <= JingiCount; ++no) {
        if (card->IsHaveJingiData(no))
            AddSkillPanel([&](UISkillInfomationSimple2& panel) {
                panel.SetTitle(no < JingiCount ? ESkillType::Jingi : ESkillType::Jingi_Plus);
                panel.SetDataJingi(card, no);
            });
    }
    const auto sword = slot->readUserWeaponData;
    const auto swordMaster = sword ? sword->readMasterWeapon : nullptr;
    if (!slot->IsEmptyEquipWeapon() && swordMaster && !swordMaster->SkillMasterID().empty())
        AddSkillPanel([&](UISkillInfomationSimple2& panel) {
            panel.SetTitle(ESkillType::Sword);
            panel.SetDataWeapon(sword);
        });
}

void MenuPartyBattleUnit::AddSkillPanel(const std::function<void(UISkillInfomationSimple2&)>& fill)
{
    const Ref<GameObject> panel = skillBase_GO->Clone(skillContent_GO);
    panel->SetActive(true);
    fill(*panel->Find(SkillGroupName)->GetOrAddComponent<UISkillInfomationSimple2>());
    skillPanels.push_back(panel);
}

void MenuPartyBattleUnit::ClearSkills()
{
    for (const Ref<GameObject>& panel : skillPanels)
        panel->Destroy();
    skillPanels.clear();
}

// The switch names the view it would show.
void MenuPartyBattleUnit::_refreshView()
{
    viewStatus_GO->SetActive(!viewSwitch);
    viewSkill_GO->SetActive(viewSwitch);
    switchButton_Text->SetText(
        MenuText(viewSwitch ? PARTY_BATTLE_UNIT_VIEW_STATUS_TEXT_ID : PARTY_BATTLE_UNIT_VIEW_SKILL_TEXT_ID));
}

void MenuPartyBattleUnit::OnRemove(int kind)
{
    const Ref<MenuPartyCtrl> root = Root();
    const auto slot = root->SettingTargetUnitData_Actual();
    if (!slot)
        return;
    switch (static_cast<EEquipKind>(kind)) {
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
    if (!Root()->IsIdle())
        return;
    if (Root()->CompareWithPrevious()) {
        GoBack(false, afterBack);
        return;
    }
    GameManager::CreateSelectWindow({.text = MenuText(NOT_SAVE_RETURN_QUESTION_TEXT_ID),
                                     .endCallback = [self = Ref<MenuPartyBattleUnit>(this), afterBack](auto result) {
                                         if (self && result.pushButton == PUSH_BUTTON::RIGHT)
                                             self->GoBack(false, afterBack);
                                     }});
}

void MenuPartyBattleUnit::GoBack(bool isKeep, const std::function<void()>& afterBack)
{
    Root()->RequestBackHierarchy(false, !isKeep);
    if (afterBack)
        afterBack();
}

Task MenuPartyBattleUnit::OpenAnimation()
{
    ctrl->SetCallbackPushLeftButton([self = Ref<MenuPartyBattleUnit>(this)] {
        if (self)
            self->OnBack([root = self->ctrl] { root->SetCallbackPushLeftButton([root] { root->BackMenu(); }); });
    });
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await PlayTopIn(top_Animator, topBtn_Animator);
}

Task MenuPartyBattleUnit::CloseAnimation()
{
    ctrl->SetCallbackPushLeftButton([root = ctrl] { root->BackMenu(); });
    top_Animator->SetTrigger(TOP_ANIM_HASH[1]);
    topBtn_Animator->SetTrigger(BUTTON_ANIM_HASH[1]);
    MenuTitleAnimation::outAnim(top_GO);
    co_await WaitForAnimatorPlay(top_Animator, TOP_ANIM_HASH[1]);
    co_await WaitForAnimatorPlay(topBtn_Animator, BUTTON_ANIM_HASH[1]);
}

Task MenuPartyBattleUnit::waitOkatanaLockConnection(TaskHandle routine, std::function<void()> callback)
{
    for (int frame = 0; frame < LockWaitFrames; ++frame) {
        SetRaycastEnable(false);
        ctrl->SetIsRaycaterEnable(false);
        co_await EndOfFrame();
    }
    if (routine)
        co_await Wait(routine);
    else
        co_await NextFrame();
    if (callback)
        callback();
    SetRaycastEnable(true);
    ctrl->SetIsRaycaterEnable(true);
}

} // namespace VQX::Menu
