/*
 * Lists the products on sale under the player's balances and reports one outcome: a chosen
 * product, a cancel, a wish to confirm the age or a wish to open the web view. OnCreate finds the
 * fixed parts and the template row; Set then rebuilds the rows from the product list and keeps the
 * settings. A buy button carries its product's id as its label, and OnBuy looks that id up again
 * in the kept list. The other buttons go through Leave, which reports a status alone.
 */
#include "game/menus/premium/SysCmnZelvoMoneyProductListDialogWindow.h"

#include "engine/base/Format.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/util/Util.h"
#include "game/data/player/UserData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnZelvoMoneyProductListDialogWindow, "VQX.Menu.SysCmnZelvoMoneyProductListDialogWindow");

namespace {

using SoundDefine::ESECommonUI;
using ProductData = SysCmnZelvoMoneyProductListDialogWindow::ProductData;

constexpr const char* YenMark = "￥";

// Matches whole ids, so a product not named here gets the plain currency icon.
void ShowIcon(UIIconLoader& icon, const std::string& productID)
{
    if (productID == "vantrell_payment101" || productID == "vantrell_payment202")
        icon.CreateIcon_ZelvoMoneyPack();
    else if (productID == "vantrell_payment206")
        icon.CreateIcon_ZelvoMoneyPack1();
    else
        icon.CreateIcon_ZelvoMoney();
}

} // namespace

void SysCmnZelvoMoneyProductListDialogWindow::Settings::Clear()
{
    // Drops the callback but leaves an existing list and its entries alone; only a null list is
    // replaced, so productList is not null afterwards.
    endCallback = nullptr;
    if (!productList)
        productList = std::make_shared<std::vector<ProductData>>();
}

std::string SysCmnZelvoMoneyProductListDialogWindow::DescriptionOf(const ProductData& product)
{
    // A text that comes with the product wins over the built ones.
    if (!product.description.empty())
        return product.description;
    // Zero or less counts as no free part: 100 paid and 0 free uses the text with one number, 100
    // paid and 20 free the one with two.
    if (product.free_virtual_money < 1)
        return Format(GameManager::GetResidentText("CMN_WINDOW_ZELVOMONEY_PRODUCTLIST_ITEM_DESC_PAY_ONLY"),
                      product.paid_virtual_money);
    return Format(GameManager::GetResidentText("CMN_WINDOW_ZELVOMONEY_PRODUCTLIST_ITEM_DESC_PAY_AND_FREE"),
                  product.paid_virtual_money, product.free_virtual_money);
}

void SysCmnZelvoMoneyProductListDialogWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    totalNum_Text = FindPart<TextController>("Asset_Base/Asset_Full/Text_Num00");
    payNum_Text = FindPart<TextController>("Asset_Base/Asset_Full/Text_Num01");
    freeNum_Text = FindPart<TextController>("Asset_Base/Asset_Full/Text_Num02");
    desc_Text = FindPart<TextController>("Asset_Base/Text_Dialog_Description");
    desc_Text->SetText(GameManager::GetResidentText("CMN_WINDOW_ZELVO_MONEY_PRODUCT_LIST_DESC_MESSAGE"));
    scrollRect = FindPart<ScrollRect>("Dialog_Widget/Dialog_Buy/Scroll View");
    // The template is the content's first child, so it is fetched here, before Set adds any rows.
    // It stays hidden and serves only to be cloned.
    itemBase_GO = scrollRect->Content()->GetGameObject()->Child(0);
    itemBase_GO->SetActive(false);
    close_Button = BindButton(
        CloseButtonPath,
        Bind(this, [](SysCmnZelvoMoneyProductListDialogWindow& window) { window.Leave(EResultStatus::Cancel); }),
        ESECommonUI::Cancel);
    // This button and the next also leave the window; the status tells the receiver what to open
    // instead.
    modulus_Button = BindButton("Button_modulus", Bind(this, [](SysCmnZelvoMoneyProductListDialogWindow& window) {
                                    window.Leave(EResultStatus::ConfirmAge);
                                }));
    restriction_Button = BindButton(
        "Button_restriction",
        Bind(this, [](SysCmnZelvoMoneyProductListDialogWindow& window) { window.Leave(EResultStatus::OpenWebView); }));
}

