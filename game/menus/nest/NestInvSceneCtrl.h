#pragma once

#include "engine/base/Outcome.h"
#include "game/menus/nest/NestInvRoute.h"
#include "game/ui/scenes/SceneNode.h"

namespace VQX {

class NestInvSceneMap;

// The root of a nest run, tagged "nestInvasion". It loads the map scene, lets the player choose a panel and walks
// there, or retires on the player's word. Both end the visit at the title, as the map has always done; the run itself
// goes on at the server.
class NestInvSceneCtrl : public SceneMng::SceneNode {
public:
    static constexpr const char* MapSceneName = "Mamono_Map";
    static constexpr const char* MapSceneBundle = "nestinv/scene-ui-nestinv-map";
    static constexpr const char* MapRootObjectName = "Canvas_NestMap";
    // For developers: the map that `--root nestInvasion` opens when no run is held.
    static constexpr const char* DebugMapResource = "DebugNonBootTitle/NestInvasionMap";

    // The walking routes live apart from the scene, where they are tested.
    using Step = NestInvRoute::Step;
    using Route = NestInvRoute::Route;
    using RouteGrid = NestInvRoute::RouteGrid;
    static Route GetAutoRoute(const RouteGrid& grid, Step target, Step player)
    {
        return NestInvRoute::GetAutoRoute(grid, target, player);
    }

    enum class EStep { None, Choose, Walk, Retire, End };

    Task StartUp(SceneArgs inArg) override;
    EStep CurrentStep() const { return step; }

private:
    Task LoadMap(Outcome<ContactResult> failure);
    void OnPanel(int column, int row);
    void OnOption();
    Task AskRetire();
    void EndToTitle();

    Ref<NestInvSceneMap> sceneMap;
    EStep step = EStep::None;
};

#ifdef VANTRELL_DEV
// Fills the held map from the developers' fixture when none is held; false when the fixture does not read.
bool FillDebugNestMap();
#endif

} // namespace VQX
