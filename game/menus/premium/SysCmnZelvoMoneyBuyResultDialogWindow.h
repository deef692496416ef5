#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX {
class ImageAssetController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// After a purchase: the player's balances, paid and free, as they are now.
class SysCmnZelvoMoneyBuyResultDialogWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void()>;

    struct Settings {
        EndCallback endCallBack;
    };

    // The balance of one currency, which this window keeps hidden.
    struct SimpleViewer {
        Ref<GameObject> top_GO;
        Ref<ImageAssetController> icon_Image;
        Ref<TextController> num_Text;
    };

    // Both parts of the premium currency.
    struct ZelvoMoneyAllVewer {
        Ref<GameObject> top_GO;
        Ref<TextController> freeNum_Text;
        Ref<TextController> payNum_Text;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;

private:
    void OnClose();

    SimpleViewer simple_viewer;
    ZelvoMoneyAllVewer zelvoMoneyAll_Viewer;
    Ref<TextController> btnClose_Text;
    Settings settings;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateZelvoMoneyBuyResultWindow(Menu::SysCmnZelvoMoneyBuyResultDialogWindow::Settings settings);

} // namespace VQX::GameManager
