#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Outcome.h"
#include "game/core/Obscured.h"
#include "game/core/define/QuestTypes.h"
#include "game/data/player/UserData.h"
#include "game/data/records/gacha/UserGachaSack.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Sprite;
} // namespace Engine

namespace VQX {
class ButtonController;
class PageScrollRect;
} // namespace VQX

namespace VQX::Menu {

class MenuGachaPanelDetailWindow;
class SysCmnOverlapItemDialogWindow;
class SysWindow;
class UIGachaBoxWindow;
class UIGachaGroupItem;
class UIGachaPageItem;

// The gacha list: banner groups one page at a time on an endless strip, each with its draw buttons, beside what the
// player holds of their cost. Every action runs through one step, examined once a frame. In this edition it is
// entered and left at once: its start-up sets the return to the title.
class MenuGachaListCtrl : public MenuScene {
public:
    static constexpr int DATA_VIEW_NUM = 3;

    enum class EStep {
        None = -1,
        StartUp,
        MoveScroll,
        RefreshSack_Ready,
        RefreshSack_Main,
        GachaBox_Ready,
        GachaBox_Main,
        RefreshBox_Ready,
        RefreshBox_Main,
        SelectList,
        ExecuteGacha_Ready,
        ExecuteGacha_Main,
        ExecuteGacha_ConsumpionWindow_Ready,
        ExecuteGacha_ConsumpionWindow_Main,
        ExecuteGacha_Result_Ready,
        ExecuteGacha_Result_Main,
        ResetGacha_Ready,
        ResetGacha_Main,
        WebView_Wait,
        ReturnTitle_Ready,
        ReturnTitle_Main,
        GachaEffect_Ready,
        GachaEffect_Main,
        GachaNormal_Ready,
        GachaNormal_Main,
        Age_Ready,
        Age_Main,
        Ticket_Ready,
        Ticket_Main,
        PanelNext_Ready,
        PanelNext_Main,
        PanelDetailWindow_Ready,
        PanelDetailWindow_Main,
        BoxGachaUpdateWindow_Ready,
        BoxGachaUpdateWindow_Main,
        EndMenu,
    };
    // A draw whose results this screen shows: items straight into the sacks, or out of a box.
    enum class DrawKind { Item, Box };

    // The cost of the draw whose confirmation succeeded.
    struct UseUserData {
        UserGachaData::EPayType payType = UserGachaData::EPayType::None;
        GameDefine::ECurrencyType currencytype = GameDefine::ECurrencyType::GameMoney;
        int useNum = 0;
        std::string itemMasterID;
        bool isPay = false; // paid premium currency only

        void Clear() { *this = {}; }
    };

    struct SpriteBank {
        std::string url;
        Asset<Sprite> sprite;

        void Destroy() { sprite = {}; }
    };

    static const int GACHA_CONSUMPTION_ACTION_HASH;
    static const int SCREEN_ANIM_HASH;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    EStep step() const { return _step; }
    // Input is on only at `SelectList`, which also makes the menu root idle again.
    void SetStep(EStep value);

    std::shared_ptr<UserGachaGroupData> SelectGroupData() const;
    const UserGachaSack& GachaSack() const { return gachaSack; }
    const UseUserData& UsedUserData() const { return useUserData; }
    int NowIndex() const { return nowIndex; }
    int SelectExecuteGachaInnerID() const { return selectExecuteGachaInnerID; }

    static bool ItemTicketCheck(const std::string& masterID);
    // Deducts a recorded cost from the player's holdings, then forgets it.
    void CalcLocalUserData(UseUserData inData);

    // Maps a page offset (-1, 0, +1) to a group's inner id, wrapping.
    int _getCurrentOffsetIndex(int inOffset) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    // Fills every page from the sack, as a list with groups starts.
    void _refreshAll();
    // Brings the named group to the page shown; the first group when none has that id.
    void ShowGroup(const std::string& groupMasterID);

