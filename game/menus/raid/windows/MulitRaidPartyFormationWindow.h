#pragma once

#include "game/menus/raid/windows/MulitRaidPartyBase.h"

#include <array>

namespace VQX::Menu {

class PvEPartyFormationUnitData;

// Another player's formation: its name and rarity, where each member stands in it and what its panel gives her
// front and back rows.
class MulitRaidPartyFormationWindow : public MulitRaidPartyBase {
public:
    static constexpr int MemberNum = 4;

    void Open(std::shared_ptr<UserPartyData> party, int option) override;
    void Close() override;

protected:
    void OnCreate() override;

private:
    Task Opening(std::shared_ptr<UserPartyData> party);
    Task Closing();

    Ref<TextController> formationName;
    std::array<Ref<PvEPartyFormationUnitData>, MemberNum> members;
    bool isAwake = false;
};

} // namespace VQX::Menu
