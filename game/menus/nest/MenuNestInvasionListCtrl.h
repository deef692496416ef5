#pragma once

#include "game/core/run/ContactResult.h"
#include "game/data/records/nest/UserNestInvasionSack.h"
#include "game/menus/nest/NestInvasionListRows.h"
#include "game/menus/nest/NestInvasionListSettings.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace VQX {
class ButtonController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

class MenuNestInvasionDetailWindow;
class SysCmnItemListWithCommentDialogWindow;

// The player's nest invasions in three lists: the nests to search (in a normal and a limited tab), the bosses found
// and the runs whose result waits. The screen owns its store, which nothing fills since the online service ended, so a
// player sees every list empty and both tabs locked.
class MenuNestInvasionListCtrl : public MenuScene {
public:
    enum class EListType { None = -1, Start, Boss, Report, Num };
    using ETabType = UserNestInvasionData::ETabType;
    enum class EStep {
        None = -1,
        StartUp,
        SelectList_Ready,
        SelectList_Main,
        StartInvasion_Ready,
        StartInvasion_Main,
        ReportInvasion_Ready,
        ReturnTitle_Ready,
        ReturnTitle_Main,
        RecoverStamina_Ready,
        RecoverStamina_Main,
        OpenDetailWindow_Ready,
        OpenDetailWindow_Main,
        End,
    };
    using Filter = UserNestInvasionSack::EUserNestInvasionDataFilter;

    // The list's top edge below the screen's top: with the tabs above it, and in their place.
    static constexpr float MENU_LIST_RECT_MIN_OFFSET_Y = 168.0f;
    static constexpr float MENU_LIST_RECT_MAX_OFFSET_Y = 212.0f;
    static constexpr int NUM_MAX = 99;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // "99+" above NUM_MAX; empty, and hidden, at 0.
    static std::string BadgeText(int count);

    EStep Step() const { return _step; }
    EListType SelectListType() const { return selectListType; }
    ETabType SelectTabType() const { return _selectTabType; }
    void SetSelectTabType(ETabType tab);

    // The taps, as the buttons make them.
    void _pushMenuButton(const std::string& label);
    void _pushTabButton(const std::string& label);
    void _pushItem_QuestAndBoss(const std::string& label);
    void _pushDetail(const std::string& label);
    void _pushItem_Report(const std::string& label);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    // Tests fill it as the service once did.
    UserNestInvasionSack& Store() { return nestInvasionSack; }

private:
    struct Badge {
        Ref<GameObject> numImageBase_GO;
        Ref<TextController> itemNum_Text;

        void SetNum(int count) const;
    };
    struct UIMenuButtonItem {
        Ref<ButtonController> button;
        Badge badge;
    };
    struct UIMenuTabItem {
        Ref<GameObject> top_GO;
        Ref<ButtonController> button;
        Ref<TextController> name_Text;
        Badge badge;
        Ref<GameObject> lockIcon_GO;
    };

    static Badge BadgeOf(const Ref<GameObject>& button);
    void BindMenuButtons();
    void BindTabs();
    void FindQuestList();
    void SetStep(EStep step);
    void _safeCheckSelectTab();
    void _refreshTabs();
    void _refreshItems();
    int ShowSearchRows();
    int ShowBossRows();
    int ShowReportRows();
    void _refreshSelectList();
    template <class Row>
    Row& FreeRow(std::vector<Row>& pool, const Ref<GameObject>& pattern,
                 void (MenuNestInvasionListCtrl::*onTap)(const std::string&), SoundDefine::ESECommonUI detailSound);
    std::shared_ptr<UserNestInvasionData> RecordAt(int index) const;
    Task _procRecoverStamina_Coroutine();
    Task _procOpenDetailWindow_Coroutine();
    Task FinishStartUp(ContactResult result);

    EStep _step = EStep::None;
    EListType selectListType = EListType::None;
    ETabType _selectTabType = ETabType::Normal;
    int requestReportIndex = -1;
    int requestDetailIndex = -1;
    int requestRecieveIndex = -1;
    NestInvasionListSettings currentSettings;
    UserNestInvasionSack nestInvasionSack;
    std::array<UIMenuButtonItem, 3> menuButtonList;
    std::array<UIMenuTabItem, 2> menuTabList;
    Ref<TextController> menuTitle_Text;
    std::vector<UIMenuNestInvasionQuestListItem> questItemList;
    std::vector<UIMenuNestInvasionBossListItem> bossItemList;
    std::vector<UIMenuNestInvasionReportListItem> rewardItemList;
    Ref<GameObject> questListItemBase_GO;
    Ref<GameObject> bossListItemBase_GO;
    Ref<GameObject> rewardListItemBase_GO;
    Ref<TextController> noQuestText;
    Ref<RectTransform> list_RectTransform;
    Ref<SysCmnItemListWithCommentDialogWindow> itemListDialog;
    Ref<MenuNestInvasionDetailWindow> detailWindow;
};

} // namespace VQX::Menu
