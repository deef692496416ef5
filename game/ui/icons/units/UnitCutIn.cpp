/*
 * Loads a unit card's cut-in into an image that the caller owns, or switches the image off when
 * there is no master row to take the picture from.
 */
#include "game/ui/icons/units/UnitCutIn.h"

#include "engine/scene/GameObject.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX {
namespace {

constexpr const char* CutInSuffix = "_C";

} // namespace

void ShowUnitCutIn(const Ref<ImageAssetController>& image, const std::shared_ptr<UserUnitCardData>& card)
{
    if (!image)
        return;
    const auto master = card ? card->readMasterUnitCard : nullptr;
    // Set in both cases, so an image hidden for an earlier card comes back with the next valid
    // one.
    image->GetGameObject()->SetActive(master != nullptr);
    if (!master)
        return;
    const std::string pictureID = master->CardPictureMasterID();
    // The suffix goes on the image name and not on the bundle name.
    image->LoadImage(UIDefine::CreateUnitCutBundleName(pictureID),
                     UIDefine::CreateUnitCutImageId(pictureID) + CutInSuffix);
}

} // namespace VQX
