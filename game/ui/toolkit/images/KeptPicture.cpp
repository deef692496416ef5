#include "game/ui/toolkit/images/KeptPicture.h"

#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "game/ui/toolkit/images/ImageWidget.h"

#include <utility>

namespace VQX {

KeptPicture::KeptPicture(ImageWidget& widget)
{
    const std::string& name = widget.BundleName();
    const Ref<Image> image = widget.ImageSystem();
    if (name.empty() || widget.IsLoading() || !image || !AssetBundleManager::GetLoadedAssetBundleOperation(name))
        return;
    bundle = AssetBundleManager::LoadAssetBundle(name);
    picture = image->GetSprite();
}

KeptPicture::KeptPicture(KeptPicture&& other) noexcept
    : bundle(std::exchange(other.bundle, nullptr)), picture(std::exchange(other.picture, nullptr))
{}

// The new hold is taken before the old one is let go, so that a bundle kept twice never closes in between.
KeptPicture& KeptPicture::operator=(KeptPicture&& other) noexcept
{
    if (this != &other) {
        KeptPicture released(std::move(*this));
        bundle = std::exchange(other.bundle, nullptr);
        picture = std::exchange(other.picture, nullptr);
    }
    return *this;
}

KeptPicture::~KeptPicture()
{
    Release();
}

void KeptPicture::Release()
{
    picture = nullptr;
    if (bundle)
        AssetBundleManager::UnloadAssetBundle(std::exchange(bundle, nullptr));
}

} // namespace VQX
