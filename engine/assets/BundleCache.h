#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

struct Hash128 {
    std::array<std::uint32_t, 4> words{};

    // All zero unless the text is 32 hexadecimal digits.
    static Hash128 Parse(std::string_view text);
    std::string ToString() const;
    bool IsValid() const { return *this != Hash128{}; }
    bool operator==(const Hash128&) const = default;
};

// One version of one bundle in the cache.
struct CachedBundle {
    std::string name;
    Hash128 hash;
};

// Keeps fetched bundle files between runs, in the application's cache folder.
namespace BundleCache {

// Versions that have not been used for so long are dropped, and the least recently used ones when space runs out.
// Both limits take effect when a version is next stored.
void SetExpirationDelay(std::int64_t seconds);
void SetMaximumSize(std::int64_t bytes);

bool IsVersionCached(const CachedBundle& version);
// False when the version is not cached.
bool MarkAsUsed(const CachedBundle& version);
void ClearOtherVersions(const CachedBundle& version);
// False when something could not be removed.
bool Clear();

// For BundleRequest. A version that cannot be stored is simply fetched again.
std::optional<std::string> Read(const CachedBundle& version);
void Store(const CachedBundle& version, std::string_view bytes);
void Remove(const CachedBundle& version);

} // namespace BundleCache
} // namespace Engine
