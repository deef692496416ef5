#pragma once

#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX {
struct UserGachaData;
}

namespace VQX::Menu {

// Lists the tickets that the player has for some gachas, with one row for each gacha.
class SysCmnSelectTicketWindow : public SysCmnDialogWindow {
public:
    struct Result {
        bool isCancel = false;
        int selectGachaInnerID = 0;
    };

    using EndCallback = std::function<void(Result)>;

    struct Settings {
        std::vector<std::shared_ptr<UserGachaData>> gachaDatas;
        EndCallback endCallBack;
    };

    void Set(Settings newSettings);

protected:
    void OnCreate() override;

private:
    Task ListOnceOpen();
    void AddRow(const UserGachaData& gacha);
    void OnChoose(const Result& result);

    RowList rows;
    Settings settings;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnSelectTicketWindow(Menu::SysCmnSelectTicketWindow::Settings settings);

} // namespace VQX::GameManager
