#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace VQX {
class ImageAssetController;
}

namespace VQX::Menu {

// A whole number as pictures of digits, on the league tops' points, places and combat power. The digits are the
// children whose names hold "Number", each listing the pictures 0 to 9; the last shows the ones, and the places before
// a number's first digit are hidden.
class scoreImage : public Component {
public:
    // A number with more digits than there are pictures shows its lowest ones. The number is 0 or more.
    void setScore(int score);
    // How many places a number takes: 1 for 0.
    static int digit(int num);

    const std::vector<Ref<ImageAssetController>>& ImageList() const { return imageList; }

protected:
    void OnCreate() override;

private:
    void CollectImages();

    std::vector<Ref<ImageAssetController>> imageList;
    bool isCollected = false;
};

} // namespace VQX::Menu
