/*
 * Turns the end of a server call or a load into a ContactResult by handing it to a function that
 * was installed from outside. The setters for calls and loads go through Read and assign the whole
 * struct, so nothing of an earlier outcome survives in a reused result. InstallContactReaders
 * therefore has to run before the first contact ends.
 */
#include "game/core/run/ContactResult.h"

#include "engine/base/Fault.h"
#include "game/core/run/ContactReaders.h"

namespace VQX::GameManager {
namespace {

using GameDefine::VQXErrorCode;

// Set once as the library loads, never changed after: no state of a run.
ContactReaders installedReaders;

// Without its reader, an end reads as the failure of its kind, and the missing seam is a fault.
template <class Reader, class... Arguments>
ContactResult Read(Reader reader, VQXErrorCode failure, Arguments&&... arguments)
{
    // The readers are function pointers that stay null until they are installed, so this test
    // keeps an early call from going through null.
    if (reader)
        return reader(std::forward<Arguments>(arguments)...);
    Engine::ReportFault("No reader of this contact's end is installed");
    // The other fields keep their defaults: the action is None and no operation is attached.
    return {.errorCode = failure};
}

} // namespace

// The table is replaced as a whole, so a reader left null in `readers` is null afterwards even if
// it was set before.
void InstallContactReaders(const ContactReaders& readers)
{
    installedReaders = readers;
}

void ContactResult::SetResultFromWebApiOperation(
    const Network::RequestOperation& inHttpOp,
    std::span<const Network::OstrelWebApiError::ErrorCode> inIgnoreErrorCodeList)
{
    *this = Read(installedReaders.webApi, VQXErrorCode::Error_WebRequest_SystemError, inHttpOp, inIgnoreErrorCodeList);
}

// A null operation is passed on as well; judging a load that never started is left to the reader.
void ContactResult::SetResultFromAssetBundleLoadOperation(std::shared_ptr<AssetBundles::AssetBundleLoadOperation> inOp)
{
    *this = Read(installedReaders.bundleLoad, VQXErrorCode::Error_AssetBundle_Bundle, std::move(inOp));
}

void ContactResult::SetResultFromAssetBundleLoadManifestOperation(
    std::shared_ptr<AssetBundles::AssetBundleLoadManifestOperation> inOp)
{
    *this = Read(installedReaders.manifestLoad, VQXErrorCode::Error_AssetBundle_Manifest, std::move(inOp));
}

void ContactResult::SetResultFromAssetBundleLoadAssetOperation(
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperation> inOp)
{
    *this = Read(installedReaders.assetLoad, VQXErrorCode::Error_AssetBundle_Asset, std::move(inOp));
}

// The action is only an input for the reader. Without a reader it is dropped, and the result
// carries None.
void ContactResult::SetResultFromAssetBundleLoadLevelOperation(
    std::shared_ptr<AssetBundles::AssetBundleLoadLevelOperation> inOp, GameDefine::VQXErrorAction inErrorAction)
{
    *this = Read(installedReaders.levelLoad, VQXErrorCode::Error_AssetBundle_Level, std::move(inOp), inErrorAction);
}

// This needs no reader and works before any is installed. The code is taken as given, so Success
// would make it a successful result.
void ContactResult::SetResultErrorFromArguments(VQXErrorCode inErrorCode, GameDefine::VQXErrorAction inErrorAction)
{
    *this = {.errorCode = inErrorCode, .errorAction = inErrorAction};
}

} // namespace VQX::GameManager
