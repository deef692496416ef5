#pragma once

#include "game/data/wire/session/PaymentRecords.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <memory>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ButtonController;
class TextController;
class UIIconLoader;
} // namespace VQX

namespace VQX::Menu {

// The premium currency's packs for sale at the payment service, beside the player's balances. A pack is only chosen
// here: the caller buys it.
class SysCmnZelvoMoneyProductListDialogWindow : public SysCmnDialogWindow {
public:
    using ProductData = Network::HttpDefine::ResponseSetCoinGet::ProductData;

    enum class EResultStatus { SelectProduct, OpenWebView, ConfirmAge, Cancel };

    struct Result {
        EResultStatus resultStatus = EResultStatus::Cancel;
        std::string selectProductID;
        int selectProductPrice = 0;
        int selectProducePaidVirtualMoney = 0;
        int selectProduceFreeVirtualMoney = 0;
    };
    using EndCallback = std::function<void(const Result&)>;

    struct Settings {
        EndCallback endCallback;
        std::shared_ptr<std::vector<ProductData>> productList;

        void Clear();
    };

    struct ProductItem {
        Ref<GameObject> top_GO;
        Ref<UIIconLoader> icon_loader;
        Ref<TextController> yenNum_Text;
        Ref<TextController> productName_Text;
        Ref<TextController> desc_Text;
        Ref<ButtonController> buy_Button;
    };

    // The row's text when the product says nothing of itself.
    static std::string DescriptionOf(const ProductData& product);

    void Set(Settings newSettings);

protected:
    void OnCreate() override;

private:
    void ClearRows();
    void ShowBalances();
    void AddRow(const ProductData& product);
    void OnBuy(const std::string& productID);
    // Cancel, ConfirmAge and OpenWebView leave the dialog step to the caller.
    void Leave(EResultStatus status);

    std::vector<ProductItem> items;
    Ref<GameObject> itemBase_GO;
    Ref<ScrollRect> scrollRect;
    Ref<TextController> totalNum_Text;
    Ref<TextController> payNum_Text;
    Ref<TextController> freeNum_Text;
    Ref<TextController> desc_Text;
    Settings settings;
    Ref<ButtonController> close_Button;
    Ref<ButtonController> modulus_Button;
    Ref<ButtonController> restriction_Button;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateZelvoMoneyProductListWindow(Menu::SysCmnZelvoMoneyProductListDialogWindow::Settings settings);

} // namespace VQX::GameManager
