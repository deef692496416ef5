/*
 * Holds the run's settings and lets JSON override them. The compiled-in JSON is read into one
 * `BuildSettings` when the state is built, and `Settings` hands out a reference to it. An override
 * is parsed and then checked member by member, by field kind and by the demands on certain keys,
 * before a single value is written, so a refused one leaves the state as it was. An accepted one
 * is written over the current values, and the extra roots and the device settings are then set
 * from the result.
 */
#include "game/core/Settings.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/JsonValue.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/device/DeviceCamera.h"
#include "engine/device/Permissions.h"
#include "engine/device/Screen.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"

#include <fmt/format.h>

namespace VQX {
namespace {

// The include supplies the initialiser itself, so the included file must hold nothing but an
// expression that converts to a `string_view`, such as a string literal.
constexpr std::string_view DefaultSettings =
#include "DefaultSettings.inc"
    ;

struct State {
    State()
    {
        // `settings` is already constructed when the constructor's body runs, so a key that the
        // text leaves out keeps its member's default. Only overrides go through `UnmetDemand`.
        Json::Read(DefaultSettings, settings);
        Net::SetExtraRoots(settings.ca_file);
    }

    BuildSettings settings;
};

PerRun<State> state;

bool IsHexOfSize(std::string_view digits, std::size_t byteCount)
{
    // Two digits make one byte, so 32 bytes need 64 digits. The length is compared first, and
    // `FromHex` then decides whether the characters are digits.
    return digits.size() == 2 * byteCount && Strings::FromHex(digits);
}

// "WIDTHxHEIGHT", both positive.
std::optional<glm::ivec2> ParseScreenSize(std::string_view text)
{
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    // "1024x768" splits into "1024" and "768" and gives (1024, 768). "1024" gives one side and
    // "1x2x3" three, and both are refused here.
    if (sides.size() != 2)
        return std::nullopt;
    const std::optional<int> width = Strings::ParseInt(sides[0]);
    const std::optional<int> height = Strings::ParseInt(sides[1]);
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return glm::ivec2(*width, *height);
}

// What a text setting must be, when it is not that.
std::optional<std::string_view> UnmetDemand(std::string_view key, const std::string& text)
{
    // Goes by the end of the key, so a new setting whose name ends in "_url" gets this check
    // without being listed.
    if (key.ends_with("_url") && !Url::IsWebAddress(text))
        return "an http or https address";
    // Empty is allowed here and for `screen_size`, since for both it means that the setting is not
    // used.
    if (key == "ca_file" && !text.empty() && !Files::Exists(text))
        return "the path of a file";
    if (key == "service_end" && !DateTime::Parse(text))
        return "a date such as \"2022-03-16 00:00:00\"";
    // The characters are counted as they stand, unlike the hexadecimal settings below, where two
    // characters stand for one byte.
    if (key == "master_data_key" && text.size() != Crypto::AesKeySize)
        return "32 characters";
    if (key == "master_data_iv" && text.size() != Crypto::AesBlockSize)
        return "16 characters";
    if ((key == "save_password" || key == "save_salt") && !IsHexOfSize(text, 32))
        return "64 hexadecimal digits";
    if (key == "audio_key" && !IsHexOfSize(text, 8))
        return "16 hexadecimal digits";
    if (key == "screen_size" && !text.empty() && !ParseScreenSize(text))
        return "a size such as \"1024x768\"";
    // A key without a demand of its own, such as `basic_user`, takes any text.
    return std::nullopt;
}

// Settles the JSON type first, so that `AsText` is only asked of a text, whose content the other
// overload then checks. An empty result means that the value is acceptable.
std::optional<std::string_view> UnmetDemand(std::string_view key, const JsonValue& value, FieldKind kind)
{
    if (kind == FieldKind::Integer)
        return value.IsInteger() ? std::nullopt : std::optional("an integer");
    return value.IsText() ? UnmetDemand(key, value.AsText()) : "a text";
}

// The device stand-ins take their test settings from here.
void ApplyDeviceSettings(const BuildSettings& settings)
{
    DeviceCamera::SetUseWebcam(settings.use_webcam != 0);
    // Names are trimmed and blank ones dropped, so "a, ,b" gives "a" and "b", and an empty setting
    // gives an empty list.
    std::vector<std::string> refused;
    for (const std::string& name : Strings::Split(settings.refused_permissions, ',')) {
        if (std::string trimmed(Strings::Trim(name)); !trimmed.empty())
            refused.push_back(std::move(trimmed));
    }
    Permissions::SetRefused(std::move(refused));
    // An empty size does not parse, which leaves the resolution alone.
    if (const std::optional<glm::ivec2> screen = ParseScreenSize(settings.screen_size))
        Screen::SetResolution(screen->x, screen->y, false);
}

} // namespace

// The names listed here are the keys that an override may use. `UnmetDemand` compares the same
// names as text, so renaming a setting means changing its check there too.
void BuildSettings::ListFields(Fields& fields)
{
    FIELDS(fields, game_server_url, payment_server_url, info_pages_url, ca_file, service_end);
    FIELDS(fields, basic_user, basic_password, post_crypt_token, force_login_token, master_data_key, master_data_iv);
    FIELDS(fields, save_password, save_salt, save_checksum_mask, save_legacy_seed, audio_key);
    FIELDS(fields, official_url, official_twitter_url, app_store_url, inquiry_url, movie_origin, purchase_public_key);
    FIELDS(fields, use_webcam, refused_permissions, screen_size);
}

const BuildSettings& Settings()
{
    // Refers to the state itself, so a later override shows through a reference taken earlier.
    return state->settings;
}

std::optional<std::string> OverrideSettings(std::string_view json)
{
    const std::optional<JsonValue> overrides = JsonValue::Parse(json);
    if (!overrides)
        return "not valid JSON";
    if (!overrides->IsObject())
        return "not a JSON object";

    // Runs to the end before anything is written. With {"use_webcam": 1, "screen_size": "big"} the
    // size is refused and `use_webcam` keeps its old value too.
    for (const auto& [key, value] : overrides->Members()) {
        const std::optional<Field> field = Field::Of(state->settings).Member(key);
        if (!field)
            return fmt::format("there is no setting \"{}\"", key);
        if (const auto demand = UnmetDemand(key, value, field->Kind()))
            return fmt::format("\"{}\" must be {}", key, *demand);
    }

    // Writes over the current settings rather than the defaults, so keys set by an earlier
    // override stay unless this one has them as well. The calls below need the merged values and
    // must come after it.
    Json::Read(json, state->settings);
    Net::SetExtraRoots(state->settings.ca_file);
    ApplyDeviceSettings(state->settings);
    return std::nullopt;
}

std::optional<std::string> OverrideSettingsFromFile(const std::string& path)
{
    const std::optional<std::string> json = Files::Read(path);
    const std::optional<std::string> problem = json ? OverrideSettings(*json) : "cannot be read";
    // Puts the path before the problem, as in "test.json: not valid JSON".
    return problem ? std::optional(path + ": " + *problem) : std::nullopt;
}

} // namespace VQX
