/*
 * Puts a school's crest on the component's own object, as a big image that depends on the rarity
 * or a small one that does not. Both classes look up the image widget on each call and add it if
 * absent, so neither has to be bound first.
 */
#include "game/ui/icons/parts/UIAffiliationIcon.h"

#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIAffiliationIcon, "VQX.UIAffiliationIcon");
VQX_COMPONENT(UIAffiliationIconSmall, "VQX.UIAffiliationIconSmall");

void UIAffiliationIcon::SetData(GameDefine::EAffiliation school, int rarity)
{
    const Ref<ImageAssetController> mark = GetGameObject()->GetOrAddComponent<ImageAssetController>();
    if (school == GameDefine::EAffiliation::Invalid)
        HideImage(mark);
    else
        ShowImage(mark, GameManager::GetAffiliationIconBigImage(school, rarity));
}

void UIAffiliationIconSmall::SetData(GameDefine::EAffiliation school)
{
    if (school == GameDefine::EAffiliation::Invalid) {
        HideImage(GetImage());
        return;
    }
    // On an inactive object the crest would stay unseen even with its widget enabled, so the
    // object is switched on as well.
    SetActive(true);
    ShowImage(GetImage(), GameManager::GetAffiliationIconSmallImage(school));
}

Ref<ImageAssetController> UIAffiliationIconSmall::GetImage()
{
    return GetGameObject()->GetOrAddComponent<ImageAssetController>();
}

} // namespace VQX
