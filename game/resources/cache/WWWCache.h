#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

namespace Engine {
class Texture;
}

namespace VQX::Cache {

// Fetches one picture by its web address, and keeps it in a file for all later fetches. It must outlive its task.
class WWWCache {
public:
    static std::string CacheDirectory();
    static void ClearCache();

    // Afterwards there is either a texture or an error. Only http and https addresses are fetched.
    Task SendRequest(std::string url);

    const Asset<Texture>& GetTexture() const { return texture; }
    const std::string& WWWError() const { return error; }

private:
    Task Download(std::string url, std::string cachePath);

    Asset<Texture> texture;
    std::string error;
};

} // namespace VQX::Cache
