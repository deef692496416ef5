/*
 * Runs a drop-down list made of a button, an overlay and a scroll panel, and rebuilds its rows
 * when the items or the display settings change. OnCreate finds the parts or clones them from a
 * template; until then the setters just store their values. A click on a row passes the item's
 * index to OnItemClicked, which selects the item, closes the list and then tells the listeners.
 * scrollOffset counts whole rows, while the content's position is a length. A second component
 * fills the box from a JSON text.
 */
#include "game/ui/toolkit/pickers/ComboBox.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/JsonValue.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/ListIndex.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(ComboBox, "VQX.ComboBox");
VQX_COMPONENT(SetComboBoxItemList, "VQX.SetComboBoxItemList");

namespace {

constexpr float Margin = 4;
constexpr float TextIndent = 14;

// Shows an item on the combo button, or on a copy of it.
void ShowItem(const GameObject& button, const ComboBoxItem& item, float height)
{
    const Ref<Image> image = button.Find<Image>("Image");
    image->SetSprite(item.GetImage());
    image->SetEnabled(static_cast<bool>(item.GetImage()));
    image->GetRectTransform()->SetSizeDelta(Vector2(height - 2 * Margin));

    const Ref<Text> text = button.Find<Text>("Text");
    const Ref<RectTransform> rect = text->GetRectTransform();
    text->SetText(item.Caption());
    // At a height of 30 the picture is 22 wide and the caption starts at 34; without a picture it
    // starts at 14.
    rect->SetOffsetMin({item.GetImage() ? height + Margin : TextIndent, rect->OffsetMin().y});
}

void Restyle(const Ref<Image>& image, const Asset<Sprite>& sprite)
{
    // A sprite that is not set leaves the part with the look it has.
    if (sprite)
        image->SetSprite(sprite);
}

} // namespace

void ComboBox::SetItems(std::vector<ComboBoxItem> newItems)
{
    items = std::move(newItems);
    Refresh();
}

void ComboBox::AddItems(const std::vector<ComboBoxItem>& added)
{
    items.insert(items.end(), added.begin(), added.end());
    Refresh();
}

void ComboBox::Refresh()
{
    // Without parts there is nothing to fill yet; OnCreate calls this again once it has them.
    if (!comboButton)
        return;
    const Ref<RectTransform> list = scrollPanel->Content();
    // The old rows must be gone at once: AddRow places each row by the number of children, and the
    // count below would include them.
    for (const Ref<GameObject>& row : list->GetGameObject()->Children())
        row->DestroyNow();
    for (int index = 0; index < std::ssize(items); ++index) {
        // A hidden first item is bound too, since it can still be the selected one that the button
        // shows.
        items[index].OnUpdate = Bind(this, &ComboBox::Refresh);
        if (index > 0 || !hideFirstItem)
            AddRow(index);
    }

    const int rows = list->GetGameObject()->ChildCount();
    const int shown = std::clamp(itemsToDisplay, 0, rows);
    const float barWidth = rows > shown ? scrollbarWidth : 0;
    // With 10 rows of which 4 are shown, the offset ranges from 0 to 6. With fewer rows than
    // itemsToDisplay the panel shrinks to them and the offset is 0.
    scrollOffset = std::clamp(scrollOffset, 0, rows - shown);
    scrollPanel->OwnRect().SetSize(AxisY, RowHeight() * shown);
    scrollPanel->SetWheelStep(RowHeight());
    scrollPanel->Find<RectTransform>("Scrollbar")->SetSize(AxisX, barWidth);
    list->SetSizeDelta({-barWidth, RowHeight() * rows});
    // Half the bar's width to the left, so that a list with a centred pivot, made narrower by the
    // whole width, leaves its room for the bar at the right.
    list->SetAnchoredPosition({-barWidth / 2, RowHeight() * scrollOffset});
    ShowSelection();
}

void ComboBox::SetSelectedIndex(int index)
{
    // An index outside the items leaves the selection as it was. EventSelectionChanged is not
    // raised from here, but by OnItemClicked.
    if (IndexInto(items, index) < 0)
        return;
    selectedIndex = index;
    ShowSelection();
}

void ComboBox::SetInteractable(bool isInteractable)
{
    interactable = isInteractable;
    if (!comboButton)
        return;
    comboButton->SetInteractable(interactable);
    const Selectable::Tints& tints = comboButton->GetTints();
    comboButton->Find<Image>("Image")->SetTint(interactable ? tints.normal : tints.disabled);
    // An open list is closed, as its rows could still be clicked.
    if (!interactable)
        SetOpen(false);
}

void ComboBox::SetItemsToDisplay(int rows)
{
    if (std::exchange(itemsToDisplay, rows) != rows)
        Refresh();
}

void ComboBox::SetHideFirstItem(bool hides)
{
    scrollOffset += hides ? -1 : 1;
    hideFirstItem = hides;
    Refresh();
}

bool ComboBox::IsOpen() const
{
    return overlayGO && overlayGO->IsActiveSelf();
}

