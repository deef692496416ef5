#pragma once

#include "game/ui/menu/MenuScene.h"

#include <functional>
#include <memory>
#include <vector>

namespace VQX {
class ButtonController;
class ImageController;
class TextController;
struct UserGachaGroupData;
} // namespace VQX

namespace VQX::Menu {

class UIGachaPanelItemComplex;

// A panel gacha's whole sheet, opened from its page of the list: the banner, the sheet's number and cells, and the
// choice of moving to the next sheet.
class MenuGachaPanelDetailWindow : public MenuScene {
public:
    struct Result {
        bool isRequestNextSheet = false;
    };
    using DelegateEndCallback = std::function<void(const Result&)>;

    struct Settings {
        std::shared_ptr<UserGachaGroupData> targetGroupData;
        DelegateEndCallback endCallback;
    };

    // Ignored while open.
    void Open(Settings settings);
    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;

private:
    void FindParts();
    void Close(bool isRequestNextSheet);
    void OpenBannerPage();

    Ref<ButtonController> close_Button;
    Ref<ButtonController> next_Button;
    Ref<TextController> sheetNum_Text;
    Ref<ImageController> banner_Image;
    Ref<ButtonController> banner_Button;
    Ref<GameObject> panelItemContent_Trans;
    Ref<GameObject> panelItemBase_GO;
    Ref<TextController> desc_Text;
    std::vector<Ref<UIGachaPanelItemComplex>> panel_ItemList;
    bool isOpen = false;
    Settings nowSettings;
};

} // namespace VQX::Menu
