/*
 * Turns the catalogue's dependency names into direct links between its entries, and answers
 * lookups by bundle name, size and cache state. UpdateDependancies has to run before expandDep is
 * used. The links and the dictionary point into infoList, so that list must not change afterwards.
 * Lookups by name pass through the manager's scrambling, and variants follow its active list.
 */
#include "game/resources/bundles/AssetBundleManifestEx.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/core/util/Scrambler.h"
#include "game/resources/bundles/AssetBundleManager.h"

#include <algorithm>
#include <unordered_set>

namespace VQX::AssetBundles {
namespace {

using Info = AssetBundleManifestExInfo;

// Changing these orphans everything in the players' caches.
constexpr std::uint32_t CacheKeyMasks[] = {0x6b1d, 0xa7c3, 0x39f5};

// In the order of their discovery. The catalogue is downloaded, so its chains may be long: each is looked for once.
std::vector<Info*> AllDependenciesOf(Info& entry)
{
    std::vector<Info*> found;
    std::unordered_set<const Info*> seen;
    std::vector<Info*> pending{&entry};
    while (!pending.empty()) {
        const Info* next = pending.back();
        pending.pop_back();
        for (Info* dependency : next->originalDep) {
            // The insertion fails for an entry seen before, which ends cycles. If A needs B and C,
            // and C needs B, the result is B, C.
            if (seen.insert(dependency).second) {
                found.push_back(dependency);
                pending.push_back(dependency);
            }
        }
    }
    std::erase(found, &entry); // a cycle brings it in
    return found;
}

} // namespace

ENGINE_DATA_ASSET(AssetBundleManifestEx, "AssetBundleManifestEx");

// The key changes with the crc and the version, so a cached older build does not match. A crc of 1
// gives 0x6b1c, 0xa7c2 and 0x39f4 before the version.
CachedBundle AssetBundleManifestExInfo::GetCachedAssetBundle() const
{
    return {.name = Util::EncryptStringHex(assetBundleName),
            .hash = {{crc ^ CacheKeyMasks[0], crc ^ CacheKeyMasks[1], crc ^ CacheKeyMasks[2],
                      static_cast<std::uint32_t>(version)}}};
}

void AssetBundleManifestExInfo::ListFields(Fields& fields)
{
    // The dependency links and isCached are not listed; UpdateDependancies and UpdateChacingFlags
    // fill them.
    FIELDS(fields, assetBundleName, dependencies, hashString, crc, version, fileBytes);
}

void AssetBundleManifestEx::ListFields(Fields& fields)
{
    FIELDS(fields, date, infoList, totalBytes, variants);
}

// With "hd", "sd" active and "ui.sd", "ui.hd" in the catalogue, a request for "ui.sd" or "ui"
// gives "ui.hd", as rank 0 beats rank 1. The dot in the prefix keeps "ui" from matching
// "uimap.hd". A name without variants comes back unchanged.
std::string AssetBundleManifestEx::RemapVariantName(std::string_view bundleName, const AssetBundleManifestEx& manifest)
{
    const std::string prefix = std::string(bundleName.substr(0, bundleName.find('.'))) + '.';
    const std::vector<std::string>& active = AssetBundleManager::ActiveVariants();

    // A variant that is not active ranks behind all that are.
    const std::string* best = nullptr;
    auto bestRank = active.end();
    for (const std::string& candidate : manifest.variants) {
        if (!candidate.starts_with(prefix))
            continue;
        const auto rank = std::ranges::find(active, Strings::Split(candidate, '.')[1]);
        // The first candidate is taken whatever its rank, so there is a fallback when none is
        // active; on equal ranks the earlier one stays.
        if (!best || rank < bestRank) {
            best = &candidate;
            bestRank = rank;
        }
    }
    if (!best)
        return std::string(bundleName);
    if (bestRank == active.end())
        Log::Warning("Ambigious asset bundle variant chosen because there was no matching active variant: {}", *best);
    return *best;
}

void AssetBundleManifestEx::UpdateDependancies()
{
    // Filled first, so that the lookups below need not scan the list. For a repeated name the
    // first entry counts.
    for (Info& entry : infoList)
        infoDic.emplace(entry.assetBundleName, &entry);
    for (Info& entry : infoList) {
        entry.originalDep.clear();
        for (const std::string& name : entry.dependencies) {
            // A dependency that the catalogue does not have is left out.
            if (Info* dependency = GetInfo(RemapVariantName(name, *this)))
                entry.originalDep.push_back(dependency);
        }
    }
    // A pass of its own, because the walk follows the direct links of other entries, which must
    // all be set by then.
    for (Info& entry : infoList)
        entry.expandDep = AllDependenciesOf(entry);
}

Info* AssetBundleManifestEx::GetInfo(std::string_view bundleName)
{
    const std::string storedName = AssetBundleManager::EncryptBundleNameIfNeed(bundleName);
    // Before UpdateDependancies there is no dictionary, so the list is searched.
    if (infoDic.empty()) {
        const auto found = std::ranges::find(infoList, storedName, &Info::assetBundleName);
        return found == infoList.end() ? nullptr : &*found;
    }
    const auto found = infoDic.find(storedName);
    return found == infoDic.end() ? nullptr : found->second;
}

// Each entry appears once, and unknown names are skipped. If A needs B and C, asking for A and C
// gives A, B, C.
std::vector<Info*> AssetBundleManifestEx::GetManifestInfoWithDep(std::span<const std::string> bundleNames)
{
    std::vector<Info*> entries;
    std::unordered_set<Info*> seen;
    const auto addOnce = [&](Info* entry) {
        if (seen.insert(entry).second)
            entries.push_back(entry);
    };
    for (const std::string& name : bundleNames) {
        if (Info* entry = GetInfo(name)) {
            addOnce(entry);
            std::ranges::for_each(entry->expandDep, addOnce);
        }
    }
    return entries;
}

Hash128 AssetBundleManifestEx::GetAssetBundleHash(std::string_view bundleName)
{
    const Info* entry = GetInfo(bundleName);
    return entry ? entry->hash() : Hash128();
}

std::vector<std::string> AssetBundleManifestEx::GetAllAssetBundles() const
{
    std::vector<std::string> names;
    std::ranges::transform(infoList, std::back_inserter(names), &Info::assetBundleName);
    return names;
}

std::vector<std::string>
AssetBundleManifestEx::GetFilterdBundleNames(const std::function<bool(const std::string&)>& isWanted) const
{
    std::vector<std::string> names = GetAllAssetBundles();
    // Empty names go first, so the caller's test never sees one.
    std::erase_if(names, [&isWanted](const std::string& name) { return name.empty() || !isWanted(name); });
    return names;
}

std::int64_t AssetBundleManifestEx::GetTotalBytes(bool recalculate)
{
    // A stored total below 1 counts as missing. The sum is kept for later calls, so changed sizes
    // need a recalculation.
    if (recalculate || totalBytes < 1) {
        totalBytes = 0;
        for (const Info& entry : infoList)
            totalBytes += entry.fileBytes;
    }
    return totalBytes;
}

// The flags are a snapshot, and stay as they are until the next call.
void AssetBundleManifestEx::UpdateChacingFlags()
{
    for (Info& entry : infoList)
        entry.isCached = BundleCache::IsVersionCached(entry.GetCachedAssetBundle());
}

void AssetBundleManifestEx::ClearOtherCachedVersions() const
{
    for (const Info& entry : infoList)
        BundleCache::ClearOtherVersions(entry.GetCachedAssetBundle());
}

} // namespace VQX::AssetBundles
