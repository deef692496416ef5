/*
 * Draws the nest map scene and passes its touches on. OnCreate finds the scene's objects and
 * switches off the panel template; CreateMap then clones that template for each panel and fills in
 * the background, player figure, counters and unit buttons. The same index is used for a panel in
 * the map data and in `panelUI_List`, which links the two in later refreshes. Touches leave
 * through callbacks set by the scene controller, and pictures come from that controller's loader.
 */
#include "game/menus/nest/NestInvSceneMap.h"

#include "engine/canvas/RectTransform.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/nest/NestInvMapData.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/nest/NestInvSceneCtrl.h"
#include "game/resources/ResourceImage.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX {

VQX_COMPONENT(NestInvSceneMap, "VQX.NestInvSceneMap");

namespace {

using Battle::UIBattleOvraBtnItem;

constexpr const char* PanelsPath = "anchor_Map/panels";
constexpr const char* PanelTemplateName = "Assets_mapMaterials";
// The two-digit field takes the slot number, so slot 0 is Button_ovra_00.
constexpr const char* UnitButtonPath = "anchor_ovras/anim_main/Asset_ovra/Button_ovra_{:02}";
constexpr const char* RareCounterPath = "anchor_High/anim_High/Asset_reward_rare";
constexpr const char* NormalCounterPath = "anchor_High/anim_High/Asset_reward_normal";
constexpr const char* CounterNumberPath = "Image_base/Text_number";

// The scene's pictures come from its controller's loader, which holds them until the scene is left.
const ResourceLoader* SceneLoader()
{
    // Once the controller is destroyed there is no loader, and callers have to cope with null.
    const Ref<NestInvSceneCtrl> ctrl = NestInvSceneCtrl::Instance();
    return ctrl ? &ctrl->GetResourceLoader() : nullptr;
}

Asset<ResourceUtil::ResourceImage> SceneImage(const std::string& name)
{
    const ResourceLoader* loader = SceneLoader();
    return loader ? loader->GetImageAsset(name) : Asset<ResourceUtil::ResourceImage>{};
}

} // namespace

void NestInvSceneMap::OnCreate()
{
    MenuScene::OnCreate();
    mapAnchor_Trans = Find("anchor_Map");
    panelAttach_Trans = Find(PanelsPath);
    panelBase_GO = panelAttach_Trans->Find(PanelTemplateName);
    // The template stays in the scene as the source for Clone but is itself hidden; CreatePanels
    // switches each clone on.
    panelBase_GO->SetActive(false);
    // The size is read once from the template and serves as the grid spacing for the clones.
    onePanelSize = panelBase_GO->GetComponent<RectTransform>()->SizeDelta();
    bg_Image = Find<ImageController>("anchor_BG/ILT_BG_M");

    player_UI.emplace(mapAnchor_Trans->Find("chara"));
    itemPopup_UI.emplace(Find("anchor_Pop/Asset_reward"));
    screenEff_UI.emplace(Find("anchor_Effect"));
    infoMap_UI.emplace(Find("anchor_Reward/anim_Reward"));
    BindUnitButtons();

    option_Btn = Find<ButtonController>("anchor_High/anim_button_Menu/Button_option");
    // The callback is looked up at the moment of the press, because the controller sets it only
    // after this scene has been created.
    option_Btn->SetPushCallback([this](const std::string&, const std::string&) {
        if (pushOptionCallback)
            pushOptionCallback();
    });
    title_Text = Find<TextController>("anchor_High/anim_High/Text_title");
    rareItem_GO = Find(RareCounterPath);
    rareItemNum_Text = rareItem_GO->Find<TextController>(CounterNumberPath);
    normalItemGO = Find(NormalCounterPath);
    normalItemNum_Text = normalItemGO->Find<TextController>(CounterNumberPath);
}

void NestInvSceneMap::BindUnitButtons()
{
    for (int k = 0; k < UnitButtonNum; ++k) {
        unitButtonGOs[k] = Find(fmt::format(UnitButtonPath, k));
        unitInfoUI_List[k].Init(unitButtonGOs[k]);
        // The unit buttons get their pictures through SceneImage, which gives an empty asset when
        // there is no loader.
        unitInfoUI_List[k].RegisterGetResouceImageFunc(&SceneImage);
    }
}

void NestInvSceneMap::CreateMap(const NestInvMapData& map)
{
    title_Text->SetText(map.QuestName());
    // Panels come before the player and the panel states, since both of those steps look panels up
    // in `panelUI_List`.
    CreatePanels(map);
    ShowBackground(map);
    ShowPlayer(map);
    InitPanelStateAndSiblingIndex(map);
    RefreshCounters(map);
    RefreshUnits(map);
}

