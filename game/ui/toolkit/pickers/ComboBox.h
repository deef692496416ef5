#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/RectTransform.h"
#include "game/ui/toolkit/pickers/ComboBoxItem.h"

#include <span>
#include <vector>

namespace Engine {
class Button;
class ScrollRect;
class TextAsset;
} // namespace Engine

namespace VQX {

// A button that opens a list of items below it. One without its parts takes them from the template "ComboBoxParts".
class ComboBox : public RectComponent {
public:
    // Raised when the player picks another item.
    Event<ComboBox&, int> EventSelectionChanged;

    std::span<ComboBoxItem> Items() { return items; }
    void SetItems(std::vector<ComboBoxItem> newItems);
    // Captions and sprites convert to items.
    void AddItems(const std::vector<ComboBoxItem>& added);
    void ClearItems() { SetItems({}); }
    void Refresh();

    int SelectedIndex() const { return selectedIndex; }
    // An index outside the items is ignored.
    void SetSelectedIndex(int index);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool isInteractable);
    // How many rows the list shows before it scrolls.
    int ItemsToDisplay() const { return itemsToDisplay; }
    void SetItemsToDisplay(int rows);
    // Leaves the first item out of the list, so that it can serve as a prompt.
    bool HideFirstItem() const { return hideFirstItem; }
    void SetHideFirstItem(bool hides);
    bool IsOpen() const;

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void TakeParts();
    void AddRow(int index);
    void ShowSelection();
    void SetOpen(bool isOpen);
    void OnItemClicked(int index);
    float RowHeight() const { return OwnRect().Size().y; }

    // In place of the template's pictures: of the button, the panel and the handle; and of the scroll bar's track.
    Asset<Sprite> Sprite_UISprite;
    Asset<Sprite> Sprite_Background;
    bool interactable = true;
    int itemsToDisplay = 4;
    bool hideFirstItem = false;
    int selectedIndex = 0;
    float scrollbarWidth = 20;

    std::vector<ComboBoxItem> items;
    // The first row in sight.
    int scrollOffset = 0;
    Ref<Button> comboButton;
    Ref<GameObject> overlayGO;
    Ref<ScrollRect> scrollPanel;
};

// Fills the combo box on its object with the "pathList" of a JSON text.
class SetComboBoxItemList : public Component {
public:
    void ListUpdate();

    void ListFields(Fields& fields) override;

protected:
    void OnStart() override { ListUpdate(); }

private:
    Asset<TextAsset> textAsset;
};

} // namespace VQX
