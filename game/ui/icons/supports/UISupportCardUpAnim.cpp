/*
 * Hands a support card to the UISupportCard2 found inside the expansion animation, and names the
 * in and out states for CardExpansion.
 */
#include "game/ui/icons/supports/UISupportCardUpAnim.h"

#include "game/core/util/FindOrAdd.h"
#include "game/ui/icons/supports/UISupportCard2.h"

namespace VQX {

VQX_COMPONENT(UISupportCardUpAnim, "VQX.UISupportCardUpAnim");

void UISupportCardUpAnim::SetData(const std::shared_ptr<UserSupportCardData>& support)
{
    // Comes first because card is set in BindParts; while it is unset, the check below would drop
    // the data.
    Awake();
    if (card)
        card->SetData(support);
}

void UISupportCardUpAnim::BindParts()
{
    card = FindOrAdd<UISupportCard2>(*this, "anim_Expansion/Asset_supportCard_new");
    BindExpansion({Find("anim_Expansion/Asset_supportCard_new/ImgFrameSpeculerEffect"),
                   Find("anim_Expansion/Asset_supportCard_new/RawImageFrameEffect")});
}

CardExpansion::States UISupportCardUpAnim::GetStates() const
{
    return {"CMNC_FLO_SUP_EXPANSION_IN", "CMNC_FLO_SUP_EXPANSION_OUT"};
}

} // namespace VQX
