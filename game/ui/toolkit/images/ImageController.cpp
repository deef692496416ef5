/*
 * Runs one load at a time for a widget and keeps the newest request that arrives meanwhile. Each
 * request either matches the current picture, is deferred, or starts a coroutine that clears the
 * old picture, marks the widget as loading and ends in FinishLoad. FinishLoad then shows the
 * result, or discards it when the widget is gone or a newer request waits.
 */
#include "game/ui/toolkit/images/ImageController.h"

#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/cache/WWWCache.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"

namespace VQX {

VQX_COMPONENT(ImageController, "VQX.ImageController");

namespace {

using Answer = Outcome<Menu::SysCmnSelectDialogWindow::Result>;

// The left button stands for retry, and _loadImageFromAssetBundle tests for exactly that button,
// so the two must change together.
TaskHandle AskToRetry(const Answer& answer)
{
    using GameManager::GetResidentText;
    return GameManager::CreateSelectWindow({.title = GetResidentText("CMN_WINDOW_WEB_API_RESPONSE_ERROR_TITLE"),
                                            .text = GetResidentText("CMN_WINDOW_WEB_API_RESPONSE_ERROR_MESSAGE"),
                                            .leftButtonText = GetResidentText("CMN_BUTTON_RETRY"),
                                            .rightButtonText = GetResidentText("CMN_BUTTON_RETURN_TITLE"),
                                            .endCallback = answer.Setter()});
}

} // namespace

void ImageController::LoadImage(std::string bundleName, std::string imageName)
{
    // Asking again for the current picture also cancels a waiting request: while A loads, asking
    // for B and then for A drops B, and A is shown.
    if (bundleName == assetBundleName && imageName == assetName)
        DropDeferred();
    else if (!Defer([=, this] { LoadImage(bundleName, imageName); }))
        StartLoad(_loadImageFromAssetBundle(bundleName, imageName));
}

void ImageController::LoadImage(std::string address)
{
    LoadImage_WWW(std::move(address), false, false, false);
}

void ImageController::LoadImage_WWW(std::string address, bool notFoundAutoDisable, bool autoSizeAdjust,
                                    bool loadedManualEnable)
{
    if (address == url) {
        DropDeferred();
        return;
    }
    if (Defer([=, this] { LoadImage_WWW(address, notFoundAutoDisable, autoSizeAdjust, loadedManualEnable); }))
        return;
    if (loadedManualEnable)
        SetEnable(false);
    StartLoad(_loadImageFromWWW(address, notFoundAutoDisable, autoSizeAdjust));
}

void ImageController::SetImage(Asset<Sprite> sprite)
{
    if (!Defer([=, this] { SetImage(sprite); })) {
        UnLoadImage();
        FinishLoad(sprite);
    }
}

void ImageController::UnLoadImage()
{
    if (ImageSystem())
        ImageSystem()->SetSprite({});
    // The reference of a running load is still that load's.
    if (!assetBundleName.empty() && !IsLoading())
        AssetBundleManager::UnloadAssetBundle(assetBundleName);
    assetBundleName.clear();
    assetName.clear();
    url.clear();
}

Task ImageController::_loadImageFromAssetBundle(std::string bundleName, std::string imageName)
{
    // This must come before SetLoading(true), because UnLoadImage gives the previous bundle back
    // only while no load is running.
    UnLoadImage();
    SetLoading(true);
    assetBundleName = bundleName;
    assetName = imageName;

    AssetBundleManager::AssetLoad load;
    isLoadError = false;
    // Each retry asks for a new load. The loop ends without a load when none could be started, and
    // otherwise on success, with the error check off, or when the player declines.
    while ((load = AssetBundleManager::LoadAssetAsync<Sprite>(bundleName, imageName))) {
        co_await GameManager::AwaitAt(load, LoadPace());
        if (!isErrCheck || !load->IsError() || load->ErrorMessage().empty())
            break;
        const Answer answer;
        co_await AskToRetry(answer);
        // A window that ends without an answer counts as declining.
        isLoadError = !answer || answer->pushButton != Menu::PUSH_BUTTON::LEFT;
        if (isLoadError)
            break;
    }
    if (!load) {
        Log::Error("ImageController:_loadImageFromAssetBundle:assetBundleName or assetName Not Find:"
                   "BundleName = [{}]:AssetName = [{}]",
                   bundleName, imageName);
    }

    // UnLoadImage may have forgotten the names meanwhile, and without a load there is no reference to give back.
    assetBundleName = load ? bundleName : "";
    assetName = imageName;
    FinishLoad(load ? load->GetAsset<Sprite>() : nullptr);
}

Task ImageController::_loadImageFromWWW(std::string address, bool notFoundAutoDisable, bool autoSizeAdjust)
{
    UnLoadImage();
    SetLoading(true);
    url = address;

    Cache::WWWCache cache;
    co_await cache.SendRequest(address);

    const Asset<Texture> texture = cache.GetTexture();
    // A result that nobody will see must not hide or resize the widget, since a waiting request is
    // about to replace it.
    if (IsAlive() && !HasDeferred()) {
        // Once set, the flag survives later successful downloads.
        isWWWError = isWWWError || !texture;
        if (!texture && notFoundAutoDisable)
            SetEnable(false);
        if (texture && autoSizeAdjust)
            GetGameObject()->GetOrAddComponent<RectTransform>()->SetSizeDelta(texture->Size());
    }
    FinishLoad(texture ? Sprite::Create(texture) : nullptr);
}

void ImageController::FinishLoad(Asset<Sprite> sprite)
{
    // Loading must end first. Otherwise UnLoadImage would keep the bundle's reference, and the
    // request run by RunDeferred would only be deferred again.
    SetLoading(false);
    if (!IsAlive()) {
        UnLoadImage();
    } else if (HasDeferred()) {
        UnLoadImage();
        RunDeferred();
    } else if (ImageSystem()) {
        ImageSystem()->SetSprite(std::move(sprite));
    }
}

void ExtImageController::LoadImage_Safe(Ref<ImageController> self, std::string bundleName, std::string imageName)
{
    if (self)
        self->LoadImage(std::move(bundleName), std::move(imageName));
    else
        Log::Error("ImageController:LoadImage_Safe null access!!");
}

} // namespace VQX
