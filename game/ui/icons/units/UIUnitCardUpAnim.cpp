/*
 * Prepares the animation that enlarges a unit card, with a separate view for the top rarity.
 * `SetData` chooses the view and stores the choice in `isTopRarity`, from which `GetStates` picks
 * the matching animation states. Data must therefore be set before the states are asked for.
 */
#include "game/ui/icons/units/UIUnitCardUpAnim.h"

#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/units/UIUnitCard2.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIUnitCardUpAnim, "VQX.UIUnitCardUpAnim");

void UIUnitCardUpAnim::SetData(const std::shared_ptr<UserUnitCardData>& unit)
{
    Awake();
    const auto master = unit ? unit->readMasterUnitCard : nullptr;
    // True only with a master row, which is why the code after the early return reads `master`
    // unchecked.
    isTopRarity = master && master->Rarity() >= GameDefine::UNIT_RARITY_MAX;
    if (card) {
        // The normal card is filled even when the other view hides it.
        card->SetData(unit);
        card->SetActive(!isTopRarity);
    }
    Show(topRarityView, isTopRarity);
    if (!isTopRarity)
        return;
    constexpr auto Home = UIDefine::EUnitCardImageType::Home;
    const std::string pictureId = master->CardPictureMasterID();
    // The background lies in the bundle of the home picture, under that picture's ID with "_BG"
    // added.
    ShowLoadedImage(background, UIDefine::CreateUnitCardBundleName(Home, pictureId),
                    UIDefine::CreateUnitCardImageID(Home, pictureId) + "_BG");
}

void UIUnitCardUpAnim::ImageUnload()
{
    // Only the top rarity's background is released here; the normal card is not touched.
    ReleaseImage(background);
}

void UIUnitCardUpAnim::BindParts()
{
    card = FindOrAdd<UIUnitCard2>(*this, "anim_Expansion/Asset_mainCard_new");
    topRarityView = FindPart(*this, "anim_Expansion/Asset_main_Rarity4");
    background = FindOrAdd<ImageAssetController>(topRarityView, "Image_cardBg2048/ICN_03_CARD_BG");
    BindExpansion({Find("anim_Expansion/Asset_mainCard_new/gfx/ImgFrameSpeculerEffect")});
}

CardExpansion::States UIUnitCardUpAnim::GetStates() const
{
    if (isTopRarity)
        return {"CMNC_FLO_CARD_EXPANSION2_IN", "CMNC_FLO_CARD_EXPANSION2_OUT"};
    return {"CMNC_FLO_CARD_EXPANSION_IN", "CMNC_FLO_CARD_EXPANSION_OUT"};
}

} // namespace VQX
