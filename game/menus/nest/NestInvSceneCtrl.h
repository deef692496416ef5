#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/menus/nest/NestInvResourceLoader.h"
#include "game/menus/nest/NestInvRoute.h"
#include "game/ui/scenes/SceneNode.h"

#include <memory>

namespace VQX::Menu {
class SysCmnRetireDialogWindow;
}

namespace VQX {

class NestInvSceneMap;

// The root of a nest run, tagged "nestInvasion". It loads what the map shows and the map scene, lets the player choose
// a panel, walks there along processed panels, and offers to retire. A move and a retire end the visit at the title,
// as this edition carries out no move; a map whose boss has fallen goes back to the nest list.
class NestInvSceneCtrl : public SceneMng::SceneNode {
public:
    static constexpr const char* MapSceneName = "Mamono_Map";
    static constexpr const char* MapSceneBundle = "nestinv/scene-ui-nestinv-map";
    static constexpr const char* MapRootObjectName = "Canvas_NestMap";
    static constexpr const char* SE_BANK = "SE_MAMONO";
    // For developers: the map that `--root nestInvasion` opens when no run is held.
    static constexpr const char* DebugMapResource = "DebugNonBootTitle/NestInvasionMap";

    enum class EStep {
        None = -1,
        StartUp = 0,
        Game_SelectPanel_Ready = 1,
        Game_SelectPanel_Main = 2,
        Game_SelectPanelMove_Ready = 3,
        ReturnTitle_Ready = 23,
        ReturnTitle_Main = 24,
        Failure_Ready = 25,
        EndInvasion_Ready = 27,
        EndInvation_Main = 28,
        End = 29,
    };
    enum class EOptionStep { None = -1, RetireWindow_Ready = 0, RetireWindow_Main = 1 };

    using Step = NestInvRoute::Step;
    using Route = NestInvRoute::Route;

    // The live controller; none once it is destroyed.
    static Ref<NestInvSceneCtrl> Instance();

    Task StartUp(SceneArgs inArg) override;
    Task CleanUp(SceneArgs inArg) override;

    EStep CurrentStep() const { return step; }
    EOptionStep CurrentOptionStep() const { return optionStep; }
    bool IsAutoRun() const { return isAutoRun; }
    Step NextPlace() const { return {nextX, nextY}; }
    const ResourceUtil::ResourceLoader& GetResourceLoader() const { return *resourceLoader; }
    Ref<NestInvSceneMap> MapCtrl() const { return mapCtrl; }

    // The walk from the panel beside the player to the target, over processed panels of the held map.
    static Route _getAutoRoute(int targetX, int targetY, int playerX, int playerY);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void PlayMusic();
    Task LoadResources(Outcome<ContactResult> result);
    Task LoadMap(Outcome<ContactResult> result);
    Task LoadRetireWindow();
    void PrepareMap();
    void EndStartUp(const ContactResult& result);

    void _pushPanel(int x, int y);
    void _pushOptionButton();
    Task CoroutineAuto(Route route);
    void _procGamePanelSelectReady();
    void _procEndInvasion();
    Task _procOptionRetireWindow_Coroutine();
    void OnRetireAnswer(int button);
    void ReturnTitle();

    int nextX = -1;
    int nextY = -1;
    EStep step = EStep::None;
    EOptionStep optionStep = EOptionStep::None;
    Ref<NestInvSceneMap> mapCtrl;
    std::unique_ptr<NestInvResourceLoader> resourceLoader = std::make_unique<NestInvResourceLoader>();
    Ref<Menu::SysCmnRetireDialogWindow> retireWindow;
    bool isAutoRun = false;
};

// Fills the held map from the developers' fixture when none is held, with the player's chosen party on it; false when
// the fixture does not read. The developer build's nest root calls it as it starts; a release only for its tests.
bool FillDebugNestMap();

} // namespace VQX
