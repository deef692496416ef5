/*
 * Each setter stores the new value before it runs OnUpdate, so whoever listens already reads the
 * changed entry; the constructor leaves OnUpdate empty, and an entry without a listener just
 * changes quietly.
 */
#include "game/ui/toolkit/pickers/ComboBoxItem.h"

#include "game/ui/toolkit/Callback.h"

namespace VQX {

ComboBoxItem::ComboBoxItem(std::string caption, Asset<Sprite> image, bool isDisabled, Action onSelect)
    : OnSelect(std::move(onSelect)), caption(std::move(caption)), image(std::move(image)), isDisabled(isDisabled)
{}

void ComboBoxItem::SetCaption(std::string text)
{
    caption = std::move(text);
    CallIfSet(OnUpdate);
}

void ComboBoxItem::SetImage(Asset<Sprite> sprite)
{
    image = std::move(sprite);
    CallIfSet(OnUpdate);
}

void ComboBoxItem::SetDisabled(bool disabled)
{
    isDisabled = disabled;
    CallIfSet(OnUpdate);
}

} // namespace VQX
