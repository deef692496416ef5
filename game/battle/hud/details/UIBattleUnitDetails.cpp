/*
 * Fills the enemy, player and raid-boss detail windows and opens and closes them. Create finds a
 * named canvas in the scene, attaches the window to a fixed path inside it and runs Init, which
 * binds the scene objects and leaves the window closed. Open passes a unit to the virtual SetData
 * before it shows the window, so a window needs Init first. The enemy window uses the shared
 * SetData, the boss window adds to it and the player window replaces it. Scene parts are looked up
 * by path, and many may be absent: the code that fills them checks for null first.
 */
#include "game/battle/hud/details/UIBattleUnitDetails.h"

#include "engine/base/Format.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/handover/RaidParamData.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/gauges/UIBattleBossGauges.h"
#include "game/battle/hud/widgets/UISimpleBlack.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/RaidLocalData.h"
#include "game/core/define/Display.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

constexpr const char* WindowPath = "panel/anchor_main/anim_main";
// This object serves as the model for the effect rows: Init clones it and then hides it, so it
// never shows an effect itself.
constexpr const char* EffectTemplatePath = "Asset_SustainedEffects/Scroll View/Viewport/Content/Group_SustainedEffect";
constexpr const char* EffectsBlankPath = "Asset_SustainedEffects/Scroll View/Viewport/Text_Blank";
// Attributes count from 1 and images from 0, so attributes 1 to 7 use images 0 to 6.
constexpr int AttributeCount = 7;

// Does nothing when the text was not found in the scene, so callers can pass on the result of Find
// unchecked.
void SetText(const Ref<TextController>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

// Returns the first canvas of that name, in the order of the scene's roots, or null when there is
// none.
Ref<Canvas> CanvasNamed(const Scene& scene, std::string_view name)
{
    // Inactive objects are searched too, since a window's canvas may be switched off when it is
    // looked up.
    for (const Ref<GameObject>& root : scene.Roots())
        for (const Ref<Canvas>& canvas : root->GetComponentsInChildren<Canvas>(Inactive::Include))
            if (canvas->GetGameObject()->Name() == name)
                return canvas;
    return nullptr;
}

// The totals of the boosts by campaign kind, in the order the kinds were first met. Two kinds spread over two others.
std::vector<std::pair<GameDefine::CampaignType, int>> BoostTotals(const BattleUnit& unit)
{
    using Kind = GameDefine::CampaignType;
    // A list with a linear search, not a map, because a map would lose the order in which the
    // kinds were met, and the rows are filled in that order.
    std::vector<std::pair<Kind, int>> totals;
    // Adds to the kind's running total, or starts one at the end of the list.
    const auto add = [&totals](Kind kind, int value) {
        const auto found = std::ranges::find(totals, kind, &std::pair<Kind, int>::first);
        if (found == totals.end())
            totals.emplace_back(kind, value);
        else
            found->second += value;
    };
    // The two spreading kinds never get a total of their own. A BST_BTL_0000 of 10 followed by a
    // BST_BTL_0003 of 5 gives 15 for BST_BTL_0003 and 10 for BST_BTL_0004.
    for (const auto& boost : unit.boostDatas) {
        if (boost.boostTypeKind == Kind::BST_BTL_0000) {
            add(Kind::BST_BTL_0003, boost.value);
            add(Kind::BST_BTL_0004, boost.value);
        } else if (boost.boostTypeKind == Kind::BST_BTL_0001) {
            add(Kind::BST_BTL_0005, boost.value);
            add(Kind::BST_BTL_0006, boost.value);
        } else {
            add(boost.boostTypeKind, boost.value);
        }
    }
    return totals;
}

} // namespace

VQX_COMPONENT(UIBattleEnemyDetail, "VQX.Battle.UIBattleEnemyDetail");
VQX_COMPONENT(UIBattlePlayerDetail, "VQX.Battle.UIBattlePlayerDetail");
VQX_COMPONENT(UIBattleBossDetail, "VQX.Battle.UIBattleBossDetail");

// Effect rows

