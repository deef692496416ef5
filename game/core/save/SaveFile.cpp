/*
 * Stores records as JSON inside a binary container: an 80-byte header, then the payload, encrypted
 * or plain. `SaveImpl` writes the JSON, encrypts it if the file asks for that, and lets `Pack` add
 * the header. `LoadImpl` goes the other way: header, checksum, decryption, JSON, then the record's
 * `PostLoad`. Version 0 takes its checksum mask and part of its key material from the header's
 * random block, while version 1 takes both from the settings. A version-0 file that loads is saved
 * again as version 1.
 */
#include "game/core/save/SaveFile.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "game/core/Settings.h"
#include "game/core/define/Paths.h"
#include "game/core/save/SysEncryption.h"
#include "game/core/util/Util.h"

#include <random>

namespace VQX::PrefsData {
namespace {

using SysUtil::SysEncryption;

// The three letters and a zero byte fill bytes 0 to 3, which puts the version at 4. Reading checks
// only the letters.
constexpr std::string_view Magic = "VQX";
constexpr std::size_t VersionOffset = 4;
constexpr std::size_t FlagsOffset = 8;
constexpr std::size_t ChecksumOffset = 12;
constexpr std::size_t RandomBlockOffset = 16;
constexpr std::size_t RandomBlockSize = 64;
// 16 + 64 = 80, the offset of the payload.
constexpr std::size_t HeaderSize = RandomBlockOffset + RandomBlockSize;

constexpr std::uint32_t LegacyVersion = 0;
constexpr std::uint32_t CurrentVersion = 1;
// When this bit is set the payload is stored as it is. The other bits are ignored on reading.
constexpr std::uint32_t NoEncrypt = 1 << 0;

constexpr int mIterCount = 1007;
constexpr std::size_t PASS_SEED_BYTES = 64;
constexpr std::size_t SecretSize = 32;

// Where in the random block of a version-0 file each generator finds its seed.
constexpr std::size_t PasswordSeedOffset = 0;
// Each seed is a four-byte word, so the three lie at bytes 16, 20 and 24 of the file.
constexpr std::size_t SaltSeedOffset = 4;
constexpr std::size_t MaskSeedOffset = 8;

// Reads the low byte first whatever the machine's own order: 01 02 00 00 gives 513. The caller
// must make sure that four bytes follow `offset`.
std::uint32_t ReadWord(std::string_view bytes, std::size_t offset)
{
    std::uint32_t word = 0;
    // Without the cast to `unsigned char`, a byte above 127 could be sign-extended and set the
    // higher bits of the word.
    for (std::size_t index = 0; index < sizeof word; ++index)
        word |= std::uint32_t{static_cast<unsigned char>(bytes[offset + index])} << (8 * index);
    return word;
}

void AppendWord(std::string& bytes, std::uint32_t word)
{
    for (std::size_t index = 0; index < sizeof word; ++index)
        bytes += static_cast<char>(word >> (8 * index));
}

// Bytes count as 0 to 255, and the sum wraps at 32 bits.
std::uint32_t ByteSum(std::string_view bytes)
{
    std::uint32_t sum = 0;
    for (const char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    return sum;
}

// The parts of a file. It points into the bytes that it was made from, which hold at least a header.
struct Container {
    explicit Container(std::string_view bytes)
        : version(ReadWord(bytes, VersionOffset)),
          storage(ReadWord(bytes, FlagsOffset) & NoEncrypt ? Storage::Plain : Storage::Encrypted),
          checksum(ReadWord(bytes, ChecksumOffset)), randomBlock(bytes.substr(RandomBlockOffset, RandomBlockSize)),
          payload(bytes.substr(HeaderSize))
    {}

    std::uint32_t version;
    Storage storage;
    std::uint32_t checksum;
    // Both views end with the buffer they were cut from, so that buffer must outlive the
    // container.
    std::string_view randomBlock;
    std::string_view payload;
};

// The same source and seed must give the same bytes, or version-0 files could no longer be read.
// The standard fixes the output of `std::mt19937`, but not that of its distributions, hence the
// plain remainder. `source` must not be empty, as its size is the divisor.
std::string DrawBytes(std::string_view source, std::size_t count, std::uint32_t seed)
{
    std::mt19937 generator(seed);
    std::string drawn(count, '\0');
    for (char& byte : drawn)
        byte = source[generator() % source.size()];
    return drawn;
}

// Rebuilds the cipher of a version-0 file. The password is 32 bytes drawn from a 64-byte array
// that the settings and `seedName` determine; the salt is 32 bytes drawn from the file's own
// random block. Another `seedName` gives another key.
SysEncryption LegacyCipher(std::string_view randomBlock, std::string_view seedName)
{
    const std::string seedArray = Crypto::Pbkdf2Sha1(Settings().save_legacy_seed, seedName, 1, PASS_SEED_BYTES);
    const std::string password = DrawBytes(seedArray, SecretSize, ReadWord(randomBlock, PasswordSeedOffset));
    const std::string salt = DrawBytes(randomBlock, SecretSize, ReadWord(randomBlock, SaltSeedOffset));
    return {password, salt, mIterCount};
}

// Deriving the key takes milliseconds, and the start alone loads and saves half a dozen files; it is derived again
// only when the settings give another password or salt.
struct DerivedCipher {
    // The texts as the settings gave them, kept only to notice a change.
    std::string password;
    std::string salt;
    std::optional<SysEncryption> cipher;
};

PerRun<DerivedCipher> derivedCipher;

const SysEncryption& CurrentCipher()
{
    const std::string& password = Settings().save_password;
    const std::string& salt = Settings().save_salt;
    DerivedCipher& derived = *derivedCipher;
    if (!derived.cipher || derived.password != password || derived.salt != salt) {
        // The settings refuse anything but hexadecimal digits for these two.
        derived = {.password = password,
                   .salt = salt,
                   .cipher = SysEncryption(Strings::FromHex(password).value_or(""), Strings::FromHex(salt).value_or(""),
                                           mIterCount)};
    }
    // The reference is to the cached cipher, which a later call replaces if the settings have
    // changed.
    return *derived.cipher;
}

std::uint32_t CurrentMask()
{
    return static_cast<std::uint32_t>(Settings().save_checksum_mask);
}

std::uint32_t ChecksumMask(const Container& container)
{
    if (container.version == LegacyVersion) {
        // The word at offset 8 of the random block seeds the draw of four bytes from that same
        // block; read as a word, they are the mask.
        const std::uint32_t seed = ReadWord(container.randomBlock, MaskSeedOffset);
        return ReadWord(DrawBytes(container.randomBlock, sizeof(std::uint32_t), seed), 0);
    }
    // An unknown version gets mask 0, so its stored checksum must equal the bare byte sum.
    return container.version == CurrentVersion ? CurrentMask() : 0;
}

std::string Pack(std::string_view payload, Storage storage)
{
    std::string bytes(Magic);
    bytes += '\0';
    AppendWord(bytes, CurrentVersion);
    AppendWord(bytes, storage == Storage::Plain ? NoEncrypt : 0);
    // The sum covers the payload as stored, after any encryption, so `Unpack` can check it before
    // decrypting. For payload bytes 1, 2, 3 the sum is 6; XOR with the mask hides it here, and a
    // second XOR on reading gives 6 back.
    AppendWord(bytes, ByteSum(payload) ^ CurrentMask());
    // Reading version 1 does not use these bytes, but they must be there to keep the payload at
    // offset 80.
    bytes += Util::GenerateRandomBytes(RandomBlockSize);
    bytes += payload;
    return bytes;
}

// The JSON text, unless the file is damaged.
std::optional<std::string> Unpack(const Container& container, std::string_view seedName)
{
    if (ByteSum(container.payload) != (container.checksum ^ ChecksumMask(container)))
        return std::nullopt;
    // A plain payload needs no key, so it is accepted for any version once the checksum fits.
    if (container.storage == Storage::Plain)
        return std::string(container.payload);
    if (container.version == LegacyVersion)
        return LegacyCipher(container.randomBlock, seedName).DecryptBytes(container.payload);
    if (container.version == CurrentVersion)
        return CurrentCipher().DecryptBytes(container.payload);
    // An encrypted payload of an unknown version has no known key and counts as damaged.
    return std::nullopt;
}

bool Apply(std::string_view json, DATAROOT& record)
{
    // An exception from reading or from `PostLoad` becomes a plain failure, which keeps it from
    // leaving `LoadImpl`. The record may have been partly overwritten by then, so callers should
    // not rely on its old values.
    try {
        if (!Json::Read(json, record))
            return false;
        record.PostLoad();
        return true;
    } catch (const std::exception& exception) {
        Log::Warning("{}", exception.what());
        return false;
    }
}

EResult Reject(const SaveFile& file, EResult result, std::string_view problem)
{
    Log::Warning("The save file {} {} (result {})", file.path, problem, static_cast<int>(result));
    return result;
}

EResult RejectDamaged(const SaveFile& file)
{
    return Reject(file, EResult::Error_InvalidData, "is damaged");
}

} // namespace

EResult SaveImpl(const SaveFile& file, const DATAROOT& record)
{
    Log::Info("SaveImpl:{}", file.path);
    std::optional<std::string> payload = Json::Write(record);
    if (file.storage == Storage::Encrypted)
        payload = CurrentCipher().EncryptBytes(*payload);
    // `payload` is empty when encryption failed; testing it first keeps `Pack` from using it. Both
    // failures are reported as a write error.
    if (!payload || !Files::Write(file.path, Pack(*payload, file.storage), Files::Access::OwnerOnly))
        return Reject(file, EResult::Error_WriteFile, "cannot be written");
    return EResult::Success;
}

void RemoveUnfinishedSaves()
{
    for (const std::string& path : GameDefine::SaveFilePaths())
        Files::RemoveUnfinishedWrites(path);
}

EResult LoadImpl(const SaveFile& file, DATAROOT& record)
{
    Log::Info("LoadImpl:{}", file.path);
    // Something that is there but is no file to read may still hold the player's data: it is no reason to start anew.
    const Files::Presence presence = Files::PresenceOf(file.path);
    if (presence == Files::Presence::Absent)
        return EResult::Error_FileNotFound;
    if (presence == Files::Presence::Other)
        return Reject(file, EResult::Error_ReadFile, "is there but is no file that can be read");
    const std::optional<std::string> bytes = Files::Read(file.path);
    if (!bytes)
        return Reject(file, EResult::Error_ReadFile, "cannot be read");
    // The size is tested before the container is made, because its constructor reads the header
    // words without checking bounds.
    if (bytes->size() < HeaderSize || !bytes->starts_with(Magic))
        return RejectDamaged(file);

    const Container container(*bytes);
    const std::optional<std::string> json = Unpack(container, file.seedName);
    if (!json || !Apply(*json, record))
        return RejectDamaged(file);

    // Should this fail, the old file is still whole and is tried again at its next read.
    if (container.version == LegacyVersion)
        SaveImpl({file.path, file.seedName, container.storage}, record);
    // The record is filled by now, so a failed upgrade does not change the result. The upgrade
    // keeps the storage that the old file declared, even if `file` names another.
    return EResult::Success;
}

} // namespace VQX::PrefsData
