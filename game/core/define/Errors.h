#pragma once

// How a server call or a load ended, and what its caller does next.
namespace VQX::GameDefine {

enum class VQXErrorCode {
    Success = 0,
    Error_WebRequest_StartCode = 10000,
    Error_WebRequest_Timeout = 10001,
    Error_WebRequest_SystemError = 10002,
    Error_WebRequest_ServerError = 10003,
    Error_WebRequest_EndCode = 19999,
    Error_AssetBundle_StartCode = 50000,
    Error_AssetBundle_Bundle = 50001,
    Error_AssetBundle_Asset = 50002,
    Error_AssetBundle_Level = 50003,
    Error_AssetBundle_Manifest = 50004,
    Error_AssetBundle_EndCode = 59999,
    Error_WebApi = 100000,
    Error_UUID = 100001,
    Error_UnKnown = 2147483647,
};

enum class VQXErrorAction {
    None = -1,
    Stay,
    ReturnTitle,
    ReturnHome,
    ReturnRaidMenu,
    ReturnQuestMenu,
    ApplicationQuit,
    Retry,
};

// The code of a finished web request.
template <class Request>
VQXErrorCode ConvVQXErrorCodeFromWebRequest(const Request& request)
{
    if (!request.isError())
        return VQXErrorCode::Success;
    if (request.isSystemError())
        return request.isTimeout() ? VQXErrorCode::Error_WebRequest_Timeout
                                   : VQXErrorCode::Error_WebRequest_SystemError;
    return request.isServerError() ? VQXErrorCode::Error_WebRequest_ServerError : VQXErrorCode::Error_UnKnown;
}

// The code of a finished load, given a pointer to its operation. A load that never started has failed.
template <class Operation>
VQXErrorCode ConvVQXErrorCodeFromAssetBundleLoadOperation(const Operation& load)
{
    return !load || load->IsError() ? VQXErrorCode::Error_AssetBundle_Bundle : VQXErrorCode::Success;
}

template <class Operation>
VQXErrorCode ConvVQXErrorCodeFromAssetBundleLoadAssetOperation(const Operation& load)
{
    return !load || load->IsError() ? VQXErrorCode::Error_AssetBundle_Asset : VQXErrorCode::Success;
}

template <class Operation>
VQXErrorCode ConvVQXErrorCodeFromAssetBundleLoadLevelOperation(const Operation& load)
{
    return !load || load->IsError() ? VQXErrorCode::Error_AssetBundle_Level : VQXErrorCode::Success;
}

template <class Operation>
VQXErrorCode ConvVQXErrorCodeFromAssetBundleLoadManifestOperation(const Operation& load)
{
    return !load || load->IsError() ? VQXErrorCode::Error_AssetBundle_Manifest : VQXErrorCode::Success;
}

} // namespace VQX::GameDefine