void UIBattleBDDetailIcon::Init(const Ref<GameObject>& object)
{
    top = object;
    if (const Ref<GameObject> set = object->Find("Prefab_Icon_SkillSet"))
        icon = set->GetOrAddComponent<UISkillIconSet>();
    turnNum = object->Find<TextController>("Text_turnNum");
    // A new row stays hidden until SetData gives it a token.
    top->SetActive(false);
}

void UIBattleBDDetailIcon::SetClear()
{
    SetData(nullptr);
}

// The token is read during the call and not kept, so the row must be set again when the effect
// changes.
void UIBattleBDDetailIcon::SetData(const BtlEffectToken* token)
{
    // An Invalid effect is treated like no token: the row is hidden, and its icon and text keep
    // their old content unseen.
    if (!token || token->EffectType() == EBtlEffectType::Invalid) {
        top->SetActive(false);
        return;
    }
    top->SetActive(true);
    if (icon)
        icon->SetData(token->EffectType(), token->ForceValue());
    if (!turnNum)
        return;
    const int duration = token->Duration();
    // The text is switched on again here for other durations, because an earlier token with
    // duration 0 may have hidden it on this same row.
    turnNum->GetGameObject()->SetActive(duration != 0);
    if (duration == 0)
        return;
    // The sign is tested before the duration type, so a negative duration gets the INF text even
    // when it is counted in turns. A duration of 3 gets the TURN text for a Turn token and the NUM
    // text for another type, with 3 as the format argument.
    const char* id = duration < 0                                          ? "BATTLE_EFFECT_REMAIN_INF"
                     : token->DurationType() == EBtlSklTokenDuration::Turn ? "BATTLE_EFFECT_REMAIN_TURN"
                                                                           : "BATTLE_EFFECT_REMAIN_NUM";
    turnNum->SetText(Format(HudLinks::Text(id), duration));
}

// Name plate

void UIAssetName::Init(const Ref<GameObject>& object)
{
    // The object may be null, as the windows pass on the result of Find. The references then stay
    // null and the setters do nothing.
    top = object;
    if (!top)
        return;
    name = top->Find<TextController>("Text_Name");
    school = top->Find<TextController>("Text_School");
    element = top->Find("Asset_Element");
    elementImage = element ? element->Find<ImageAssetController>("Quest_AttackType") : nullptr;
}

void UIAssetName::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn);
}

void UIAssetName::SetNameText(const std::string& text)
{
    SetText(name, text);
}

void UIAssetName::SetSchoolText(const std::string& text)
{
    SetText(school, text);
}

void UIAssetName::SetAttrib(int attribute)
{
    // The range check also guards the image index below: attribute 0 would ask for image -1 and
    // attribute 8 for image 7, so both hide the group instead.
    const bool isShown = attribute >= 1 && attribute <= AttributeCount;
    if (element)
        element->SetActive(isShown);
    if (isShown && elementImage)
        elementImage->SetImage(attribute - 1);
}

// The shared window

template <class Window>
Ref<Window> UIBattleUnitDetail::CreateIn(const Ref<Scene>& scene, std::string_view canvasName)
{
    // Each lookup runs only if the one before it succeeded. A missing scene, canvas or window
    // object ends in a null result, which the caller has to expect.
    const Ref<Canvas> canvas = scene ? CanvasNamed(*scene, canvasName) : nullptr;
    const Ref<GameObject> windowObject = canvas ? canvas->GetGameObject()->Find(WindowPath) : nullptr;
    if (!windowObject)
        return nullptr;
    BattleUICtrl::SetCanvasOrder(canvas, GameDefine::RENDER_SORT_ORDER_BTL_UPPER_PRO);
    // The window component may already be on the object, and Init may already have run on it. The
    // isInitialized check makes the second Init harmless.
    const Ref<Window> window = windowObject->GetOrAddComponent<Window>();
    window->Init();
    return window;
}

