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

Ref<MenuReliefCtrl> Root()
{
    return MenuReliefCtrl::Instance();
}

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
}

void MenuReliefTop::BindParts()
{
    const Ref<GameObject> main = Find(MainPath);
    top_Animator = main->GetComponent<Animator>();
    topBtn_Animator = Find<Animator>(ButtonsPath);
    top_Animator->SetEnabled(true);
    topBtn_Animator->SetEnabled(true);
    const std::string buttons = ButtonsPath;

    decide_Button = Find<ButtonController>(buttons + "/BUTTON_decision/BUTTON_DECIDE");
    if (decide_Button)
        decide_Button->SetPushCallback([](auto&&...) {
            if (const Ref<MenuReliefCtrl> root = Root(); root && root->IsRequestWait())
                root->FinalDecision();
        });
    switch_Button = Find<ButtonController>(buttons + "/BUTTON_switch/BUTTON_SWITCH");
    switch_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
    switchButton_Text = switch_Button->GetGameObject()->Find<TextController>("gfx/Text00");
    switch_Button->SetPushCallback(Bind(this, [](MenuReliefTop& screen, auto&&...) {
        screen.viewSwitch = !screen.viewSwitch;
        screen._refreshView();
    }));
    const auto toMainUnit = [](auto&&...) { Open(EPartyMenuHierarchy::ReliefSelect); };
    reliefSelect_Button = Find<ButtonController>(buttons + "/BUTTON_reliefSelect/BUTTON_RELIEFSELECT");
    reliefSelect_Button->SetPushCallback(toMainUnit);

    const Ref<GameObject> contents = main->Find("Asset_UnitData/Contents");
    viewStatus_GO = contents->Find("Status");
    viewSkill_GO = contents->Find("Skill");
    unit_Icon = viewStatus_GO->Find<UIUnitIcon2>("Asset_mainIcon2");
    unit_Icon->Button()->SetPushCallback(toMainUnit);
    unitBasicInfo_Item = viewStatus_GO->Find<UIDetailNameUnit>("Asset_unitName");
    unitStatusInfo_Item = viewStatus_GO->Find<UIStatusInfomationUnit>("Asset_Parameters/Contents_parameters");
    skillScroll = viewSkill_GO->Find<ScrollRect>("Scroll View");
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
    using enum EPartyMenuHierarchy;
    BindEquipItem(equipUnit_Item, "Base_append", "gfx/Asset_mainIcon2", "Button_Remove_Append",
                  static_cast<int>(EquipUnitSelect));
    BindEquipItem(equipWeapon_Item, "Base_okatana", "gfx/Asset_Katana2", "Button_Remove_Weapon",
                  static_cast<int>(EquipWeaponSelect));
    BindEquipItem(equipAmulet_Item, "Base_gohu", "gfx/Asset_Gofu2", "Button_Remove_Gofu",
                  static_cast<int>(EquipAmuletSelect));
    equipUnit_Icon = unit->Find<UIUnitIcon2>("Base_append/gfx/Asset_mainIcon2");
    equipWeapon_Icon = unit->Find<UIWeaponIcon2>("Base_okatana/gfx/Asset_Katana2");
    equipAmulet_Icon = unit->Find<UIAmuletIcon>("Base_gohu/gfx/Asset_Gofu2");
    const auto remover = [this](EEquipKind kind) {
        return Bind(this, [kind](MenuReliefTop& screen, auto&&...) { screen.OnRemove(static_cast<int>(kind)); });
    };
    equipWeapon_Item.remove_Button->SetPushCallback(remover(EEquipKind::Weapon));
    equipAmulet_Item.remove_Button->SetPushCallback(remover(EEquipKind::Amulet));
    equipUnit_Item.remove_Button->SetPushCallback(remover(EEquipKind::Unit));
}

