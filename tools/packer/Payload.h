#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace Packer {

// 32 hexadecimal digits that stand for the bytes.
std::string Digest(std::string_view bytes);

// The bytes of an asset. Its digest is known without making them, which is how the packer skips unchanged work.
class Payload {
public:
    Payload() = default;
    static Payload Of(std::string bytes);
    // Bytes that are worth keeping in the cache: the same recipe must always make the same bytes.
    static Payload Costly(std::string_view recipe, std::function<std::string()> make);

    const std::string& GetDigest() const { return digest; }

private:
    friend class PayloadCache;

    std::string digest;
    std::string bytes;
    std::function<std::string()> make;
};

// Keeps costly payloads by digest in a folder that any number of packers may use at once.
class PayloadCache {
public:
    explicit PayloadCache(std::filesystem::path folder);

    // Makes those that the cache lacks, shared out over the cores. Rethrows the first failure, after which no more
    // are begun.
    void Prepare(std::span<const Payload* const> payloads) const;
    std::string BytesOf(const Payload& payload) const;

private:
    std::filesystem::path FileOf(const Payload& payload) const;
    std::string MakeAndKeep(const Payload& payload) const;

    std::filesystem::path folder;
};

} // namespace Packer
