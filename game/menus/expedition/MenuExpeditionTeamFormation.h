#pragma once

#include "game/core/define/IconTypes.h"
#include "game/core/define/Limits.h"
#include "game/menus/expedition/MenuExpeditionCtrl.h"
#include "game/menus/lists/CardPages.h"
#include "game/menus/lists/MenuListAll2.h"

#include <array>
#include <functional>

namespace VQX {
class ExpeditionTeam;
class UISupIcon2;
class UserSupportCardData;
} // namespace VQX

namespace VQX::Menu {

class MenuExpeditionTop;

// The editor of one expedition team's four cards. A slot is chosen, then a card of the list, and Replace puts it
// there; Decide saves the team on the server, and only the reply changes the stored team. A card that stands in a
// party preset or another team, or whose character the team has already, cannot be picked.
class MenuExpeditionTeamFormation : public MenuListAll2 {
public:
    static constexpr int SlotNum = GameDefine::EXPEDITION_TEAM_MENBER_MAX;
    static constexpr const char* NOT_SAVE_RETURN_QUESTION_TEXT_ID = "EXPEDITION_FORMATION_NOT_SAVE_RETURN_QUESTION";

    // The four slots and what they add up to.
    struct TeamItem {
        struct SupportSlot {
            Ref<UISupIcon2> icon;
            Ref<ButtonController> btnCtrlBase;
            Ref<ButtonController> btnCtrlRemove;
            Ref<GameObject> blinkGO;
            std::shared_ptr<UserSupportCardData> supData;

            void Set(std::shared_ptr<UserSupportCardData> card);
        };

        std::array<SupportSlot, SlotNum> iconList;
        Ref<TextController> textHead;
        MenuExpeditionCtrl::BonusInfo bonusInfo;
        std::array<Ref<TextController>, 3> textParamList{};
        int selIndex = -1;

        void Select(int slot);
        bool IsSelected(int slot) const;
        bool AnyFilled() const;
        void UpdateInfo();
        // Each sum as it is and as it would be with the card in the slot.
        void AssumptionTeamInfo(int slot, const std::shared_ptr<UserSupportCardData>& card);
        static bool HasBonus(const std::array<std::shared_ptr<UserSupportCardData>, SlotNum>& cards);
    };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    void OpenWindow(int userExpeditionId, std::function<void()> callback);
    Task CloseWindow(std::function<void()> callback);
    void CheckChangeFormation(std::function<void(bool mayLeave)> continuation);
    void CloseTeamFormation();
    // The same check, then the status bar's own right-button action once no window is open. Nothing calls it yet;
    // a control of the layout may be bound to it.
    void CloseTeamFormationFromHome();

    // The taps, as the buttons make them.
    void _OnTeamIcon(int slot);
    void _OnListIcon(int userCardID);
    void _OnReplace();
    void _OnRemove(int slot);
    void _OnAllReset();
    void _OnDecision();

    GameDefine::EIconCondition CheckCondition(const std::shared_ptr<UserSupportCardData>& card) const;
    int IsTeam(const UserSupportCardData& card) const;
    int IsExpedition(const UserSupportCardData& card) const;

    const TeamItem& Team() const { return teamItem; }
    int SelectedCard() const { return selSupUserCardId; }
    const SupportCardPage& Page() const { return page; }
    bool IsSaving() const { return isSaving; }

    Ref<MenuExpeditionTop> expeditionTop;

protected:
    void OnCreate() override;
    ListRules Rules() const override { return ListRules::SupportCards(ListRules::Slot::ExpeditionSupportList); }
    void _UpdateSort() override;
    void OnLifting() override;

private:
    void FindTeamInfo(const Ref<GameObject>& member);
    void BindTeamSlots(const Ref<GameObject>& member);
    void BindButtons(const Ref<GameObject>& member);
    std::array<int, SlotNum> SlotIds() const;
    void FillIcon(UISupIcon2& icon, std::shared_ptr<UserSupportCardData> card);
    void CheckListSheet();
    void UpdateSupportList();
    void RefreshIcons();
    void RefreshAllReset();
    void _OnIconDetails(int userCardID);
    Task UpdateTeamConnect(std::array<int, SlotNum> members);
    void RequestReturnTitle();
    Task GoHomeWhenNoWindow();

    int currentUserMasterId = -1;
    std::shared_ptr<ExpeditionTeam> currentTeam;
    std::function<void()> endCallBack;
    int selSupUserCardId = -1;
    bool isSaving = false;
    TeamItem teamItem;
    SupportCardPage page;
    KeptBundles bundleList;
    Ref<GameObject> notSelectGO;
    Ref<ButtonController> btnReplace;
    Ref<ButtonController> btnAllReset;
    Ref<ButtonController> btnDecide;
    Ref<MenuExpeditionCtrl> expCtrl;
};

} // namespace VQX::Menu
