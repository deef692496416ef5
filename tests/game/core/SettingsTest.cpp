/*
 * Checks that a JSON override of the settings is taken as a whole or not at all. Success is an
 * empty optional and failure is a text that names the problem.
 */
#include "game/core/Settings.h"
#include "engine/base/Json.h"

#include <gmock/gmock.h>

namespace VQX {
namespace {

using testing::HasSubstr;
using testing::Optional;

TEST(Settings, TheDefaultsPassTheirOwnChecks)
{
    EXPECT_EQ(OverrideSettings(Json::Write(Settings())), std::nullopt);
    EXPECT_EQ(Settings().ServiceEnd(), DateTime(2022, 3, 16));
}

TEST(Settings, AnOverrideChangesOnlyItsKeys)
{
    EXPECT_EQ(OverrideSettings(R"({"basic_user": "guest"})"), std::nullopt);
    EXPECT_EQ(Settings().basic_user, "guest");
    EXPECT_EQ(Settings().game_server_url, "https://localhost:8443/");
}

TEST(Settings, ABadOverrideIsNamedAndChangesNothing)
{
    // The whole settings are written out before and compared after all the failures, so a change
    // to any key would show. The row with guest and typo matters most: its first key is valid, yet
    // it must not be applied when the second is refused.
    const std::string before = Json::Write(Settings());
    for (const auto& [json, problem] : {std::pair{"[]", "not a JSON object"},
                                        {R"({"basic_user": )", "not valid JSON"},
                                        {R"({"basic_user": "guest", "typo": 1})", "no setting \"typo\""},
                                        {R"({"basic_user": 1})", "a text"},
                                        {R"({"save_checksum_mask": "1"})", "an integer"},
                                        {R"({"save_salt": "abcd"})", "64 hexadecimal digits"},
                                        {R"({"service_end": "never"})", "a date"},
                                        {R"({"game_server_url": "ftp://host"})", "http or https"}})
        EXPECT_THAT(OverrideSettings(json), Optional(HasSubstr(problem)));
    EXPECT_THAT(OverrideSettingsFromFile("missing.json"), Optional(HasSubstr("missing.json")));
    EXPECT_EQ(Json::Write(Settings()), before);
}

} // namespace
} // namespace VQX
