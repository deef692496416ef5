/*
 * Shows a short text or a capped count in a balloon, and hides the balloon when the text is empty.
 * SetCount only turns its number into text; SetText does the showing and starts the entry
 * animation.
 */
#include "game/ui/icons/items/UINoticeBalloonItem.h"

#include "engine/animation/Animator.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UINoticeBalloonItem, "VQX.UINoticeBalloonItem");

void UINoticeBalloonItem::SetCount(int count)
{
    // 0 gives an empty text and hides the balloon, 99 gives "99", and 100 gives "99+".
    if (count < 1)
        SetText({});
    else
        SetText(count > MAX_COUNT ? fmt::format("{}+", MAX_COUNT) : std::to_string(count));
}

void UINoticeBalloonItem::SetText(const std::string& text)
{
    // Has to come before SetActive: binding ends by hiding the balloon, which would undo a show
    // made earlier.
    Awake();
    SetActive(!text.empty());
    if (text.empty())
        return;
    if (const auto animator = GetComponent<Animator>())
        animator->SetTrigger(ANIM_TRRIGER_IN);
    Write(label, text);
}

void UINoticeBalloonItem::BindParts()
{
    label = FindOrAdd<TextController>(*this, "Asset_noticeBalloon/Text00", Part::Optional);
    // Templates place the label at one of two paths; the second is tried when the first gives
    // nothing.
    if (!label)
        label = FindOrAdd<TextController>(*this, "Image_Base/Text", Part::Optional);
    SetActive(false);
}

} // namespace VQX
