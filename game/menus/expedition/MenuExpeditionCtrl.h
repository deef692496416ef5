#pragma once

#include "engine/base/Outcome.h"
#include "game/data/records/expedition/ExpeditionPoint.h"
#include "game/ui/menu/MenuHierarchyCtrl.h"

#include <memory>

namespace VQX::Menu {

// The expedition menu's host. It fetches, in order, what every expedition screen reads (the player's support cards,
// the teams and the areas open now), keeps the areas, and then shows its one sub-screen, the top screen. The menu
// cannot open without the server: any failed fetch returns to the title.
class MenuExpeditionCtrl : public MenuHierarchyCtrl {
public:
    enum class EStrengthenMenuHierarchy { None = -1, Top, Team, Formation };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // Refetches the player's teams; the result goes to the callback when there is one.
    Task UpdateExpeditionTeam(DelegateContactEnd callback);
    // Refetches the areas; a failure keeps those there were.
    Task UpdateExpeditionPoint(DelegateContactEnd callback);

    std::shared_ptr<ExpeditionPoint> expeditionPoint; // the areas open now; none before the first fetch

protected:
    void OnCreate() override;

private:
    Task FetchAll(Outcome<ContactResult> result);
};

} // namespace VQX::Menu
