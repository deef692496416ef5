/*
 * Draws a large card: picture, name, stars, school and the effects of its rarity. BindCard finds
 * the parts below a given root and ends with ShowNothing, so a card starts out blank and hidden.
 * The Show methods then fill it piece by piece. When ShowEffects borrows another card's effect, it
 * sets a flag that OnDestroy reads to let go of it.
 */
#include "game/ui/icons/parts/LargeCard.h"

#include "engine/canvas/RawImage.h"
#include "engine/graphics/Material.h"
#include "game/core/define/Limits.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/parts/UIAffiliationIcon.h"
#include "game/ui/icons/parts/UIEffectFrameSpecular.h"

namespace VQX {

using namespace Parts;

bool LargeCard::IsCardLoading() const
{
    return picture && picture->IsLoading();
}

void LargeCard::OnDestroy()
{
    // Only a card that took over a shared effect has something to release; others keep the texture
    // and material of their template. Clearing the flag in the same step makes a second call do
    // nothing.
    if (!std::exchange(isCopyEffFrame, false) || !frameEffectImage)
        return;
    frameEffectImage->SetTexture({});
    frameEffectImage->SetMaterial({});
}

void LargeCard::BindCard(const ObjectQueries& from, const PartNames& names)
{
    picture = FindOrAdd<ImageAssetController>(from, names.picture);
    nameImage = FindOrAdd<ImageAssetController>(from, names.name);
    frame = FindOrAdd<ImageAssetController>(from, names.frame);
    schoolMark = FindOrAdd<UIAffiliationIcon>(from, "ICN_04_SCL");
    stars = MarkRow::Numbered(from, "Contents_Raritys/Icon_Rarity", 1, GameDefine::UNIT_RARITY_MAX);
    frameEffect = FindPart(from, "FrameEffect");
    frameEffectImage = FindOrAdd<RawImage>(from, "RawImageFrameEffect");
    shine = FindOrAdd<UIEffectFrameSpecular>(from, "ImgFrameSpeculerEffect");
    // Comes last, since it works on the parts found above.
    ShowNothing();
}

void LargeCard::ShowPicture(const std::string& bundleName, const std::string& imageName) const
{
    if (imageName.empty()) {
        HideImage(picture);
        HideImage(nameImage);
        return;
    }
    ShowLoadedImage(picture, bundleName, imageName);
    // The name is a second image in the same bundle, found by its suffix: the picture "X" goes
    // with "X_NAME".
    ShowLoadedImage(nameImage, bundleName, imageName + "_NAME");
}

void LargeCard::ShowStarsAndSchool(int rarity, GameDefine::EAffiliation school) const
{
    // A rarity above the maximum shows no stars at all, rather than a full row.
    stars.ShowFirst(rarity <= GameDefine::UNIT_RARITY_MAX ? rarity : 0);
    if (schoolMark)
        schoolMark->SetData(school, rarity);
}

void LargeCard::ShowEffects(int rarity, Ref<RawImage> sharedEffect)
{
    const bool glows = rarity == GameDefine::UNIT_RARITY_MAX;
    // At the top rarity a card runs its own effect object unless it is given a shared one; then
    // only the raw image is shown, fed with the shared texture. Below the top rarity both are
    // hidden.
    Show(frameEffect, glows && !sharedEffect);
    Show(frameEffectImage, glows);
    if (glows && sharedEffect && frameEffectImage) {
        frameEffectImage->SetTexture(sharedEffect->GetTexture());
        // The card gets its own copy of the material, so changes made to it do not reach other
        // images that use the original.
        frameEffectImage->SetMaterial(frameEffectImage->GetMaterial()->Copy());
        isCopyEffFrame = true;
    }

    Show(shine, true);
    if (shine)
        shine->SetRarity(rarity);
    // Binding may have removed the shine.
    if (shine)
        shine->Init();
}

// Resets each part as well as hiding the card. The Show methods do not undo SetFilled(false), so
// whoever fills the card has to call SetFilled(true) for it to be seen again.
void LargeCard::ShowNothing()
{
    ShowPicture({}, {});
    ShowStarsAndSchool(0, GameDefine::EAffiliation::Invalid);
    Show(frameEffect, false);
    Show(frameEffectImage, false);
    Show(shine, false);
    SetFilled(false);
}

} // namespace VQX
