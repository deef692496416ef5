/*
 * Holds the run's assets in a deque, whose elements stay in place as more are appended; the name
 * index, the listings and the recorded uses all rely on that, since they keep plain pointers. Add
 * settles where an asset goes and Insert refuses duplicates before indexing it under the last part
 * of its path. Resolve starts from that index and narrows the matches step by step until they all
 * mean one asset, or throws.
 */
#include "tools/packer/Catalog.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Packer {

using namespace Engine;

namespace {

std::string LastName(std::string_view path)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is taken:
    // "UI/Icon" and "Icon" both give "icon".
    return Strings::ToLower(path.substr(path.rfind('/') + 1));
}

bool IsBundleName(const std::string& name)
{
    return Files::IsContainedPath(name) && name == Strings::ToLower(name) &&
           name.find_first_of(": ") == std::string::npos;
}

std::vector<std::string> BundleNames(std::string_view patterns, const PackedAsset& asset)
{
    // The name is filled in before the split: "x/{name},y/{name}" for the asset "Rose" gives
    // "x/rose" and "y/rose". The result is never empty, which Add relies on when it takes the
    // front.
    std::vector<std::string> names =
        SplitValues(Strings::Replace(patterns, "{name}", Strings::ToLower(asset.name)), ",");
    if (names.empty() || !std::ranges::all_of(names, IsBundleName))
        throw ContentError(asset.place,
                           fmt::format("\"{}\" is no bundle name: that is a path in lower case", patterns));
    return names;
}

bool Clash(const PackedAsset& first, const PackedAsset& second)
{
    // Assets of different kinds may share a name, and so may assets of one kind in different
    // bundles. Scenes are stricter: they may share a name across bundles only where these are
    // variants of one another.
    if (first.kind != second.kind || !Strings::EqualsIgnoreCase(first.name, second.name))
        return false;
    if (first.area == second.area && first.bundle == second.bundle)
        return true;
    // Scenes are loaded by name alone.
    return first.kind == AssetKinds::Scene && WithoutVariant(first.bundle) != WithoutVariant(second.bundle);
}

// Drops the candidates that fail the test, unless all do.
void Prefer(std::vector<PackedAsset*>& candidates, const std::function<bool(const PackedAsset*)>& test)
{
    if (std::ranges::any_of(candidates, test))
        std::erase_if(candidates, std::not_fn(test));
}

} // namespace

std::string PackedAsset::QualifiedName() const
{
    return fmt::format("{}:{}", WithoutVariant(bundle), name);
}

PackedAsset& Catalog::Add(PackedAsset asset, const Destination& destination)
{
    // A colon would be read as the end of a bundle's name in Resolve, and a comma would split the
    // bundle patterns once the name is filled in.
    if (asset.name.empty() || asset.name.find_first_of(":,") != std::string::npos)
        throw ContentError(asset.place, fmt::format("\"{}\" cannot be an asset's name", asset.name));
    if (asset.audience == Audience::Tests && destination.area != Destination::Area::BuiltIn)
        throw ContentError(asset.place, "the tests' content can only be built in");

    asset.area = destination.area;
    const size_t first = assets.size();
    if (destination.area == Destination::Area::Bundle) {
        const std::vector<std::string> bundles = BundleNames(destination.path, asset);
        asset.bundle = bundles.front();
        // The argument has been moved from by now, so the further copies are taken from the stored
        // asset. The reference survives the insertions because a deque does not move its elements
        // when it grows at the end.
        const PackedAsset& original = Insert(std::move(asset));
        for (const std::string& further : std::span(bundles).subspan(1)) {
            PackedAsset copy = original;
            copy.bundle = further;
            Insert(std::move(copy));
        }
    } else {
        // The path "ui" and the name "Icon" become "ui/Icon"; a scene keeps its bare name. The
        // check below comes after this, so that it covers the folder as well.
        if (!destination.path.empty() && asset.kind != AssetKinds::Scene)
            asset.name = fmt::format("{}/{}", destination.path, asset.name);
        if (!Files::IsContainedPath(asset.name))
            throw ContentError(asset.place, fmt::format("\"{}\" leads out of the packed folder", asset.name));
        Insert(std::move(asset));
    }

    // An asset that goes into several bundles is listed once, through its first copy.
    if (!destination.listed.empty())
        listings.push_back({destination.listed, &assets[first]});
    return assets[first];
}

