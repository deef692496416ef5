#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VQX {
class ButtonController;
class ExpeditionPointData;
class ExpeditionTeam;
class TextController;
class UIIconLoader;
class UISupIcon2;
class UserPresentData;
} // namespace VQX

namespace VQX::Menu {

class MenuExpeditionCtrl;
class MenuExpeditionMap;
class MenuExpeditionResultWindow;
class MenuExpeditionTeamFormation;
class MenuExpeditionTeamList;
class SysCmnItemListWithCommentDialogWindow;
class SysExpeditionTeamSelectWindow;

// The expedition menu's one sub-screen: a row for each area open now, marked out or returned by the team's return date
// on the device's clock (the server is never polled), the map behind, the counts of teams out and owned, and the
// selected area's panel: the normal one for an area without a team, the sortie one for an area with one. One step
// machine, looked at once a frame, runs the flows; the buttons act only while it is idle.
class MenuExpeditionTop : public MenuScene {
public:
    enum class Step {
        None,
        Top,
        TeamList_Ready,
        TeamList_Main,
        TeamFormation_Main,
        TeamSelect_Ready,
        TeamSelect_Main,
        TimeSavingConf_Ready,
        TimeSavingConf_Main,
        TimeSaving_Ready,
        TimeSaving_Main,
        Withdraw_Ready,
        Withdraw_Main,
        Result_Ready,
        Result_Main,
        ReturnTitle,
    };
    static constexpr int DropSlotNum = 10;
    static constexpr const char* RETURNED_TEXT_ID = "EXPEDITION_RETURNED_TEXT";
    static constexpr const char* SE_AREA_SELECT = "SE_OUI_EXPEDITION_0001";

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // Selects the area whose master id is the label; an empty label clears the selection. Only while idle.
    void _OnArea(const std::string& label);
    // After a departure: the area chosen again, every row's team and the counts.
    void UpdateDeparture();
    // After a result or a withdrawal: the team is home with nothing away, then as after a departure.
    void UpdateReport(int userExpeditionId);
    void RefreshAreaButton();
    void ChangeTeamListToFormation(const std::string& userExpeditionId);
    void ChangeTeamFormationToList();
    void OnSupDetails(const std::string& label, std::function<void()> endCallBack);
    void OpenLimitOverItemListDialog(const std::vector<std::shared_ptr<UserPresentData>>& presents);
    bool IsOpenLimitOverItemListDialog() const;
    void RequestReturnTitle();

    Step NowStep() const { return step; }
    const std::shared_ptr<ExpeditionPointData>& SelectedArea() const { return selectAreaInfo; }

    // "hh:mm:ss" of a span's hours of the day, minutes and seconds; whole days are not shown.
    static std::string TimeText(TimeSpan span);
    // The recommended stat's name; an unknown one reads as the first.
    static std::string StatName(const std::string& recommendStatus);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // One area row; its markers follow the team on the area.
    struct AreaItem {
        enum class State { None, Expedition, Return };

        Ref<GameObject> topGO;
        Ref<ButtonController> btnCtrl;
        Ref<GameObject> finishGO;
        Ref<GameObject> progressGO;
        Ref<GameObject> selectedGO;
        std::shared_ptr<ExpeditionPointData> areaInfo;
        std::shared_ptr<ExpeditionTeam> team;
        State state = State::None;

        void TeamData(std::shared_ptr<ExpeditionTeam> newTeam, DateTime now);
        void Clear() { TeamData(nullptr, {}); }
        void SetState(State newState);
        void Update(DateTime now);
    };

    // The panel of an area that has no team out.
    struct PopWindowNormal {
        Ref<GameObject> topGO;
        Ref<TextController> textExpedition;
        Ref<TextController> textTime;
        Ref<TextController> textPrm;
        std::array<Ref<UIIconLoader>, DropSlotNum> matItemList{};
        Ref<ButtonController> btnCancel;
        Ref<ButtonController> btnSelect;

        void SetData(const std::shared_ptr<ExpeditionPointData>& area);
    };

    // The panel of an area with a team: its members, the time left, and collect, paid return and withdrawal.
    struct PopWindowSortie {
        static constexpr int MemberNum = 4;

        Ref<GameObject> topGO;
        std::array<Ref<UISupIcon2>, MemberNum> memberList{};
        Ref<GameObject> returnTimeGO;
        Ref<GameObject> returnClearGO;
        Ref<TextController> textTime;
        Ref<TextController> textExpedition;
        Ref<TextController> textTeam;
        Ref<ButtonController> btnClose;
        Ref<ButtonController> btnConfirmation;
        Ref<ButtonController> btnMoney;
        Ref<ButtonController> btnWithdraw;
        std::shared_ptr<ExpeditionPointData> pointData;
        std::shared_ptr<ExpeditionTeam> teamData;
        long long progressSec = -1;
        bool isShowReturn = false;

        void SetData(std::shared_ptr<ExpeditionPointData> area, std::shared_ptr<ExpeditionTeam> team);
        void UpdateButton(DateTime now);
        void Update(DateTime now);
    };

    void BindNormalPanel();
    void BindSortiePanel();
    Task LoadChildren(Outcome<bool> loaded);
    void FindChildren();
    Task LoadWindows(Outcome<bool> loaded);
    void BuildAreaRows();
    void WriteCounts();
    bool IsIdle() const;
    // Runs the handler only while idle.
    std::function<void(const std::string&, const std::string&)> WhenIdle(void (MenuExpeditionTop::*handler)());
    void _OnFormation();
    void _OnDeparture();
    void _OnSortieClose();
    void _OnReport();
    void _OnReturn();
    void _OnWithdraw();
    // Fixes the area and team that a flow from the sortie panel works on.
    void TakeFlowTarget();
    void DispatchStep();

    void OpenTeamList();
    void CloseTimeList();
    Task ShowFormation(int userExpeditionId);
    Task ReturnToTeamList();
    Task StartTeamSelect();

    // The flows from the sortie panel (MenuExpeditionTopFlows.cpp).
    Task StartTimeSavingConf();
    Task ConnectExpeditionTimeSaving();
    Task ConnectExpeditionWithdraw();
    Task ConnectExpeditionReport();
    Task LoadResultWindow();
    Task ShowReturnedNotice();
    void FinishFlow(const ContactResult& result);
    void OnResultClosed();
    void OnResultRematched();

    Step step = Step::None;
    Ref<MenuExpeditionCtrl> expCtrl;
    Ref<GameObject> teamBgGO;
    Ref<GameObject> areaItemGO;
    std::vector<AreaItem> areaItemList;
    PopWindowNormal popNormal;
    PopWindowSortie popSortie;
    Ref<TextController> textOut;
    Ref<TextController> textOwned;
    Ref<ButtonController> btnFormation;
    std::shared_ptr<ExpeditionPointData> selectAreaInfo;
    std::shared_ptr<ExpeditionTeam> selectTeam;
    // What the running flow works on, fixed as it starts.
    std::shared_ptr<ExpeditionPointData> flowArea;
    std::shared_ptr<ExpeditionTeam> flowTeam;
    Ref<MenuExpeditionMap> menuMap;
    Ref<MenuExpeditionTeamList> menuTeamList;
    Ref<MenuExpeditionTeamFormation> menuTeamFormation;
    Ref<SysExpeditionTeamSelectWindow> teamSelectWindow;
    Ref<SysCmnItemListWithCommentDialogWindow> presentRecvListWindow;
    Ref<MenuExpeditionResultWindow> expeditionResultWindow;
    ContactResult contactResult;
};

} // namespace VQX::Menu
