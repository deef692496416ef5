#pragma once

#include "game/menus/party/PartySettings.h"
#include "game/menus/raid/windows/MulitRaidPartyBase.h"

#include <array>

namespace Engine {
class Animator;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
class UserPartyUnitData;
} // namespace VQX

namespace VQX::Menu {

class PvEPartyTopUnitData;

// Another player's party: four members in one of seven views, the formation, the leader's skill and the supports.
// A member opens the unit window, the formation and the supports their own.
class MulitRaidPartyWindow : public MulitRaidPartyBase {
public:
    static constexpr int ViewNum = 7;

    void Open(std::shared_ptr<UserPartyData> party, int option) override;
    void Close() override;
    EPartyTopViewType ViewType() const { return view_type; }

protected:
    void OnCreate() override;

private:
    Task Opening();
    Task Closing();
    void Fill();
    void FillMembers();
    void MarkBoosts(PvEPartyTopUnitData& slot, const std::shared_ptr<UserPartyUnitData>& member);
    void FillSupports();
    void ShowViewNames();
    void OnSwitch();
    void OnMember(PvEPartyTopUnitData& member);
    void OnButton(const std::string& label);

    EPartyTopViewType view_type = EPartyTopViewType::Param;
    std::array<Ref<PvEPartyTopUnitData>, 4> members;
    Ref<Animator> mainAnimator;
    Ref<Animator> buttonAnimator;
    Ref<TextController> viewTitle;
    Ref<TextController> switchLabel;
    std::shared_ptr<UserPartyData> partyData;
    bool isAwake = false;
};

} // namespace VQX::Menu
