#pragma once

#include "game/menus/expedition/MenuExpeditionTeamList.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"
#include "game/ui/menu/windows/SysWindow.h"
#include "game/ui/toolkit/scroll/PageScrollRect.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Animator;
}

namespace VQX {
class ExpeditionPointData;
class UserExpeditionSack;
} // namespace VQX

namespace VQX::Menu {

class MenuExpeditionCtrl;
class MenuSceneCtrl;

// Picks the team that goes to the selected area, one team a page with endless paging, and sends it off: the start
// effect, a line of one of its members, then the request. On success the stored team is the server's and the window
// reports the team's index; closed without a departure it reports -1.
class SysExpeditionTeamSelectWindow : public SysWindow {
public:
    static constexpr int DATA_VIEW_NUM = 3;

    using EndCallback = std::function<void(int teamIndex)>;

    struct Settings {
        UserExpeditionSack* expeditionSack = nullptr;
        std::shared_ptr<ExpeditionPointData> areaInfo;
        EndCallback endCallBack;
        Ref<MenuSceneCtrl> ctrl;
        Ref<MenuExpeditionCtrl> expCtrl;
    };

    void Set(Settings settings);
    void Open();
    int ShowIndex() const { return showIndex; }
    bool IsStart() const { return isStart; }

    // The recommended stat's place among a team row's sums: 0 心, 1 技, 2 体.
    static int HighlightOf(const std::string& recommendStatus);
    static int Before(int index, int count) { return count > 0 ? (index + count - 1) % count : 0; }
    static int After(int index, int count) { return count > 0 ? (index + 1) % count : 0; }

    // The taps, as the buttons make them.
    void SlidePage(bool towardNext);
    void _OnStart();
    void _OnEnd(int index);

protected:
    void OnCreate() override;

private:
    struct GroupItem {
        Ref<GameObject> topGO;
        MenuExpeditionTeamList::TeamItem teamItem;

        void ShowPage(int page, const SysExpeditionTeamSelectWindow& window);
    };

    struct PagerList {
        Ref<GameObject> topGO;
        std::vector<Ref<GameObject>> highlights;
        int pageMax = 0;

        void SetPageMax(int count);
        void Highlight(int index) const;
    };

    void Awake();
    void BindTeamPages(const Ref<GameObject>& main);
    void FindAreaInfo(const Ref<GameObject>& main);
    void BindButtons(const Ref<GameObject>& main);
    void ShowPageAt(int siblingIndex, int team);
    void DepartureCheck();
    void OnMovePage(PageScrollRect::EMoveDir direction);
    void OnMoveStart(PageScrollRect::EMoveDir direction);
    Task CoroutineStart();
    bool IsBusy() const;

    Ref<GameObject> effectGO;
    Ref<Animator> effectAnim;
    Ref<PageScrollRect> userData_ScrollRect;
    std::vector<GroupItem> teamGroup;
    int showIndex = 0;
    int groupNum = 0;
    Ref<TextController> textDataHead;
    Ref<TextController> textPrm;
    Ref<TextController> textDataTime;
    Ref<GameObject> matItemItemGO;
    std::vector<Ref<GameObject>> dropClones;
    PagerList pager;
    Ref<GameObject> arrowGO;
    Ref<ButtonController> btnDeparture;
    Ref<ButtonController> btnClose;
    UserExpeditionSack* expeditionSack = nullptr;
    std::shared_ptr<ExpeditionPointData> selectArea;
    EndCallback endCallBack;
    Ref<MenuSceneCtrl> menuRoot;
    Ref<MenuExpeditionCtrl> expCtrl;
    std::string voiceBankName;
    bool isStart = false;
    bool isAwake = false;
};

// The expedition's information dialog of the window table, which only closes. Nothing of the expedition opens it.
class SysExpeditionWindow : public SysCmnDialogWindow {
public:
    struct Settings {
        std::string informationID; // not read by the window
        std::function<void()> endCallback;

        void Clear() { *this = {}; }
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;

private:
    void OnClose();

    Ref<GameObject> rootObject;
    std::function<void()> endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateExpeditionTeamSelectWindow(Menu::SysExpeditionTeamSelectWindow::Settings settings);
TaskHandle CreateSysExpeditionInfoDialogWindow(Menu::SysExpeditionWindow::Settings settings);

} // namespace VQX::GameManager
