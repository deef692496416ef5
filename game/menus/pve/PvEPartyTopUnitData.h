#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/menus/party/PartySettings.h"

#include <functional>
#include <memory>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class ImageAssetController;
class UISkillInfomationSimple2;
class UIUnitIcon2;
class UserFormationData;
class UserPartyData;
class UserPartyUnitData;
} // namespace VQX

namespace VQX::Menu {

class UIMenuPartyTopUnitEquipItem;
class UIMenuPartyTopUnitFormationItem;
class UIMenuPartyTopUnitParamItem;

// One member of another player's party, read only: the unit with its line, and a data area that shows its parameters,
// its equipment or one of its skills. The league opponent details and the raid's party window show these. Every
// button of the slot, the free slot's too, reports the slot to `pushCallback`.
class PvEPartyTopUnitData : public Component {
public:
    using pushButtonDelegate = std::function<void(PvEPartyTopUnitData& pptu)>;

    // Callers hand over a copy of the slot.
    void SetData(std::shared_ptr<UserPartyData> inParty, std::shared_ptr<UserPartyUnitData> inPartyUnitData,
                 int inPartyIndex);
    void SetView(EPartyTopViewType inViewType, bool inbFormationMode);

    Ref<UIMenuPartyTopUnitEquipItem> EquipItem();
    Ref<UIUnitIcon2> UnitIcon();
    bool IsEmpty() const { return isEmpty; }
    int PartyIndex() const { return partyIndex; }
    EPartyTopViewType ViewType() const { return viewType; }

    pushButtonDelegate pushCallback;

protected:
    void OnCreate() override;

private:
    void Awake();
    void BindButton(const Ref<ButtonController>& button);
    void OnPush();
    void RefreshAll(bool isSlide);
    void RefreshView();
    void ShowSkill();

    bool isAwake = false;
    Ref<GameObject> leaderIcon_GO;
    Ref<Animator> pos_Anim;
    Ref<UIUnitIcon2> unit_Icon;
    Ref<GameObject> unitBase_GO;
    Ref<ButtonController> unitBase_Button;
    Ref<UIMenuPartyTopUnitParamItem> param_Item;
    Ref<ButtonController> equip_Button;
    Ref<ButtonController> equipHitArea_Button;
    Ref<UIMenuPartyTopUnitEquipItem> equip_Item;
    Ref<UISkillInfomationSimple2> skill_Item;
    Ref<GameObject> freeSlotBase_GO;
    Ref<ButtonController> freeSlotTrap_Button;
    Ref<ImageAssetController> memberNumNormal_Image;
    Ref<GameObject> divider_GO; // under the icon, where the skill views' longer texts run

    EPartyTopViewType viewType = EPartyTopViewType::Param;
    bool isFormationMode = false;
    std::shared_ptr<UserPartyData> partyData;
    std::shared_ptr<UserPartyUnitData> partyUnitData;
    int partyIndex = -1;
    bool isEmpty = true;
};

// One member of another player's formation: the unit on its line, and what the formation's panel gives its front and
// back rows. The league formation views and the raid's formation window show these.
class PvEPartyFormationUnitData : public Component {
public:
    void SetData(int inUnitIndex, std::shared_ptr<UserPartyUnitData> inUnitData,
                 std::shared_ptr<UserFormationData> inFormationData, bool isSlideAnimation);

    Ref<UIUnitIcon2> UnitIcon();
    int PartyUnitIndex() const { return partyUnitIndex; }

protected:
    void OnCreate() override;

private:
    void Awake();

    bool isAwake = false;
    Ref<Animator> pos_Anim;
    Ref<UIUnitIcon2> unit_Icon;
    Ref<GameObject> unitBase_GO;
    Ref<UIMenuPartyTopUnitFormationItem> formation_Item;
    std::shared_ptr<UserPartyUnitData> partyUnitData;
    std::shared_ptr<UserFormationData> formationData;
    int partyUnitIndex = -1;
};

} // namespace VQX::Menu
