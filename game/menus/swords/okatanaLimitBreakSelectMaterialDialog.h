#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <memory>
#include <vector>

namespace VQX {
class UIWeaponListItem2;
class UserWeaponData;
} // namespace VQX

namespace VQX::Menu {

class okatanaLimitBreakSelectMaterial;

// Shows the materials that a warning of the limit break is about, and asks whether to go on.
class okatanaLimitBreakSelectMaterialDialog : public SysCmnDialogWindow {
public:
    static constexpr const char* SceneName = "Cmn_Dialog_000_Check_01";
    static constexpr int RowCount = 10;

    struct Settings {
        std::function<void(bool isYes)> callback;
        std::string title_text;
        std::string description_text;
        int totalMoney = 0; // carried, not shown
        std::vector<std::shared_ptr<UserWeaponData>> weaponList;

        // The texts stay.
        void Clear();
    };

    void Open(Settings inSettings, Ref<okatanaLimitBreakSelectMaterial> screen);
    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;

private:
    void Answer(bool isYes);
    void Close();
    void HideRows() const;

    Settings settings;
    std::vector<Ref<UIWeaponListItem2>> weaponList;
    bool isOpen = false;
};

} // namespace VQX::Menu
