#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <functional>
#include <vector>

namespace VQX {
class ButtonController;
}

namespace VQX::Adv {

// A story's choices: a column of up to four buttons, or a layout of five.
class AdventureSelectWindow : public Component {
public:
    using SelectEndCallback = std::function<void(const std::string& text, const std::string& label)>;

    void StartSelect(SelectEndCallback inCallback);
    // A sixth choice takes the place of the fifth.
    void AddSelect(std::string inText, std::string inLabel);
    void ClearAll();

    // True while no choice is open.
    bool IsEnd() const { return mbEnd; }
    bool HasChoices() const { return !choices.empty(); }

protected:
    void OnCreate() override;

private:
    static constexpr std::size_t Contents1_4 = 4;
    static constexpr std::size_t Contents5 = 5;

    struct Choice {
        std::string text;
        std::string label;
    };

    struct ButtonLayout {
        Ref<GameObject> object;
        std::vector<Ref<ButtonController>> buttons;
    };

    ButtonLayout FindLayout(std::string_view path, std::size_t buttonCount) const;
    void Refresh();
    void ShowChoices(const ButtonLayout& layout, bool isInUse);
    void OnPick(std::string text, std::string label);

    ButtonLayout contents;
    ButtonLayout contents5;
    std::vector<Choice> choices;
    SelectEndCallback mSelectEndCallback;
    bool mbEnd = true;
};

} // namespace VQX::Adv
