#pragma once

#include "game/menus/party/PartySettings.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class TextController;
class UISkillInfomationSimple2;
class UISupIcon2;
class UserPartyPvEData;
} // namespace VQX

namespace VQX::Menu {

class LeagueControler;
class PvEPartyTopUnitData;

// An opponent's party before the challenge, in either league: the name and power in the status bar, the formation,
// the four members with a view that switches through parameters, equipment and skills, the leader skill and the eight
// support cards. A member opens the unit's detail; the support cards and the formation open their views. Each league
// says what its challenge does.
class LeagueEnemyPlayer : public MenuScene {
public:
    static constexpr const char* SupportLabel = "SupportSelect";
    static constexpr const char* FormationLabel = "formationSelect";

    Task StartUp(SceneArgs inArg) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    const std::shared_ptr<UserPartyPvEData>& PveParty() const { return pveParty; }
    EPartyTopViewType ViewType() const { return view_type; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

    LeagueControler& League() const;
    // The press of the challenge button, past the touch lock.
    virtual void OnChallenge() = 0;
    bool TakePress();
    void BlockInput(bool isBlocked);

    std::shared_ptr<UserPartyPvEData> pveParty;

private:
    void BindView();
    void ShowViewNames();
    void ShowOpponent();
    void FillFormation();
    void FillMembers();
    void FillLeaderSkill();
    void FillSupports();
    void BindChallenge();
    void switchBtnCallBack();
    void unitSelectCallBack(PvEPartyTopUnitData& pptu);
    void unitListBtnCallBack(const std::string& text, const std::string& label);
    bool IsLeagueBusy() const;
    void ShowStatusBar();

    Ref<ButtonController> BUTTON_switch;
    Ref<TextController> hyouziText;
    Ref<GameObject> Asset_unit;
    Ref<GameObject> Asset_leaderSkill;
    Ref<TextController> switch_text;
    std::array<Ref<PvEPartyTopUnitData>, 4> userUnitItems;
    std::array<Ref<UISupIcon2>, 8> userSupIcons;
    bool inJump = false;
    EPartyTopViewType view_type = EPartyTopViewType::Param;
    Ref<Engine::Animator> top_Animator;
    Ref<Engine::Animator> topBtn_Animator;
    bool nowClick = true;
    bool nowStart = false;
    float timer = 0;
};

// The first league's: a challenge with stamina left asks the controller for the party screen.
class PvEEnemyPlayer : public LeagueEnemyPlayer {
protected:
    void OnChallenge() override;

private:
    Task createDialog();
};

} // namespace VQX::Menu
