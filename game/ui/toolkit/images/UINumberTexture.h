#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace VQX {

class ImageAssetController;

// A whole number in pictures of digits. Its children are the places, the last one the ones; each lists the digits 0 to
// 9 of one or more sets.
class UINumberTexture : public Component {
public:
    // A number too large for the places shows as all nines, and a negative one as 0.
    void SetNum(int number, int digitSet = 0, int minDigits = 1);
    // Also colours the sibling "ImageText_Plus".
    void SetColor(Color color);
    // Leaves a child alone from now on.
    void ExcludeImageAsset(Ref<ImageAssetController> place);

    bool IsZeroPadding() const { return isZeroPadding; }
    void SetZeroPadding(bool pads) { isZeroPadding = pads; }

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void Awake();

    bool isZeroPadding = false;
    std::vector<Ref<ImageAssetController>> numberTexs;
    bool isAwake = false;
};

// One digit, on the picture widget of its own object.
class UINumberTextureSingle : public Component {
public:
    // Shows the number's last digit.
    void SetNum(int number);
};

} // namespace VQX
