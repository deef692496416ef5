#include "game/menus/nest/NestInvSceneMap.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Character.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/nest/NestInvMapData.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX {

VQX_COMPONENT(NestInvSceneMap, "VQX.NestInvSceneMap");

namespace {

using NestInvMapFigures::EUIPanelState;

constexpr const char* PanelTemplatePath = "anchor_map/PanelTemplate";
constexpr const char* PlayerPath = "anchor_map/Player";
constexpr int StarPictureNum = 3;

void ShowOnly(const Ref<GameObject>& top, const char* name, bool shown)
{
    if (const Ref<GameObject> part = top->Find(name))
        part->SetActive(shown);
}

} // namespace

namespace NestInvSceneMapParts {

UIPanel::UIPanel(Ref<GameObject> panelGO)
    : topGO(std::move(panelGO)), tapButton(topGO->Find<ButtonController>("Button_Panel"))
{}

void UIPanel::SetPositionID(int column, int row)
{
    tapButton->SetLabel(NestInvMapFigures::PanelLabel(column, row));
    const int face = NestInvMapFigures::PanelFacePicture(column, row);
    ShowOnly(topGO, "Face_0", face == 0);
    ShowOnly(topGO, "Face_1", face == 1);
}

void UIPanel::SetPanelData(const NestInvMapPanelData& panel, bool isAdjacentPlayer, bool isBossLocked)
{
    const NestInvMapFigures::PanelLook look = NestInvMapFigures::PanelLookOf(panel, isAdjacentPlayer, isBossLocked);
    SetState(look.state);
    ShowOnly(topGO, "Icon_Treasure", look.treasure);
    ShowOnly(topGO, "Icon_Recover", look.recover);
    ShowOnly(topGO, "Icon_Boss", look.boss);
    ShowOnly(topGO, "Icon_BossLock", look.boss && look.bossLocked);
    // The star picture n shows n + 1 stars.
    for (int k = 0; k < StarPictureNum; ++k)
        ShowOnly(topGO, fmt::format("Stars/Star_{}", k).c_str(), look.starPicture && k <= *look.starPicture);
}

void UIPanel::SetState(EUIPanelState state)
{
    ShowOnly(topGO, "Search", state == EUIPanelState::Search);
    ShowOnly(topGO, "Empty", state == EUIPanelState::Empty);
}

void UIPanel::SetTouchEnable(bool enable)
{
    tapButton->SetEnable(enable);
}

void UIPlayer::SetPanel(const UIPanel& panel)
{
    const auto place = panel.GetGameObject()->GetComponent<RectTransform>();
    topGO->GetComponent<RectTransform>()->SetAnchoredPosition(place->AnchoredPosition());
    topGO->SetAsLastSibling();
    topGO->SetActive(true);
}

} // namespace NestInvSceneMapParts

void NestInvSceneMap::OnCreate()
{
    SceneNode::OnCreate();
    // Drawn by the interface camera, under the system's windows, so that the retire question shows above the map.
    const Ref<Canvas> canvas = GetGameObject()->GetOrAddComponent<Canvas>();
    canvas->SetWorldCamera(GameManager::UICamera());
    canvas->SetSortingOrder(GameDefine::RENDER_SORT_ORDER_NESTINV_MAP);
    panelTemplateGO = Find(PanelTemplatePath);
    panelTemplateGO->SetActive(false);
    playerGO = Find(PlayerPath);
    playerGO->SetActive(false);
    textQuestName = Find<TextController>("Title/Text_QuestName");
    treasureCounter = {Find("anchor_counts/Treasure/Num_10"), Find("anchor_counts/Treasure/Num_01")};
    keyCounter = {Find("anchor_counts/Key/Num_10"), Find("anchor_counts/Key/Num_01")};
    btnRetire = Find<ButtonController>("Button_Retire");
    btnRetire->SetPushCallback([this](const std::string&, const std::string&) {
        if (pushOptionCallback)
            pushOptionCallback();
    });
    for (int k = 0; k < UnitButtonNum; ++k) {
        const Ref<GameObject> unit = Find(fmt::format("anchor_units/Unit_0{}", k));
        unitInfoUI_List.push_back({unit, unit->Find<TextController>("Text_Name"), unit->Find<TextController>("Text_HP"),
                                   unit->Find<GaugeController>("HP")});
        unit->SetActive(false);
    }
}

void NestInvSceneMap::SetCallbacks(DelegatePushPanel onPanel, DelegatePushOption onOption)
{
    pushPanelCallback = std::move(onPanel);
    pushOptionCallback = std::move(onOption);
}

