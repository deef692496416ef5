#pragma once

#include "game/menus/lists/CardPages.h"
#include "game/menus/lists/MenuListAll2.h"

namespace VQX::Menu {

// What the choices of a main unit share: every owned card in one list, the one chosen now first whatever the order,
// the new marks dropped once the list closes, and a card's details on a hold. The party menu's choice is built on it.
class MenuMainUnitSelectBase : public MenuListAll2 {
public:
    static constexpr const char* PARTY_MAIN_UNIT_SELECT_SUB_TITLE_TEXT_ID = "PARTY_MAIN_UNIT_SELECT_SUB_TITLE";

    Task OnPostClose() override;

    const UnitCardPage& Page() const { return unitPage; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    void _UpdateSort() override { _refreshItems_Sort(); }
    void OnLifting() override;

    // The card that comes first: the one chosen now, 0 for none.
    virtual int FirstUnitID() const = 0;
    // Shows the card on its icon, before the icon is labelled with it and its button is bound.
    virtual void ShowCard(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card) = 0;
    virtual void _refreshItems_ButtonState(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card) = 0;
    // Whether the card belongs in the list at all; the counts above it are of the held cards shown and of those listed.
    virtual bool IsListed(const UserUnitCardData& /*card*/) const { return true; }

    // Fills the list afresh under its caption.
    void ShowUnits();
    void _refreshItems_Sort();
    // The tutorial points at icons that must stay where it shows them: the list stops scrolling until it is over.
    void LockScrollForTutorial();
    void _openMainUnitDetails(int userCardID);

private:
    void _createItems();
    static void RemoveNewMarks();
    // The screen stays loaded between openings, so the lock must not outlive the tutorial.
    Task EnableScrollAfterTutorial();

    UnitCardPage unitPage;
    KeptBundles bundleList;
};

// The friend-support editor's choice of the lent unit: every owned card, the lent one first, greyed and locked. A tap
// on another card makes her the lent unit, with no auxiliary unit, sword or amulet, and goes back to the top screen.
class MenuReliefSelect : public MenuMainUnitSelectBase {
public:
    Task OnPreOpen() override;

protected:
    ListRules Rules() const override { return ListRules::UnitCards(sortIndex); }
    int FirstUnitID() const override;
    void ShowCard(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card) override;
    void _refreshItems_ButtonState(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card) override;
    // The collection holds a record for every card, owned or not; only an owned one can be lent.
    bool IsListed(const UserUnitCardData& card) const override;

private:
    void _pushIcon_Success(int userCardID);
    void _equip(int inUserID);

    ListRules::Slot sortIndex = ListRules::Slot::PartyUnit;
};

// One cell of the auxiliary-unit picker: its unit icon and the cursor of the selection.
class MenuReliefEquipUnitFrame {
public:
    explicit MenuReliefEquipUnitFrame(Ref<GameObject> inTopGO);

    // The cursor shows the remove look when the selection would take the auxiliary unit off.
    void SetSelect(bool inbSwitch, bool inbRemove);
    void Destroy();

    Ref<UIUnitIcon2> UnitIcon() const { return unit_Icon; }

private:
    Ref<GameObject> top_GO;
    Ref<UIUnitIcon2> unit_Icon;
    Ref<ImageAssetController> cursor_Image;
};

} // namespace VQX::Menu
