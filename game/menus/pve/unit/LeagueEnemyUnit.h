#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/player/PlayerFwd.h"
#include "game/ui/icons/IconFwd.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <vector>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UISkillInfomationSimple2;
class UIStatusInfomationUnit;
class UserPartyPvEData;
} // namespace VQX

namespace VQX::Menu {

class LeagueControler;

// One unit of a league opponent's stored party, read only: her cut-in, equipment, name, level and base-ups, her
// parameters as they count in that party, and her skills. The page switch is the one working control.
class LeagueEnemyUnit : public MenuScene {
public:
    static constexpr std::array<const char*, 2> TOP_ANIM_HASH = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
    static constexpr std::array<const char*, 2> BUTTON_ANIM_HASH = {"FOR_TOP_BUTTON_IN", "FOR_TOP_BUTTON_OUT"};
    static constexpr const char* PARTY_BATTLE_UNIT_VIEW_STATUS_TEXT_ID = "PARTY_BATTLE_UNIT_VIEW_STATUS";
    static constexpr const char* PARTY_BATTLE_UNIT_VIEW_SKILL_TEXT_ID = "PARTY_BATTLE_UNIT_VIEW_SKILL";
    // Every unit's level shows against this cap.
    static constexpr int LevelCap = 80;
    static constexpr int BaseUpPips = 4;

    Task StartUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // false: the parameter page; true: the skill page.
    bool ViewSwitch() const { return viewSwitch; }
    int SkillPanelCount() const { return static_cast<int>(skill_List.size()); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static constexpr float HoldSeconds = 0.2f;
    static constexpr float SettleSeconds = 0.3f;

    LeagueControler& League() const;
    void BlockInput(bool isBlocked);
    bool TakeTouch();
    void BindBasicInfo();
    void BindSkillList();
    void ShowCutIn(const std::shared_ptr<UserPartyUnitData>& slot);
    void ShowEquipment(const std::shared_ptr<UserPartyUnitData>& slot);
    void ShowBasicInfo(const std::shared_ptr<UserUnitCardData>& card);
    void ShowSkills(const std::shared_ptr<UserPartyUnitData>& slot);
    Ref<UISkillInfomationSimple2> _addSkill(GameDefine::ESkillType type);
    void ClearSkills();
    void _refreshView();
    void _pushMainUnitSelect(const std::string& text, const std::string& label);
    void PushSwitch();

    Ref<Engine::Animator> top_Animator;
    Ref<Engine::Animator> topBtn_Animator;
    Ref<ButtonController> switch_Button;
    Ref<TextController> switchButton_Text;
    Ref<GameObject> viewStatus_GO;
    Ref<GameObject> viewSkill_GO;
    Ref<UIUnitIcon2> unit_Icon;
    Ref<ImageAssetController> unitCut_Image;
    Ref<UIUnitIcon2> equipUnit_Icon;
    Ref<UIWeaponIcon2> equipWeapon_Icon;
    Ref<UIAmuletIcon> equipAmulet_Icon;
    Ref<TextController> textName;
    Ref<GameObject> lv_Group;
    std::array<Ref<GameObject>, BaseUpPips> baseUp_Items;
    Ref<UIStatusInfomationUnit> unitStatusInfo_Item;
    Ref<GameObject> skillContent_GO;
    Ref<GameObject> skillBase_GO;
    std::vector<Ref<GameObject>> skill_List;
    std::shared_ptr<UserPartyPvEData> PveParty;
    bool viewSwitch = false;
    bool nowClick = true;
    bool nowStart = false;
    float timer = 0;
};

// The first league's, under its controller.
class PvEEnemyUnit : public LeagueEnemyUnit {};
// The second league's, under its controller.
class NewPvEEnemyUnit : public LeagueEnemyUnit {};

} // namespace VQX::Menu
