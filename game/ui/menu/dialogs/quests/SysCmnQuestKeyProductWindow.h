#pragma once

#include "game/data/wire/quests/KeyShopRecords.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <optional>

namespace VQX::Menu {

// Lists the products that sell quest keys, with the player's premium currency, and gives back the one chosen.
class SysCmnQuestKeyProductWindow : public SysCmnDialogWindow {
public:
    using questKeyShopList = VQX::questKeyShopList;
    using questKeyShop = VQX::questKeyShop;

    struct Result {
        bool isCancel = false;
        std::optional<questKeyShop> shop; // none on a cancel

        // Keeps the product.
        void Clear() { isCancel = false; }
    };

    using EndCallback = std::function<void(Result)>;

    struct Settings {
        std::optional<questKeyShopList> questKeyList;
        EndCallback endCallBack;

        void Clear() { *this = {}; }
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;

private:
    void setScroll();
    void OnBuy(const std::string& text, const std::string& label);
    void _Close();

    EndCallback endCallBack;
    RowList scrollObjList;
    Ref<GameObject> listRootGO;
    std::vector<questKeyShop> shopList;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnQuestKeyShopWindow(Menu::SysCmnQuestKeyProductWindow::Settings settings);

} // namespace VQX::GameManager
