/*
 * Turns the ids of avatar parts into the names of an asset bundle and of the asset inside it. Each
 * bundle form checks the id's prefix, and all but the accessory form also read a four-digit number
 * at a fixed place behind it. Names are then formatted from that number or from the rest of the
 * id. An id that does not fit goes through `Fail`, which empties both names. The remaining
 * functions only format an id and cannot fail.
 */
#include "game/core/define/AvatarBundles.h"

#include "engine/base/Strings.h"

#include <charconv>

namespace VQX::Battle::BattleDefine {
namespace {

// The same width as the `{:04}` in the names below, so "0012" is read as 12 and written back as
// "0012".
constexpr std::size_t NumberLength = 4;

// The part's number, written in four digits from `at` on.
std::optional<int> NumberAt(std::string_view id, std::size_t at)
{
    // Also keeps `substr` from throwing on an id that ends before `at`.
    if (id.size() < at + NumberLength)
        return std::nullopt;
    const std::string_view digits = id.substr(at, NumberLength);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // `from_chars` stops without an error at the first character that is no digit, so "12a4" would
    // pass as 12 if the end were not compared. Text behind the four characters is ignored.
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

// Returns false so that a form can clear its results and leave in one statement. Clearing matters
// when the caller reuses strings that still hold an earlier part's names.
bool Fail(std::string& bundleName, std::string& assetName)
{
    bundleName.clear();
    assetName.clear();
    return false;
}

// The id with its prefix replaced.
std::string Replaced(std::string_view id, std::string_view prefix, std::string_view by)
{
    // Uses only the length of `prefix`, so the caller must have checked that the id starts with
    // it.
    return std::string(by) + std::string(id.substr(prefix.size()));
}

} // namespace

std::string CreateAvatarUnitId(std::string_view code)
{
    return fmt::format("AUP_{}", code);
}

std::string CreateAvatarEquiId(std::string_view code)
{
    return fmt::format("AEP_{}", code);
}

// "HAIR_0012" with variation 3 and "_A" gives the bundle "avatar/hair/hair_0012" and the asset
// "MDL_HAIR_0012_03_A". The variation is in the asset name only, so all variations of a number
// share a bundle.
bool CreateHairBundle(std::string_view id, int variationNo, std::string_view hairTypeStr, std::string& bundleName,
                      std::string& assetName)
{
    const std::optional<int> number = id.starts_with("HAIR") ? NumberAt(id, 5) : std::nullopt;
    if (!number)
        return Fail(bundleName, assetName);
    bundleName = fmt::format("avatar/hair/hair_{:04}", *number);
    assetName = fmt::format("MDL_HAIR_{:04}_{:02}{}", *number, variationNo, hairTypeStr);
    return true;
}

// Unlike hair and dress, the variation is part of the bundle name too: "FACE_0007" with variation
// 2 gives "avatar/face/face_0007_02".
bool CreateFaceBundle(std::string_view id, int variationNo, std::string& bundleName, std::string& assetName)
{
    const std::optional<int> number = id.starts_with("FACE") ? NumberAt(id, 5) : std::nullopt;
    if (!number)
        return Fail(bundleName, assetName);
    bundleName = fmt::format("avatar/face/face_{:04}_{:02}", *number, variationNo);
    assetName = fmt::format("MDL_FACE_{:04}_{:02}", *number, variationNo);
    return true;
}

bool CreateDressBudle(std::string_view id, int variationNo, std::string_view fotter, std::string& bundleName,
                      std::string& assetName)
{
    // The number starts at 6, one later than for hair and face, because the prefix is one letter
    // longer.
    const std::optional<int> number = id.starts_with("DRESS") ? NumberAt(id, 6) : std::nullopt;
    if (!number)
        return Fail(bundleName, assetName);
    bundleName = fmt::format("avatar/dress/dress_{:04}", *number);
    assetName = fmt::format("MDL_DRESS_{:04}_{:02}{}", *number, variationNo, fotter);
    return true;
}

bool CreateAccessoryBundle(std::string_view id, std::string_view fotter, std::string& bundleName,
                           std::string& assetName)
{
    constexpr std::string_view Prefix = "ACS_";
    if (!id.starts_with("ACS"))
        return Fail(bundleName, assetName);
    // With the underscore, "ACS_0005_A" gives "avatar/acs/acs_0005_a" and "MDL_ACS_0005_A".
    // Without it the id itself serves for both names. Only the bundle name is put in lower case.
    const bool hasPrefix = id.starts_with(Prefix);
    bundleName = Engine::Strings::ToLower(hasPrefix ? Replaced(id, Prefix, "avatar/acs/acs_") : std::string(id));
    assetName = (hasPrefix ? Replaced(id, Prefix, "MDL_ACS_") : std::string(id)) + std::string(fotter);
    return true;
}

bool CreateSwordBundle(std::string_view id, std::string_view fotter, std::string& bundleName, std::string& assetName)
{
    constexpr std::string_view Prefix = "SWD_";
    const std::optional<int> number = id.starts_with("SWD") ? NumberAt(id, 4) : std::nullopt;
    if (!number)
        return Fail(bundleName, assetName);
    bundleName = fmt::format("avatar/swd/swd_{:04}", *number);
    // The asset keeps everything behind the prefix while the bundle has only the number:
    // "SWD_0102_01" gives "MDL_SWD_0102_01" in "avatar/swd/swd_0102".
    assetName = (id.starts_with(Prefix) ? Replaced(id, Prefix, "MDL_SWD_") : std::string(id)) + std::string(fotter);
    return true;
}

std::string CreateSwapTextureID(std::string_view modelID, int swapTexNo)
{
    return fmt::format("{}_{:02}_D", modelID, swapTexNo);
}

} // namespace VQX::Battle::BattleDefine
