/*
 * Takes a player through a download, one step after another, with a single `Result` that the steps
 * share by reference. `Execute` lets a step run only while the state is still `Success`, so the
 * first step to set another state ends the flow. The order is the offer, the size check, the
 * confirmation, the free space and the download itself, and the settings can leave out the offer,
 * the confirmation or the overlay. The callback gets the state that was reached.
 */
#include "game/title/FlowCacheDownloads.h"

#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "game/resources/cache/CacheManager.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectVariableDialogWindow.h"
#include "game/ui/overlays/ProgressOverlays.h"

#include <fmt/format.h>

namespace VQX::Flow::FlowCacheDownloads {
namespace {

using Cache::CacheManager;
using GameManager::GetResidentText;
using Group = CacheManager::Group;

CacheManager& Downloads()
{
    return *CacheManager::Instance();
}

bool IsAnythingMissing(Group group)
{
    Downloads().UpdateChacingFlag(group);
    return Downloads().GetExpectationDownloadSize(group) > 0;
}

Group GroupOf(EDownloadType type)
{
    if (type == EDownloadType::Small)
        return CacheManager::GetSmallDownloadGroup();
    // `Select` means the whole group too, because the only answer in `OfferAll` that goes on is
    // "all".
    return type == EDownloadType::All || type == EDownloadType::Select ? Group::All : Group::First;
}

std::string SizeText(Group group)
{
    // A group whose megabyte count comes to 0 is shown in bytes, so a rest of 300 bytes reads "300
    // BYTE" and not "0 MB".
    const std::int64_t megabytes = Downloads().GetExpectationDownloadSize_Megabytes(group);
    if (megabytes > 0)
        return fmt::format("{} MB", megabytes);
    return fmt::format("{} BYTE", Downloads().GetExpectationDownloadSize(group));
}

// Each of the steps leaves the state at `Success` for the flow to go on.

Task OfferAll(Result& result)
{
    using Dialog = Menu::SysCmnSelectVariableDialogWindow;
    const Outcome<Dialog::Result> answer;
    co_await GameManager::CreateSelectVariableWindow({
        .title = GetResidentText("TITLE_DOWNLOAD_TYPE_SELECT_WINDOW_TITLE"),
        .msgText = GetResidentText("TITLE_DOWNLOAD_TYPE_SELECT_WINDOW_MSG"),
        .endCallback = answer.Setter(),
        .buttonInfoList = {{.text = GetResidentText("TITLE_DOWNLOAD_TYPE_SELECT_BUTTON_00"), .label = "all"},
                           {.text = GetResidentText("CMN_BUTTON_CLOSE"), .label = "close"}},
    });
    // Closing the window or getting no answer cancels; the answer is tested before its label is
    // read.
    if (!answer || answer->label != "all")
        result.state = EResultState::Cancel;
}

Task Confirm(Group group, Result& result)
{
    const Outcome<Menu::SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow({
        .title = "データのセットアップ",
        .text = "データのセットアップを行いますか？\nデータサイズ " + SizeText(group),
        .endCallback = answer.Setter(),
    });
    if (!Menu::IsYes(answer))
        result.state = EResultState::Cancel;
}

Task CheckFreeSpace(Group group, Result& result)
{
    if (Downloads().IsPossibleDownload_CheckAvailableSpace(group))
        co_return;
    co_await GameManager::CreateDecideWindow({.title = GetResidentText("CMN_DOWNLOAD_SHORTAGE_FREE_DATA_SPACE_TITLE"),
                                              .text = GetResidentText("CMN_DOWNLOAD_SHORTAGE_FREE_DATA_SPACE_MSG")});
    result.state = EResultState::Cancel;
}

Task OpenOverlayAndTidyCache(Group group, bool isManualClose)
{
    // The delegate captures nothing, so the overlay can go on calling it after this task has
    // ended.
    GameManager::DispDownloadingUI(
        {.progressDelegate = [] { return Downloads().GetDownloadingProgress(); }, .isManualClose = isManualClose});
    if (group == Group::All && AssetBundleManager::IsInitialized())
        AssetBundleManager::AssetBundleManifest()->ClearOtherCachedVersions();
    Downloads().MarkAsUsed(Group::NeedOnly);
    co_await NextFrame();
}

Task Download(Group group, Settings settings, Result& result)
{
    if (!settings.isWithoutDispUI)
        co_await OpenOverlayAndTidyCache(group, settings.isDownloadUIManualClose);
    Downloads().RequestDownload(group);
    co_await WaitWhile([] { return Downloads().IsDownloading(); });
    // Success returns early and leaves the overlay as it is; just a failure closes it here.
    if (Downloads().GetDownloadResult().IsSuccess())
        co_return;

    result = {.state = EResultState::Error_Contact, .contactResult = Downloads().GetDownloadResult()};
    if (!settings.isWithoutDispUI)
        GameManager::CloseDownloadingUI();
}

} // namespace

Task Execute(Settings settings, EndCallback endCallback)
{
    Result result;
    // `result` is declared before this guard and so outlives it: the callback can still read it
    // when the task is stopped half way.
    const ScopeExit report([&] {
        if (endCallback)
            endCallback(result);
    });
    const auto goesOn = [&result] { return result.state == EResultState::Success; };
    const Group group = GroupOf(settings.downloadType);

    // A complete small group ends the flow here, even if the larger group still lacks something.
    if (settings.isCheckMinimumDownload && !IsAnythingMissing(CacheManager::GetSmallDownloadGroup()))
        result.state = EResultState::NoRequired;
    if (goesOn() && settings.downloadType == EDownloadType::Select)
        co_await OfferAll(result);
    // Checked after the offer, so a player who chose "all" with nothing left to fetch gets
    // `NoRequired` and sees no confirmation.
    if (goesOn() && !IsAnythingMissing(group))
        result.state = EResultState::NoRequired;
    if (goesOn() && !settings.isWithoutStartConfirm)
        co_await Confirm(group, result);
    if (goesOn())
        co_await CheckFreeSpace(group, result);
    if (goesOn())
        co_await Download(group, settings, result);
}

} // namespace VQX::Flow::FlowCacheDownloads
