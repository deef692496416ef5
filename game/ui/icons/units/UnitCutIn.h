#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <memory>

namespace VQX {

class ImageAssetController;
class UserUnitCardData;

// A unit card's cut-in, the picture that the unit screens show beside her parameters; the image hides for no card or
// for one without its master row.
void ShowUnitCutIn(const Ref<ImageAssetController>& image, const std::shared_ptr<UserUnitCardData>& card);

} // namespace VQX
