#pragma once

#include "game/resources/ResourceImage.h"
#include "game/ui/icons/parts/BoundView.h"

namespace VQX {

// A square icon: a picture between a base and a frame, with the stars of its rarity, on a button. All that is seen
// lies below the child "gfx".
class FramedIcon : public RecordView {
public:
    Ref<ButtonController> Button();
    virtual void SetButtonEnable(bool enable);

    bool IsIconLoading() const;
    // Keeps the picture's bundle loaded when the picture is replaced, as long lists want.
    void SetIconNotUnloadImage(bool keepsBundle);

protected:
    // Where a kind of icon gets the base and the frame of a rarity.
    struct RarityLook {
        Asset<ResourceImage> (*base)(int rarity);
        Asset<ResourceImage> (*frame)(int rarity);
    };
    static constexpr int NoRarity = -1;

    void BindFrame(std::string_view picturePath, std::string_view basePath = "Base",
                   std::string_view framePath = "frame");
    // Below 1 there are no stars, on the base and frame of rarity 1.
    void ShowRarity(int rarity, RarityLook look) const;
    void ShowFrame(Asset<ResourceImage> baseImage, Asset<ResourceImage> frameImage) const;

    // The object itself in a template without that child.
    Ref<GameObject> gfx;
    Ref<ButtonController> button;
    Ref<ImageAssetController> picture;
    Ref<ImageAssetController> base;
    Ref<ImageAssetController> frame;
    Ref<ImageAssetController> rarityStars;
};

} // namespace VQX
