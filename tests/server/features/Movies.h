#pragma once

#include "tests/server/HttpsServer.h"

#include <optional>
#include <string>

namespace VQX::Testing {

using Engine::Testing::HttpReply;
using Engine::Testing::HttpRequest;

// Where the streamed movie's files are asked for: "movies/MOVIE_SAMPLE/high/index.m3u8".
inline constexpr std::string_view MovieFilesPath = "movies/";

// The signed cookie that `movie/cookie` gives, and the "Cookie" header that the streams want made from it.
struct MovieCookie {
    static constexpr std::string_view Policy = "eyJTdGF0ZW1lbnQiOiJzYW1wbGUifQ__";
    static constexpr std::string_view Signature = "c2lnbmVkLWJ5LXRoZS10ZXN0LXNlcnZlcg__";
    static constexpr std::string_view KeyPairId = "KSAMPLE0001";
    static std::string Header();
};

// The time of the thumbnails' links, which the login tells the client so that it fetches them.
std::int64_t ThumbnailLinksTime();

// A file of the movie for an endpoint below `MovieFilesPath`, or nothing for any other. Playlists and segments are
// refused (403) unless the request carries exactly the cookie header and the build's origin. The thumbnails are
// pictures of the packed content, served with the banners.
std::optional<HttpReply> MovieFile(const std::string& endpoint, const HttpRequest& request, const std::string& origin);

} // namespace VQX::Testing
