#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Lets the player pick a movie's quality: 0 is low, 1 middle and 2 high.
class SysCmnSelectQualityDialogWindow : public SysCmnDialogWindow {
public:
    // A cancel too reports the quality that was touched last.
    using EndCallback = std::function<void(int quality, bool isCancelled)>;

    struct Settings {
        int selectedQuality = 1;
        EndCallback endCallback;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;

private:
    void Select(int quality);
    void Finish(bool isCancelled);

    std::vector<Ref<ButtonController>> qualityButtons;
    int currentQuality = 1;
    EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnSelectQualityWindow(Menu::SysCmnSelectQualityDialogWindow::Settings settings);

} // namespace VQX::GameManager