void NestInvSceneMap::CreatePanels(const NestInvMapData& map)
{
    panelUI_List.clear();
    const Vector2 templatePosition = panelBase_GO->GetComponent<RectTransform>()->AnchoredPosition();
    // The lock is a property of the whole map, so it is worked out once and passed to every panel.
    const bool isBossLocked = !map.IsUnlockBoss();
    for (int index = 0; index < map.PanelNum(); ++index) {
        // A negative position is drawn as column or row 0.
        const int column = std::max(0, map.GetPanelPosX(index));
        const int row = std::max(0, map.GetPanelPosY(index));
        const Ref<GameObject> clone = panelBase_GO->Clone(panelAttach_Trans);
        clone->SetName(NestInvMapFigures::PanelObjectName(column, row));
        clone->SetActive(true);
        clone->GetComponent<RectTransform>()->SetAnchoredPosition(NestInvMapFigures::PanelPosition(
            column, row, map.MapWidth(), map.MapHeight(), onePanelSize, templatePosition));
        auto panel = std::make_shared<UIPanel>(clone);
        // The place given here comes back as the label of a press, from which _pushPanelButton
        // reads the column and row.
        panel->SetPositionID(column, row);
        panel->TrapButton()->SetPushCallback(
            [this](const std::string& text, const std::string& label) { _pushPanelButton(text, label); });
        panel->SetPanelData(*map.GetPanelData(index), map.IsAdjacentPlayer(index), isBossLocked);
        // Panels are added in index order without skipping one, which keeps list positions equal
        // to map indices.
        panelUI_List.push_back(std::move(panel));
    }
}

void NestInvSceneMap::ShowBackground(const NestInvMapData& map)
{
    // The fallback has to match the one in NestInvResourceLoader, where the sprite was queued
    // under this id.
    const std::string id = map.BackgroundID().empty() ? std::string(NestInvDefine::DEFAULT_BG_ID) : map.BackgroundID();
    if (const ResourceLoader* loader = SceneLoader())
        bg_Image->SetImage(loader->GetSprite(id));
}

void NestInvSceneMap::ShowPlayer(const NestInvMapData& map)
{
    if (const auto& party = map.PartyData()) {
        if (const auto leader = party->GetLeaderUnitData(true); leader && leader->readUserUnitCardData)
            player_UI->SetCharImage(leader->readUserUnitCardData->CharacterMasterID_FromMaster());
    }
    // When the player's index has no panel in the list, the figure is not attached to one.
    if (const std::shared_ptr<UIPanel> panel = GetPanel(map.GetPlayerPlaceIndex()))
        player_UI->AttachPanel(panel, false);
}

void NestInvSceneMap::RefreshCounters(const NestInvMapData& map)
{
    RefreshTreasureNum(map.MapClosedTreasureBoxNum());
    // The key counter shows how many are still missing, not how many are held: with 3 needed and 1
    // held it reads 2.
    RefreshKeyNum(NestInvMapFigures::MissingKeyNum(map));
    RefreshRareItemNum(map.PossessionRareItemNum());
    RefreshNormalItemNum(map.PossessionNormalItemNum());
}

void NestInvSceneMap::RefreshUnits(const NestInvMapData& map)
{
    const auto& party = map.PartyData();
    // One button a party slot: a longer list has no buttons for the rest.
    for (int k = 0; k < std::min(map.UnitNum(), UnitButtonNum); ++k) {
        const auto unit = map.GetUnitData(k);
        // An empty slot hides its button, and the switch further down shows it again once the slot
        // holds a unit.
        if (unit->IsEmpty()) {
            unitButtonGOs[k]->SetActive(false);
            continue;
        }
        const auto partyUnit = party ? party->GetUnitData(k) : nullptr;
        if (!partyUnit)
            continue; // left as it is
        unitButtonGOs[k]->SetActive(true);
        unitInfoUI_List[k].SetData_ByNestInv(*partyUnit);
        const auto& card = partyUnit->readUserUnitCardData;
        // The current values come from the nest map, but the maximums come from the party and its
        // card. Without card data both maximums are 0.
        const int maxHP = card ? party->CalcParameter(k, GameDefine::EUnitParameterType::PRM_HP) : 0;
        const int ohgiCost = card ? card->GetOhgiUseGauge() : 0;
        RefreshUnitHP(k, unit->NowHP(), maxHP);
        RefreshUnitOhgi(k, unit->Ohgi(), ohgiCost);
    }
}

