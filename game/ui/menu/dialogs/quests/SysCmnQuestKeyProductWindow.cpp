/*
 * Lists quest key products and answers with the one whose buy button was pushed, or with a cancel.
 * OnCreate writes the balances and takes the row prefab, and Set stores the products and has
 * setScroll make a row for each. A row knows its product by the index in its button's label, which
 * OnBuy turns back into an entry of shopList. The list must therefore keep its order and size
 * while the rows are shown. The window itself buys nothing.
 */
#include "game/ui/menu/dialogs/quests/SysCmnQuestKeyProductWindow.h"

#include "engine/base/Strings.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnQuestKeyProductWindow, "VQX.Menu.SysCmnQuestKeyProductWindow");

namespace {

constexpr std::string_view RowPath = "Dialog_Widget/Dialog_Buy/Scroll View/Viewport/Content/Prefab_BuyItem";

} // namespace

// The balances are those of the moment the dialog is made.
void SysCmnQuestKeyProductWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    const UserData& player = GameManager::GetUserData();
    SetPartText("Asset_Base/Asset_Full/Text_Num00", std::to_string(player.ZelvoMoney_Disp()));
    SetPartText("Asset_Base/Asset_Full/Text_Num01", std::to_string(player.ZelvoMoney_Pay_Disp()));
    SetPartText("Asset_Base/Asset_Full/Text_Num02", std::to_string(player.ZelvoMoney_Free_Disp()));
    BindButton(CloseButtonPath, Bind(this, &SysCmnQuestKeyProductWindow::_Close), SoundDefine::ESECommonUI::Cancel);
    scrollObjList = RowList(Body()->Find(RowPath));
    // The rows lie below this object, so switching it off hides them, while the balances under
    // Asset_Base are not affected.
    listRootGO = Body()->Find("Dialog_Widget");
}

void SysCmnQuestKeyProductWindow::Set(Settings settings)
{
    // The list is hidden while its rows are made and shown once they are complete. Without a
    // product list shopList stays as it was, and the dialog still opens.
    listRootGO->SetActive(false);
    if (settings.questKeyList)
        shopList = settings.questKeyList->quest_key_shop_list;
    endCallBack = std::move(settings.endCallBack);
    setScroll();
    listRootGO->SetActive(true);
    Open();
}

void SysCmnQuestKeyProductWindow::setScroll()
{
    for (std::size_t i = 0; i < shopList.size(); ++i) {
        const questKeyShop& product = shopList[i];
        const Ref<GameObject> row = scrollObjList.Add();
        SetRowText(*row, "Text_Name", product.quest_key_shop_name);
        SetRowText(*row, "Text_Description", product.quest_key_shop_detail);
        SetRowText(*row, "Asset_BuyNum/Text_Num", std::to_string(product.need_num));
        row->Find<UIIconLoader>("Prefab_Icon_Item")
            ->CreateIcon_Item(GameManager::GetMasterData_Item(product.item_master_id));
        const Ref<ButtonController> buy = row->Find<ButtonController>("Button_Buy");
        // The label is how the push finds its way back: the third row carries "2", and OnBuy then
        // reads shopList[2].
        buy->SetLabel(std::to_string(i));
        buy->SetPushCallback(Bind(this, &SysCmnQuestKeyProductWindow::OnBuy));
    }
    scrollObjList.PassDragsOn();
}

// Each row answers with its own product, found again by the row's label.
void SysCmnQuestKeyProductWindow::OnBuy(const std::string&, const std::string& label)
{
    // A label that is no number becomes -1 and fails the range check. With three products the
    // indices 0 to 2 pass, and 3 or more ends as a cancel, so the caller still gets an answer.
    const int index = Strings::ParseInt(label).value_or(-1);
    if (index < 0 || index >= static_cast<int>(shopList.size())) {
        _Close();
        return;
    }
    Answer(endCallBack, Result{.shop = shopList[index]});
}

void SysCmnQuestKeyProductWindow::_Close()
{
    // The close button and a label out of range both come here, and no product is put into the
    // result.
    Answer(endCallBack, Result{.isCancel = true});
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnQuestKeyShopWindow(Menu::SysCmnQuestKeyProductWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnQuestKeyProductWindow>(Menu::ESysWindowType::CmnQuestKeyProductList,
                                                        std::move(settings));
}

} // namespace VQX::GameManager
