#pragma once

#include "game/ui/toolkit/images/ImageWidget.h"

namespace VQX {

// Shows a plain sprite, such as a background or a banner: from a bundle, from the web or from a caller. Its destruction
// releases nothing: the owner calls UnLoadImage.
class ImageController : public ImageWidget {
public:
    // Asking for the picture that is shown or being loaded does nothing.
    void LoadImage(std::string bundleName, std::string imageName);
    void LoadImage(std::string address);
    // The flags: hide the widget when the download fails; give it the picture's size; leave it hidden until SetEnable.
    void LoadImage_WWW(std::string address, bool notFoundAutoDisable, bool autoSizeAdjust, bool loadedManualEnable);
    void SetImage(Asset<Sprite> sprite);
    void UnLoadImage();

    // Whether any download of this widget has ever failed.
    bool IsWWWError() const { return isWWWError; }
    // With the check on, a failed bundle load asks the player whether to try again; declining is a load error.
    void SetErrCheck(bool checks) { isErrCheck = checks; }
    bool IsLoadError() const { return isLoadError && isErrCheck; }

private:
    Task _loadImageFromAssetBundle(std::string bundleName, std::string imageName);
    Task _loadImageFromWWW(std::string address, bool notFoundAutoDisable, bool autoSizeAdjust);
    void FinishLoad(Asset<Sprite> sprite);

    std::string url;
    bool isWWWError = false;
    bool isErrCheck = false;
    bool isLoadError = false;
};

namespace ExtImageController {

// Logs an absent widget.
void LoadImage_Safe(Ref<ImageController> self, std::string bundleName, std::string imageName);

} // namespace ExtImageController
} // namespace VQX
