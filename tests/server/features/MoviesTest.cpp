/*
 * Calls MovieFile directly, with no server between, to check which requests get a stream's file,
 * which are refused and which get no reply at all.
 */
#include "tests/server/features/Movies.h"

#include <gtest/gtest.h>

namespace VQX::Testing {
namespace {

constexpr const char* Origin = "https://origin.example";
constexpr const char* Playlist = "movies/MOVIE_SAMPLE/high/index.m3u8";

HttpRequest Request(std::vector<Engine::HttpHeader> headers)
{
    return {.method = "GET", .headers = std::move(headers)};
}

// The file is looked for before the headers are checked, so without the built playlist each case
// would give 404, even those expecting 403.
TEST(MovieFiles, AStreamGoesOnlyWithTheExactCookieAndTheOrigin)
{
    const std::string cookie = MovieCookie::Header();
    const struct {
        std::vector<Engine::HttpHeader> headers;
        int status;
    } cases[] = {
        {{{"Cookie", cookie}, {"Origin", Origin}}, 200},
        {{{"Origin", Origin}}, 403},
        {{{"Cookie", cookie}}, 403},
        {{{"Cookie", cookie + " "}, {"Origin", Origin}}, 403},
        {{{"Cookie", cookie}, {"Origin", "https://elsewhere.example"}}, 403},
    };
    for (const auto& c : cases) {
        const std::optional<HttpReply> reply = MovieFile(Playlist, Request(c.headers), Origin);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << c.headers.size() << " headers";
    }
    const auto reply = MovieFile(Playlist, Request({{"Cookie", cookie}, {"Origin", Origin}}), Origin);
    EXPECT_EQ(reply->headers.at(0).value, "application/vnd.apple.mpegurl");
    EXPECT_TRUE(reply->body.starts_with("#EXTM3U"));
}

TEST(MovieFiles, NothingOutsideTheFolderGoes)
{
    // The name left after the prefix, "../CMakeCache.txt", is turned away before the headers are
    // read, hence 404 and not 403 without a cookie.
    EXPECT_EQ(MovieFile("movies/../CMakeCache.txt", Request({}), Origin)->status, 404);
    // A path without the "movies/" prefix gives an empty optional, not a 404.
    EXPECT_FALSE(MovieFile("api/v1/movie/list", Request({}), Origin));
}

} // namespace
} // namespace VQX::Testing
