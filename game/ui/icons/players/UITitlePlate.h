#pragma once

#include "game/ui/icons/parts/FramedIcon.h"

#include <span>

namespace VQX {

// A player's title on its plate.
class UITitlePlate : public BoundView {
public:
    // These two show a player as they are: without a picture, the plate is the template's.
    void SetData(const std::shared_ptr<UserPlayerMixedData>& player);
    // A standalone title, or else a front and a back half, in either order.
    void SetData(const std::string& titleId1, const std::string& titleId2);

    // These keep the picture when their title names none. No title changes nothing.
    void SetData(const ResponseMasterDataTitle& title);
    void SetData(std::span<const ResponseMasterDataTitle> titles);
    void SetData(const std::shared_ptr<MASTER_DATA_TITLE>& title);

protected:
    void BindParts() override;

private:
    void ShowTitle(const std::string& text, const std::string& imageId);
    void ReplaceTitle(const std::string& text, const std::string& imageId);

    Ref<ImageAssetController> background;
    Ref<TextController> titleText;
};

// A title as a reward: one picture for all.
class UITitleIcon : public FramedIcon {
protected:
    void BindParts() override;
};

} // namespace VQX