void MenuReliefTop::BindEquipItem(EquipItem& item, const std::string& base, const std::string& icon,
                                  const std::string& remove, int hierarchy)
{
    const Ref<GameObject> unit = Find(std::string(MainPath) + "/Asset_unit");
    item.base_Button = unit->Find<ButtonController>(base);
    item.icon_Button = unit->Find(base + "/" + icon)->Find<ButtonController>("");
    item.remove_Button = unit->Find<ButtonController>(remove);
    const auto open = [hierarchy](auto&&...) { Open(static_cast<EPartyMenuHierarchy>(hierarchy)); };
    item.base_Button->SetPushCallback(open);
    if (item.icon_Button) {
        item.icon_Button->SetEnable(true);
        item.icon_Button->SetPushCallback(open);
    }
}

Task MenuReliefTop::OnPreOpen()
{
    co_await MenuScene::OnPreOpen();
    const Ref<MenuReliefCtrl> root = Root();
    root->SetBackButtonCallback([] {
        if (const Ref<MenuReliefCtrl> editor = Root())
            editor->ReturnCheck();
    });
    const UserPartyUnitData& slot = root->ReliefChangeData();
    unit_Icon->SetData(slot.readUserUnitCardData);
    const int userCardID = slot.IsEmpty() ? 0 : slot.UserUnitCardID();
    unit_Icon->Button()->SetHoldStartCallback([userCardID](const std::string&) {
        if (userCardID > 0)
            GameManager::CreateDetailsUnitWindow(userCardID, nullptr);
    });
    RefreshCutIn(slot);
    _refreshEquipData(slot);
    _refreshView();
}

Task MenuReliefTop::OnPostClose()
{
    ClearSkills();
    co_await MenuScene::OnPostClose();
}

void MenuReliefTop::RefreshCutIn(const UserPartyUnitData& slot)
{
    const auto card = slot.IsEmpty() ? nullptr : slot.readUserUnitCardData;
    const auto master = card ? card->readMasterUnitCard : nullptr;
    unitCut_Image->GetGameObject()->SetActive(master != nullptr);
    if (!master)
        return;
    const std::string pictureID = master->CardPictureMasterID();
    unitCut_Image->LoadImage(UIDefine::CreateUnitCutBundleName(pictureID),
                             UIDefine::CreateUnitCutImageId(pictureID) + CutInSuffix);
}

void MenuReliefTop::_refreshEquipData(const UserPartyUnitData& inUnitData)
{
    auto slot = std::make_shared<UserPartyUnitData>();
    slot->Copy(inUnitData);
    equipUnit_Icon->GetGameObject()->SetActive(!slot->IsEmptyEquipUnit());
    equipUnit_Icon->SetData(slot->readUserAppendUnitCardData);
    equipWeapon_Icon->GetGameObject()->SetActive(!slot->IsEmptyEquipWeapon());
    equipWeapon_Icon->SetData(slot->readUserWeaponData);
    equipAmulet_Icon->GetGameObject()->SetActive(!slot->IsEmptyEquipAmulet());
    equipAmulet_Icon->SetData(slot->readUserAmuletData);
    unitBasicInfo_Item->SetData(slot->IsEmpty() ? nullptr : slot->readUserUnitCardData);
    unitStatusInfo_Item->SetData(slot, {}, nullptr);
    FillSkills(*slot);
    ExtScrollRect::VQX_RegistButtonControll(skillScroll);

    const int swordID = slot->UserWeaponID();
    BindHold(equipWeapon_Item, !slot->IsEmptyEquipWeapon(), [this, swordID] {
        GameManager::CreateDetailsWeaponWindow(swordID, Bind(this, [](MenuReliefTop& screen, TaskHandle task) {
                                                   screen.Start(screen.waitOkatanaLockConnection(task, nullptr));
                                               }));
    });
    const int amuletID = slot->UserAmuletID();
    BindHold(equipAmulet_Item, !slot->IsEmptyEquipAmulet(),
             [amuletID] { GameManager::CreateDetailsGofuWindow(amuletID, nullptr); });
    const int auxiliaryID = slot->UserAppendUnitCardID();
    BindHold(equipUnit_Item, !slot->IsEmptyEquipUnit(),
             [auxiliaryID] { GameManager::CreateDetailsUnitWindow(auxiliaryID, nullptr); });
}

