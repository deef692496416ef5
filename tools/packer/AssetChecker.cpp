/*
 * Reads an asset's markup with the engine's own reader, setting each value on a blank component or
 * record that is then dropped. The overridden ReadLink and ReadAsset receive the references: a
 * link is looked up in the markup itself, as no real objects exist here, and an asset in the
 * catalog, which yields the entry for the asset's list of uses. Once the whole body has been read
 * without an error, it becomes the payload and is released.
 */
#include "tools/packer/AssetChecker.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/MarkupReader.h"
#include "engine/assets/ObjectPath.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Component.h"
#include "game/resources/bundles/WrappedBundles.h"

#include <fmt/format.h>

namespace Packer {

using namespace Engine;

namespace {

// A component that belongs to no object and gets no hooks.
std::shared_ptr<Component> MakeBlank(const Markup& element)
{
    const ComponentFactory factory = ComponentRegistry::Find(element.tag);
    if (!factory)
        throw ContentError(element.place, fmt::format("unknown component \"{}\"", element.tag));
    return factory();
}

bool Fits(const std::string& kind, Field asset)
{
    // The exact type, or a field that takes a plain Resource, is settled without making anything.
    // Only a data asset goes further: a blank one is offered to the field, whose own SetAsset
    // decides, so that a type which merely converts to the field's can fit too.
    const AssetDecoder* decoder = FindAssetDecoder(kind, asset.TargetType());
    if (!decoder)
        return false;
    if (*decoder->type == asset.TargetType() || asset.TargetType() == typeid(Resource))
        return true;
    return decoder->IsOfDataAsset() && asset.SetAsset(decoder->makeBlank());
}

// A circle of uses could never be loaded. Assets are checked in turn, so it shows at the one that closes it.
bool LeadsTo(const PackedAsset& from, const PackedAsset& to)
{
    // The recursion ends because ReadAsset records a use only after this test, so the uses
    // recorded so far hold no circle. If A already uses B, and B is now found to name A,
    // LeadsTo(A, B) meets B among A's uses and B is refused. The comparison of addresses also
    // catches an asset that names itself.
    return &from == &to ||
           std::ranges::any_of(from.uses, [&to](const PackedAsset::Use& use) { return LeadsTo(*use.asset, to); });
}

class Checker final : public MarkupReader {
public:
    Checker(PackedAsset& checked, const Catalog& catalog) : checked(checked), catalog(catalog) {}

    void CheckObjects(const Markup& holder)
    {
        // The chain from the asset's root down to the object being read, from which ReadLink
        // resolves its paths. It must be popped again at the end, or the links of the next sibling
        // would start from the wrong object.
        ancestry.push_back(&holder);
        const Markup* graphic = nullptr;
        for (const Markup& child : holder.children) {
            // A nested object is read with a `graphic` of its own, so a parent and its child may
            // each have one.
            if (child.tag == "object") {
                CheckObjects(child);
                continue;
            }
            const std::shared_ptr<Component> component = MakeBlank(child);
            if (dynamic_cast<const Graphic*>(component.get()))
                CheckOnlyGraphic(graphic, child);
            Read(child, *component);
        }
        ancestry.pop_back();
    }

private:
    // A canvas draws one graphic of an object and hands it the object's pointer events: a second would hide the first
    // (an image under a button's own unseen graphic never showed).
    static void CheckOnlyGraphic(const Markup*& first, const Markup& graphic)
    {
        if (first)
            throw ContentError(graphic.place,
                               fmt::format("\"{}\" is a second graphic beside \"{}\": an object shows one "
                                           "(give the other a child of its own)",
                                           graphic.tag, first->tag));
        first = &graphic;
    }

    void ReadLink(const Markup::Attribute& path, Field link) override
    {
        // No object is open while a data asset is read as a record, so there is no tree to search
        // and the base class handles the link.
        if (ancestry.empty())
            return MarkupReader::ReadLink(path, link);
        const Markup& target = FindObjectByPath(ancestry, path.value, path.place);
        // The field itself judges a blank of each component on the target, and one that it accepts
        // is enough. A link to a GameObject needs only the object to be found.
        const auto fits = [link](const Markup& part) {
            return part.tag != "object" && link.SetLink(MakeBlank(part).get());
        };
        if (link.TargetType() != typeid(GameObject) && std::ranges::none_of(target.children, fits))
            throw ContentError(path.place, fmt::format("{}: \"{}\" has no component that fits", path.name, path.value));
    }

    void ReadAsset(const Markup::Attribute& name, Field asset) override
    {
        const auto fits = [asset](const std::string& kind) { return Fits(kind, asset); };
        const PackedAsset& used = catalog.Resolve(name.value, checked, fits, name.place);
        if (LeadsTo(used, checked))
            throw ContentError(name.place,
                               fmt::format("\"{}\" would use itself through \"{}\"", checked.name, name.value));
        // Assets inside one wrapped bundle may still use each other, and the tests' assets are
        // exempt.
        if (used.bundle != checked.bundle && checked.audience == Audience::Game &&
            VQX::WrappedBundles::IsWrapped(used.bundle)) {
            throw ContentError(name.place,
                               fmt::format("\"{}\" is in the wrapped bundle \"{}\", on which nothing may depend",
                                           name.value, used.bundle));
        }
        // The same asset under two written names is kept twice, since the bundle's index maps each
        // written name by itself; a repeated name is kept once.
        const auto isSame = [&](const PackedAsset::Use& use) {
            return use.asset == &used && use.writtenName == name.value;
        };
        if (std::ranges::none_of(checked.uses, isSame))
            checked.uses.push_back({name.value, &used});
    }

    PackedAsset& checked;
    const Catalog& catalog;
    std::vector<const Markup*> ancestry;
};

} // namespace

void CheckAsset(PackedAsset& asset, const Catalog& catalog)
{
    // Without a body there is nothing to read. That also makes a second call harmless, as the
    // first one resets the body.
    if (!asset.body)
        return;
    Checker checker(asset, catalog);
    if (asset.kind == AssetKinds::Scene || asset.kind == AssetKinds::Template) {
        checker.CheckObjects(*asset.body);
    } else {
        const AssetDecoder& decoder = *FindAssetDecoder(asset.kind);
        checker.ReadRecord(*asset.body, decoder.asRecord(*decoder.makeBlank()));
    }
    asset.payload = Payload::Of(asset.body->ToXml());
    asset.body.reset();
}

} // namespace Packer
