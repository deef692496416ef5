// The streamed movies: the titles on offer with their episodes, the signed cookie that the streams want, the start
// reports, and the files of the movie that the build made. The server keeps nothing of them; tests read the start
// reports from the call log.
#include "tests/server/features/Movies.h"

#include "engine/base/Files.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/MasterData.h"

#include <array>

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

// The viewer's larger picture of an episode, beside the list's.
constexpr std::string_view CoverSuffix = "_COVER";
constexpr std::array<std::string_view, 3> QualityFolders = {"low", "middle", "high"};
// When the URL master rows of the thumbnails were written: a client whose links are older fetches them. The rows'
// dates are the service's local time (+9:00), as the client reads them, so the time that the replies give is that same
// moment; a moment nine hours later made every home screen fetch the links again.
constexpr std::string_view ThumbnailRowsDate = "2026-01-01 00:00:00";
constexpr std::int64_t ThumbnailRowsUnixTime = 1767193200;
// Where the settings of a build put the server, and so the packed links.
constexpr std::string_view DefaultOrigin = "https://localhost:8443";

struct Episode {
    std::string id;
    std::string name;
    std::string information;
};

struct Title {
    std::string thumbnail;
    std::string name;
    std::string description;
    double endsInSeconds;
    std::vector<Episode> episodes;
};

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double Day = 24 * Hour;

const std::vector<Title>& Titles()
{
    static const std::vector<Title> titles = {
        {"MOVIE_TITLE_0001",
         "星灯りの記録",
         "剣の乙女たちが灯台の町で過ごした七日間を追う記録映像。",
         Day + 2 * Hour,
         {{"MOV_0001", "第一話 はじまりの灯", "灯台守の少女セラと、町に着いたばかりの一行の出会い。"},
          {"MOV_0002", "第二話 夜明けの鐘", "鐘楼に眠る古い剣をめぐって、夜明け前の町を駆ける。"}}},
        {"MOVIE_TITLE_0002",
         "稽古場だより",
         "演武の稽古の合間に撮られた、ちいさな日常のひとこま。",
         4 * Hour + 30 * Minute,
         {{"MOV_0003", "朝稽古の風景", "素振り千回のあとの、ひとときの休憩。"}}},
        {"MOVIE_TITLE_0003",
         "まもなく終了 特別編",
         "配信の終わりが近い特別編。お見逃しなく。",
         10,
         {{"MOV_0004", "特別編 月夜の舞", "月明かりの舞台で披露された剣舞の全編。"}}},
        {"MOVIE_TITLE_0004",
         "去年の夏祭り",
         "配信期間を終えた夏祭りの記録。",
         -30 * Day,
         {{"MOV_0005", "夏祭り 花火の夜", "川辺で見上げた花火と、屋台めぐり。"}}},
    };
    return titles;
}

JsonValue EpisodeRecord(const Episode& episode, const std::string& serverUrl)
{
    JsonValue::Array urls;
    // Each episode is a film of its own, which the build made in a folder named after it.
    for (std::string_view quality : QualityFolders)
        urls.push_back(fmt::format("{}/{}{}/{}/index.m3u8", serverUrl, MovieFilesPath, episode.id, quality));
    // The viewer shows the cover, at its own size; the list the small still.
    return JsonValue::Object{
        {"movie_id", episode.id},           {"name", episode.name},
        {"movie_url", std::move(urls)},     {"thumbnail_img", episode.id + std::string(CoverSuffix)},
        {"list_thumbnail_img", episode.id}, {"information", episode.information}};
}

// Each episode sits in a list of its own, as the real server sends it.
JsonValue TitleRecord(const Title& title, const CallContext& context)
{
    JsonValue::Array episodes;
    for (const Episode& episode : title.episodes)
        episodes.push_back(JsonValue::Array{EpisodeRecord(episode, context.serverUrl)});
    return JsonValue::Object{{"type", "1"},
                             {"name", title.name},
                             {"thumbnail_img", title.thumbnail},
                             {"start_date", context.now.AddSeconds(-Day).ToString()},
                             {"end_date", context.now.AddSeconds(title.endsInSeconds).ToString()},
                             {"description", title.description},
                             {"list", std::move(episodes)}};
}

JsonValue MovieList(CallContext& context)
{
    JsonValue::Array titles;
    for (const Title& title : Titles())
        titles.push_back(TitleRecord(title, context));
    return JsonValue::Object{{"movie_info", JsonValue::Object{{"movie_title", std::move(titles)}}}};
}
SERVER_CALL("GET", "api/v1/movie/list", Player, MovieList);

