#pragma once

#include "tools/packer/Payload.h"
#include "tools/packer/Source.h"

#include <deque>
#include <map>
#include <optional>

namespace Packer {

// Which packed folder an asset belongs to.
enum class Audience {
    Game,
    Tests,
};

// One asset on its way into a bundle, the built-in resources or a plain file.
struct PackedAsset {
    struct Use {
        std::string writtenName;
        const PackedAsset* asset = nullptr;
    };

    std::string name; // outside bundles, the whole path
    std::string kind;
    SourcePlace place;
    Audience audience = Audience::Game;
    Destination::Area area = Destination::Area::BuiltIn;
    std::string bundle;
    std::vector<Markup::Attribute> properties;
    std::optional<Markup> body; // of a scene, template or data asset; becomes the payload once it is checked
    Payload payload;
    std::vector<Use> uses;

    // "bundle:name", which finds the asset from anywhere.
    std::string QualifiedName() const;
};

// All assets of a run, by name.
class Catalog {
public:
    using KindTest = std::function<bool(const std::string& kind)>;

    // A wish that an asset be appended to a list of a data asset.
    struct Listing {
        std::string list;
        const PackedAsset* asset = nullptr;
    };

    // Adds the asset once for each place that the destination names, and returns the first.
    PackedAsset& Add(PackedAsset asset, const Destination& destination);

    // The asset that `user` means by a name; see "Assets" in docs/content.md.
    const PackedAsset& Resolve(std::string_view writtenName, const PackedAsset& user, const KindTest& fits,
                               const SourcePlace& place) const;
    // The data assets of a name: one, or one for each variant.
    std::vector<PackedAsset*> DataAssetsNamed(std::string_view name);

    std::deque<PackedAsset>& Assets() { return assets; }
    const std::deque<PackedAsset>& Assets() const { return assets; }
    const std::vector<Listing>& Listings() const { return listings; }

private:
    PackedAsset& Insert(PackedAsset asset);
    std::vector<PackedAsset*> Named(std::string_view name) const;

    std::deque<PackedAsset> assets;
    std::multimap<std::string, PackedAsset*> byLastName;
    std::vector<Listing> listings;
};

} // namespace Packer
