/*
 * Keeps the registered decoders in a table sorted by kind, and picks one by its kind and class.
 */
#include "engine/assets/AssetDecoder.h"

#include <map>

namespace Engine {
namespace {

std::multimap<std::string, AssetDecoder, std::less<>>& Decoders()
{
    // Made on the first call, since other files register from their own static initialisers, which
    // run in no fixed order between files.
    static std::multimap<std::string, AssetDecoder, std::less<>> decoders;
    return decoders;
}

} // namespace

bool RegisterAssetDecoder(AssetDecoder decoder)
{
    std::string kind = decoder.kind;
    Decoders().emplace(std::move(kind), std::move(decoder));
    return true;
}

const AssetDecoder* FindAssetDecoder(std::string_view kind, const std::type_info& type)
{
    const auto [first, last] = Decoders().equal_range(kind);
    for (auto entry = first; entry != last; ++entry) {
        if (*entry->second.type == type)
            return &entry->second;
    }
    // Equal keys keep the order of their insertion, so this is the decoder registered first for
    // the kind.
    return first != last ? &first->second : nullptr;
}

} // namespace Engine
