#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/menus/inventory/SellMenuSettings.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/presents/ChackOverItemParam.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class TextController;
class TextEx;
} // namespace VQX

namespace VQX::Menu {

class MenuPresentHistoryWindow;
class SysWindow;
class SysCmnItemListWithCommentDialogWindow;
class SysCmnOverlapItemDialogWindow;

// The present box: the presents that wait for the player, on four tabs, with the limits checked before they are
// received, and the history of those received. See docs/rewards.md.
class MenuPresent : public MenuScene {
public:
    enum class ETabType { All, CardAll, CardRare, Others, Num };

    // The screen's step. Input is on only while the player chooses from the list.
    enum class EMainState {
        None = -1,
        StartUp,
        GetItem_Rady,
        GetItems_Rady,
        GetItems_Main,
        ItemComvert_Rady,
        ItemComvert_Main,
        LimitBreakUnit_Rady,
        LimitBreakUnit_Main,
        CheckGetOverItem_Redy,
        CheckGetOverItem_Main,
        CheckAPIError_Rady,
        CheckAPIError_Main,
        GetCostume_Rady,
        GetCostume_Main,
        ShowGetItem_Rady,
        ShowGetItem_Main,
        ShowHistry_Rady,
        ShowHistry_Main,
        ShowOverItemDialog_Rady,
        ShowOverItemDialog_Main,
        ChengeSellMenu_Rady,
        ChengeSellMenu_Main,
        ChengeShopMenu_Rady,
        ChengeShopMenu_Main,
        ReturnTitle_Rady,
        ReturnTitle_Main,
        SelectList,
    };

    struct STabParam {
        std::string tabName;
        ETabType tabType = ETabType::All;
        UserMailSack::ERecvMailFilter filter = UserMailSack::ERecvMailFilter::None;
    };

    // The tab of that type, or the first.
    static STabParam _getTabParam(ETabType type);

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;

    EMainState MainState() const { return mainState; }
    void ChangeMainState(EMainState state);

    // The screen's own mails. Nothing fills them in this edition.
    UserMailSack& MailSack() { return mailSack; }
    // The things of the last receipt that were wardrobe or pose items, which it shows at its end.
    std::vector<std::string>& MasterDataList() { return masterDataList; }
    std::vector<std::string>& PoseItemDataList() { return poseItemDataList; }
    const ChackOverItemParam& LastCheck() const { return chackOverItemParam; }
    ETabType NowTab() const { return nowTab; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Start-up
    Task LoadWindows(Outcome<ContactResult> failure);
    void FindParts();
    void BindTabs();
    Task EndStartUp(ContactResult result);

    // The list
    RecordList<UserRecvMailData> MailsOf(ETabType tab) const;
    void OnTab(const std::string& text, const std::string& label);
    void _refreshListUI();
    void FillRow(int index, Ref<GameObject> row);
    void UpdateUI();
    void ShowBadges() const;
    void ShowTabSelection();

    // Receiving
    void OnRow(const std::string& text, const std::string& label);
    void OnBulk();
    void OnHistory();
    Task ShowOverItemDialog();
    Task ShowHistory();
    Task ShowGetItem();
    Task ItemComvert();
    Task LimitBreakUnit();
    Task GetCostume();
    static Task WaitForWindowEnd(Ref<SysWindow> window);
    void StartStep(Task (MenuPresent::*step)());
    void RequestMenu(MenuDefine::EMenuType type, SceneArgs arguments);

    ChackOverItemParam chackOverItemParam;
    ListPage presentPage;
    int presentRowNum = 0;
    UserMailSack mailSack;
    Ref<TextEx> maxRecvMailNum_Text;
    Ref<TextEx> nowRecvMailNum_Text;
    Ref<ButtonController> history_Button;
    Ref<ButtonController> getBulkPresent_Button;
    RecordList<UserRecvMailData> nowRecvMailList;
    int nowRecvMailId = -1;
    Ref<MenuPresentHistoryWindow> historyWindow;
    Ref<SysCmnItemListWithCommentDialogWindow> presentRecvListWindow;
    Ref<SysCmnOverlapItemDialogWindow> overlapWindow;
    std::array<Ref<ButtonController>, static_cast<int>(ETabType::Num)> tab_Button_List;
    ETabType nowTab = ETabType::All;
    ETabType oldTab = ETabType::Num;
    Ref<Animator> top_Animator;
    Ref<Animator> topBtn_Animator;
    Ref<TextController> windowComment_Text;
    Ref<TextController> windowGetNum_Text;
    EMainState mainState = EMainState::None;
    std::vector<std::string> masterDataList;
    std::vector<std::string> poseItemDataList;
    SellMenuSettings sellMenuSettings;
    TaskHandle stepTask;
};

EnumNames NamesOf(MenuPresent::EMainState);

} // namespace VQX::Menu
