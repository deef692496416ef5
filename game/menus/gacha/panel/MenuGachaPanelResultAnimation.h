#pragma once

#include "game/ui/menu/MenuScene.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class TextController;
struct UserGachaPanelData;
struct UserGachaPanelItemData;
} // namespace VQX

namespace VQX::Menu {

class UIGachaPanelItemComplex;

// The board that plays after a panel-gacha draw: the sheet opens, a highlight runs over the open cells like a
// roulette, the won cell lights up, and after a tap its prize is shown, then a notice when a new sheet follows or
// every sheet is done. The panel flow starts it and waits until it is idle again.
class MenuGachaPanelResultAnimation : public MenuScene {
public:
    static constexpr const char* SE_BANK = "SE_PANEL";
    static constexpr float TickSeconds = 0.03f;
    static constexpr int TicksPerOpenCell = 6;

    struct Settings {
        std::shared_ptr<UserGachaPanelData> panelData; // after the draw
        std::shared_ptr<UserGachaPanelItemData> getPanelItemData;
        bool isNextSheet = false;
        bool isAllComplete = false;
    };

    enum class EStep {
        Idle = -1,
        Start,
        OpenAnimation_Ready,
        OpenAnimation_Main,
        SelectAnimation_Ready,
        SelectAnimation_Main,
        OpenDialog_Ready,
        OpenDialog_Main,
    };

    enum class ETrapButtonType { None = -1, Skip, Next };

    Task StartUp(SceneArgs arguments) override;

    void StartAnimation(Settings settings);
    bool IsIdle() const { return step == EStep::Idle; }
    EStep Step() const { return step; }
    // The roulette's steps so far, and the slot that it lights.
    int RouletteTicks() const { return tickCount; }
    int HighlightSlot() const { return highlight; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void FindParts();
    Task OpenTask();
    Task SelectTask();
    Task DialogTask();
    bool StepRoulette();
    int NextOpenCell(int from) const;
    void _refreshItemFlash(int index);
    void _refreshTrapButton(ETrapButtonType type);
    void OnTrap();
    void Finish();
    void PlaySE(const char* cue);

    Ref<Animator> top_Animator;
    Ref<ButtonController> trap_Button;
    Ref<GameObject> skipText_GO;
    Ref<GameObject> nextText_GO;
    std::vector<Ref<UIGachaPanelItemComplex>> panel_ItemList;
    Ref<GameObject> panelItemContent_Trans;
    Ref<GameObject> panelItemBase_GO;
    Ref<TextController> sheetNum_Text;
    Settings nowSettings;
    EStep step = EStep::Idle;
    bool isSkipSelectAnimationRequest = false;
    bool isOpenDialogRequest = false;
    bool isBankRegistered = false;

    int tickCount = 0;
    int highlight = 0;
    float tickTimer = 0;
    bool isBlinkOn = true;
};

} // namespace VQX::Menu
