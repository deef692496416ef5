#pragma once

#include "engine/base/Log.h"
#include "game/Prelude.h"

#include <map>
#include <string>

namespace VQX::ResourceUtil {

// The loaded objects of one kind, by code. `Handle` tests false when it holds nothing.
template <class Handle>
class ResourceTable {
public:
    explicit ResourceTable(std::string_view kindName) : kindName(kindName) {}

    // A code that is taken keeps its first object.
    void Register(std::string_view code, Handle object)
    {
        if (object && !code.empty() && !objects.emplace(code, std::move(object)).second)
            Log::Warning("Register{} overlap code: code={}", kindName, code);
    }

    void UnRegister(std::string_view code) { objects.erase(std::string(code)); }
    void Clear() { objects.clear(); }
    bool Exists(std::string_view code) const { return objects.contains(code); }

    Handle Get(std::string_view code) const
    {
        if (const auto found = objects.find(code); found != objects.end())
            return found->second;
        Log::Warning("not exists {}. name={}", kindName, code);
        return {};
    }

private:
    std::string_view kindName;
    std::map<std::string, Handle, std::less<>> objects;
};

} // namespace VQX::ResourceUtil
