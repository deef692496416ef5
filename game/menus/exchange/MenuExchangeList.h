/*
 * Declares the page that lists the offers of a group and carries out the purchase of one. Its
 * state is a step, read with Step and changed with SetStep, beside coroutine flows for the
 * exchange, the web view and the item detail. These flows take no arguments, so what they work on
 * has to be in the members before they start. A sub-task with an answer gives it through an
 * Outcome argument, because Task itself carries no value.
 */
#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/records/exchange/UserItemExchangeSack.h"
#include "game/menus/exchange/TapLock.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
// These types appear below only behind Ref or shared_ptr, so a declaration is enough. A member
// held by value needs its full header, as TapLock does.
class ButtonController;
class ImageController;
class TextController;
class UIScrollSet;
class MASTER_DATA_ITEM;
class MASTER_DATA_UNIT_CARD;
} // namespace VQX

namespace VQX::Menu {

class MenuExchangeDialog;
class MenuExchangeSceneCtrl;
class MenuExchangeSetItemDetailDialog;
class MenuExchangeSetItemExecuteDialog;

// The offers of the chosen group, and the whole of buying one: the count, the warnings, a premium shortage, the
// exchange itself, the fresh offers and the confirmation. Input is on only while the player chooses.
class MenuExchangeList : public MenuScene {
public:
    // Apart from None and StartUp, the steps come in pairs of a Ready and a Main value. Numbering
    // runs on from -1, so StartUp is 0 and SelectItem_Main is 2; a step inserted in the middle
    // shifts those after it.
    enum class EStep {
        None = -1,
        StartUp,
        SelectItem_Ready,
        SelectItem_Main,
        ExchangeExecFlow_Ready,
        ExchangeExecFlow_Main,
        WebView_Ready,
        WevView_Main,
        OpenDetail_Ready,
        OpenDetail_Main,
        ReturnTitle_Ready,
        ReturnTitle_Main,
        ReturnHome_Ready,
        ReturnHome_Main,
    };

    // Both pointers start out null, and the record shares ownership of whatever it is given.
    struct CWarningConvesionInfo {
        std::shared_ptr<MASTER_DATA_UNIT_CARD> unit;
        std::shared_ptr<MASTER_DATA_ITEM> item;
    };

    static const std::array<int, 2> MAIN_ANIM_LIST; // in, out
    // The same path as MenuExchangeSceneCtrl::PAGE_BUNDLE, written out a second time: if the
    // bundle moves, both constants have to change.
    static constexpr const char* DIALOG_BUNDLE = "menu/exchange/scene-ui-exchange";

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // The item-icon bundles that the group's rows show, each once, in the order of its entries.
    static std::vector<std::string> IconBundlesOf(const UserItemExchangeGroupData& group);

    EStep Step() const { return _step; }
    // The set-item dialogs, loaded hidden with the list. No way of the list opens the execute dialog.
    Ref<MenuExchangeSetItemDetailDialog> SetItemDetailDialog() const { return setItemDetailDialog; }
    Ref<MenuExchangeSetItemExecuteDialog> SetItemExecuteDialog() const { return setItemExecuteDialog; }
    void SetStep(EStep step);

    void _pushDetailButton(const std::string& text, const std::string& label);
    void _pushExchangeButton(const std::string& text, const std::string& label);
    // Takes the entry by shared ownership, so it stays valid even if the offers are fetched again
    // while it is in use.
    void _pushItemDetailButton(std::shared_ptr<UserItemExchangeData> entry);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task LoadDialogs(Outcome<ContactResult> failure);
    void BuildList(const UserItemExchangeGroupData& group);
    void FillRow(int index, Ref<GameObject> row);

    Task ExchangeExecFlow();
    Task AskExchangeCount(std::shared_ptr<UserItemExchangeGroupData> group, std::shared_ptr<UserItemExchangeData> entry,
                          Outcome<int> count);
    Task SendExchange(std::shared_ptr<UserItemExchangeData> entry, std::shared_ptr<UserPresentData> cost, int count);
    void CollectWarnings(const UserPresentData& reward);
    void AddWarning(const UserPresentData& present);
    Task ConfirmWarnings(Outcome<bool> accepted);
    Task RunShortageFlow(std::shared_ptr<UserPresentData> cost, int count);
    void TakeCost(const UserPresentData& cost, int count);
    Task TakeReward(std::shared_ptr<UserPresentData> reward, int count);
    void FinishExchangeFlow();
    Task WebViewFlow();
    Task DetailFlow();

    std::vector<Ref<GameObject>> itemList;
    Ref<TextController> titleLabel_Text;
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> listItemBase_GO;
    Ref<Animator> top_Animator;
    Ref<ImageController> title_Image;
    Ref<ButtonController> detail_Button;
    Ref<MenuExchangeDialog> exchangeDialog;
    Ref<MenuExchangeSetItemDetailDialog> setItemDetailDialog;
    Ref<MenuExchangeSetItemExecuteDialog> setItemExecuteDialog;
    std::string selectDetailURL;
    // Shared ownership keeps the chosen entry alive while a flow is suspended. The entry whose
    // detail is wanted has a field of its own below, so setting one leaves the other as it was.
    std::shared_ptr<UserItemExchangeData> selectExchangeItemData;
    std::shared_ptr<UserItemExchangeData> orderDetailExchangeItemData;
    EStep _step = EStep::None;
    Ref<UIScrollSet> scrollSet;
    std::vector<std::string> bundleItemList;
    TapLock tapLock;
    std::vector<CWarningConvesionInfo> warningConversionInfoList;
    ContactResult contactResult;
    TaskHandle flowTask;
};

} // namespace VQX::Menu
