#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <array>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX::Menu {

// The conditions of the automatic organisation: the rarities, attributes and special types of the main units, and
// whether the support cards stay. Each check sets or clears one bit of its layer's word; the dialog changes no data.
class SysCmnSortAutoPartyWindow : public SysCmnDialogWindow {
public:
    static constexpr int REFINEMENT_LAYER_MAX = 3;

    using BitWords = std::array<int, REFINEMENT_LAYER_MAX>;
    using EndCallback = std::function<void(bool inbCancel, BitWords inRefinementBitLayerList)>;

    struct RefinementParameter {
        int bit = 0;
        std::string name;
    };

    struct Settings {
        std::array<std::vector<RefinementParameter>, REFINEMENT_LAYER_MAX> refinementLists; // in button order
        BitWords initSelectRefinementIDsBitList{};
        EndCallback endCallback;

        // Zeroes the initial words. The lists it leaves as they are, so each dialog takes a new record.
        void Clear();
        // Ignores a layer that does not exist.
        void AddRefinement(int inLayer, int bitFlag, std::string name);
        void Rarity();
        void SetAttackType();
        void EUnitSpecialType();
        void SupportConditionalBranch();
    };

    void Set(Settings settings);
    const BitWords& SelectedBits() const { return selectRefinementIDsBit; }

protected:
    void OnCreate() override;

private:
    struct RefineButton {
        Ref<GameObject> topGO;
        Ref<ButtonController> btnCtrl;
        Ref<GameObject> imgCheck;

        void SetCheck(bool isChecked) const { imgCheck->SetActive(isChecked); }
        Ref<ButtonController> Button() const { return btnCtrl; }
    };

    RefineButton AddCheckButton(int layer, const RefinementParameter& entry);
    void _refinementButton(const std::string& text, const std::string& label);
    void _refreshButtonList() const;
    void Finish(bool isCancelled);

    BitWords selectRefinementIDsBit{};
    std::array<std::vector<RefineButton>, REFINEMENT_LAYER_MAX> buttonLists; // rarity, type, support
    std::array<Ref<GameObject>, REFINEMENT_LAYER_MAX> patterns;
    std::array<Ref<GameObject>, REFINEMENT_LAYER_MAX> containers;
    Ref<ScrollRect> refinement_ScrollRect;
    EndCallback endCallBack;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnAutoPartyWindow(Menu::SysCmnSortAutoPartyWindow::Settings settings);

} // namespace VQX::GameManager