    UserGachaSack gachaSack;
    int nowIndex = 0;

private:
    // The screen.
    void SetUpStrip();
    void SetUpArrows();
    void SetUpPages();
    void SetUpLinks();
    void BindPage(UIGachaGroupItem& page);
    void OnPage(int direction);
    void _refreshGroup(int sibling);
    void _refreshGroup_Grafics(int sibling);
    void _refreshPossession();
    void _refreshLinkButtons();
    void _refresScrollArrow();
    Ref<UIGachaGroupItem> PageAt(int sibling) const;
    Ref<UIGachaBoxWindow> FindBoxWindow() const;
    Task LoadBanners();
    void _callbackUpdateUserDatas(const UserData::ChangeValue& inBefore, const UserData::ChangeValue& inAfter,
                                  UserData::EChangeValueType inValueType);

    // The handlers of the page's buttons.
    void _pushWebViewButton(const std::string& inText, const std::string& inLabel);
    void _pushPanelNextButton(const std::string& inText, const std::string& inLabel);
    void _pushPanelDetailWindowButton(const std::string& inText, const std::string& inLabel);
    void _pushAgeButton(const std::string& inText, const std::string& inLabel);
    void _pushTicketButton(const std::string& inText, const std::string& inLabel);
    void _pushGachaExecuteButton(const std::string& inText, const std::string& inLabel);
    void _pushUpdateBoxButton(const std::string& inText, const std::string& inLabel);
    bool TakeStripForPress();

    // The draw flow.
    Task ConfirmCost();
    Task ConfirmPremium(std::shared_ptr<UserGachaData> gacha);
    Task ConfirmConsumption(std::shared_ptr<UserGachaData> gacha);
    void _procTicket();
    Task RegisterAge();
    Task DrawResults(DrawKind kind);
    Task PanelDetailWindow();
    Task BoxResetNotice();
    void OnBoxResetAnswer(int button, std::string groupMasterID);

    // The windows of the result chains.
    Task LoadResultWindows();
    Task ShowItemDrawEffect();
    Task ShowReceivedItems();
    Task ShowBoxPresents();
    Task ShowConverted();
    Task PresentLimitBreaks(Outcome<bool> success);
    Task ShowRewardNotice();
    Task ShowOverLimit(bool isOver, std::string titleId, std::string messageId);
    Task ShowBoxEmptied();
    Task ShowCostumes();
    Task ShowItemList(std::vector<SysCmnItemListWithCommentDialogWindow::ItemParam> items,
                      SysCmnItemListWithCommentDialogWindow::EDialogType type, std::string titleId,
                      std::string commentId);
    Task ShowDecide(std::string title, std::string text);
    Task WaitForWindowEnd(Ref<SysWindow> window);

    Ref<PageScrollRect> scrollRect;
    Ref<Animator> arrowAnim;
    Ref<ButtonController> leftScroll_Button;
    Ref<ButtonController> rightScroll_Button;
    std::array<Ref<UIGachaGroupItem>, DATA_VIEW_NUM> groupItem;
    Ref<UIGachaPageItem> nowPage;
    Ref<ButtonController> gachaDetailWebViewButton;
    Ref<ButtonController> gachaIntroductionWebViewButton;
    Ref<ButtonController> restrictionWebViewButton;
    Ref<ButtonController> age_Button;
    Ref<SysCmnItemListWithCommentDialogWindow> costumeListWindow;
    Ref<SysCmnOverlapItemDialogWindow> overlapWindow;
    Ref<MenuGachaPanelDetailWindow> panelDetailWindow;
    Ref<Animator> normalGachaEff_Anim;
    Ref<UIGachaBoxWindow> uiGachaBoxWindow;
    EncString selectRefreshBoxGroupMasterID;
    EncInt selectExecuteGachaInnerID = -1;
    EStep _step = EStep::None;
    std::vector<SpriteBank> spriteBankList;
    UseUserData useUserData;
    Subscription playerSubscription{};
};

} // namespace VQX::Menu
