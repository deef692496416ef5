#pragma once

#include "engine/base/DateTime.h"
#include "game/Prelude.h"

#include <optional>
#include <string>
#include <string_view>

namespace VQX {

// The settings of the build: config/default.json, which is compiled in, under whatever `--settings FILE` overrides.
struct BuildSettings {
    std::string game_server_url;
    std::string payment_server_url;
    std::string info_pages_url;
    // A PEM file of roots to trust beside the system's; empty for none.
    std::string ca_file;
    // Local time. Once it has passed, the game plays without its server.
    std::string service_end;

    std::string basic_user;
    std::string basic_password;
    std::string post_crypt_token;
    std::string force_login_token;
    // 32 and 16 characters.
    std::string master_data_key;
    std::string master_data_iv;

    // 64 hexadecimal digits each.
    std::string save_password;
    std::string save_salt;
    // Only its low 32 bits count, so it may be written signed or unsigned.
    std::int64_t save_checksum_mask = 0;
    // What the passwords of version-0 save files were drawn from.
    std::string save_legacy_seed;
    // 16 hexadecimal digits.
    std::string audio_key;

    std::string official_url;
    std::string official_twitter_url;
    std::string app_store_url;
    std::string inquiry_url;
    // The "Origin" header of movie streams.
    std::string movie_origin;
    std::string purchase_public_key;
    // 1 lists the desktop's webcams among the device cameras, after the test patterns.
    std::int64_t use_webcam = 0;
    // For tests: the device permissions, by name with commas between, that the system refuses.
    std::string refused_permissions;
    // For tests: the shape of the device's screen, such as "1024x768"; empty for the desktop's 1280x720.
    std::string screen_size;

    DateTime ServiceEnd() const { return DateTime::ParseOrMin(service_end); }
    void ListFields(Fields& fields);
};

const BuildSettings& Settings();

// Overrides the keys that the JSON object has, for the rest of the run. When something is wrong with it, nothing
// changes and the result says what, in one line.
[[nodiscard]] std::optional<std::string> OverrideSettings(std::string_view json);
[[nodiscard]] std::optional<std::string> OverrideSettingsFromFile(const std::string& path);

} // namespace VQX
