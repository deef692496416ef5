#pragma once

#include "game/ui/menu/MenuScene.h"

namespace VQX::Menu {

// A screen that consists of several sub-screens, of which it shows one at a time. It switches them through the menu
// root's steps, so a switch never runs together with a change of screen or a dialog.
//
// A derived host gives its table in OnCreate, and ends its StartUp with StartHierarchy or OpenFirstHierarchy.
class MenuHierarchyCtrl : public MenuScene {
public:
    static constexpr int HISTORY_MAX = 3;
    static constexpr int NoHierarchy = -1;

    struct SHierarchyInfo {
        int hierarchy = 0;
        std::string sceneName;
        std::string bundleName;
        SceneArgs arg;
        SceneNodeType codeType;
        std::string rootObjectName;
    };

    static Ref<MenuHierarchyCtrl> Instance();

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // An id without a row gives the sword list.
    SHierarchyInfo GetHierarchyInfo(int hierarchy) const;
    int NowHierarchy() const { return historyList.empty() ? NoHierarchy : historyList.front(); }
    Ref<MenuScene> NowScene() const { return nowScene; }

    // These are dropped while the menu root is busy.
    void RequestChangeHierarchy(int hierarchy);
    // From the first sub-screen, this leaves the host.
    void RequestBackHierarchy();
    void RequestBackMenu();

    void RequestReturnTitle();

    std::string tempId;          // handed from one sub-screen to the next
    int startMenu = NoHierarchy; // the sub-screen with which the opener wants the host to start

protected:
    void OnCreate() override;
    void OnUpdate() override;

    // Replaces the table.
    void AddHierarchyInfoList(std::vector<SHierarchyInfo> rows) { hierarchyInfoList = std::move(rows); }
    // Switches to a sub-screen whatever the root's step is.
    void StartHierarchy(int hierarchy);
    // Switches to the first sub-screen and lasts until it has opened, so that the menu's change, under whose cover the
    // sub-screen fills itself, ends with it whole. After a failed load it waits on until the title takes the menus
    // down.
    Task OpenFirstHierarchy(int hierarchy);

    void _addHistory(int hierarchy);
    void _removeHistoryHead();
    void _removeHistoryTail();

    Ref<MenuScene> nowScene;
    int requestChangeHierarchy = NoHierarchy;
    std::vector<int> historyList; // the newest first, which is the one shown

private:
    Task _procChangeHierarchy(int hierarchy);
    Task _procBackHierarchy();
    Task CloseSubScreen();
    Task OpenSubScreen(int hierarchy, bool isAddHistory);

    bool IsChangingHierarchy() const;

    std::vector<SHierarchyInfo> hierarchyInfoList;
    TaskHandle changeTask; // one change at a time: a request made during it waits for its end
};

} // namespace VQX::Menu
