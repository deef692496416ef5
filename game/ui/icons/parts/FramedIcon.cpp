/*
 * Binds the layers of a square icon and sets their images. BindFrame has to run from a derived
 * class's BindParts, since the other methods work on the parts it finds. ShowRarity turns a rarity
 * into stars, base and frame, and leaves the last two to ShowFrame, which icons without a rarity
 * call directly.
 */
#include "game/ui/icons/parts/FramedIcon.h"

#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

Ref<ButtonController> FramedIcon::Button()
{
    Awake();
    return button;
}

void FramedIcon::SetButtonEnable(bool enable)
{
    Button()->SetEnable(enable);
}

// Being const, it does not wake the icon; before binding there is no picture, and the answer is
// false.
bool FramedIcon::IsIconLoading() const
{
    return picture && picture->IsLoading();
}

void FramedIcon::SetIconNotUnloadImage(bool keepsBundle)
{
    Awake();
    if (picture)
        picture->SetNotUnloadImage(keepsBundle);
}

void FramedIcon::BindFrame(std::string_view picturePath, std::string_view basePath, std::string_view framePath)
{
    button = GetGameObject()->GetOrAddComponent<ButtonController>();
    gfx = FindPart(*this, "gfx");
    // A template without the child is searched from its own object, so the same paths serve both
    // layouts.
    if (!gfx)
        gfx = GetGameObject();
    picture = FindOrAdd<ImageAssetController>(gfx, picturePath);
    base = FindOrAdd<ImageAssetController>(gfx, basePath, Part::Optional);
    frame = FindOrAdd<ImageAssetController>(gfx, framePath, Part::Optional);
    rarityStars = FindOrAdd<ImageAssetController>(gfx, "Icon_Rarity", Part::Optional);
}

void FramedIcon::ShowRarity(int rarity, RarityLook look) const
{
    if (rarity < 1)
        HideImage(rarityStars);
    else
        ShowListedImage(rarityStars, rarity - 1);
    // NoRarity, -1, becomes 1 here: the stars are hidden, but the base and frame still come from
    // rarity 1.
    const int framed = std::max(rarity, 1);
    ShowFrame(look.base(framed), look.frame(framed));
}

void FramedIcon::ShowFrame(Asset<ResourceImage> baseImage, Asset<ResourceImage> frameImage) const
{
    ShowImage(base, std::move(baseImage));
    ShowImage(frame, std::move(frameImage));
}

} // namespace VQX
