#pragma once

#include "game/core/define/IconTypes.h"
#include "game/core/define/Limits.h"
#include "game/menus/lists/CardPages.h"
#include "game/menus/party/PartyListLevel.h"

#include <array>

namespace VQX {
class UISkillInfomationSimple2;
class UISupIcon2;
} // namespace VQX

namespace VQX::Menu {

class MenuPartyCtrl;

// The party menu's editor of a preset's eight support cards. A slot is chosen first, then a card of the list, and the
// replace button puts it there. Every change goes into the working copy at once: decide packs the filled slots to the
// front and keeps them, back drops them after a question.
class MenuPartySupport : public PartyListLevel {
public:
    static constexpr const char* NOT_SAVE_RETURN_QUESTION_TEXT_ID = "PARTY_SUPPORT_SELECT_NOT_SAVE_RETURN_QUESTION";

    Task OnPreOpen() override;
    Task OnPostClose() override;
    Task CleanUp(SceneArgs arguments) override;

    // The taps, as the buttons make them.
    void PushSlot(int slot);
    void PushListCard(int userCardID);
    void PushReplace();
    void PushReset();
    void PushDecide();

    int SelectEquipIndex() const { return selectEquipIndex; }
    int SelectListSupUserID() const { return selectListSupUserID; }
    const SupportCardPage& Page() const { return page; }

protected:
    const char* NotSavedQuestionId() const override { return NOT_SAVE_RETURN_QUESTION_TEXT_ID; }
    void OnCreate() override;
    void OnDestroy() override;
    ListRules Rules() const override { return ListRules::SupportCards(sortIndex); }
    void _UpdateSort() override { _refreshItems_Sort(); }
    void OnLifting() override;

private:
    struct SlotItem {
        Ref<GameObject> top_GO;
        Ref<UISupIcon2> sup_Icon;
        Ref<GameObject> selectFrame_GO;
        Ref<ButtonController> slot_Button;
    };

    std::shared_ptr<UserPartyData> TargetParty() const;
    GameDefine::EIconCondition CheckCondition(const std::shared_ptr<UserSupportCardData>& card) const;
    void FillIcon(UISupIcon2& icon, std::shared_ptr<UserSupportCardData> card);
    void _refreshEquipSlots();
    void _refreshSlotSelect();
    void _refreshSelectInfo();
    void _refreshItems_Sort();
    void _refreshListRecords();
    void OpenSlotDetails(int slot);
    void OpenCardDetails(int userCardID);
    void CleanUpList();

    ListRules::Slot sortIndex = ListRules::Slot::PartySupport;
    int selectEquipIndex = -1;
    int selectListSupUserID = 0;
    bool isItemListViewLock = false;
    SupportCardPage page;
    KeptBundles bundleList;
    std::array<SlotItem, GameDefine::PARTY_SUPPORT_MAX> equipSup_ItemList;
    Ref<GameObject> notSelect_GO;
    Ref<UISkillInfomationSimple2> equipSkill_Item;
    Ref<GameObject> equipNoSkill_GO;
    Ref<UISkillInfomationSimple2> listSkill_Item;
    Ref<GameObject> listNoSkill_GO;
    Ref<ButtonController> replace_Button;
    Ref<ButtonController> reset_Button;
};

} // namespace VQX::Menu
