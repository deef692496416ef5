#pragma once

#include "game/battle/hud/ovras/UIBattleOvraBtnItem.h"
#include "game/menus/nest/NestInvSceneMapWidgets.h"
#include "game/ui/menu/MenuScene.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace VQX {
class ButtonController;
class ImageController;
class NestInvMapData;
class TextController;
} // namespace VQX

namespace VQX {

// The map of a nest run, on "Canvas_NestMap" of the scene "Mamono_Map": the grid of panels with the party's figure on
// the player's panel, the quest name and background, the counts of closed treasure, missing keys and items picked up,
// and the party's four unit buttons with their HP and special gauges. It reports panel touches and the option button
// to the scene's controller and knows no flow of its own.
class NestInvSceneMap : public Menu::MenuScene {
public:
    using DelegatePushPanel = std::function<void(int x, int y)>;
    using DelegatePushOption = std::function<void()>;
    using UIPanel = NestInvSceneMapParts::UIPanel;
    using UIPlayer = NestInvSceneMapParts::UIPlayer;
    using UIItemPopup = NestInvSceneMapParts::UIItemPopup;
    using UIScreenEffect = NestInvSceneMapParts::UIScreenEffect;
    using UIMapInfomation = NestInvSceneMapParts::UIMapInfomation;
    using EUIPanelState = NestInvSceneMapParts::EUIPanelState;
    using EUIScreenAnimType = UIScreenEffect::EUIScreenAnimType;

    static constexpr int UnitButtonNum = 4;

    void SetPushPanelCallback(DelegatePushPanel callback) { pushPanelCallback = std::move(callback); }
    void SetPushOptionCallback(DelegatePushOption callback) { pushOptionCallback = std::move(callback); }

    void CreateMap(const NestInvMapData& map);
    void SetPanelTouchNonActive_All();
    void SetPanelTouchActive(bool active, int panelIndex);
    // None outside the panels.
    std::shared_ptr<UIPanel> GetPanel(int panelIndex) const;
    int PanelUINum() const { return static_cast<int>(panelUI_List.size()); }
    // Brings the unseen panels to the look that the player's place gives them.
    void InitPanelStateAndSiblingIndex(const NestInvMapData& map);
    void SetEnableOptionButton(bool enable);

    void RefreshTreasureNum(int num);
    void RefreshKeyNum(int num);
    void RefreshRareItemNum(int num);
    void RefreshNormalItemNum(int num);
    // A unit's gauges never read above their maximum; at 0 HP its portrait looks down.
    void RefreshUnitHP(int unitIndex, int now, int max);
    void RefreshUnitOhgi(int unitIndex, int now, int max);

    Task EffScreen_Coroutine(EUIScreenAnimType type);

protected:
    void OnCreate() override;

private:
    void BindUnitButtons();
    void CreatePanels(const NestInvMapData& map);
    void ShowBackground(const NestInvMapData& map);
    void ShowPlayer(const NestInvMapData& map);
    void RefreshCounters(const NestInvMapData& map);
    void RefreshUnits(const NestInvMapData& map);
    void _pushPanelButton(const std::string& text, const std::string& label);

    DelegatePushPanel pushPanelCallback;
    DelegatePushOption pushOptionCallback;
    std::vector<std::shared_ptr<UIPanel>> panelUI_List;
    std::optional<UIPlayer> player_UI;
    std::optional<UIMapInfomation> infoMap_UI;
    std::optional<UIScreenEffect> screenEff_UI;
    std::optional<UIItemPopup> itemPopup_UI;
    std::array<Battle::UIBattleOvraBtnItem, UnitButtonNum> unitInfoUI_List;
    std::array<Ref<GameObject>, UnitButtonNum> unitButtonGOs;
    Ref<GameObject> mapAnchor_Trans;
    Ref<GameObject> panelBase_GO;
    Ref<GameObject> panelAttach_Trans;
    Engine::Vector2 onePanelSize{0};
    Ref<ButtonController> option_Btn;
    Ref<TextController> title_Text;
    Ref<GameObject> rareItem_GO;
    Ref<TextController> rareItemNum_Text;
    Ref<GameObject> normalItemGO;
    Ref<TextController> normalItemNum_Text;
    Ref<ImageController> bg_Image;
};

} // namespace VQX
