/*
 * Runs a stored load function once, either from the posted task or earlier when the result is
 * read.
 */
#include "engine/assets/AssetRequest.h"

namespace Engine {

std::shared_ptr<AssetRequest> AssetRequest::Start(std::function<Assets()> load)
{
    auto request = std::make_shared<AssetRequest>();
    request->load = std::move(load);
    Post(request, [request] { request->All(); });
    return request;
}

const AssetRequest::Assets& AssetRequest::All()
{
    if (load) {
        // `load` is emptied before it runs, so a second call, even from within the load, does not
        // start it again.
        assets = std::exchange(load, nullptr)();
        // With the nulls gone, an empty list is the one sign of failure that `Get` has to check.
        std::erase(assets, nullptr);
    }
    return assets;
}

} // namespace Engine