void UIBattleUnitDetail::Init()
{
    // The derived Init methods test this same flag before they call this one. They must do so
    // first, because it is true once this method returns, and a second pass would clone the rows
    // again.
    if (isInitialized)
        return;
    isInitialized = true;
    top = GetGameObject();
    // The window sits at panel/anchor_main/anim_main, so its grandparent is the panel, and the
    // dimmer is in the neighbouring branch anchor_black. The dimmer is therefore not a child of
    // the window and has to be switched on and off separately.
    if (const Ref<GameObject> grandparent = top->Parent() ? top->Parent()->Parent() : nullptr)
        if (const Ref<GameObject> dimmer = grandparent->Find("anchor_black/anim_black"))
            black = dimmer->GetOrAddComponent<UISimpleBlack>();
    closeButton = Find<ButtonController>("Image_base/Button_Close");
    if (closeButton)
        closeButton->SetPushCallback(Bind(this, &UIBattleUnitDetail::Close));
    if (const Ref<GameObject> rowTemplate = Find(EffectTemplatePath)) {
        // The rows are created once and reused for every unit. The clones go under the template's
        // own parent, so they join the same scroll content.
        for (int i = 0; i < EffectRows; ++i) {
            effectIcons.emplace_back();
            effectIcons.back().Init(rowTemplate->Clone(rowTemplate->Parent()));
        }
        rowTemplate->SetActive(false);
    }
    // The blank line lies beside the scroll content and not in it, so hiding the effects page does
    // not hide it. ShowEffectsBlank does that.
    effectsBlank = Find(EffectsBlankPath);
    top->SetActive(false);
    if (black)
        black->SetActive(false);
}

// Uses the text found for the id, else the fallback. When both are empty, the text already in the
// scene is left alone instead of being blanked.
void UIBattleUnitDetail::SetFixedText(std::string_view path, std::string_view id, std::string_view fallback)
{
    const Ref<TextController> text = Find<TextController>(path);
    const std::string found = HudLinks::Text(id);
    if (text && (!found.empty() || !fallback.empty()))
        text->SetText(found.empty() ? std::string(fallback) : found);
}

void UIBattleUnitDetail::Open(const Ref<BattleUnit>& unit)
{
    if (!unit)
        return;
    // The window is filled before it is shown, so the previous unit's details are not seen. The
    // call is virtual and reaches the SetData of the actual window.
    SetData(unit);
    top->SetActive(true);
    if (black)
        black->SetActive(true);
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::OpenWindow);
}

// Also the close button's callback. The unit's data stays in the hidden window until the next Open
// overwrites it.
void UIBattleUnitDetail::Close()
{
    top->SetActive(false);
    if (black)
        black->SetActive(false);
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::CloseWindow);
}

bool UIBattleUnitDetail::IsDispWindow() const
{
    // Reads the window's own active flag, the one that Open and Close set. Before Init there is no
    // top and the answer is false.
    return top && top->IsActiveSelf();
}

// The player window does not call this version, so a change here reaches the enemy and boss
// windows alone.
void UIBattleUnitDetail::SetData(const Ref<BattleUnit>& unit)
{
    nameAsset.SetNameText(unit->Data().character_name());
    nameAsset.SetAttrib(static_cast<int>(unit->AttributeType()));
    ShowEffects(*unit);
}

void UIBattleUnitDetail::ShowEffects(const BattleUnit& unit)
{
    const auto& tokens = unit.Status().EffectTokens();
    // Goes through the rows and not the tokens, so rows left over from a unit with more effects
    // are cleared. With 3 tokens, rows 0 to 2 are filled and 3 to 31 hidden; tokens past the 32nd
    // are not shown.
    for (std::size_t i = 0; i < effectIcons.size(); ++i)
        effectIcons[i].SetData(i < tokens.size() ? tokens[i].get() : nullptr);
    // Kept in a field because switching tabs later has to decide about the blank line without
    // having the unit at hand.
    hasEffects = !tokens.empty();
    ShowEffectsBlank(true);
}

void UIBattleUnitDetail::ShowEffectsBlank(bool isEffectsPage)
{
    if (effectsBlank)
        effectsBlank->SetActive(isEffectsPage && !hasEffects);
}

// Enemy

Ref<UIBattleEnemyDetail> UIBattleEnemyDetail::Create(const Ref<Scene>& scene)
{
    return CreateIn<UIBattleEnemyDetail>(scene, "Canvas_Battle_Win_EnemyDatail");
}

