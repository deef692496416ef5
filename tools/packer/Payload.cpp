/*
 * Holds bytes either ready-made or as a function that makes them on demand, and keeps the results
 * of the latter in a folder under their digest. Prepare fills the cache in parallel, and BytesOf
 * reads from it or makes what is still missing.
 */
#include "tools/packer/Payload.h"

#include "engine/base/Crypto.h"
#include "engine/base/SharedWork.h"
#include "engine/base/Strings.h"
#include "tools/packer/FileAccess.h"

#include <map>
#include <vector>

namespace Packer {

std::string Digest(std::string_view bytes)
{
    return Engine::Strings::ToHex(Engine::Crypto::Md5(bytes));
}

Payload Payload::Of(std::string bytes)
{
    Payload payload;
    payload.digest = Digest(bytes);
    payload.bytes = std::move(bytes);
    return payload;
}

Payload Payload::Costly(std::string_view recipe, std::function<std::string()> make)
{
    Payload payload;
    payload.digest = Digest(Digest(recipe)); // twice, so that it differs from that of a file holding the recipe
    payload.make = std::move(make);
    return payload;
}

PayloadCache::PayloadCache(std::filesystem::path folder) : folder(std::move(folder)) {}

void PayloadCache::Prepare(std::span<const Payload* const> payloads) const
{
    // Payloads with the same digest are made once, and no two threads write the same file. The
    // keys are views into the payloads.
    std::map<std::string_view, const Payload*> distinct;
    for (const Payload* payload : payloads) {
        if (payload->make && !std::filesystem::exists(FileOf(*payload)))
            distinct.emplace(payload->digest, payload);
    }
    const std::vector<std::pair<std::string_view, const Payload*>> missing(distinct.begin(), distinct.end());
    Engine::ShareOut(missing.size(), [this, &missing](size_t index) { MakeAndKeep(*missing[index].second); });
}

std::string PayloadCache::BytesOf(const Payload& payload) const
{
    if (!payload.make)
        return payload.bytes;
    const std::filesystem::path file = FileOf(payload);
    return std::filesystem::exists(file) ? ReadWholeFile(file) : MakeAndKeep(payload);
}

std::filesystem::path PayloadCache::FileOf(const Payload& payload) const
{
    // The first two digits name a subfolder, so "3fa9..." is kept as "3f/3fa9...".
    return folder / payload.digest.substr(0, 2) / payload.digest;
}

std::string PayloadCache::MakeAndKeep(const Payload& payload) const
{
    std::string bytes = payload.make();
    // The file is replaced as a whole, so another packer never reads a half-written one.
    ReplaceFile(FileOf(payload), bytes);
    return bytes;
}

} // namespace Packer
