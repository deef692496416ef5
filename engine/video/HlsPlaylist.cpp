/*
 * Turns the text of an HLS playlist into absolute addresses and a timetable in whole milliseconds.
 * Parse walks the lines once: a tag line sets what the next address line means, and that address
 * then becomes a variant or a segment. Segments are laid end to end from 0, and LengthMsec and
 * SegmentAt rely on that.
 */
#include "engine/video/HlsPlaylist.h"

#include "engine/base/Strings.h"
#include "engine/net/Url.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace Engine {
namespace {

constexpr std::string_view Header = "#EXTM3U";
constexpr std::string_view SegmentTag = "#EXTINF:";
constexpr std::string_view VariantTag = "#EXT-X-STREAM-INF";

std::optional<double> SegmentSeconds(std::string_view line)
{
    line.remove_prefix(SegmentTag.size());
    line = line.substr(0, line.find(','));
    double seconds = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), seconds);
    // from_chars also reads "inf" and "nan", which would spoil every later start time, so they are
    // refused like a negative length. "#EXTINF:9.5,title" gives 9.5.
    if (error != std::errc() || !std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    return seconds;
}

std::string TrimmedLine(std::string line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    return line;
}

} // namespace

std::int64_t HlsPlaylist::LengthMsec() const
{
    return segments.empty() ? 0 : segments.back().startMsec + segments.back().durationMsec;
}

std::size_t HlsPlaylist::SegmentAt(std::int64_t msec) const
{
    // A segment's end belongs to the next one: with two segments of 4000 ms, 3999 gives 0 and 4000
    // gives 1. With no segments the result is 0 as well, which is then no valid index.
    for (std::size_t index = 0; index < segments.size(); ++index) {
        if (msec < segments[index].startMsec + segments[index].durationMsec)
            return index;
    }
    return segments.empty() ? 0 : segments.size() - 1;
}

std::optional<HlsPlaylist> HlsPlaylist::Parse(const std::string& text, const std::string& playlistUrl)
{
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || !TrimmedLine(line).starts_with(Header))
        return std::nullopt;

    HlsPlaylist playlist;
    std::optional<double> pendingSeconds;
    bool isVariantNext = false;
    double startSeconds = 0;
    while (std::getline(lines, line)) {
        line = TrimmedLine(line);
        if (line.empty())
            continue;
        if (line.starts_with(SegmentTag)) {
            pendingSeconds = SegmentSeconds(line);
            if (!pendingSeconds)
                return std::nullopt;
            continue;
        }
        if (line.starts_with(VariantTag)) {
            isVariantNext = true;
            continue;
        }
        if (line.starts_with('#'))
            continue;

        // Every address line is checked, even one that no tag announced and that is therefore not
        // listed.
        const std::optional<std::string> url = Url::Resolve(playlistUrl, line);
        if (!url || !Url::IsWebAddress(*url))
            return std::nullopt;
        if (isVariantNext) {
            playlist.variantUrls.push_back(*url);
            isVariantNext = false;
        } else if (pendingSeconds) {
            // Start and end are both rounded from the exact running sum, so rounding errors do not
            // pile up and no gaps arise. Three segments of 3.3333 s start at 0, 3333 and 6667 and
            // last 3333, 3334 and 3333 ms, together 10000.
            const auto start = static_cast<std::int64_t>(std::llround(startSeconds * 1000));
            startSeconds += *pendingSeconds;
            const auto end = static_cast<std::int64_t>(std::llround(startSeconds * 1000));
            playlist.segments.push_back({.url = *url, .startMsec = start, .durationMsec = end - start});
            pendingSeconds.reset();
        }
    }
    // A playlist that is returned has at least one variant or one segment; callers can take the
    // first variant when there are no segments.
    if (playlist.variantUrls.empty() && playlist.segments.empty())
        return std::nullopt;
    return playlist;
}

} // namespace Engine