void UIBattleEnemyDetail::Init()
{
    if (isInitialized)
        return;
    // Each window binds the name plate itself, as its path differs from window to window.
    nameAsset.Init(Find("Image_base/Asset_Name"));
    UIBattleUnitDetail::Init();
    SetFixedText("Image_base/Text_Title", "BATTLE_ENEMYDETAIL_TITLE");
    SetFixedText("Image_base/Text_Label", "BATTLE_CMNSTR_EXIST_EFFECT");
}

// Player

Ref<UIBattlePlayerDetail> UIBattlePlayerDetail::Create(const Ref<Scene>& scene)
{
    return CreateIn<UIBattlePlayerDetail>(scene, "Canvas_Battle_Win_playerDatail");
}

void UIBattlePlayerDetail::Init()
{
    if (isInitialized)
        return;
    nameAsset.Init(Find("Asset_Name"));
    UIBattleUnitDetail::Init();
    SetFixedText("Image_base/Text_Title", "BATTLE_PLAYERDETAIL_TITLE");
    SetFixedText("Asset_SustainedEffects/Tab/Btn01/gfx/text00", "BATTLE_CMNSTR_EXIST_EFFECT");
    // This label is fixed here and does not go through a text id, unlike the other tab's.
    if (const auto bonusLabel = Find<TextController>("Asset_SustainedEffects/Tab/Btn02/gfx/text00"))
        bonusLabel->SetText("イベントボーナス");
    effectsTab = Find<ButtonController>("Asset_SustainedEffects/Tab/Btn01");
    bonusTab = Find<ButtonController>("Asset_SustainedEffects/Tab/Btn02");
    if (effectsTab)
        effectsTab->SetPushCallback(Bind(this, &UIBattlePlayerDetail::OnPushEffects));
    if (bonusTab)
        bonusTab->SetPushCallback(Bind(this, &UIBattlePlayerDetail::OnPushEventBonus));
    if (const Ref<GameObject> icon = Find("Asset_mainIcon2"))
        unitIcon = icon->GetOrAddComponent<UIUnitIcon2>();
    // The row in the scene becomes row 0 and four clones fill the rest, in the order of
    // ESkillInfo. Without that row the array stays null, which ShowSkills allows for.
    if (const Ref<GameObject> row = Find("Asset_Skill_Datas/Scroll View/Viewport/Content/Group_Skill_Data")) {
        skillRows[0] = row->GetOrAddComponent<UISkillInfomationSimple2>();
        for (std::size_t i = 1; i < skillRows.size(); ++i)
            skillRows[i] = row->Clone(row->Parent())->GetOrAddComponent<UISkillInfomationSimple2>();
    }
    effectsPage = Find("Asset_SustainedEffects/Scroll View/Viewport/Content");
    bonusPage = Find("Asset_SustainedEffects/Scroll View/Viewport/EventBonus");
    // Here too the scene's own row is the first of the five, and the clones follow it. This loop
    // can use the rows unchecked because the array is completely filled inside this block.
    if (const Ref<GameObject> row = bonusPage ? bonusPage->Find("List") : nullptr) {
        bonusRows[0] = row;
        for (std::size_t i = 1; i < bonusRows.size(); ++i)
            bonusRows[i] = row->Clone(row->Parent());
        for (const auto& bonus : bonusRows)
            bonus->SetActive(false);
    }
    ShowPage(true);
}

void UIBattlePlayerDetail::SetData(const Ref<BattleUnit>& unit)
{
    const auto& record = unit->Data().UserData();
    const auto card = record ? record->readUserUnitCardData : nullptr;
    // The card's name comes first. A unit without a user record or card, or whose card name is
    // empty, shows the name from its own data.
    const std::string cardName = card ? card->CharacterName_FromMaster() : std::string();
    nameAsset.SetNameText(cardName.empty() ? unit->Data().character_name() : cardName);
    nameAsset.SetSchoolText(GameManager::GetAffiliationName(unit->Affiliation()));
    nameAsset.SetAttrib(static_cast<int>(unit->AttributeType()));
    if (unitIcon && card)
        unitIcon->SetData(card);
    ShowSkills(*unit);
    ShowEffects(*unit);
    ShowBonuses(*unit);
    // Comes after ShowEffects, whose hasEffects it reads. It also puts a window that was closed on
    // the bonus tab back on the effects tab.
    ShowPage(true);
}

