#pragma once

#include "game/menus/growth/MenuReinforceUnitWindow.h"

namespace VQX {
class UserUnitCardData;
} // namespace VQX

namespace VQX::Menu {

class UIReinforceUnitMaterialItem;

// Asks once more before a growth step that spends one material: the material, its need and what is held. A step
// that shows more derives from it.
class MenuReinforceUnitMaterialDialog : public MenuScene {
public:
    struct Result {
        bool isCancel = true;
    };

    using DelegateEndCallback = std::function<void(const Result&)>;

    struct Settings {
        ReinforceItemInfo itemInfo;
        std::shared_ptr<UserUnitCardData> targetUnit;
        DelegateEndCallback endCallback;

        void Clear() { *this = {}; }
    };

    void Open(Settings settings);
    void Close();
    bool IsOpen() const { return isOpen; }
    const Result& GetResult() const { return result; }

protected:
    void OnCreate() override;
    // The frame's contents below its buttons, for the parts of a dialog that shows more.
    virtual void BindMore(GameObject& /*contents*/) {}
    virtual void ShowMore() {}

    std::shared_ptr<UserUnitCardData> targetUnit;

private:
    void SetUp();
    void Answer(bool isCancel);

    bool isOpen = false;
    Ref<ButtonController> decide_Button;
    Ref<ButtonController> cancel_Button;
    Ref<UIReinforceUnitMaterialItem> materialItem_UI;
    Ref<TextController> itemName_Text;
    DelegateEndCallback endCallback;
    bool isAwake = false;
    Result result;
};

} // namespace VQX::Menu
