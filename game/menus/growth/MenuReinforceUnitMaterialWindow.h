#pragma once

#include "game/menus/growth/MenuReinforceUnitWindow.h"

#include <memory>

namespace VQX {
class UserUnitCardData;
}

namespace VQX::Menu {

// A growth window that offers one step of a unit for materials: the rows of what the step adds to her parameters,
// the materials under the name of their group, and a back and a close button that cancel. It answers with the
// material chosen, or a cancel.
class MenuReinforceUnitMaterialWindow : public MenuReinforceUnitWindow {
public:
    using Result = MaterialChoice;
    using DelegateEndCallback = std::function<void(const Result&)>;

    // What the board hands a window: the unit, its materials (one or several, by the window) and where to answer.
    template <class Items>
    struct MaterialSettings {
        using ItemInfo = ReinforceItemInfo;

        Items itemInfo;
        std::shared_ptr<UserUnitCardData> unitData;
        DelegateEndCallback endCallback;

        void Clear() { *this = {}; }
    };

    const Result& GetResult() const { return result; }

protected:
    // Finds the window's animator under `animatorPath`, and under `topPath` its buttons and the group's name; the
    // window's own parts are found under the object returned.
    GameObject& SetUpMaterialWindow(std::string_view animatorPath, std::string_view topPath);
    // Readies the window for an opening with its answer cleared; `BeginOpen` then shows it.
    void OpenFor(DelegateEndCallback callback);
    void ShowGroupName(std::string name) const;
    // Ends the window with `choice` as its answer, unless it is closed or closing.
    void Answer(const Result& choice);
    void NotifyEnd() override;

private:
    void Cancel() { Answer({}); }

    Ref<ButtonController> back_Button;
    Ref<ButtonController> close_Button;
    Ref<TextController> materialGroupName_Text;
    Result result;
    DelegateEndCallback endCallback;
};

} // namespace VQX::Menu