JsonValue Cookie(CallContext&)
{
    return JsonValue::Object{
        {"Cookie", JsonValue::Object{{"CloudFront-Policy", std::string(MovieCookie::Policy)},
                                     {"CloudFront-Signature", std::string(MovieCookie::Signature)},
                                     {"CloudFront-Key-Pair-Id", std::string(MovieCookie::KeyPairId)}}}};
}
SERVER_CALL("GET", "api/v1/movie/cookie", Player, Cookie);

JsonValue StartReport(CallContext&)
{
    return JsonValue::Object{};
}
SERVER_CALL("PUT", "api/v1/movie/start/{}", Player, StartReport);

// The packed links to the pages that this server holds name the default address: they are moved to wherever it listens.
JsonValue::Array PagesMovedHere(const CallContext& context, int& id)
{
    JsonValue::Array rows;
    for (const JsonValue& row : context.Master().Rows("MASTER_DATA_URL")) {
        const std::string url = row["url"].AsText();
        if (!url.starts_with(DefaultOrigin))
            continue;
        rows.push_back(JsonValue::Object{{"id", ++id},
                                         {"url_master_id", row["url_master_id"].AsText()},
                                         {"url", context.serverUrl + url.substr(DefaultOrigin.size())},
                                         {"start_date", "2020-01-01 00:00:00"},
                                         {"end_date", "2099-12-31 00:00:00"},
                                         {"update_date", std::string(ThumbnailRowsDate)},
                                         {"deleted", 0}});
    }
    return rows;
}

// The thumbnails are packed pictures (content/art/_banners.xml), which this server hands out as it does the banners.
constexpr std::string_view ThumbnailsPath = "banners/";

// The links of the thumbnails and the pages point at this server, wherever it listens.
JsonValue ThumbnailLinks(CallContext& context)
{
    JsonValue::Array rows;
    int id = 9000;
    const auto add = [&](const std::string& name) {
        rows.push_back(JsonValue::Object{{"id", ++id},
                                         {"url_master_id", name},
                                         {"url", fmt::format("{}/{}{}.png", context.serverUrl, ThumbnailsPath, name)},
                                         {"start_date", "2020-01-01 00:00:00"},
                                         {"end_date", "2099-12-31 00:00:00"},
                                         {"update_date", std::string(ThumbnailRowsDate)},
                                         {"deleted", 0}});
    };
    for (const Title& title : Titles()) {
        add(title.thumbnail);
        for (const Episode& episode : title.episodes) {
            add(episode.id);
            add(episode.id + std::string(CoverSuffix));
        }
    }
    for (JsonValue& page : PagesMovedHere(context, id))
        rows.push_back(std::move(page));
    return JsonValue::Object{{"master_data_url_list", std::move(rows)}};
}
SERVER_CALL("GET", "api/v1/masterdata/url_update_all/{}", Player, ThumbnailLinks);

const char* ContentType(std::string_view path)
{
    if (path.ends_with(".m3u8"))
        return "application/vnd.apple.mpegurl";
    if (path.ends_with(".ts"))
        return "video/mp2t";
    return path.ends_with(".png") ? "image/png" : "application/octet-stream";
}

} // namespace

std::string MovieCookie::Header()
{
    return fmt::format("CloudFront-Policy={}; CloudFront-Key-Pair-Id={}; CloudFront-Signature={};", Policy, KeyPairId,
                       Signature);
}

std::int64_t ThumbnailLinksTime()
{
    return ThumbnailRowsUnixTime;
}

std::optional<HttpReply> MovieFile(const std::string& endpoint, const HttpRequest& request, const std::string& origin)
{
    if (!endpoint.starts_with(MovieFilesPath))
        return std::nullopt;
    const std::string name = endpoint.substr(MovieFilesPath.size());
    const std::string path = MOVIES_FOLDER "/" + name;
    if (!Files::IsContainedPath(name) || !Files::Exists(path))
        return HttpReply{.status = 404, .body = "no such file"};
    if (request.Header("Cookie") != MovieCookie::Header() || request.Header("Origin") != origin)
        return HttpReply{.status = 403, .body = "the stream wants its signed cookie and origin"};
    return HttpReply{.headers = {{"Content-Type", ContentType(name)}}, .body = Files::Read(path).value_or("")};
}

} // namespace VQX::Testing