void SysCmnZelvoMoneyProductListDialogWindow::Set(Settings newSettings)
{
    // Old rows go first, or a second Set would add its products below the earlier ones.
    ClearRows();
    ShowBalances();
    // Without a list the window still opens, showing the balances and no rows.
    if (newSettings.productList) {
        for (const ProductData& product : *newSettings.productList)
            AddRow(product);
        ExtScrollRect::VQX_RegistButtonControll(scrollRect);
    }
    // Moved only after the loop, because the move empties newSettings.productList. OnBuy needs the
    // list later for the price and amounts.
    settings = std::move(newSettings);
    Open();
}

void SysCmnZelvoMoneyProductListDialogWindow::ClearRows()
{
    for (const ProductItem& item : items) {
        if (item.top_GO)
            item.top_GO->Destroy();
    }
    // The entries still refer to destroyed objects, so they are dropped along with them.
    items.clear();
}

void SysCmnZelvoMoneyProductListDialogWindow::ShowBalances()
{
    const UserData& player = GameManager::GetUserData();
    // The total has its own getter and is not added up from the two parts shown beside it.
    totalNum_Text->SetText(std::to_string(player.ZelvoMoney_Disp()));
    payNum_Text->SetText(std::to_string(player.ZelvoMoney_Pay_Disp()));
    freeNum_Text->SetText(std::to_string(player.ZelvoMoney_Free_Disp()));
}

void SysCmnZelvoMoneyProductListDialogWindow::AddRow(const ProductData& product)
{
    const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(scrollRect, itemBase_GO);
    // Named by its product, so that each can be told apart.
    row->SetName(product.virtual_money_product_id);
    // The reference is good only until the next emplace_back, which may move the items. It is used
    // within this call and not captured by the button's callback.
    ProductItem& item =
        items.emplace_back(ProductItem{.top_GO = row,
                                       .icon_loader = row->Find<UIIconLoader>("UI_Icon_Loader"),
                                       .yenNum_Text = row->Find<TextController>("Asset_BuyNum/Text_Num"),
                                       .productName_Text = row->Find<TextController>("Text_Name"),
                                       .desc_Text = row->Find<TextController>("Text_Description"),
                                       .buy_Button = row->Find<ButtonController>("Button_Buy")});
    ShowIcon(*item.icon_loader, product.virtual_money_product_id);
    item.productName_Text->SetText(product.virtual_money_name);
    item.desc_Text->SetText(DescriptionOf(product));
    item.yenNum_Text->SetText(YenMark + Util::ConvWithCommaStr(product.price));
    // The label is how a press finds its product: the callback receives it as its second string
    // and passes it to OnBuy, so it must equal the id in the list.
    item.buy_Button->SetLabel(product.virtual_money_product_id);
    item.buy_Button->SetPushCmnSEType(ESECommonUI::TapButton);
    item.buy_Button->SetPushCallback(Bind(this, [](SysCmnZelvoMoneyProductListDialogWindow& window, const std::string&,
                                                   const std::string& label) { window.OnBuy(label); }));
}

void SysCmnZelvoMoneyProductListDialogWindow::OnBuy(const std::string& productID)
{
    if (settings.endCallback) {
        Result result{.resultStatus = EResultStatus::SelectProduct, .selectProductID = productID};
        // Without a list there is nothing to search, and the blank iterator only fills the other
        // branch. If an id occurs twice, the first entry is taken.
        const auto chosen = settings.productList ? std::ranges::find(*settings.productList, productID,
                                                                     &ProductData::virtual_money_product_id)
                                                 : std::vector<ProductData>::iterator{};
        // The list is tested first, since the blank iterator must not be compared. When the id is
        // not found, the result still goes out with the id, and its price and amounts keep their
        // defaults.
        if (settings.productList && chosen != settings.productList->end()) {
            result.selectProductPrice = chosen->price;
            result.selectProducePaidVirtualMoney = chosen->paid_virtual_money;
            result.selectProduceFreeVirtualMoney = chosen->free_virtual_money;
        }
        // Runs before Close, so the receiver has the choice while the window is still open.
        settings.endCallback(result);
    }
    Close();
}

void SysCmnZelvoMoneyProductListDialogWindow::Leave(EResultStatus status)
{
    // Only the status is set; the product fields keep their defaults, so they mean nothing unless
    // the status is SelectProduct.
    if (settings.endCallback)
        settings.endCallback({.resultStatus = status});
    // Ends the window directly here, where OnBuy goes through Close.
    SetMenuActive(false);
    SetEnd(true);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateZelvoMoneyProductListWindow(Menu::SysCmnZelvoMoneyProductListDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnZelvoMoneyProductListDialogWindow>(Menu::ESysWindowType::CmnZelvoMoneyProductList,
                                                                    std::move(settings));
}

} // namespace VQX::GameManager
