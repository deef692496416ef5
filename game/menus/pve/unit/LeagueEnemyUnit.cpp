#include "game/menus/pve/unit/LeagueEnemyUnit.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/records/league/UserProfilePvESack.h"
#include "game/menus/pve/LeagueControler.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/StatusBarTypes.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <stdexcept>

namespace VQX::Menu {

VQX_COMPONENT(PvEEnemyUnit, "VQX.Menu.PvEEnemyUnit");
VQX_COMPONENT(NewPvEEnemyUnit, "VQX.Menu.NewPvEEnemyUnit");

namespace {

using GameDefine::ESkillType;

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";
constexpr const char* StatusPath = "anchor_main/anim_main/Asset_UnitData/Contents/Status";
constexpr const char* CutInSuffix = "_C";
constexpr const char* SkillGroupName = "Group_Skill_Data_Leader";
constexpr const char* Empty = "-";
constexpr int LeaderSkillCount = 2;
constexpr int JingiCount = 2;
constexpr int NoSound = -1;
constexpr const char* ButtonStayState = "FOR_TOP_BUTTON_STAY";

// Shows only: neither the button nor its icon takes a press.
void MakePassive(const Ref<ButtonController>& button)
{
    if (!button)
        return;
    button->SetEnabled(false);
    button->SetEnable(false);
}

} // namespace

LeagueControler& LeagueEnemyUnit::League() const
{
    LeagueControler* league = LeagueControlerOf(*this);
    if (!league)
        throw std::logic_error("a league's unit detail outside a league");
    return *league;
}

void LeagueEnemyUnit::BlockInput(bool isBlocked)
{
    League().rayCast(std::string(GetGameObject()->Name()), !isBlocked);
}

bool LeagueEnemyUnit::TakeTouch()
{
    if (nowClick)
        return false;
    nowClick = true;
    return true;
}

void LeagueEnemyUnit::OnCreate()
{
    nowClick = true;
    MenuScene::OnCreate();
    top_Animator = Find<Animator>(MainPath);
    topBtn_Animator = Find<Animator>(ButtonsPath);
    for (const Ref<Animator>& animator : {top_Animator, topBtn_Animator}) {
        if (animator)
            animator->SetEnabled(true);
    }
    // The buttons wait hidden where the theme's screens have such a state.
    if (topBtn_Animator && topBtn_Animator->HasState(ButtonStayState))
        topBtn_Animator->Play(ButtonStayState);
    if (const auto decide = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_decision/BUTTON_DECIDE")) {
        decide->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        decide->SetPushCallback(Bind(this, &LeagueEnemyUnit::_pushMainUnitSelect));
    }
    switch_Button = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_switch/BUTTON_SWITCH");
    if (switch_Button) {
        switch_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
        switch_Button->SetPushCallback(Bind(this, &LeagueEnemyUnit::PushSwitch));
        switchButton_Text = switch_Button->GetGameObject()->Find<TextController>("gfx/Text00");
    }
    viewStatus_GO = Find(StatusPath);
    viewSkill_GO = Find(std::string(MainPath) + "/Asset_UnitData/Contents/Skill");

    unit_Icon = Find<UIUnitIcon2>(std::string(StatusPath) + "/Asset_mainIcon2");
    if (const Ref<ButtonController> button = unit_Icon ? unit_Icon->Button() : nullptr) {
        button->SetPushCallback(Bind(this, &LeagueEnemyUnit::_pushMainUnitSelect));
        button->SetPushCmnSEType(static_cast<SoundDefine::ESECommonUI>(NoSound));
        if (const Ref<Animator> animator = button->GetAnimator())
            animator->SetEnabled(false);
        MakePassive(button);
    }
    const Ref<GameObject> unit = Find(std::string(MainPath) + "/Asset_unit");
    if (const auto cut = unit->Find<ButtonController>("Base_Unit"))
        cut->SetPushCallback(Bind(this, &LeagueEnemyUnit::_pushMainUnitSelect));
    unitCut_Image = unit->Find<ImageAssetController>("Base_Unit/gfx/Image");
    equipUnit_Icon = unit->Find<UIUnitIcon2>("Base_append/gfx/Asset_mainIcon2");
    equipWeapon_Icon = unit->Find<UIWeaponIcon2>("Base_okatana/gfx/Asset_Katana2");
    equipAmulet_Icon = unit->Find<UIAmuletIcon>("Base_gohu/gfx/Asset_Gofu2");
    for (const char* base : {"Base_append", "Base_okatana", "Base_gohu"})
        MakePassive(unit->Find<ButtonController>(base));
    MakePassive(equipUnit_Icon ? equipUnit_Icon->Button() : nullptr);
    MakePassive(equipWeapon_Icon ? equipWeapon_Icon->Button() : nullptr);
    MakePassive(equipAmulet_Icon ? equipAmulet_Icon->Button() : nullptr);
    BindBasicInfo();
    unitStatusInfo_Item =
        Find<UIStatusInfomationUnit>(std::string(StatusPath) + "/Asset_Parameters/Contents_parameters");
    BindSkillList();
}

// The first pip is the template of the four; the others in the asset go.
void LeagueEnemyUnit::BindBasicInfo()
{
    const Ref<GameObject> info = Find(std::string(StatusPath) + "/Asset_unitName");
    if (!info)
        return;
    textName = info->Find<TextController>("Text_Name");
    lv_Group = info->Find("ValueObj_WithImage");
    const Ref<GameObject> pips = info->Find("Asset_baseUp/Contents");
    const std::vector<Ref<GameObject>> children = pips ? pips->Children() : std::vector<Ref<GameObject>>{};
    if (children.empty())
        return;
    const Ref<GameObject> pattern = children.front();
    pattern->SetActive(false);
    for (std::size_t index = 1; index < children.size(); ++index)
        children[index]->Destroy();
    for (Ref<GameObject>& pip : baseUp_Items) {
        const Ref<GameObject> copy = pattern->Clone(pips);
        copy->SetActive(true);
        pip = copy->Find("Image_BU");
        if (pip)
            pip->SetActive(false);
    }
}

void LeagueEnemyUnit::BindSkillList()
{
    skillContent_GO = viewSkill_GO ? viewSkill_GO->Find("Scroll View/Viewport/Content") : nullptr;
    if (!skillContent_GO)
        return;
    const std::vector<Ref<GameObject>> children = skillContent_GO->Children();
    if (children.empty())
        return;
    skillBase_GO = children.front();
    skillBase_GO->SetActive(false);
    for (std::size_t index = 1; index < children.size(); ++index)
        children[index]->Destroy();
}

Task LeagueEnemyUnit::StartUp(SceneArgs arguments)
{
    BlockInput(true);
    co_await MenuScene::StartUp(arguments);
    PveParty = League().SelectPveParty();
    const auto party = PveParty ? PveParty->PartyData() : nullptr;
    const int index = League().SelectPvePartyUnit();
    const auto slot = party ? party->GetUnitData(index, true) : nullptr;
    const auto card = slot ? slot->readUserUnitCardData : nullptr;
    if (unit_Icon)
        unit_Icon->SetData(card);
    ShowCutIn(slot);
    ShowEquipment(slot);
    ShowBasicInfo(card);
    if (unitStatusInfo_Item && slot && party)
        unitStatusInfo_Item->SetData(slot, party->CreateFormationCalcParamElement(index),
                                     party->GetLeaderUnitData(true));
    ShowSkills(slot);
    _refreshView();
    if (ctrl) {
        ctrl->statusBarModeChange(StatusType::PvE_EnemyPlayer);
        const auto& profile = PveParty ? PveParty->PvE_Profile() : nullptr;
        const auto& player = profile ? profile->PlayerMixedData() : nullptr;
        ctrl->statusBarSetPVEData(player ? player->UserName() : std::string(), party ? party->CalcCombatPower() : 0);
    }
    nowStart = true;
    co_await WaitSeconds(SettleSeconds);
    co_await OpenAnimation();
    BlockInput(false);
}

// An empty slot shows no picture.
void LeagueEnemyUnit::ShowCutIn(const std::shared_ptr<UserPartyUnitData>& slot)
{
    if (!unitCut_Image)
        return;
    const auto card = slot && !slot->IsEmpty() ? slot->readUserUnitCardData : nullptr;
    const auto master = card ? card->readMasterUnitCard : nullptr;
    unitCut_Image->GetGameObject()->SetActive(master != nullptr);
    if (!master)
        return;
    const std::string pictureID = master->CardPictureMasterID();
    unitCut_Image->LoadImage(UIDefine::CreateUnitCutBundleName(pictureID),
                             UIDefine::CreateUnitCutImageId(pictureID) + CutInSuffix);
}

// Only a missing slot hides the icons; missing equipment shows an icon's empty look.
void LeagueEnemyUnit::ShowEquipment(const std::shared_ptr<UserPartyUnitData>& slot)
{
    for (const Ref<GameObject>& icon : {equipUnit_Icon ? equipUnit_Icon->GetGameObject() : nullptr,
                                        equipWeapon_Icon ? equipWeapon_Icon->GetGameObject() : nullptr,
                                        equipAmulet_Icon ? equipAmulet_Icon->GetGameObject() : nullptr}) {
        if (icon)
            icon->SetActive(slot != nullptr);
    }
    if (!slot)
        return;
    if (equipUnit_Icon)
        equipUnit_Icon->SetData(slot->readUserAppendUnitCardData);
    if (equipWeapon_Icon)
        equipWeapon_Icon->SetData(slot->readUserWeaponData);
    if (equipAmulet_Icon)
        equipAmulet_Icon->SetData(slot->readUserAmuletData);
}

void LeagueEnemyUnit::ShowBasicInfo(const std::shared_ptr<UserUnitCardData>& card)
{
    const bool isEmpty = !card || card->MasterCardID().empty();
    ExtTextController::SetText_Safe(textName, isEmpty ? std::string(Empty) : card->CardName_FromMaster());
    if (lv_Group) {
        if (const auto left = lv_Group->Find<TextEx>("leftValue"))
            left->SetBodyText(isEmpty ? std::string(Empty) : std::to_string(card->BoardLevel()));
        if (const auto right = lv_Group->Find<TextEx>("rightValue"))
            right->SetBodyText(isEmpty ? std::string(Empty) : std::to_string(LevelCap));
    }
    const int baseUps = isEmpty ? 0 : card->BaseUpCount();
    for (int pip = 1; pip <= BaseUpPips; ++pip) {
        if (const Ref<GameObject>& lit = baseUp_Items[static_cast<std::size_t>(pip - 1)])
            lit->SetActive(pip <= baseUps);
    }
}

// Leader skills, the special move, the arts and the sword's skill, in that order, each where the unit has it.
void LeagueEnemyUnit::ShowSkills(const std::shared_ptr<UserPartyUnitData>& slot)
{
    ClearSkills();
    const auto card = slot && !slot->IsEmpty() ? slot->readUserUnitCardData : nullptr;
    if (!card)
        return;
    for (int no = 0; no < LeaderSkillCount; ++no) {
        if (card->IsHaveLeaderSkillData(no))
            if (const auto panel = _addSkill(ESkillType::Leader))
                panel->SetDataLeader(card, no);
    }
    if (card->IsHaveOhgiData())
        if (const auto panel = _addSkill(ESkillType::Ohgi))
            panel->SetDataOhgi(card);
    for (int no = 0; no <= JingiCount; ++no) {
        if (card->IsHaveJingiData(no))
            if (const auto panel = _addSkill(no < JingiCount ? ESkillType::Jingi : ESkillType::Jingi_Plus))
                panel->SetDataJingi(card, no);
    }
    const auto sword = slot->readUserWeaponData;
    const auto swordMaster = sword ? sword->readMasterWeapon : nullptr;
    if (!slot->IsEmptyEquipWeapon() && swordMaster && !swordMaster->SkillMasterID().empty())
        if (const auto panel = _addSkill(ESkillType::Sword))
            panel->SetDataWeapon(sword);
}

Ref<UISkillInfomationSimple2> LeagueEnemyUnit::_addSkill(ESkillType type)
{
    if (!skillBase_GO || !skillContent_GO)
        return {};
    const Ref<GameObject> row = skillBase_GO->Clone(skillContent_GO);
    row->SetActive(true);
    skill_List.push_back(row);
    const Ref<GameObject> group = row->Find(SkillGroupName);
    if (!group)
        return {};
    const Ref<UISkillInfomationSimple2> panel = group->GetOrAddComponent<UISkillInfomationSimple2>();
    panel->SetTitle(type);
    return panel;
}

void LeagueEnemyUnit::ClearSkills()
{
    for (const Ref<GameObject>& row : skill_List) {
        if (row)
            row->Destroy();
    }
    skill_List.clear();
}

// The switch names the page it leads to.
void LeagueEnemyUnit::_refreshView()
{
    if (viewStatus_GO)
        viewStatus_GO->SetActive(!viewSwitch);
    if (viewSkill_GO)
        viewSkill_GO->SetActive(viewSwitch);
    ExtTextController::SetText_Safe(switchButton_Text, MenuText(viewSwitch ? PARTY_BATTLE_UNIT_VIEW_STATUS_TEXT_ID
                                                                           : PARTY_BATTLE_UNIT_VIEW_SKILL_TEXT_ID));
}

// The unit's icon and picture only take the touch.
void LeagueEnemyUnit::_pushMainUnitSelect(const std::string&, const std::string&)
{
    TakeTouch();
}

void LeagueEnemyUnit::PushSwitch()
{
    if (!TakeTouch())
        return;
    viewSwitch = !viewSwitch;
    _refreshView();
}

void LeagueEnemyUnit::OnUpdate()
{
    if (!nowStart || !nowClick)
        return;
    if (timer > HoldSeconds) {
        nowClick = false;
        timer = 0;
        return;
    }
    timer += Time::Delta();
}

Task LeagueEnemyUnit::OpenAnimation()
{
    co_await MenuTitleAnimation::inAnim(GetGameObject());
    if (topBtn_Animator)
        topBtn_Animator->Play(BUTTON_ANIM_HASH[0]);
    if (top_Animator)
        top_Animator->Play(TOP_ANIM_HASH[0]);
}

Task LeagueEnemyUnit::CloseAnimation()
{
    if (top_Animator)
        top_Animator->SetTrigger(TOP_ANIM_HASH[1]);
    co_await WaitForAnimatorPlayStart(top_Animator, TOP_ANIM_HASH[1]);
    if (topBtn_Animator)
        topBtn_Animator->SetTrigger(BUTTON_ANIM_HASH[1]);
    MenuTitleAnimation::outAnim(GetGameObject());
    co_await WaitForAnimatorPlayEnd(top_Animator, TOP_ANIM_HASH[1]);
    co_await WaitForAnimatorPlayEnd(topBtn_Animator, BUTTON_ANIM_HASH[1]);
}

} // namespace VQX::Menu
