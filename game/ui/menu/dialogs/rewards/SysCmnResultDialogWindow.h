#pragma once

#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Reports values that have grown, as after a rank-up. A screen loads it with LoadSysWindow.
class SysCmnResultDialogWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void()>;

    struct WidgetResultItemData {
        std::string name;
        int nowValue = 0;
        int newValue = 0;
    };

    struct Settings {
        std::string strTitle;
        std::string strText;
        std::vector<WidgetResultItemData> itemList;
        EndCallback endCallBack;
    };

    // Fills the dialog without opening it.
    void Set(Settings settings);
    void OpenWindow();
    void CloseWindow();
    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;

private:
    RowList rows;
    EndCallback endCallBack;
    bool isOpen = false;
};

} // namespace VQX::Menu
