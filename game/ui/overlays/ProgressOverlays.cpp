/*
 * Runs the download and tips screens through one shared cycle: idle, load, display, unload, idle.
 * Showing and closing only leave a request; the update functions must be called regularly to act
 * on it, and tasks do the loading and unloading. Each overlay has its own state and settings, so
 * both can be up at once.
 */
#include "game/ui/overlays/ProgressOverlays.h"

#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/ui/overlays/OverlayScene.h"
#include "game/ui/overlays/SysDownloading.h"
#include "game/ui/overlays/SysTipsLoading.h"
#include "game/ui/overlays/WaitOverlays.h"

#include <algorithm>

namespace VQX::GameManager {
namespace {

using enum EDownloadingUIState;
using Menu::SysDownloading;
using Menu::SysTipsLoading;

// A screen whose scene is loaded for each showing.
class ProgressOverlay {
public:
    explicit ProgressOverlay(std::string sceneName) : sceneName(std::move(sceneName)) {}
    virtual ~ProgressOverlay() = default;

    EDownloadingUIState State() const { return state; }

    void Show(DownloadingUISettings newSettings)
    {
        // A request made before the last showing has fully unloaded is dropped, settings and all.
        if (state != Idle)
            return;
        settings = std::move(newSettings);
        isCloseRequested = false;
        state = LoadResource_Ready;
    }

    // Heeded only while the screen is displayed. A close during loading is remembered until then,
    // but one made before `Show` is wiped by it.
    void Close() { isCloseRequested = true; }

    void Update()
    {
        // `Load` and `Unload` leave their ready state before their first wait, so that later
        // updates don't start them twice.
        if (state == LoadResource_Ready)
            StartTask(Load());
        else if (state == UnloadResource_Ready)
            StartTask(Unload());
        else if (state == Disp && (isCloseRequested || !UpdateScreen()))
            state = UnloadResource_Ready;
    }

protected:
    virtual Task StartScreen() = 0;
    // False once the screen has nothing left to stay for.
    virtual bool UpdateScreen() = 0;

    // Calls the delegate untested, so `UpdateScreen` has to rule out a missing one first. Anything
    // above 1 counts as 1.
    float Progress() const { return std::min(settings.progressDelegate(), 1.0f); }

    const std::string sceneName;
    DownloadingUISettings settings;

private:
    Task Load()
    {
        state = LoadResource_Main;
        co_await LoadScene(sceneName);
        co_await StartScreen();
        state = Disp;
    }

    Task Unload()
    {
        state = UnloadResource_Main;
        co_await UnloadScene(sceneName);
        // Cleared before the state turns idle, since from then on `Show` may store the next
        // settings.
        settings.Clear();
        state = Idle;
    }

    EDownloadingUIState state = Idle;
    bool isCloseRequested = false;
};

class DownloadOverlay final : public ProgressOverlay {
public:
    DownloadOverlay() : ProgressOverlay("loading_Download") {}

private:
    Task StartScreen() override
    {
        download_UI = FindRootObject(sceneName, "Canvas_loading_Download")->GetOrAddComponent<SysDownloading>();
        return download_UI->StartUp({SysDownloading::Settings{
            settings.specifyCharacterID_00, settings.specifyCharacterID_01, settings.specifyCharacterID_02}});
    }

    bool UpdateScreen() override
    {
        // Without a delegate only a manual close keeps the screen; otherwise it goes at its first
        // update.
        if (!settings.progressDelegate)
            return settings.isManualClose;
        const float progress = Progress();
        download_UI->UpdateProgress(progress);
        // The full bar has been passed on by now. With a manual close the screen then stays at 1
        // until `Close`.
        return progress < 1 || settings.isManualClose;
    }

    Ref<SysDownloading> download_UI;
};

class TipsOverlay final : public ProgressOverlay {
public:
    TipsOverlay() : ProgressOverlay("loading_Tips2") {}

    SysTipsLoading::TipsList tipsListData;

private:
    Task StartScreen() override
    {
        screen =
            TakeOverlay<SysTipsLoading>(sceneName, "Canvas_loading", GameDefine::RENDER_SORT_ORDER_SYSTEM_TIPS_LOADING);
        screen->SetTipsList(tipsListData);
        screen->SetUseProgress(static_cast<bool>(settings.progressDelegate));
        screen->NextTextData();
        return {};
    }

    bool UpdateScreen() override
    {
        // One spinner at a time.
        screen->SetLoading(!screen->UseProgress() && !IsContactLoadingUIOpened());
        // Without progress to show, the screen stays until it is told to close.
        if (!screen->UseProgress())
            return true;

        const float progress = Progress();
        screen->UpdateProgress(progress);
        // Once full, a screen that is closed by hand drops its progress: the next update shows the
        // spinner instead, unless the contact one is up, and no longer asks the delegate.
        if (progress >= 1 && settings.isManualClose)
            screen->SetUseProgress(false);
        return progress < 1 || settings.isManualClose;
    }

    Ref<SysTipsLoading> screen;
};

PerRun<DownloadOverlay> download;
PerRun<TipsOverlay> tips;

} // namespace

void DispDownloadingUI(DownloadingUISettings inSettings)
{
    download->Show(std::move(inSettings));
}

void CloseDownloadingUI()
{
    download->Close();
}

bool IsDispDownLoadingUI()
{
    // True from the request on, through loading and display, until the scene is unloaded.
    return download->State() != Idle;
}

EDownloadingUIState DownloadingUIState()
{
    return download->State();
}

void UpdateDownloadingUI()
{
    download->Update();
}

Task InitTips()
{
    constexpr const char* TipsBundle = "tips/tips_text";
    const auto load = AssetBundleManager::LoadAssetAsync<TextAsset>(TipsBundle, "TIPS_LIST");
    co_await AwaitAsItEnds(load);
    // If the load gives no file, the list stays as it was. The screen takes the list when it
    // starts, so tips read later miss a showing that is already up.
    if (const Asset<TextAsset> file = load ? load->GetAsset<TextAsset>() : Asset<TextAsset>())
        Json::Read(file->Text(), tips->tipsListData.dataList);
    // By now the text has been parsed into `dataList` and the local handle to the file is gone, so
    // the bundle isn't needed any more.
    AssetBundleManager::UnloadAssetBundle(TipsBundle);
}

void DispTipsLoadingUI(DownloadingUISettings inSettings)
{
    tips->Show(std::move(inSettings));
}

void CloseTipsLoadingUI()
{
    tips->Close();
}

ETipsLoadingUIState TipsLoadingUIState()
{
    return tips->State();
}

void UpdateTipsLoadingUI()
{
    tips->Update();
}

} // namespace VQX::GameManager
