/*
 * Offers a story's choices and reports the one picked. The list of choices is the only source:
 * each change to it redraws both button layouts, of which at most one is visible. A selection
 * begins with StartSelect, takes its choices from AddSelect, and ends in OnPick, which hands text
 * and label to the callback and clears the window.
 */
#include "game/story/scene/AdventureSelectWindow.h"

#include "game/ui/toolkit/buttons/ButtonController.h"

#include <fmt/format.h>

namespace VQX::Adv {

void AdventureSelectWindow::StartSelect(SelectEndCallback inCallback)
{
    // Has to come first, since ClearAll also drops the callback and marks the selection as ended;
    // the two lines below undo just that.
    ClearAll();
    mbEnd = false;
    mSelectEndCallback = std::move(inCallback);
}

void AdventureSelectWindow::AddSelect(std::string inText, std::string inLabel)
{
    if (choices.size() == Contents5)
        choices.pop_back();
    choices.push_back({std::move(inText), std::move(inLabel)});
    Refresh();
}

void AdventureSelectWindow::ClearAll()
{
    choices.clear();
    mSelectEndCallback = nullptr;
    mbEnd = true;
    Refresh();
}

void AdventureSelectWindow::OnCreate()
{
    contents = FindLayout("anim_selectWindow/Contents_1to4", Contents1_4);
    contents5 = FindLayout("anim_selectWindow/Contents_5", Contents5);
    ClearAll();
}

AdventureSelectWindow::ButtonLayout AdventureSelectWindow::FindLayout(std::string_view path,
                                                                      std::size_t buttonCount) const
{
    ButtonLayout layout{.object = Find(path)};
    for (std::size_t index = 0; index < buttonCount; ++index) {
        // The scene's numbering starts at the second button: "Button", "Button (1)", and so on up
        // to "Button (4)" in the layout of five.
        const std::string name = index == 0 ? "Button" : fmt::format("Button ({})", index);
        layout.buttons.push_back(layout.object->Find<ButtonController>(name));
    }
    return layout;
}

void AdventureSelectWindow::Refresh()
{
    // Adding a fifth choice moves the whole list: with 4 the column shows them, with 5 the column
    // is hidden and the other layout takes over, and with 0 neither is shown.
    ShowChoices(contents, HasChoices() && choices.size() <= Contents1_4);
    ShowChoices(contents5, choices.size() == Contents5);
}

void AdventureSelectWindow::ShowChoices(const ButtonLayout& layout, bool isInUse)
{
    layout.object->SetActive(isInUse);
    for (std::size_t index = 0; index < layout.buttons.size(); ++index) {
        const bool isShown = isInUse && index < choices.size();
        layout.buttons[index]->SetActive(isShown);
        // Only shown buttons are bound, which also keeps the index within the list of choices.
        if (isShown)
            layout.buttons[index]->Set(choices[index].text, choices[index].label,
                                       Bind(this, &AdventureSelectWindow::OnPick));
    }
}

void AdventureSelectWindow::OnPick(std::string text, std::string label)
{
    // The callback is called before ClearAll, which would discard it, so IsEnd() is still false
    // while it runs.
    if (mSelectEndCallback)
        mSelectEndCallback(text, label);
    ClearAll();
}

} // namespace VQX::Adv
