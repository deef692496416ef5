// The lobby's windows: detail, result, ranking, point rewards, the sort dialog and the party viewer.
#include "engine/base/Fault.h"
#include "game/menus/raid/MenuMultiRaidMain.h"

namespace VQX::Menu {

Task MenuMultiRaidMain::LoadPartyDataScene(DelegateContactEnd)
{
    co_return;
}

void MenuMultiRaidMain::ChangePartyWindow(PartyWindowType type, std::shared_ptr<UserPartyData> party, int option)
{
    Start(CoroutineChangePartyWindow(type, std::move(party), option));
}

Task MenuMultiRaidMain::CoroutineChangePartyWindow(PartyWindowType, std::shared_ptr<UserPartyData>, int)
{
    NotBuilt("the party viewer");
    co_return;
}

} // namespace VQX::Menu