PackedAsset& Catalog::Insert(PackedAsset asset)
{
    // Looking only at entries with the same last part is enough, since names that are equal but
    // for case also share it.
    const auto [first, last] = byLastName.equal_range(LastName(asset.name));
    for (auto other = first; other != last; ++other) {
        if (Clash(asset, *other->second)) {
            throw ContentError(asset.place, fmt::format("\"{}\" is already declared at {}", asset.name,
                                                        other->second->place.ToString()));
        }
    }
    PackedAsset& added = assets.emplace_back(std::move(asset));
    byLastName.emplace(LastName(added.name), &added);
    return added;
}

std::vector<PackedAsset*> Catalog::Named(std::string_view name) const
{
    std::vector<PackedAsset*> found;
    const auto [first, last] = byLastName.equal_range(LastName(name));
    for (auto entry = first; entry != last; ++entry) {
        const std::string& path = entry->second->name;
        // The index ignores case, but this comparison does not. "rose" finds "icons/rose" but
        // neither "icons/Rose" nor "primrose". Streamed files are left out, so no asset can refer
        // to them by name.
        const bool matches = path == name || path.ends_with(fmt::format("/{}", name));
        if (matches && entry->second->area != Destination::Area::Streaming)
            found.push_back(entry->second);
    }
    return found;
}

const PackedAsset& Catalog::Resolve(std::string_view writtenName, const PackedAsset& user, const KindTest& fits,
                                    const SourcePlace& place) const
{
    const size_t colon = writtenName.find(':');
    // Without a colon, npos + 1 wraps to 0 and the whole text is the name.
    const std::string_view name = writtenName.substr(colon + 1);
    std::vector<PackedAsset*> candidates = Named(name);
    std::erase_if(candidates, [&](const PackedAsset* candidate) {
        const bool isHidden = candidate->audience == Audience::Tests && user.audience == Audience::Game;
        const bool isElsewhere = colon != std::string_view::npos &&
                                 WithoutVariant(candidate->bundle) != WithoutVariant(writtenName.substr(0, colon));
        return isHidden || isElsewhere;
    });
    if (candidates.empty())
        throw ContentError(place, fmt::format("unknown asset \"{}\"", writtenName));

    // Kept for the message below, as the candidates may all be gone by then.
    const std::string someKind = candidates.front()->kind;
    std::erase_if(candidates, [&](const PackedAsset* candidate) { return !fits(candidate->kind); });
    if (candidates.empty())
        throw ContentError(place, fmt::format("\"{}\" is a {}, which does not fit here", writtenName, someKind));

    // The order matters: the user's own bundle counts before an exact name. For "icon" used in
    // bundle "a", "ui/icon" in "a" wins over a plain "icon" in "b".
    Prefer(candidates, [&](const PackedAsset* candidate) { return candidate->bundle == user.bundle; });
    Prefer(candidates, [&](const PackedAsset* candidate) { return candidate->name == name; });
    const PackedAsset& chosen = *candidates.front();
    for (const PackedAsset* other : candidates) {
        // Variants of one bundle have the same qualified name, so they are no conflict, and the
        // one added first stands for them all.
        if (other->QualifiedName() != chosen.QualifiedName()) {
            throw ContentError(place, fmt::format("\"{}\" could be \"{}\" or \"{}\"", writtenName,
                                                  chosen.QualifiedName(), other->QualifiedName()));
        }
    }
    return chosen;
}

std::vector<PackedAsset*> Catalog::DataAssetsNamed(std::string_view name)
{
    std::vector<PackedAsset*> found = Named(name);
    // CheckAsset resets the body, so a data asset is found here only until it has been checked.
    std::erase_if(found, [](const PackedAsset* asset) {
        return !asset->body || asset->kind == AssetKinds::Scene || asset->kind == AssetKinds::Template;
    });
    return found;
}

} // namespace Packer
