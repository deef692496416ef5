/*
 * Declares the sort and filter dialog together with the settings that go into it and the small
 * helpers that draw its button lines. A caller fills Settings and gives it to
 * CreateMultiRaidRefineWindow, and the answer arrives through the EndCallback stored in it. The
 * window holds the choice itself; ItemLine and BtnCtrlEx just show it, so a change goes into the
 * window's fields first and is then passed down to the lines.
 */
#pragma once

#include "game/data/records/sorting/ListSortTypes.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <array>
#include <vector>

namespace VQX {
class TextController;
} // namespace VQX

namespace VQX::Menu {

// How the Help and Clear tabs are sorted and which bosses they show: one sort key, one direction, and any of the six
// attributes and friends' bosses. The choice goes back through the end callback.
class SysCmnMultiRaidRefineWindow : public SysCmnDialogWindow {
public:
    // The number of filter lines, and so of bit words. The window names its two lines one by one,
    // so raising this alone would add a word that no button changes.
    static constexpr int REFINEMENT_LAYER_MAX = 2;
    using Bits = std::array<int, REFINEMENT_LAYER_MAX>;
    using EndCallback = std::function<void(bool cancelled, MenuDefine::EListSortType sort,
                                           MenuDefine::EListOrderType order, Bits bits)>;

    struct RefinementParameter {
        int bit = 0;
        std::string name;
    };

    struct Settings {
        MenuDefine::EListSortType sortType = MenuDefine::EListSortType::PRM_HP;
        MenuDefine::EListOrderType orderType = MenuDefine::EListOrderType::Asc;
        std::array<std::vector<RefinementParameter>, REFINEMENT_LAYER_MAX> refinementLists;
        std::vector<std::string> subTitleList;
        // One word per layer. Attributes 1 and 4 together with friends' bosses start as {5, 64}.
        Bits initSelectRefinementIDsBitList{};
        EndCallback endCallback;

        void Clear();
        void AddRefinement(int layer, int bit, std::string name);
        void SetDefaultRaidItems();
    };

    struct ButtonSetting {
        std::string text;
        // Handed back on a push and compared in SetSelect; the text is for display.
        std::string label;
    };

    // A button with its check mark, if it has one.
    class BtnCtrlEx {
    public:
        explicit BtnCtrlEx(Ref<GameObject> top);

        void SetSelect(bool isSelected);
        Ref<ButtonController> Button() const { return btnCtrl; }
        // The state last given to SetSelect, kept the same way whether a check mark or the button
        // itself shows it.
        bool IsFlg() const { return isFlg; }

    private:
        Ref<GameObject> topGO;
        Ref<ButtonController> btnCtrl;
        Ref<GameObject> objCheck;
        bool isFlg = false;
    };

    // A titled line of buttons cloned from its first.
    class ItemLine {
    public:
        explicit ItemLine(Ref<GameObject> line);

        void SetTitle(const std::string& text) const;
        void SetData(const std::vector<ButtonSetting>& buttons,
                     std::function<void(const std::string&, const std::string&)> callback);
        // Lights one button by its label, for lines where a single choice holds.
        void SetSelect(const std::string& label);
        // Lights the buttons whose numeric labels share a bit with the word, for lines where
        // choices add up.
        void SetFlg(int bits);
        const std::vector<BtnCtrlEx>& Buttons() const { return btnList; }

    private:
        Ref<TextController> textTitle;
        Ref<GameObject> objRoot;
        // The hidden pattern the buttons are cloned from. It must outlive them, as SetData clones
        // it anew on each call.
        Ref<GameObject> objBaseItem;
        std::vector<BtnCtrlEx> btnList;
    };

    void Set(Settings settings);

    void OnSort(const std::string& text, const std::string& label);
    void OnOrder(const std::string& text, const std::string& label);
    void OnRefine0(const std::string& text, const std::string& label);
    void OnRefine1(const std::string& text, const std::string& label);

    MenuDefine::EListSortType SortType() const { return sortType; }
    MenuDefine::EListOrderType OrderType() const { return orderType; }
    const Bits& SelectRefinementIDsBit() const { return selectRefinementIDsBit; }

protected:
    Ref<GameObject> Body() const override;
    void OnCreate() override;

private:
    void Toggle(int layer, const std::string& label);
    void OnEnd(bool cancelled);

    // The four lines are null until OnCreate has run, and Set uses them without a test.
    std::unique_ptr<ItemLine> sortLine00;
    std::unique_ptr<ItemLine> sortLine01;
    std::unique_ptr<ItemLine> refineLine00;
    std::unique_ptr<ItemLine> refineLine01;
    MenuDefine::EListSortType sortType = MenuDefine::EListSortType::PRM_HP;
    MenuDefine::EListOrderType orderType = MenuDefine::EListOrderType::Asc;
    // Word 0 belongs to refineLine00 and word 1 to refineLine01.
    Bits selectRefinementIDsBit{};
    EndCallback endCallBack;
    // Set by the first OnCreate, so the lines and button bindings are made once.
    bool isAwake = false;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateMultiRaidRefineWindow(Menu::SysCmnMultiRaidRefineWindow::Settings settings);

} // namespace VQX::GameManager
