#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"
#include "game/ui/icons/IconFwd.h"
#include "game/ui/icons/skills/UnitSkillList.h"

#include <array>
#include <memory>
#include <vector>

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIStatusInfomationUnit;
} // namespace VQX

namespace VQX::Menu {

// One unit of another player's party seen whole, read only: her cut-in, equipment, name, level and base-ups, her
// parameters as they count in that party, and on a second page her skills. The league's opponent detail and the
// raid's party viewer show it on the scene that the league's unit template makes. None of its icons takes a press.
class ReadOnlyUnitPage {
public:
    using BoostRows = MasterList<MASTERDATA_EVENT_BOOST_EFFECT>;

    static constexpr const char* StatusPageTextId = "PARTY_BATTLE_UNIT_VIEW_STATUS";
    static constexpr const char* SkillPageTextId = "PARTY_BATTLE_UNIT_VIEW_SKILL";
    // Every unit's level shows against this cap.
    static constexpr int LevelCap = 80;
    static constexpr int BaseUpPips = 4;

    // Finds the parts under the screen's root and keeps only the first of each pattern (base-up pip, skill panel).
    void Bind(const Ref<GameObject>& screen);
    // Member `index` of the party; the boost rows mark the icons of the cards and equipment they name.
    void Show(const std::shared_ptr<UserPartyData>& party, int index, const BoostRows& boosts = {});
    // Shows the status page or the skill page; the switch names the other one.
    void SetSkillPage(bool isSkill);

    bool IsSkillPage() const { return isSkillPage; }
    int SkillPanelCount() const { return skills.Count(); }
    Ref<ButtonController> SwitchButton() const { return switchButton; }
    Ref<UIUnitIcon2> MainIcon() const { return mainIcon; }
    Ref<ButtonController> CutInButton() const { return cutInButton; }

private:
    void BindBasicInfo(const Ref<GameObject>& status);
    void ShowCutIn(const std::shared_ptr<UserPartyUnitData>& slot);
    void ShowEquipment(const std::shared_ptr<UserPartyUnitData>& slot, const BoostRows& boosts);
    void ShowBasicInfo(const std::shared_ptr<UserUnitCardData>& card);

    Ref<ButtonController> switchButton;
    Ref<TextController> switchLabel;
    Ref<GameObject> statusPage;
    Ref<GameObject> skillPage;
    Ref<UIUnitIcon2> mainIcon;
    Ref<ButtonController> cutInButton;
    Ref<ImageAssetController> cutIn;
    Ref<UIUnitIcon2> appendIcon;
    Ref<UIWeaponIcon2> swordIcon;
    Ref<UIAmuletIcon> amuletIcon;
    Ref<TextController> name;
    Ref<GameObject> level;
    std::array<Ref<GameObject>, BaseUpPips> baseUpPips;
    Ref<UIStatusInfomationUnit> status;
    UnitSkillList skills;
    bool isSkillPage = false;
};

} // namespace VQX::Menu
