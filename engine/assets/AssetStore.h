#pragma once

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/BundleFile.h"

namespace Engine {

// A bundle file with the assets that have been decoded from it: what stands behind Resources and Bundle.
class AssetStore {
public:
    using Entry = BundleFile::Entry;
    using List = std::vector<std::shared_ptr<AssetStore>>;

    // The stores of this run, each list the newest first.
    static const List& BuiltIn();
    static const List& OpenBundles();
    // Looked in before the content folder's own and before those added earlier.
    static void AddBuiltIn(const std::filesystem::path& file);
    // In place of the content folder's own, which the run otherwise opens as it first looks for a built-in asset. Those
    // added stay, whichever came first.
    static void UseBuiltIn(std::unique_ptr<BundleFile> file);
    static std::shared_ptr<AssetStore> OpenBundle(std::string bytes, std::string origin);
    static void CloseBundle(const AssetStore& store);

    static void ReleaseUnusedEverywhere();

    explicit AssetStore(std::unique_ptr<BundleFile> file);

    const BundleFile& File() const { return *file; }

    // These log what is damaged, and give nothing for it.
    std::shared_ptr<Resource> Load(std::string_view name, AssetType type);
    std::shared_ptr<Resource> Load(const Entry& entry, AssetType type);

    // Fills a field with an asset that the entry's markup names. Throws ContentError when that is not to be had.
    void LoadUsed(const Entry& user, const Markup::Attribute& name, Field asset);
    // The assets of a kind that the entry's markup names, each as `type`, found where filling a field would find
    // them; those not to be had are left out.
    std::vector<std::shared_ptr<Resource>> LoadUsedOfKind(const Entry& user, std::string_view kind, AssetType type);

    void UnloadAssets();

private:
    class Stored;

    std::shared_ptr<Resource> Decode(const Entry& entry, const std::type_info& type);
    bool Fill(std::string_view name, Field asset);
    bool FillFromElsewhere(std::string_view qualifiedName, Field asset);
    // Where an asset named "bundle:name" is looked for, in order: each store, with the name that it is found by there.
    std::vector<std::pair<AssetStore*, std::string_view>> PlacesOf(std::string_view qualifiedName);

    std::unique_ptr<BundleFile> file;
    std::map<std::pair<std::size_t, const AssetDecoder*>, std::shared_ptr<Resource>> decoded;
};

} // namespace Engine
