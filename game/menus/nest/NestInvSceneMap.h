#pragma once

#include "game/menus/nest/NestInvMapFigures.h"
#include "game/ui/scenes/SceneNode.h"

#include <functional>
#include <vector>

namespace VQX {
class ButtonController;
class GaugeController;
class NestInvMapData;
class NestInvMapPanelData;
class TextController;
} // namespace VQX

namespace VQX::NestInvSceneMapParts {

// One square of the map: its faces, markers and stars, and the tap button that carries its place.
class UIPanel {
public:
    explicit UIPanel(Ref<GameObject> panelGO);

    Ref<GameObject> GetGameObject() const { return topGO; }
    // Names the button's label "02:01" and picks the checkerboard face.
    void SetPositionID(int column, int row);
    void SetPanelData(const NestInvMapPanelData& panel, bool isAdjacentPlayer, bool isBossLocked);
    void SetState(NestInvMapFigures::EUIPanelState state);
    void SetTouchEnable(bool enable);
    Ref<ButtonController> TapButton() const { return tapButton; }

private:
    Ref<GameObject> topGO;
    Ref<ButtonController> tapButton;
};

// The party's figure, standing on a panel.
class UIPlayer {
public:
    explicit UIPlayer(Ref<GameObject> playerGO) : topGO(std::move(playerGO)) {}

    void SetPanel(const UIPanel& panel);

private:
    Ref<GameObject> topGO;
};

} // namespace VQX::NestInvSceneMapParts

namespace VQX {

// The map of a nest run, on "Canvas_NestMap" of the scene "Mamono_Map": the grid of panels, the figure on the player's
// panel, the quest name, the counts of closed treasure and missing keys, and the party's members with their HP. It
// reports panel touches and the retire button to the scene's controller and knows no flow of its own.
class NestInvSceneMap : public SceneMng::SceneNode {
public:
    using DelegatePushPanel = std::function<void(int column, int row)>;
    using DelegatePushOption = std::function<void()>;

    static constexpr int UnitButtonNum = 4;

    void SetCallbacks(DelegatePushPanel onPanel, DelegatePushOption onOption);
    // Lays the map out afresh.
    void Setup(const NestInvMapData& map);
    // Only the panels that `AcceptsTouch` names take a touch; with `enable` false none does.
    void SetPanelTouchActive(const NestInvMapData& map, bool enable);
    void RefreshUnitHP(int unitIndex, int now, int max);

    int PanelUINum() const { return static_cast<int>(panelUI_List.size()); }

protected:
    void OnCreate() override;

private:
    struct UnitInfo {
        Ref<GameObject> topGO;
        Ref<TextController> textName;
        Ref<TextController> textHP;
        Ref<GaugeController> gauge;
    };
    struct Counter {
        Ref<GameObject> tensGO;
        Ref<GameObject> onesGO;
    };

    void CreatePanels(const NestInvMapData& map);
    void RefreshCounters(const NestInvMapData& map);
    void RefreshUnits(const NestInvMapData& map);
    static void ShowDigits(const Counter& counter, int count);
    void _pushPanelButton(const std::string& text, const std::string& label);

    Ref<GameObject> panelTemplateGO;
    Ref<GameObject> playerGO;
    Ref<TextController> textQuestName;
    Counter treasureCounter;
    Counter keyCounter;
    Ref<ButtonController> btnRetire;
    std::vector<UnitInfo> unitInfoUI_List;
    std::vector<NestInvSceneMapParts::UIPanel> panelUI_List;
    std::vector<Ref<GameObject>> createdPanelGOs;
    DelegatePushPanel pushPanelCallback;
    DelegatePushOption pushOptionCallback;
};

} // namespace VQX