// A piece that is set opens its details on a long press and can be taken off; an empty one can do neither.
void MenuReliefTop::BindHold(EquipItem& item, bool isSet, std::function<void()> open)
{
    if (item.icon_Button)
        item.icon_Button->SetHoldStartCallback(
            isSet ? ButtonController::HoldStartCallback([open](const std::string&) { open(); }) : nullptr);
    item.remove_Button->SetEnable(isSet);
}

// Leader skills, the special move, the arts and the sword's skill, in that order, each where the slot has it.
void MenuReliefTop::FillSkills(const UserPartyUnitData& slot)
{
    ClearSkills();
    const auto card = slot.readUserUnitCardData;
    if (slot.IsEmpty() || !card)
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
    const auto sword = slot.readUserWeaponData;
    const auto swordMaster = sword ? sword->readMasterWeapon : nullptr;
    if (!slot.IsEmptyEquipWeapon() && swordMaster && !swordMaster->SkillMasterID().empty())
        AddSkillPanel([&](UISkillInfomationSimple2& panel) {
            panel.SetTitle(ESkillType::Sword);
            panel.SetDataWeapon(sword);
        });
}

void MenuReliefTop::AddSkillPanel(const std::function<void(UISkillInfomationSimple2&)>& fill)
{
    const Ref<GameObject> panel = skillBase_GO->Clone(skillContent_GO);
    panel->SetActive(true);
    fill(*panel->Find(SkillGroupName)->GetOrAddComponent<UISkillInfomationSimple2>());
    skill_List.push_back(panel);
}

void MenuReliefTop::ClearSkills()
{
    for (const Ref<GameObject>& panel : skill_List)
        panel->Destroy();
    skill_List.clear();
}

// The switch names the view it would show.
void MenuReliefTop::_refreshView()
{
    viewStatus_GO->SetActive(!viewSwitch);
    viewSkill_GO->SetActive(viewSwitch);
    switchButton_Text->SetText(
        MenuText(viewSwitch ? PARTY_BATTLE_UNIT_VIEW_STATUS_TEXT_ID : PARTY_BATTLE_UNIT_VIEW_SKILL_TEXT_ID));
}

void MenuReliefTop::OnRemove(int kind)
{
    const Ref<MenuReliefCtrl> root = Root();
    switch (static_cast<EEquipKind>(kind)) {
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
    _refreshEquipData(root->ReliefChangeData());
}

Task MenuReliefTop::OpenAnimation()
{
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await PlayTopIn(top_Animator, topBtn_Animator);
}

Task MenuReliefTop::CloseAnimation()
{
    top_Animator->SetTrigger(TOP_ANIM_HASH[1]);
    topBtn_Animator->SetTrigger(BUTTON_ANIM_HASH[1]);
    MenuTitleAnimation::outAnim(top_GO);
    co_await WaitForAnimatorPlay(top_Animator, TOP_ANIM_HASH[1]);
    co_await WaitForAnimatorPlay(topBtn_Animator, BUTTON_ANIM_HASH[1]);
}

Task MenuReliefTop::waitOkatanaLockConnection(TaskHandle task, std::function<void()> callback)
{
    for (int frame = 0; frame < LockWaitFrames; ++frame) {
        SetRaycastEnable(false);
        ctrl->SetIsRaycaterEnable(false);
        co_await EndOfFrame();
    }
    if (task)
        co_await Wait(task);
    else
        co_await NextFrame();
    if (callback)
        callback();
    SetRaycastEnable(true);
    ctrl->SetIsRaycaterEnable(true);
}

} // namespace VQX::Menu
