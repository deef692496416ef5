#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <array>

namespace VQX {
class TextController;
}

namespace VQX::Menu {

// The monthly limit on purchases in each age band, with the way to confirm the player's age.
class SysCmnZelvoMoneyBuyErrorDialogWindow : public SysCmnDialogWindow {
public:
    static constexpr int BandNum = 3;

    struct Result {
        bool isRequestAgeConfirm = false;
    };
    using EndCallback = std::function<void(const Result&)>;

    struct Settings {
        EndCallback endCallback;
    };

    struct CesaItem {
        Ref<GameObject> top_GO;
        Ref<TextController> age_Text;
        Ref<TextController> limit_Text;
    };

    void Set(Settings newSettings);

protected:
    void OnCreate() override;

private:
    void OnAnswer(bool isRequestAgeConfirm);

    Ref<TextController> closeButton_Text;
    Settings settings;
    std::array<CesaItem, BandNum> cesaItem;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateZelvoMoneyBuyErrorWindow(Menu::SysCmnZelvoMoneyBuyErrorDialogWindow::Settings settings);

} // namespace VQX::GameManager
