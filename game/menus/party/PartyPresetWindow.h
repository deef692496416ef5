#pragma once

#include "game/ui/menu/MenuScene.h"

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ButtonController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// What the party's two preset windows share: a list of the ten normal presets, one row each, and a cancel button.
// The rows are made at each opening and go at the close.
class PartyPresetWindow : public MenuScene {
public:
    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;

    void Show();
    void Hide();
    // A row labelled with the preset's id and showing its number.
    Ref<GameObject> AddRow(int index, int presetID);
    void SetTitles(std::string_view titleID, const std::string& description) const;
    Ref<GameObject> Body() const;

    Ref<ButtonController> cancel_Button;
    Ref<TextController> title_Text;
    Ref<TextController> desc_Text;

private:
    bool isOpen = false;
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> itemBase_GO;
    std::vector<Ref<GameObject>> rows;
};

} // namespace VQX::Menu
