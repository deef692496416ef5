#pragma once

#include "game/core/run/ContactResult.h"
#include "game/menus/expedition/MenuExpeditionCtrl.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class ExpeditionTeam;
class TextController;
class UISupIcon2;
} // namespace VQX

namespace VQX::Menu {

class MenuSceneCtrl;

// The player's expedition teams, a row for each of the three slots. A team at home opens the editor; a row past the
// owned teams is locked and offers the next slot for premium currency.
class MenuExpeditionTeamList : public MenuScene {
public:
    static constexpr int NoHighlight = -1;

    // One team's row: its name, four cards, the sums of their three parameters, the bonus label and, while it is out,
    // its area. The team-select window shows one on each page.
    struct TeamItem {
        static constexpr int ParameterNum = 3;

        TeamItem() = default;
        TeamItem(Ref<GameObject> row, Ref<MenuSceneCtrl> root, Ref<MenuExpeditionCtrl> controller);

        // `highlight` colours one parameter's sum: 0 心, 1 技, 2 体, or NoHighlight.
        void SetData(int slotNumber, std::shared_ptr<ExpeditionTeam> team, Ref<MenuSceneCtrl> root,
                     Ref<MenuExpeditionCtrl> controller, int highlight);
        void ShowLocked();
        void ShowTeam(int highlight);
        void SetLock(bool isLocked);
        void SetFrame(bool isShown) const;
        const std::shared_ptr<ExpeditionTeam>& TeamData() const { return teamData; }
        Ref<ButtonController> Button() const { return btnCtrl; }

        Ref<GameObject> topGO;
        Ref<MenuSceneCtrl> ctrl;
        Ref<MenuExpeditionCtrl> expCstrl;
        Ref<ButtonController> btnCtrl;
        Ref<TextController> textHead;
        MenuExpeditionCtrl::BonusInfo bonusInfo;
        std::array<Ref<UISupIcon2>, 4> iconList{};
        std::array<Ref<TextController>, ParameterNum> textParamList{};
        Color paramBaseTextColor;
        Ref<GameObject> selFrameGO;
        Ref<TextController> textSelFrame;
        Ref<GameObject> unexpandedGO;
        Ref<TextController> textUnexpanded;
        std::shared_ptr<ExpeditionTeam> teamData;
        int frameNum = 0;
    };

    Task StartUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    void OpenWindow();
    void CloseWindow(std::function<void()> callback);
    Task CoroutineClose(std::function<void()> callback);
    void UpdateTeamList();
    void RequestReturnTitle();

    const std::vector<TeamItem>& Rows() const { return teamItemList; }
    bool IsBusy() const { return isAddFrameOpen || isConnect; }

    std::function<void(const std::string& userExpeditionId)> onCallBackTeam;

protected:
    void OnCreate() override;

private:
    Task CoroutineOpen();
    void FillRow(int index);
    void WriteHeader();
    void _OnTeam(const std::string& label);
    void _OnAddFrame();
    Task BuyFrame(int price);
    Task ConnectExpeditionAddFrame(int price);

    Ref<Animator> topAnim;
    Ref<Animator> titleAnim;
    Ref<TextController> textOut;
    Ref<TextController> textOwned;
    Ref<GameObject> teamItemGO;
    std::vector<TeamItem> teamItemList;
    Ref<MenuExpeditionCtrl> expCtrl;
    ContactResult contactResult;
    bool isAddFrameOpen = false;
    bool isConnect = false;
};

} // namespace VQX::Menu