void NestInvSceneMap::Setup(const NestInvMapData& map)
{
    textQuestName->SetText(map.QuestName());
    CreatePanels(map);
    if (IsIndexOf(panelUI_List, map.GetPlayerPlaceIndex()))
        NestInvSceneMapParts::UIPlayer(playerGO).SetPanel(panelUI_List[map.GetPlayerPlaceIndex()]);
    RefreshCounters(map);
    RefreshUnits(map);
}

void NestInvSceneMap::CreatePanels(const NestInvMapData& map)
{
    for (const Ref<GameObject>& made : createdPanelGOs)
        made->Destroy();
    createdPanelGOs.clear();
    panelUI_List.clear();
    const auto templateRect = panelTemplateGO->GetComponent<RectTransform>();
    const bool isBossLocked = map.NowKeyNum() < map.MapKeyNum();
    for (int index = 0; index < map.PanelNum(); ++index) {
        const int column = std::max(0, map.GetPanelPosX(index));
        const int row = std::max(0, map.GetPanelPosY(index));
        const Ref<GameObject> clone = panelTemplateGO->Clone(panelTemplateGO->Parent());
        clone->SetName(NestInvMapFigures::PanelObjectName(column, row));
        clone->SetActive(true);
        clone->GetComponent<RectTransform>()->SetAnchoredPosition(NestInvMapFigures::PanelPosition(
            column, row, map.MapWidth(), map.MapHeight(), templateRect->SizeDelta(), templateRect->AnchoredPosition()));
        NestInvSceneMapParts::UIPanel panel(clone);
        panel.SetPositionID(column, row);
        panel.TapButton()->SetPushCallback(
            [this](const std::string& text, const std::string& label) { _pushPanelButton(text, label); });
        panel.SetPanelData(*map.GetPanelData(index), map.IsAdjacentPlayer(index), isBossLocked);
        createdPanelGOs.push_back(clone);
        panelUI_List.push_back(std::move(panel));
    }
}

void NestInvSceneMap::SetPanelTouchActive(const NestInvMapData& map, bool enable)
{
    for (int index = 0; index < PanelUINum(); ++index)
        panelUI_List[index].SetTouchEnable(enable && NestInvMapFigures::AcceptsTouch(map, index));
}

void NestInvSceneMap::RefreshCounters(const NestInvMapData& map)
{
    ShowDigits(treasureCounter, map.MapClosedTreasureBoxNum());
    ShowDigits(keyCounter, NestInvMapFigures::MissingKeyNum(map));
}

void NestInvSceneMap::ShowDigits(const Counter& counter, int count)
{
    const NestInvMapFigures::CounterDigits digits = NestInvMapFigures::DigitsOf(count);
    counter.tensGO->GetComponent<ImageAssetController>()->SetImage(digits.tens);
    counter.onesGO->GetComponent<ImageAssetController>()->SetImage(digits.ones);
}

void NestInvSceneMap::RefreshUnits(const NestInvMapData& map)
{
    const auto& party = map.PartyData();
    for (int k = 0; k < std::min(map.UnitNum(), UnitButtonNum); ++k) {
        const auto unit = map.GetUnitData(k);
        if (unit->IsEmpty()) {
            unitInfoUI_List[k].topGO->SetActive(false);
            continue;
        }
        const auto partyUnit = party ? party->GetUnitData(k) : nullptr;
        if (!partyUnit || partyUnit->IsEmpty())
            continue; // left as it is
        unitInfoUI_List[k].topGO->SetActive(true);
        const auto character = GameManager::GetMasterData_Character(partyUnit->CharacterMasterID());
        unitInfoUI_List[k].textName->SetText(character ? std::string(character->CharacterName()) : std::string());
        RefreshUnitHP(k, unit->NowHP(), party->CalcParameter(k, GameDefine::EUnitParameterType::PRM_HP));
    }
}

void NestInvSceneMap::RefreshUnitHP(int unitIndex, int now, int max)
{
    if (unitIndex < 0 || unitIndex >= UnitButtonNum)
        return;
    const UnitInfo& unit = unitInfoUI_List[unitIndex];
    const int shown = NestInvMapFigures::ShownGaugeValue(now, max);
    unit.textHP->SetText(fmt::format("HP {}/{}", shown, max));
    unit.gauge->SetRatio(max > 0 ? static_cast<float>(shown) / static_cast<float>(max) : 0.0f);
}

void NestInvSceneMap::_pushPanelButton(const std::string&, const std::string& label)
{
    const NestInvMapFigures::PanelPlace place = NestInvMapFigures::PanelPlaceOf(label);
    if (pushPanelCallback)
        pushPanelCallback(place.column, place.row);
}

} // namespace VQX
