#pragma once

#include "game/menus/details/SysDetailsCardWindow.h"

namespace VQX {
class UISupportCard2;
class UISupportCardUpAnim;
} // namespace VQX

namespace VQX::Menu {

// An owned support card: its parameters, its skill and its story.
class SysDetailsSupportWindow2 : public SysDetailsCardWindow {
public:
    using CardCallback = std::function<void(std::shared_ptr<UserSupportCardData>)>;

    struct Settings {
        std::shared_ptr<UserSupportCardData> data;
        CardCallback callBack; // when the close button is pressed
        EndCallback endCallback;
        // The window has neither button, whatever these say.
        bool useStrengtheBtn = true;
        bool useLockBtn = true;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;
    void OnOpened() override;
    void OnCloseButton() override;

private:
    enum Tab { Parameter, Flavor };

    void ShowParameters() const;

    Ref<UISupportCard2> card;
    Ref<UISupportCardUpAnim> enlargedCard;
    Ref<ButtonController> parameterTabButton;
    std::shared_ptr<UserSupportCardData> supportData;
    CardCallback closeButtonCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsSupportWindow(Menu::SysDetailsSupportWindow2::Settings settings, bool isCached = true);
TaskHandle CreateDetailsSupportWindow(int userCardID, Menu::SysDetailsSupportWindow2::CardCallback callBack,
                                      Menu::SysDetailsWindow::EndCallback endCallback, bool isCached = true);

} // namespace VQX::GameManager
