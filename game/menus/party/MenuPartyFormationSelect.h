#pragma once

#include "game/menus/lists/FormationRows.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/party/PartyListLevel.h"

#include <array>

namespace VQX {
class UIFormationListItem2;
} // namespace VQX

namespace VQX::Menu {

class MenuPartyCtrl;
class UIMenuPartyTopUnitData;

// The party menu's choice of the preset's formation, with what it gives each slot on either line. A tap on a unit
// moves her to the other line, the buttons between the slots swap them. Every change goes into the working copy at
// once: decide keeps it, back drops it after a question.
class MenuPartyFormationSelect : public PartyListLevel {
public:
    static constexpr const char* NOT_SAVE_RETURN_QUESTION_TEXT_ID = "PARTY_FORMATION_SELECT_NOT_SAVE_RETURN_QUESTION";
    static constexpr int ExchangeButtonCount = 3;

    Task OnPreOpen() override;
    Task OnPostClose() override;

    // The taps, as the buttons make them.
    void _pushItem(int userFormationID);
    void _pushChangeLineButton(int slot);
    void _exchangeButton(int first);

protected:
    const char* NotSavedQuestionId() const override { return NOT_SAVE_RETURN_QUESTION_TEXT_ID; }
    void OnCreate() override;
    void OnDestroy() override;
    ListRules Rules() const override { return ListRules::Formations(sortIndex); }
    void _UpdateSort() override { _refreshItems_Sort(); }

private:
    void _createItems();
    void _deleteItems();
    void _refreshItems_Sort();
    void _refreshEquip();
    void _refreshUnit(int slot);

    ListRules::Slot sortIndex = ListRules::Slot::PartyFormation;
    ListPage page;
    FormationRows item_List;
    std::array<Ref<UIMenuPartyTopUnitData>, 4> unit_ItemList;
    Ref<TextController> name_Text;
    Ref<TextController> level_Text;
};

} // namespace VQX::Menu
