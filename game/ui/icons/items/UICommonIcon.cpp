/*
 * Shows the common picture of a given type from the shared icon bundle, finding its image part
 * anew on each call.
 */
#include "game/ui/icons/items/UICommonIcon.h"

#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UICommonIcon, "VQX.UICommonIcon");

void UICommonIcon::SetIcon(UIDefine::ECommonIconType type)
{
    ShowLoadedImage(FindOrAdd<ImageAssetController>(*this, "ICN_04"), UIDefine::CMN_ICON_BUNDLE_NAME,
                    UIDefine::GetCommonIconAssetName(type));
}

} // namespace VQX
