#pragma once

#include "engine/base/Math.h"
#include "game/ui/icons/parts/BoundView.h"

#include <optional>
#include <string>
#include <vector>

namespace VQX {

// The favourite unit on the home screen, on a button. One of the top rarity comes as a full-screen picture.
class UIUnitHomeGfx : public BoundView {
public:
    // Where the button's top left corner lies, from the middle of the screen.
    static constexpr Vector3 RARE_CARD_BUTTON_POS{-500, 360, 0};
    static constexpr Vector3 NORMAL_CARD_BUTTON_POS{-640, 360, 0};

    struct Picture {
        std::string bundleName;
        std::string imageName;
    };

    // The pictures that `SetData` shows for the card: the art, and the full-screen one of the top rarity.
    static std::vector<Picture> PicturesOf(const std::shared_ptr<UserUnitCardData>& card);

    // An empty card clears the art. Any other shows the favourite of the saved player, and stands in for a missing one.
    void SetData(const std::shared_ptr<UserUnitCardData>& card);
    // Goes on in the frame that the last of its pictures has loaded.
    Task AwaitLoaded() const;
    Ref<ButtonController> Button();
    // Keeps the art shown now decoded for home's next visit, in place of what an earlier visit kept.
    void KeepArt();

protected:
    void BindParts() override;

private:
    struct Art {
        Picture art;
        int rarity = 0;

        bool IsTopRarity() const;
        Picture Background() const;
    };

    static std::optional<Art> ArtOf(const std::shared_ptr<UserUnitCardData>& card);
    void ShowArt(const Art& shown) const;
    void HideArt() const;

    Ref<ButtonController> button;
    Ref<ImageAssetController> art;
    Ref<ImageAssetController> background;
};

} // namespace VQX
