#pragma once

#include "game/data/records/sorting/ListSlots.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <array>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX::Menu {

// Lets the player choose which records a list shows. Each check button sets and clears a flag in the word of its
// layer; what the flags mean is the collection's business.
class SysCmnSortRefineDialogWindow : public SysCmnDialogWindow {
public:
    static constexpr int REFINEMENT_LAYER_MAX = GameManager::RefinementLayerCount;

    using EndCallback = std::function<void(bool inbCancel, GameManager::RefinementLayers inRefinementBitLayerList)>;

    struct RefinementParameter {
        int bit = 0;
        std::string name;
    };

    struct Settings {
        std::array<std::vector<RefinementParameter>, REFINEMENT_LAYER_MAX> refinementLists; // in button order
        GameManager::RefinementLayers initSelectRefinementIDsBitList{};
        EndCallback endCallback;

        // Keeps the callback.
        void Clear();
        // Ignores a layer that does not exist.
        void AddRefinement(int inLayer, int bitFlag, std::string name);

        // Each appends the entries of one kind of list to layer 0.
        void SetDefaultAmuletItems();
        void SetDefaultWeaponItems();
        void SetDefaultWeaponCreateItems();
        void SetDefaultWeaponRefineItems();
        void SetDefaultUnitCardItems();
        void SetDefaultSupportCardItems();
        void SetDefaultFriendItems();
        void SetDefaultFormationItems();
        void SetDefaultItems();
        void SetDefaultEpisodeItems();
    };

    void Set(Settings inSettings);

protected:
    void OnCreate() override;

private:
    struct RefineButton {
        Ref<GameObject> imgCheck;
        int layer = 0;
        int bit = 0;
    };

    void AddCheckButton(int layer, const RefinementParameter& entry);
    void Toggle(int layer, int bit);
    void SelectAll();
    void Reset();
    void RefreshCheckMarks() const;
    void Finish(bool isCancelled);

    EndCallback endCallBack;
    GameManager::RefinementLayers selectRefinementIDsBit{};
    std::vector<RefineButton> refinementItemList;
    Ref<ScrollRect> refinement_ScrollRect;
    Ref<GameObject> refinementItem_GO; // the pattern of a check button
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnSortRefineWindow(Menu::SysCmnSortRefineDialogWindow::Settings settings);

} // namespace VQX::GameManager
