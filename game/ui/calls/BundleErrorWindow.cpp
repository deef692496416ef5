/*
 * Asks the player what to do after a bundle has failed to load, and gives the choice to the
 * callback as an error action. The failed state picks the words and the scene picks the way out.
 * The pressed button comes back as its label, so the label constants are what ties the buttons to
 * the actions in ActionOf.
 */
#include "game/ui/calls/BundleErrorWindow.h"

#include "engine/base/Outcome.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnSelectVariableDialogWindow.h"
#include "game/ui/scenes/RootSwitches.h"

namespace VQX::GameManager {
namespace {

using Dialog = Menu::SysCmnSelectVariableDialogWindow;
using GameDefine::VQXErrorAction;

constexpr const char* RetryLabel = "Retry";
constexpr const char* ReturnTitleLabel = "ReturnTitle";
constexpr const char* QuitLabel = "ApplicationQuit";

// The manifest, level, asset and bundle steps each have a state for a missing file. All four lead
// to the same words, and any other state is shown as a timeout.
bool IsNotFound(EAssetBundleState state)
{
    using enum EAssetBundleState;
    return state == Error_AssetBundleManifestLoad_NotFound || state == Error_AssetBundleLevelLoad_NotFound ||
           state == Error_AssetBundleAssetLoad_NotFound || state == Error_AssetBundleLoad_NotFound;
}

Dialog::Settings::ButtonInfo GiveUpButton()
{
    if (IsLoginGameScene())
        return {Dialog::EButtonType::Decide, GetResidentText("CMN_BUTTON_RETURN_TITLE"), ReturnTitleLabel};
    return {Dialog::EButtonType::Decide, GetResidentText("CMN_BUTTON_APPLICATION_QUIT"), QuitLabel};
}

VQXErrorAction ActionOf(std::string_view label)
{
    // A label other than the two tested here leads to quitting.
    if (label == RetryLabel)
        return VQXErrorAction::Retry;
    return label == ReturnTitleLabel ? VQXErrorAction::ReturnTitle : VQXErrorAction::ApplicationQuit;
}

} // namespace

Task ShowBundleErrorDialog(DelegateGetErrorWindowAction callback, EAssetBundleState failedState)
{
    const bool isMissing = IsNotFound(failedState);
    const Outcome<Dialog::Result> answer;
    co_await CreateLoadErrorWindow({
        .title = GetResidentText(isMissing ? "RESOURCE_DOWNLORD_NOT_EXIST" : "CONNTECTION_TIMEOUT"),
        .msgText = GetResidentText(isMissing ? "ERROR_RESOURCE_DOWNLORD_NOT_EXIST" : "ERROR_CONNTECTION_TIMEOUT"),
        .endCallback = answer.Setter(),
        .buttonInfoList = {{Dialog::EButtonType::Normal, GetResidentText("CMN_BUTTON_RETRY"), RetryLabel},
                           GiveUpButton()},
    });
    // Without a callback the dialog is still shown, but the choice goes nowhere.
    if (callback)
        callback(ActionOf(answer.ValueOr({}).label));
}

} // namespace VQX::GameManager
