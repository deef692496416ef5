#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Operation.h"

#include <functional>
#include <typeinfo>
#include <vector>

namespace Engine {

// The class that an asset is asked for as. The default takes any.
class AssetType {
public:
    AssetType() = default;

    template <class T>
    static AssetType Of()
    {
        return AssetType(typeid(T), [](const Resource& asset) { return dynamic_cast<const T*>(&asset) != nullptr; });
    }

    const std::type_info& Info() const { return *info; }
    bool Accepts(const Resource& asset) const { return !test || test(asset); }

private:
    using Test = bool (*)(const Resource&);

    AssetType(const std::type_info& info, Test test) : info(&info), test(test) {}

    const std::type_info* info = &typeid(Resource);
    Test test = nullptr;
};

// A load of assets that ends in the next frame's I/O phase. A missing, damaged or differently typed asset gives none.
class AssetRequest : public Operation {
public:
    using Assets = std::vector<std::shared_ptr<Resource>>;

    static std::shared_ptr<AssetRequest> Start(std::function<Assets()> load);

    // Reading the result before the request is done loads at once.
    const Assets& All();

    template <class T = Resource>
    Asset<T> Get()
    {
        return All().empty() ? Asset<T>() : Asset<T>(std::dynamic_pointer_cast<T>(assets.front()));
    }

private:
    std::function<Assets()> load;
    Assets assets;
};

} // namespace Engine
