#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/BundleCache.h"
#include "game/Prelude.h"

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace VQX::AssetBundles {

// The manifest's entry for one bundle file.
struct AssetBundleManifestExInfo {
    Hash128 hash() const { return Hash128::Parse(hashString); }
    // The file's key in the engine's cache, which changes with its checksum and version.
    CachedBundle GetCachedAssetBundle() const;

    void ListFields(Fields& fields);

    std::string assetBundleName; // as stored: scrambled for a wrapped bundle
    std::vector<std::string> dependencies;
    std::string hashString;
    std::uint32_t crc = 0;
    int version = 0;
    int fileBytes = 0;

    bool isCached = false;
    // Entries of the same manifest: the direct dependencies, and all of them in the order of their discovery.
    std::vector<AssetBundleManifestExInfo*> originalDep;
    std::vector<AssetBundleManifestExInfo*> expandDep;
};

// The catalogue of all bundles.
class AssetBundleManifestEx : public Resource {
public:
    using Info = AssetBundleManifestExInfo;

    // The variant of the name that suits the active variants best, or the name itself when it has none.
    static std::string RemapVariantName(std::string_view bundleName, const AssetBundleManifestEx& manifest);

    // Indexes the entries and links each to its dependencies. The list must not change afterwards.
    void UpdateDependancies();

    // By logical or stored name; null for an unknown one.
    Info* GetInfo(std::string_view bundleName);
    // The names' entries, each followed by its dependencies, and each once.
    std::vector<Info*> GetManifestInfoWithDep(std::span<const std::string> bundleNames);
    Hash128 GetAssetBundleHash(std::string_view bundleName);
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetFilterdBundleNames(const std::function<bool(const std::string&)>& isWanted) const;
    std::int64_t GetTotalBytes(bool recalculate = false);

    void UpdateChacingFlags();
    void ClearOtherCachedVersions() const;

    void ListFields(Fields& fields);

    std::string date;
    std::vector<Info> infoList;
    std::int64_t totalBytes = 0;
    std::vector<std::string> variants;

private:
    std::unordered_map<std::string, Info*> infoDic;
};

} // namespace VQX::AssetBundles