void ComboBox::ListFields(Fields& fields)
{
    RectComponent::ListFields(fields);
    FIELDS(fields, Sprite_UISprite, Sprite_Background, interactable, itemsToDisplay, hideFirstItem, selectedIndex,
           scrollbarWidth);
}

void ComboBox::OnCreate()
{
    if (!Find("Button/ComboButton/Image") || !Find("Button/ComboButton/Text") || !Find("Button/Arrow"))
        TakeParts();
    // Looked for after TakeParts, which destroys the children that were there before.
    comboButton = Find<Button>("Button/ComboButton");
    overlayGO = Find("Overlay");
    scrollPanel = Find<ScrollRect>("Overlay/ScrollPanel");

    for (const char* path :
         {"Button/ComboButton", "Overlay/ScrollPanel", "Overlay/ScrollPanel/Scrollbar/SlidingArea/Handle"})
        Restyle(Find<Image>(path), Sprite_UISprite);
    Restyle(Find<Image>("Overlay/ScrollPanel/Scrollbar"), Sprite_Background);

    comboButton->clicked.Subscribe(Bind(this, &ComboBox::SetOpen, true));
    overlayGO->GetComponent<Button>()->clicked.Subscribe(Bind(this, &ComboBox::SetOpen, false));
    // Applies the stored setting, which could not reach the button before it was found.
    SetInteractable(interactable);
    Refresh();
}

void ComboBox::TakeParts()
{
    // Children left in place could be found by their paths instead of the clones.
    for (const Ref<GameObject>& child : GetGameObject()->Children())
        child->DestroyNow();
    for (const Ref<GameObject>& part : Resources::Load<Template>("ComboBoxParts")->Original()->Children())
        part->Clone(GetGameObject());
}

void ComboBox::AddRow(int index)
{
    const Ref<GameObject> list = scrollPanel->Content()->GetGameObject();
    // Counted before the clone joins the list, so these are the rows above: at a height of 30 the
    // third row starts at 60. The item's index would leave a gap at the top when the first item is
    // hidden.
    const float top = RowHeight() * list->ChildCount();
    const Ref<GameObject> row = comboButton->GetGameObject()->Clone(list);
    row->SetName(fmt::format("Item {}", index));
    row->GetComponent<RectTransform>()->PlaceFromTopLeft(AxisY, top, RowHeight());
    ShowItem(*row, items[index], RowHeight());

    const Ref<Button> button = row->GetComponent<Button>();
    button->SetInteractable(!items[index].IsDisabled());
    button->clicked.Subscribe(Bind(this, &ComboBox::OnItemClicked, index));
}

void ComboBox::ShowSelection()
{
    // The selected index is kept when the items become fewer, so it can lie past their end; the
    // button then shows an empty caption.
    if (comboButton)
        ShowItem(*comboButton->GetGameObject(), IndexInto(items, selectedIndex) >= 0 ? items[selectedIndex] : "",
                 RowHeight());
}

void ComboBox::SetOpen(bool isOpen)
{
    overlayGO->SetActive(isOpen);
    if (!isOpen)
        return;
    // A canvas of its own puts the list on top, and leaves the order of a layout's children as it is.
    overlayGO->GetComponent<Canvas>()->SetSortingOrder(
        Canvas::Around(*GetGameObject())->SortingCanvas().SortingOrder() + 1);
    const Ref<RectTransform> list = scrollPanel->Content();
    // Goes back to the stored row, so scrolling that ended without a pick is forgotten.
    list->SetAnchoredPosition({list->AnchoredPosition().x, RowHeight() * scrollOffset});
}

void ComboBox::OnItemClicked(int index)
{
    // Copied, since a listener of the event below may replace the items and the action with them.
    const ComboBoxItem::Action onSelect = items[index].OnSelect;
    const bool hasChanged = index != selectedIndex;
    // Rounded to whole rows: a position of 100 at a row height of 30 gives 3.
    scrollOffset = RoundToInt(scrollPanel->Content()->AnchoredPosition().y / RowHeight());
    SetSelectedIndex(index);
    SetOpen(false);
    // Raised after the selection is set and the list closed, so listeners find both done. Picking
    // the selected item again raises no event, but its action still runs.
    if (hasChanged)
        EventSelectionChanged.Raise(*this, index);
    CallIfSet(onSelect);
}

void SetComboBoxItemList::ListUpdate()
{
    // Text that does not parse gives way to an empty value, so SetItems is still reached.
    const JsonValue document = JsonValue::Parse(textAsset ? textAsset->Text() : "").value_or(JsonValue());
    std::vector<ComboBoxItem> items;
    for (const JsonValue& path : document["pathList"].Items()) {
        // Empty paths are left out, so an item's index can be lower than its place in pathList.
        if (!path.AsText().empty())
            items.emplace_back(path.AsText());
    }
    GetComponent<ComboBox>()->SetItems(std::move(items));
}

void SetComboBoxItemList::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, textAsset);
}

} // namespace VQX