void UIBattlePlayerDetail::ShowSkills(const BattleUnit& unit)
{
    const auto& record = unit.Data().UserData();
    const auto card = record ? record->readUserUnitCardData : nullptr;
    const auto sword = record ? record->readUserWeaponData : nullptr;
    bool isAnyShown = false;
    for (int no = 0; no < 3; ++no) {
        // Row 0 is the Ohgi row, so skill numbers 0, 1 and 2 go to Jingi_1, Jingi_2 and
        // Jingi_Plus.
        const auto& row = skillRows[no + 1];
        const bool isShown = card && card->IsHaveJingiData(no);
        if (row) {
            row->GetGameObject()->SetActive(isShown);
            if (isShown) {
                row->SetDataJingi(card, no);
                row->SetTitle(GameDefine::ESkillType::Jingi);
            }
        }
        // Counts a skill the unit has even if its row is missing from the scene.
        isAnyShown = isAnyShown || isShown;
    }
    const bool hasSwordSkill = sword && sword->IsHaveSwordSkill();
    if (const auto& row = skillRows[static_cast<int>(ESkillInfo::Sword)]) {
        row->GetGameObject()->SetActive(hasSwordSkill);
        if (hasSwordSkill)
            row->SetDataWeapon(sword);
    }
    isAnyShown = isAnyShown || hasSwordSkill;
    // Handled last although it is the first row, because it depends on whether another skill was
    // shown.
    if (const auto& row = skillRows[static_cast<int>(ESkillInfo::Ohgi)]) {
        const bool hasOhgi = card && card->IsHaveOhgiData();
        // The row stays on when the unit has no skill of any kind, so the list is not left without
        // a row.
        row->GetGameObject()->SetActive(hasOhgi || !isAnyShown);
        if (hasOhgi)
            row->SetDataOhgi(card);
    }
}

void UIBattlePlayerDetail::ShowBonuses(const BattleUnit& unit)
{
    // Counts the rows used, not the totals visited, so a skipped total leaves no gap. Totals of
    // 10, 0 and 5 fill rows 0 and 1 with "10%" and "5%".
    std::size_t shown = 0;
    for (const auto& [kind, total] : BoostTotals(unit)) {
        // Totals that find no free row are dropped; with five rows, a sixth non-zero total is not
        // shown.
        if (total == 0 || shown >= bonusRows.size() || !bonusRows[shown])
            continue;
        const Ref<GameObject>& row = bonusRows[shown++];
        row->SetActive(true);
        SetText(row->Find<TextController>("Text_Name"), GameManager::GetBoostEffectNameText(kind, ""));
        SetText(row->Find<TextController>("Text_Value"), std::to_string(total) + "%");
    }
    // Carries on from the first unused row and hides those that a previous unit may have filled.
    for (; shown < bonusRows.size(); ++shown)
        if (bonusRows[shown])
            bonusRows[shown]->SetActive(false);
}

// Shows one page and hides the other, and sets both tabs to match. Both tab callbacks come through
// here, so pages and tabs cannot drift apart.
void UIBattlePlayerDetail::ShowPage(bool isEffects)
{
    if (effectsPage)
        effectsPage->SetActive(isEffects);
    if (bonusPage)
        bonusPage->SetActive(!isEffects);
    ShowEffectsBlank(isEffects);
    if (effectsTab) {
        effectsTab->SetSelect(isEffects, true);
        effectsTab->SetSurfaceDisable(!isEffects);
    }
    if (bonusTab) {
        bonusTab->SetSelect(!isEffects, true);
        bonusTab->SetSurfaceDisable(isEffects);
    }
}

void UIBattlePlayerDetail::OnPushEffects()
{
    ShowPage(true);
}

void UIBattlePlayerDetail::OnPushEventBonus()
{
    ShowPage(false);
}

// Raid boss

Ref<UIBattleBossDetail> UIBattleBossDetail::Create(const Ref<Scene>& scene)
{
    return CreateIn<UIBattleBossDetail>(scene, "Canvas_Battle_Win_BossDetail");
}

