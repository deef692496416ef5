#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/widgets/Selectable.h"

#include <string>
#include <vector>

namespace Engine {

class Text;
class Toggle;

// A caption that opens a list of options. The list is a copy of the inactive child "Template", made at each opening and
// named "Dropdown List"; the template's first toggle is the pattern of the rows.
class Dropdown : public Selectable {
public:
    static constexpr std::string_view ListName = "Dropdown List";

    Event<int> valueChanged;

    // The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index);

    const std::vector<std::string>& Options() const { return options; }
    void AddOptions(const std::vector<std::string>& added);
    void ClearOptions();
    // Empty while there are no options.
    std::string Caption() const;

    bool IsOpen() const { return static_cast<bool>(list); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;
    void ListFields(Fields& fields) override;

protected:
    void OnDisable() override;
    void ShowValue() override;

private:
    void AddRows(Toggle& pattern);
    void AddRow(RectTransform& pattern, int index);
    void AddBlocker();
    void Pick(int index);

    int value = 0;
    std::vector<std::string> options;
    Ref<Text> label;
    Ref<RectTransform> listTemplate;

    Ref<GameObject> list;
    // Covers the screen behind the open list, and closes it at a click.
    Ref<GameObject> blocker;
    std::vector<Ref<Toggle>> rows;
};

} // namespace Engine
