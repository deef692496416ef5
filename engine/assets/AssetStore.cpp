/*
 * Finds stored assets by name in the open bundle files, decodes them on demand and keeps the
 * results for later requests. Loads and field fills both end in `Decode`, which hands the entry to
 * a decoder through a `Stored` object. The decoder can ask that object for the same entry as
 * another class or for assets that the entry's markup names, and both lead back into `Decode`. A
 * ContentError from such a nested decode passes up to the `Load` that began it, which reports it
 * and gives null. The lists of open stores and the nesting count are shared by all stores of a
 * run.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/ContentFolder.h"
#include "engine/assets/MarkupReader.h"
#include "engine/base/Fault.h"
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"

namespace Engine {
namespace {

// Assets are decoded recursively along their uses, so a hostile file must not get to choose the depth.
constexpr int MaxNestedDecodes = 32;

// The content folder's built-in resources, if it has them.
std::shared_ptr<AssetStore> OpenContentFolder()
{
    const std::filesystem::path file = std::filesystem::path(ContentFolder::Path()) / ContentFolder::ResourcesName;
    try {
        if (Files::Exists(file))
            return std::make_shared<AssetStore>(std::make_unique<BundleFile>(file));
    } catch (const ContentError& damage) {
        // A damaged file is reported and then treated like a missing one, so the run goes on
        // without it.
        ReportFault(damage.what());
    }
    return nullptr;
}

struct Stores {
    // Assets that use each other would otherwise keep each other for ever.
    ~Stores()
    {
        for (const AssetStore::List* list : Lists()) {
            for (const std::shared_ptr<AssetStore>& store : *list)
                store->UnloadAssets();
        }
    }

    // Those that are open.
    std::vector<AssetStore::List*> Lists() { return {&bundles, &builtIn}; }

    // The built-in stores in the order they are looked in: those added, the newest first, then the content folder's.
    void ListBuiltIn()
    {
        builtIn = added;
        if (folder && *folder)
            builtIn.push_back(*folder);
    }

    AssetStore::List added;
    // The content folder's, or the file that the program gave in its place: opened when the built-in stores are
    // first asked for, unless the program has given one; null inside when the folder has none.
    std::optional<std::shared_ptr<AssetStore>> folder;
    // Derived from `added` and `folder`, so `ListBuiltIn` has to follow each change to either.
    // Until `folder` is set it holds the added stores alone.
    AssetStore::List builtIn;
    AssetStore::List bundles;
    // How many calls of `Decode` are under way, counted across all stores because uses lead from
    // one store to another.
    int nestedDecodes = 0;
};

PerRun<Stores> stores;

AssetStore::List& BuiltInStores()
{
    // This tests whether the optional is set, not whether it holds a store. A folder without the
    // file sets it to null, so the disk is not searched again on later calls.
    if (!stores->folder) {
        stores->folder = OpenContentFolder();
        stores->ListBuiltIn();
    }
    return stores->builtIn;
}

// "Cmn" for "Resident/Cmn", and for the built-in copy "resident:Cmn".
std::string ObjectName(std::string_view entryName)
{
    // Without a separator the search gives npos, and npos + 1 is 0, so "Cmn" comes back whole.
    return std::string(entryName.substr(entryName.find_last_of("/:") + 1));
}

} // namespace

// Serves one entry to its decoder, and reads it when it is a data asset.
class AssetStore::Stored final : public StoredAsset, public MarkupReader {
public:
    Stored(AssetStore& store, const Entry& entry) : store(store), entry(entry) {}

    std::string Bytes() const override { return store.file->Read(entry); }
    const Markup& Description() const override { return entry.description; }
    void LoadUsed(const Markup::Attribute& name, Field asset) override { store.LoadUsed(entry, name, asset); }

private:
    std::shared_ptr<Resource> DecodeAs(const std::type_info& type) override { return store.Decode(entry, type); }
    void ReadAsset(const Markup::Attribute& name, Field asset) override { LoadUsed(name, asset); }

    // Both references belong to the caller of `Decode`. That is enough because a `Stored` is a
    // local object of that call.
    AssetStore& store;
    const Entry& entry;
};

const AssetStore::List& AssetStore::BuiltIn()
{
    return BuiltInStores();
}

const AssetStore::List& AssetStore::OpenBundles()
{
    return stores->bundles;
}

void AssetStore::AddBuiltIn(const std::filesystem::path& file)
{
    // The file is opened before the list is touched, so one that throws leaves the list as it was.
    // `folder` stays unset if it was, and the content folder's store still joins at the first
    // lookup.
    stores->added.insert(stores->added.begin(), std::make_shared<AssetStore>(std::make_unique<BundleFile>(file)));
    stores->ListBuiltIn();
}

void AssetStore::UseBuiltIn(std::unique_ptr<BundleFile> file)
{
    // Handles to assets of the store being replaced test false from here on, rather than mixing
    // with those of the new file.
    if (stores->folder && *stores->folder)
        (*stores->folder)->UnloadAssets();
    stores->folder = std::make_shared<AssetStore>(std::move(file));
    stores->ListBuiltIn();
}

std::shared_ptr<AssetStore> AssetStore::OpenBundle(std::string bytes, std::string origin)
{
    auto store = std::make_shared<AssetStore>(std::make_unique<BundleFile>(std::move(bytes), std::move(origin)));
    // Goes in front, so that of two open bundles with the same name the later one is searched
    // first.
    stores->bundles.insert(stores->bundles.begin(), store);
    return store;
}

// The list's pointer may be the last one to the store, so a caller who goes on using the store
// must hold its own. Assets are not unloaded here: those with other holders live on.
void AssetStore::CloseBundle(const AssetStore& store)
{
    std::erase_if(stores->bundles, [&store](const auto& open) { return open.get() == &store; });
}

void AssetStore::ReleaseUnusedEverywhere()
{
    // Freeing an asset can leave those that it used unused in turn.
    for (std::size_t freed = 1; freed > 0;) {
        freed = 0;
        for (const List* list : stores->Lists()) {
            // A count of 1 means that `decoded` alone holds the asset. If an asset is used only by
            // one with a later key, the first pass frees the user, the second frees the asset, and
            // a third finds nothing and ends the loop.
            for (const std::shared_ptr<AssetStore>& store : *list)
                freed += std::erase_if(store->decoded, [](const auto& entry) { return entry.second.use_count() == 1; });
        }
    }
}

AssetStore::AssetStore(std::unique_ptr<BundleFile> file) : file(std::move(file)) {}

// Several entries can share a name. One that is damaged or of the wrong type gives null here, and
// the next is tried.
std::shared_ptr<Resource> AssetStore::Load(std::string_view name, AssetType type)
{
    for (const Entry* entry : file->Find(name)) {
        if (std::shared_ptr<Resource> asset = Load(*entry, type))
            return asset;
    }
    return nullptr;
}

std::shared_ptr<Resource> AssetStore::Load(const Entry& entry, AssetType type)
{
    try {
        const std::shared_ptr<Resource> asset = Decode(entry, type.Info());
        // The check is needed because `FindAssetDecoder` falls back to the kind's first decoder
        // when none makes exactly this class. A refused asset still stays in `decoded`.
        return asset && type.Accepts(*asset) ? asset : nullptr;
    } catch (const ContentError& damage) {
        ReportFault(fmt::format("asset \"{}:{}\" does not load: {}", file->Name(), entry.name, damage.what()));
        return nullptr;
    }
}

// The markup's children map local names to qualified ones: with a child of as="icon" and
// asset="cmn:Icon", a field that names "icon" is filled from "cmn:Icon". If that cannot be had, a
// later child with the same "as" gets its turn.
void AssetStore::LoadUsed(const Entry& user, const Markup::Attribute& name, Field asset)
{
    for (const Markup& use : user.description.children) {
        const Markup::Attribute* writtenName = use.Find("as");
        if (writtenName && writtenName->value == name.value && FillFromElsewhere(use.Require("asset"), asset))
            return;
    }
    throw ContentError(name.place, fmt::format("asset \"{}\" is missing, or its bundle is not loaded", name.value));
}

void AssetStore::UnloadAssets()
{
    // The map is emptied before the first `Unload`, so whatever an `OnUnload` does cannot disturb
    // this loop. A later load decodes afresh.
    for (const auto& [key, asset] : std::exchange(decoded, {}))
        asset->Unload();
}

// Gives null only for a kind without a decoder, and throws ContentError when the stored data is at
// fault.
std::shared_ptr<Resource> AssetStore::Decode(const Entry& entry, const std::type_info& type)
{
    const AssetDecoder* decoder = FindAssetDecoder(entry.kind, type);
    if (!decoder)
        return nullptr;
    // The decoder is part of the key, so one picture can be kept both as a texture and as a
    // sprite, while requests that fall back to the same decoder share one asset.
    const std::pair key(entry.number, decoder);
    // An asset that was unloaded through a handle is still in the map. It counts as absent, and
    // the new one takes its place below.
    if (const auto found = decoded.find(key); found != decoded.end() && !found->second->IsUnloaded())
        return found->second;

    // Set up before the count is raised, so that it is also lowered when the check throws: the
    // 33rd nested call raises it to 33, throws, and leaves 32.
    const ScopeExit leave([] { --stores->nestedDecodes; });
    if (++stores->nestedDecodes > MaxNestedDecodes)
        throw ContentError(entry.description.place, "assets use each other too deeply");

    Stored stored(*this, entry);
    const std::shared_ptr<Resource> asset = decoder->IsOfDataAsset() ? decoder->makeBlank() : decoder->decode(stored);
    if (!asset)
        throw ContentError(entry.description.place, fmt::format("\"{}\" is no proper {}", entry.name, entry.kind));
    asset->SetName(ObjectName(entry.name));
    if (decoder->IsOfDataAsset())
        stored.ReadRecord(Markup::Parse(stored.Bytes(), entry.name), decoder->asRecord(*asset));
    // Stored only when fully read, so a record that throws leaves no half-filled asset behind. An
    // asset still being decoded is therefore not found above, and uses that form a circle end at
    // the nesting limit.
    return decoded[key] = asset;
}

// Uses `Decode` and not `Load`, so damage throws and fails the asset that wanted the field filled,
// whereas a candidate of the wrong type only leads on to the next entry.
bool AssetStore::Fill(std::string_view name, Field asset)
{
    for (const Entry* entry : file->Find(name)) {
        const std::shared_ptr<Resource> candidate = Decode(*entry, asset.TargetType());
        if (candidate && asset.SetAsset(candidate))
            return true;
    }
    return false;
}

bool AssetStore::FillFromElsewhere(std::string_view qualifiedName, Field asset)
{
    return std::ranges::any_of(PlacesOf(qualifiedName),
                               [&](const auto& place) { return place.first->Fill(place.second, asset); });
}

// "cmn:Icon" splits into the bundle "cmn" and the name "Icon"; ":Icon" has an empty bundle and
// leads to the built-in stores. The result owns nothing: its names point into `qualifiedName`, and
// its stores must outlive its use.
std::vector<std::pair<AssetStore*, std::string_view>> AssetStore::PlacesOf(std::string_view qualifiedName)
{
    const std::size_t colon = qualifiedName.find(':');
    const std::string_view bundle = qualifiedName.substr(0, colon);
    const std::string_view name = qualifiedName.substr(colon + 1);
    std::vector<std::pair<AssetStore*, std::string_view>> places;
    // The asset's own store goes first, ahead of a newer bundle of the same name, and is found
    // even when it is no longer in the list of open ones.
    if (bundle == WithoutVariant(file->Name()))
        places.emplace_back(this, name);
    // A file without a name looks up another bundle's asset under the whole qualified name in
    // itself, and never goes on to the open bundles.
    if (file->Name().empty() && !bundle.empty()) {
        places.emplace_back(this, qualifiedName); // the copy that the packer has built in
        return places;
    }
    for (const std::shared_ptr<AssetStore>& store : bundle.empty() ? BuiltInStores() : stores->bundles) {
        if (WithoutVariant(store->file->Name()) == bundle)
            places.emplace_back(store.get(), name);
    }
    return places;
}

std::vector<std::shared_ptr<Resource>> AssetStore::LoadUsedOfKind(const Entry& user, std::string_view kind,
                                                                  AssetType type)
{
    const auto loadFirst = [&](std::string_view qualifiedName) -> std::shared_ptr<Resource> {
        for (const auto& [store, name] : PlacesOf(qualifiedName)) {
            for (const Entry* entry : store->file->Find(name)) {
                // The kind is compared before loading, so that entries of other kinds are not
                // decoded in vain.
                if (entry->kind != kind)
                    continue;
                // `Load` reports damage and gives null, so one bad entry costs neither the
                // remaining candidates nor the other uses.
                if (std::shared_ptr<Resource> asset = store->Load(*entry, type))
                    return asset;
            }
        }
        return nullptr;
    };
    std::vector<std::shared_ptr<Resource>> used;
    for (const Markup& use : user.description.children) {
        const Markup::Attribute* qualifiedName = use.Find("asset");
        if (!qualifiedName)
            continue;
        if (std::shared_ptr<Resource> asset = loadFirst(qualifiedName->value))
            used.push_back(std::move(asset));
    }
    return used;
}

} // namespace Engine