void NestInvSceneMap::SetPanelTouchNonActive_All()
{
    for (const std::shared_ptr<UIPanel>& panel : panelUI_List)
        panel->SetTouchActive(false);
}

void NestInvSceneMap::SetPanelTouchActive(bool active, int panelIndex)
{
    if (const std::shared_ptr<UIPanel> panel = GetPanel(panelIndex))
        panel->SetTouchActive(active);
}

std::shared_ptr<NestInvSceneMap::UIPanel> NestInvSceneMap::GetPanel(int panelIndex) const
{
    // An index outside the list gives null, so callers such as SetPanelTouchActive do nothing for
    // it.
    return IsIndexOf(panelUI_List, panelIndex) ? panelUI_List[panelIndex] : nullptr;
}

void NestInvSceneMap::InitPanelStateAndSiblingIndex(const NestInvMapData& map)
{
    // All panels go back to their default order first; otherwise one that was next to the player
    // before would keep its place at the end.
    for (const std::shared_ptr<UIPanel>& panel : panelUI_List)
        panel->SetSiblingIndex_Default();
    for (int index = 0; index < PanelUINum(); ++index) {
        const std::optional<EUIPanelState> state = NestInvMapFigures::RefreshedPanelState(map, index);
        // No state means the panel is discovered, processed or missing from the map, and its look
        // is left alone.
        if (!state)
            continue;
        // Panels next to the player move behind all their siblings, one after another, so they
        // keep index order among themselves.
        if (*state == EUIPanelState::Search)
            panelUI_List[index]->SetSiblingIndex_Last();
        // The change is started and not awaited, so the panels change side by side and this method
        // returns at once.
        Start(panelUI_List[index]->PlayStateChange_Coroutine(*state));
    }
}

void NestInvSceneMap::SetEnableOptionButton(bool enable)
{
    if (option_Btn)
        option_Btn->SetEnable(enable);
}

void NestInvSceneMap::RefreshTreasureNum(int num)
{
    infoMap_UI->RefreshTreasureNum(num);
}

void NestInvSceneMap::RefreshKeyNum(int num)
{
    infoMap_UI->RefreshKeyNum(num);
}

void NestInvSceneMap::RefreshRareItemNum(int num)
{
    rareItemNum_Text->SetText(std::to_string(num));
}

void NestInvSceneMap::RefreshNormalItemNum(int num)
{
    normalItemNum_Text->SetText(std::to_string(num));
}

void NestInvSceneMap::RefreshUnitHP(int unitIndex, int now, int max)
{
    // Slots without a button are ignored, which keeps the array access below in range.
    if (unitIndex < 0 || unitIndex >= UnitButtonNum)
        return;
    UIBattleOvraBtnItem& unit = unitInfoUI_List[unitIndex];
    // A value of 1200 with a maximum of 1000 is shown as 1000, and the picture state below follows
    // this shown value, not the raw one.
    const int shown = NestInvMapFigures::ShownGaugeValue(now, max);
    unit.SetHp(shown, max, true);
    unit.ResetHpGauge();
    unit.SetCharaImageState(shown == 0 ? UIBattleOvraBtnItem::EStatus::Death : UIBattleOvraBtnItem::EStatus::None);
}

void NestInvSceneMap::RefreshUnitOhgi(int unitIndex, int now, int max)
{
    // The same range check as for HP, needed because this method can be called on its own.
    if (unitIndex < 0 || unitIndex >= UnitButtonNum)
        return;
    UIBattleOvraBtnItem& unit = unitInfoUI_List[unitIndex];
    unit.SetOhgi(NestInvMapFigures::ShownGaugeValue(now, max), max);
    unit.ResetOhgiGauge();
    unit.UpdateOhgiGauge();
}

Task NestInvSceneMap::EffScreen_Coroutine(EUIScreenAnimType type)
{
    // The coroutine ends with the animation, so a caller can either wait for it or just start it.
    co_await screenEff_UI->PlayAnim_Coroutine(type);
}

void NestInvSceneMap::_pushPanelButton(const std::string&, const std::string& label)
{
    // A label of "02:01" reaches the controller as column 2, row 1.
    const NestInvMapFigures::PanelPlace place = NestInvMapFigures::PanelPlaceOf(label);
    if (pushPanelCallback)
        pushPanelCallback(place.column, place.row);
}

} // namespace VQX
