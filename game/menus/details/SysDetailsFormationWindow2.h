#pragma once

#include "game/menus/details/SysDetailsWindow.h"

namespace VQX::Menu {

// A formation, owned or not, with its level and the effect of each place.
class SysDetailsFormationWindow2 : public SysDetailsWindow {
public:
    struct Settings {
        std::shared_ptr<UserFormationData> data;
        std::shared_ptr<UserFormationData> dataAfter; // with it, the window compares
        EndCallback endCallback;
        std::shared_ptr<MASTER_DATA_FORMATION> masterData; // shown in place of `data`
    };

    void Set(Settings settings);

private:
    // One place of the formation, with the parameter that it raises.
    class FormationItem;

    FormationItem ItemOf(int panel) const;
    void ShowHead(const std::shared_ptr<MASTER_DATA_FORMATION>& master, bool isComparison) const;
    void ShowLevel(int levelBefore, int level, int exp, int rarity) const;
    void ShowUnowned(const MASTER_DATA_FORMATION& master) const;
    void ShowOwned(const UserFormationData& formation, int rarity) const;
    void ShowGrowth(const UserFormationData& before, const UserFormationData& after, int rarity) const;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsFormationWindow(Menu::SysDetailsFormationWindow2::Settings settings, bool isCached = true);

} // namespace VQX::GameManager
