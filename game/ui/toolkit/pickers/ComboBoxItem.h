#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

#include <functional>
#include <string>

namespace Engine {
class Sprite;
}

namespace VQX {

// An entry of a combo box. Changing a listed one refreshes its box.
class ComboBoxItem {
public:
    using Action = std::function<void()>;

    ComboBoxItem(std::string caption, Asset<Sprite> image = {}, bool isDisabled = false, Action onSelect = {});
    ComboBoxItem(const char* caption) : ComboBoxItem(std::string(caption)) {}
    ComboBoxItem(Asset<Sprite> image) : ComboBoxItem("", std::move(image)) {}

    // Run when the entry is clicked.
    Action OnSelect;
    // The box's own.
    Action OnUpdate;

    const std::string& Caption() const { return caption; }
    void SetCaption(std::string text);
    const Asset<Sprite>& GetImage() const { return image; }
    void SetImage(Asset<Sprite> sprite);
    bool IsDisabled() const { return isDisabled; }
    void SetDisabled(bool disabled);

private:
    std::string caption;
    Asset<Sprite> image;
    bool isDisabled = false;
};

} // namespace VQX