void UIBattleBossDetail::Init()
{
    if (isInitialized)
        return;
    nameAsset.Init(Find("Boss_Status/BossName"));
    UIBattleUnitDetail::Init();
    SetFixedText("Image_base/Text_Title", "BATTLE_RAID_INFO_TITLE");
    SetFixedText("Asset_SustainedEffects/Image_base/Text_Label", "BATTLE_CMNSTR_EXIST_EFFECT");
    SetFixedText("Boss_Status/Power/Img_00/Text", "BATTLE_RAID_INFO_COMBAT_POWER", "戦闘力");
    SetFixedText("Boss_Status/DangerRate/Img_00/Text", "BATTLE_RAID_INFO_DANGER", "危険度");
    power = Find<TextController>("Boss_Status/Power/TextNum");
    level = Find<TextController>("Boss_Status/BossStatus/Img_Lv/Num_Lv");
    hp = Find<TextController>("Boss_Status/BossStatus/Img_HP/Num_HP");
    memo = Find<TextController>("Memo/Text_Memo");
    danger = Find<TextController>("Boss_Status/DangerRate/TextNum");
    if (const Ref<GameObject> gauge = Find("Boss_Status/MultiGauge")) {
        // The gauge's Init hides it, so SetData has to switch it on again.
        hpGauge = gauge->GetOrAddComponent<UIBattleMultiHPGauge>();
        hpGauge->Init();
    }
    if (const Ref<GameObject> gauge = Find("Boss_Status/BreakGauge")) {
        breakGauge = gauge->GetOrAddComponent<UIBattleBreakGauge>();
        breakGauge->Init();
    }
    // A slot that is absent from the scene leaves its entry null, and SetData passes over it.
    for (int i = 0; i < SpecialAttackSlots; ++i)
        if (const Ref<GameObject> slot = Find(Format("Boss_Status/SpecialAttack/Icon_{0}", i)))
            specialAttacks[i] = slot->GetOrAddComponent<UISkillIconSet>();
}

void UIBattleBossDetail::SetData(const Ref<BattleUnit>& unit)
{
    UIBattleUnitDetail::SetData(unit);
    // The battle's, as it was handed them: a retry's next battle brings its own.
    const RaidParamData* params = HudLinks::RaidParams();
    // Without raid parameters a default-constructed set is used, so the rest of the method needs
    // no null checks on it.
    const RaidParamData raid = params ? *params : RaidParamData{};
    for (int i = 0; i < SpecialAttackSlots; ++i) {
        if (!specialAttacks[i])
            continue;
        // Type 0 marks an empty slot, whose icon is hidden.
        const int type = raid.raid_special_attack_types(i, 0);
        specialAttacks[i]->GetGameObject()->SetActive(type != 0);
        if (type != 0)
            specialAttacks[i]->SetData(static_cast<EBtlEffectType>(type), -1);
    }
    if (hpGauge) {
        hpGauge->SetActive(true);
        // Must come before SetHp, which works out the number of bars from this figure on its first
        // call and keeps that number afterwards.
        hpGauge->SetHpPerBar(raid.HPColor);
        // The reset makes the gauge take the current HP at once instead of draining toward it from
        // the last value.
        hpGauge->SetHp(unit->NowHp(), unit->Life(), true);
    }
    SetText(power, std::to_string(raid.combatPower));
    SetText(level, std::to_string(unit->Data().level()));
    SetText(hp, std::to_string(unit->NowHp()));
    SetText(memo, raid.raid_quest_special_mention);
    // Without the raid's local data the break gauge is not touched; it stays hidden if it has not
    // been shown before.
    if (const RaidLocalData* gauge = HudLinks::Raid(); gauge && breakGauge) {
        const RaidLocalData& local = *gauge;
        breakGauge->SetActive(true);
        breakGauge->SetBreak(static_cast<float>(local.breakPercent), 100, local.breaking, true);
        // SetBreak stores the values but does not draw the bar. This call draws it, so the window
        // opens with the right fill.
        breakGauge->UpdateSelf();
    }
    SetDangerData(raid.dangerRate, raid.dangerMax);
}

void UIBattleBossDetail::SetDangerData(int dangerRate, int maximum)
{
    // A rate of 3 with a maximum of 5 reads "3/5".
    SetText(danger, Format("{0}/{1}", dangerRate, maximum));
}

} // namespace VQX::Battle
