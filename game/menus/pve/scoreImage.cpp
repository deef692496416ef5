/*
 * Splits a number into decimal digits and sets them on the child images from the last to the
 * first.
 */
#include "game/menus/pve/scoreImage.h"

#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX::Menu {

VQX_COMPONENT(scoreImage, "VQX.Menu.scoreImage");

namespace {

constexpr int Base = 10;
constexpr std::string_view DigitMark = "Number";

} // namespace

void scoreImage::OnCreate()
{
    CollectImages();
}

void scoreImage::CollectImages()
{
    // Runs once, from OnCreate or from an earlier setScore, so no image is listed twice.
    if (std::exchange(isCollected, true))
        return;
    for (const Ref<GameObject>& child : GetGameObject()->Children()) {
        if (child->Name().find(DigitMark) == std::string::npos)
            continue;
        if (const Ref<ImageAssetController> image = child->GetComponent<ImageAssetController>())
            imageList.push_back(image);
    }
}

int scoreImage::digit(int num)
{
    int places = 1;
    // For 305 the rest goes 30, 3, 0, which makes 3 places.
    for (int rest = num / Base; rest != 0; rest /= Base)
        ++places;
    return places;
}

void scoreImage::setScore(int score)
{
    CollectImages();
    const int shown = digit(score);
    int rest = score;
    int place = 0;
    // With five images, 305 sets 5, 0 and 3 from the end and hides the first two.
    for (auto image = imageList.rbegin(); image != imageList.rend(); ++image, ++place) {
        const bool isShown = place < shown;
        if (isShown) {
            (*image)->SetImage(rest % Base);
            rest /= Base;
        }
        (*image)->GetGameObject()->SetActive(isShown);
    }
}

} // namespace VQX::Menu
