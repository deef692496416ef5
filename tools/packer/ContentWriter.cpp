/*
 * Sorts the checked assets of one audience into bundles and describes each file to write by its
 * path, a recipe that stands for its content, and a function that makes its bytes. The output
 * folder first learns which paths to keep, then updates the files, and the manifest comes last
 * because it is built from the records of the finished bundles. The functions refer to the
 * bundles, the catalog's assets and the cache, so these must outlive the updates. Payloads and
 * uses must be complete before any of this starts.
 */
#include "tools/packer/ContentWriter.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "game/core/util/Scrambler.h"
#include "game/resources/bundles/WrappedBundles.h"
#include "tools/packer/OutputFolder.h"
#include "tools/packer/Zip.h"

#include <fmt/format.h>

#include <set>

namespace Packer {

using namespace Engine;
namespace Wrapped = VQX::WrappedBundles;

namespace {

// Part of every bundle's recipe: raise it when the same assets should be stored differently.
constexpr int FormatVersion = 1;
constexpr int BundleVersion = 1;
constexpr std::string_view Platform = "Linux";

// The assets of one bundle file. The built-in resources are the bundle without a name.
struct Bundle {
    std::string name;
    std::vector<const PackedAsset*> assets;
    std::set<std::string> dependencies;

    // The file's name on disk and in the manifest. Checks and dependencies work with the plain
    // name instead.
    std::string StoredName() const { return Wrapped::IsWrapped(name) ? Wrapped::ScrambledName(name) : name; }
};

std::string PathOfBundle(std::string_view storedName)
{
    return fmt::format("{}/AssetBundles/{}/{}", ContentFolder::StreamingAssetsName, Platform, storedName);
}

Markup Element(std::string tag, std::initializer_list<std::pair<std::string, std::string>> attributes)
{
    Markup element{.tag = std::move(tag)};
    for (const auto& [name, value] : attributes)
        element.Set(name, value);
    return element;
}

std::string IndexOf(const Bundle& bundle)
{
    // The order of the assets here is also the order of the numbered entries in the zip, so FileOf
    // must walk the same list. Dependencies come sorted out of their set, which keeps the index,
    // and with it the recipe, the same from run to run.
    Markup index = Element("bundle", {{"name", bundle.name}});
    for (const std::string& dependency : bundle.dependencies)
        index.children.push_back(Element("dependency", {{"name", dependency}}));
    for (const PackedAsset* asset : bundle.assets) {
        // A copy among the built-in resources keeps its "bundle:name", the same name that the uses
        // below write for it.
        const bool isCopy = asset->bundle != bundle.name;
        Markup entry =
            Element("asset", {{"name", isCopy ? asset->QualifiedName() : asset->name}, {"kind", asset->kind}});
        std::ranges::copy(asset->properties, std::back_inserter(entry.attributes));
        for (const PackedAsset::Use& use : asset->uses)
            entry.children.push_back(Element("uses", {{"as", use.writtenName}, {"asset", use.asset->QualifiedName()}}));
        index.children.push_back(std::move(entry));
    }
    return index.ToXml();
}

std::string SingleAssetBundle(const std::string& name, Markup entry, std::string bytes, bool isCompressed)
{
    Markup index = Element("bundle", {{"name", name}});
    index.children.push_back(std::move(entry));
    const ZipEntry entries[] = {{std::string(BundleFile::IndexName), index.ToXml()},
                                {"0", std::move(bytes), isCompressed}};
    return WriteZip(entries);
}

std::string Wrap(const Bundle& bundle, std::string bytes)
{
    // The key comes from the plain name, and the container's index carries it in hex. The finished
    // zip is scrambled in place and becomes the only content of an outer zip, stored uncompressed
    // since its own entries are already compressed where that is worthwhile.
    const std::string key = Crypto::Md5(bundle.name);
    VQX::Util::XOrEncrypt(key, bytes);
    Markup container = Element("asset", {{"name", Wrapped::ContainerName(bundle.name)},
                                         {"kind", std::string(Wrapped::ContainerKind)},
                                         {"version", std::to_string(FormatVersion)},
                                         {"key", Strings::ToHex(key)}});
    return SingleAssetBundle(bundle.StoredName(), std::move(container), std::move(bytes), false);
}

OutputFile FileOf(const Bundle& bundle, const PayloadCache& cache)
{
    const std::string index = IndexOf(bundle);
    OutputFile file{
        .path = bundle.name.empty() ? std::string(ContentFolder::ResourcesName) : PathOfBundle(bundle.StoredName()),
        .recipe = fmt::format("{} {}", FormatVersion, index),
    };
    // The index tells names, kinds and uses but not content, so each payload's digest joins the
    // recipe: a change to either changes it.
    for (const PackedAsset* asset : bundle.assets) {
        file.recipe += asset->payload.GetDigest();
        file.payloads.push_back(&asset->payload);
    }
    // The index is a local and is captured by value; the bundle and the cache are only referred
    // to.
    file.make = [&bundle, &cache, index] {
        std::vector<ZipEntry> entries{{std::string(BundleFile::IndexName), index}};
        for (const PackedAsset* asset : bundle.assets) {
            const bool isWorthCompressing = asset->kind != AssetKinds::Picture;
            // The index is already in the list, so the size less one numbers the assets from 0:
            // the first finds one entry and becomes "0".
            entries.push_back({std::to_string(entries.size() - 1), cache.BytesOf(asset->payload), isWorthCompressing});
        }
        return Wrapped::IsWrapped(bundle.name) ? Wrap(bundle, WriteZip(entries)) : WriteZip(entries);
    };
    return file;
}

OutputFile FileOf(const PackedAsset& streamed, const PayloadCache& cache)
{
    // A streamed file is the bare bytes of its payload, without zip or index, so its recipe is the
    // digest alone and does not depend on the format version.
    return {.path = fmt::format("{}/{}", ContentFolder::StreamingAssetsName, streamed.name),
            .recipe = streamed.payload.GetDigest(),
            .payloads = {&streamed.payload},
            .make = [&streamed, &cache] { return cache.BytesOf(streamed.payload); }};
}

// Built-in assets must work before any bundle is loaded, so they bring along what they use.
void AddCopiesOfBundledAssets(Bundle& builtIn)
{
    std::set<std::pair<std::string, std::string>> copied;
    // The loop goes by position because the list grows while it runs, which also brings in what
    // the copies use: if a built-in asset uses B and B uses C, both are added. The set lets each
    // name and kind in once, which ends the loop even for shared assets and takes only the first
    // variant met.
    for (size_t next = 0; next < builtIn.assets.size(); ++next) {
        for (const PackedAsset::Use& use : builtIn.assets[next]->uses) {
            if (!use.asset->bundle.empty() && copied.emplace(use.asset->QualifiedName(), use.asset->kind).second)
                builtIn.assets.push_back(use.asset);
        }
    }
}

std::map<std::string, Bundle> SortIntoBundles(const Catalog& catalog, Audience audience)
{
    // The entry without a name is made up front, so the built-in resources are written even when
    // they are empty.
    std::map<std::string, Bundle> bundles{{"", Bundle{}}};
    for (const PackedAsset& asset : catalog.Assets()) {
        if (asset.audience != audience || asset.area == Destination::Area::Streaming)
            continue;
        Bundle& bundle = bundles[asset.bundle];
        bundle.name = asset.bundle;
        bundle.assets.push_back(&asset);
        for (const PackedAsset::Use& use : asset.uses) {
            const std::string& other = use.asset->bundle;
            // The built-in resources get no dependencies, as they carry copies instead, and
            // variants of one bundle do not depend on each other.
            if (!bundle.name.empty() && !other.empty() && WithoutVariant(other) != WithoutVariant(bundle.name))
                bundle.dependencies.insert(other);
        }
    }
    AddCopiesOfBundledAssets(bundles[""]);
    return bundles;
}

void CheckNames(const std::map<std::string, Bundle>& bundles)
{
    for (const auto& [name, bundle] : bundles) {
        if (name.empty())
            continue;
        const SourcePlace& place = bundle.assets.front()->place;
        // In the sorted map, the first key from "ui/" on is in the folder "ui/" if any is, so one
        // lookup suffices. A file "ui" and a file "ui/main" could not exist side by side. A
        // wrapped bundle is exempt because it is stored under its scrambled name.
        const auto inside = bundles.lower_bound(name + "/");
        if (!Wrapped::IsWrapped(name) && inside != bundles.end() && inside->first.starts_with(name + "/"))
            throw ContentError(place, fmt::format("bundle \"{}\" is also the folder of \"{}\"", name, inside->first));
        if (Wrapped::IsWrapped(name) && WithoutVariant(name) != name)
            throw ContentError(place, fmt::format("the wrapped bundle \"{}\" cannot have variants", name));
    }
}

Markup ManifestOf(const std::map<std::string, Bundle>& bundles, const OutputFolder& output)
{
    Markup manifest{.tag = "AssetBundleManifestEx"};
    std::int64_t totalBytes = 0;
    std::vector<std::string> variants;
    for (const auto& [name, bundle] : bundles) {
        if (name.empty())
            continue;
        // Digest, checksum and size are those of the file as written, so the bundles must have
        // been updated before this is called.
        const OutputFolder::Record& file = output.RecordOf(PathOfBundle(bundle.StoredName()));
        manifest.children.push_back(
            Element("infoList", {{"assetBundleName", bundle.StoredName()},
                                 {"dependencies", fmt::format("{}", fmt::join(bundle.dependencies, ","))},
                                 {"hashString", file.digest},
                                 {"crc", std::to_string(file.crc)},
                                 {"version", std::to_string(BundleVersion)},
                                 {"fileBytes", std::to_string(file.size)}}));
        totalBytes += file.size;
        if (WithoutVariant(name) != name)
            variants.push_back(name);
    }
    // The sum covers the named bundles alone, without the built-in resources, the streamed files
    // or the manifest itself.
    manifest.Set("totalBytes", std::to_string(totalBytes));
    manifest.Set("variants", Strings::Join(variants, ","));
    return manifest;
}

std::string ManifestBundleName()
{
    // "Linux" gives "linuxex".
    return Strings::ToLower(Platform) + "ex";
}

OutputFile FileOf(const Markup& manifest)
{
    const Markup entry =
        Element("asset", {{"name", fmt::format("AssetBundleManifest_{}", Platform)}, {"kind", manifest.tag}});
    const std::string xml = manifest.ToXml();
    // The function holds copies of the entry and the text, so it does not need the manifest to
    // live on.
    return {.path = PathOfBundle(ManifestBundleName()),
            .recipe = fmt::format("{} {}", FormatVersion, xml),
            .make = [entry, xml] { return SingleAssetBundle(ManifestBundleName(), entry, xml, true); }};
}

} // namespace

int WriteContent(const Catalog& catalog, Audience audience, const std::filesystem::path& folder,
                 const PayloadCache& cache)
{
    const std::map<std::string, Bundle> bundles = SortIntoBundles(catalog, audience);
    CheckNames(bundles);

    std::vector<OutputFile> files;
    for (const auto& [name, bundle] : bundles)
        files.push_back(FileOf(bundle, cache));
    for (const PackedAsset& asset : catalog.Assets()) {
        if (asset.audience == audience && asset.area == Destination::Area::Streaming)
            files.push_back(FileOf(asset, cache));
    }

    OutputFolder output(folder, cache);
    // The manifest's path has to be among those to keep although its file is made last.
    std::vector<std::string> paths{PathOfBundle(ManifestBundleName())};
    std::ranges::transform(files, std::back_inserter(paths), &OutputFile::path);
    output.KeepOnly(paths);

    int written = output.Update(files);
    // Catalog::Add lets the tests' content be built in only, so that audience has no named bundles
    // to put in a manifest.
    if (audience == Audience::Game)
        written += output.Update(std::array{FileOf(ManifestOf(bundles, output))});
    return written;
}

} // namespace Packer
