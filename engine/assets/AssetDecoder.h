#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Markup.h"
#include "engine/base/Fields.h"

#include <typeinfo>

// How the classes of assets are read from bundles. A class registers itself in its .cpp file:
//
//     ENGINE_DATA_ASSET(JumpMenuParam, "JumpMenuParam");                  // a Resource with a field list
//     ENGINE_ASSET_DECODER(Sprite, AssetKinds::Picture, DecodeSprite);    // anything else
namespace Engine {

// A stored asset, as its decoder sees it. What is wrong with it is reported by throwing ContentError.
class StoredAsset {
public:
    virtual std::string Bytes() const = 0;
    // Its attributes are the asset's properties.
    virtual const Markup& Description() const = 0;

    // The same stored asset as another class: a picture's sprite builds on its texture.
    template <class T>
    Asset<T> As()
    {
        return Asset<T>(std::dynamic_pointer_cast<T>(DecodeAs(typeid(T))));
    }

    // Loads an asset that this one's markup names, into a field.
    virtual void LoadUsed(const Markup::Attribute& name, Field asset) = 0;

protected:
    ~StoredAsset() = default;

    virtual std::shared_ptr<Resource> DecodeAs(const std::type_info& type) = 0;
};

struct AssetDecoder {
    std::string kind;
    const std::type_info* type = nullptr;
    // Either this...
    std::shared_ptr<Resource> (*decode)(StoredAsset& stored) = nullptr;
    // ...or, for a data asset, these.
    std::shared_ptr<Resource> (*makeBlank)() = nullptr;
    Field (*asRecord)(Resource& asset) = nullptr;

    bool IsOfDataAsset() const { return makeBlank != nullptr; }
};

bool RegisterAssetDecoder(AssetDecoder decoder);

// The decoder that makes exactly that class from the kind, else the kind's first one; null for an unknown kind.
const AssetDecoder* FindAssetDecoder(std::string_view kind, const std::type_info& type = typeid(Resource));

} // namespace Engine

// `function` takes a StoredAsset& and returns a std::shared_ptr<Class>.
#define ENGINE_ASSET_DECODER(Class, storedKind, function)                                                              \
    [[maybe_unused]] static const bool function##Registered = ::Engine::RegisterAssetDecoder({                         \
        .kind = std::string(storedKind),                                                                               \
        .type = &typeid(Class),                                                                                        \
        .decode = [](::Engine::StoredAsset& stored) -> std::shared_ptr<::Engine::Resource> {                           \
            return function(stored);                                                                                   \
        },                                                                                                             \
    })

// Makes <name .../> a declaration of the content, which is read through the class's field list.
#define ENGINE_DATA_ASSET(Class, name)                                                                                 \
    [[maybe_unused]] static const bool Class##Registered = ::Engine::RegisterAssetDecoder({                            \
        .kind = name,                                                                                                  \
        .type = &typeid(Class),                                                                                        \
        .makeBlank = []() -> std::shared_ptr<::Engine::Resource> { return std::make_shared<Class>(); },                \
        .asRecord = [](::Engine::Resource& asset) { return ::Engine::Field::Of(static_cast<Class&>(asset)); },         \
    })
