#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/resources/ResourceImage.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace VQX {

// Keeps the icon pictures of units and support cards, so that each is loaded once and no icon holds a bundle open. The
// pictures stay until the menu root clears the pool.
class ResourceImagePool : public Component {
public:
    enum class ImgType { Unit, Sup };
    using Callback = std::function<void(Asset<ResourceImage>)>;

    static constexpr int DOWNLOAD_LIMIT_NUM = 5;

    static Ref<ResourceImagePool> Instance();

    // The callback comes a frame later at the earliest, and not at all without a picture. It must check that the
    // picture is still wanted.
    Task RentRegistryUnit(std::string pictureId, Callback callback);
    Task RentRegistrySup(std::string pictureId, Callback callback);
    Task RentRegistryImage(ImgType type, std::string pictureId, Callback callback);

    // Pictures are registered under their asset names.
    bool ExistsResourceImage(const std::string& code) const;
    Asset<ResourceImage> RentResourceImage(const std::string& code) const;
    void UnRegisterResourceImageAll();

    // The pictures that are loading, or waiting to.
    int NowDownloadRequestCount() const { return static_cast<int>(nowDownloadRequestList.size()); }

protected:
    void OnCreate() override;

private:
    Task _registerLoadImageFromAssetBundle(std::string bundleName, std::string assetName);
    void _registrerResourceImage(const std::string& code, Asset<ResourceImage> image);

    std::map<std::string, Asset<ResourceImage>> imageAssetList;
    std::set<std::string> nowDownloadRequestList;
    int nowDownloadCount = 0;
};

} // namespace VQX
