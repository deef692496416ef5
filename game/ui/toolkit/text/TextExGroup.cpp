/*
 * Sets one text of the row by its index, and leaves the row alone if that place is empty.
 */
#include "game/ui/toolkit/text/TextExGroup.h"

#include "game/ui/toolkit/ListIndex.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX {

VQX_COMPONENT(TextExGroup, "VQX.TextExGroup");

void TextExGroup::SetText(int index, std::string text)
{
    if (IndexInto(Texts(), index) >= 0 && Texts()[index])
        Texts()[index]->SetBodyText(std::move(text));
}

} // namespace VQX
