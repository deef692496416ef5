#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/resources/bundles/AssetBundleManager.h"

namespace Engine {
class Sprite;
}

namespace VQX {

class ImageWidget;

// A picture kept decoded after its widget has let it go: a hold on its bundle, without which the bundle closes, and
// the picture itself, which the next release of unused assets would otherwise free. A screen that the player leaves
// and soon sees again keeps its large pictures so, since a software device takes a frame's worth of time to decode
// one of 1280x720 anew.
class KeptPicture {
public:
    KeptPicture() = default;
    // Keeps nothing of a widget that shows no picture of a bundle, or is still loading one.
    explicit KeptPicture(ImageWidget& widget);
    KeptPicture(KeptPicture&& other) noexcept;
    KeptPicture& operator=(KeptPicture&& other) noexcept;
    ~KeptPicture();

    explicit operator bool() const { return bundle != nullptr; }

private:
    void Release();

    AssetBundleManager::BundleLoad bundle;
    Asset<Sprite> picture;
};

} // namespace VQX
