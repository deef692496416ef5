#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What an HLS playlist lists: either the variants of a stream (a master playlist) or the segments of one.
struct HlsPlaylist {
    struct Segment {
        // Absolute; only http and https.
        std::string url;
        std::int64_t startMsec = 0;
        std::int64_t durationMsec = 0;
    };

    std::vector<std::string> variantUrls;
    std::vector<Segment> segments;

    std::int64_t LengthMsec() const;
    // The segment that plays at this time: the last one for a time past the end, 0 before the start.
    std::size_t SegmentAt(std::int64_t msec) const;

    // Nothing when the text is no playlist, or lists an address that is not http or https.
    static std::optional<HlsPlaylist> Parse(const std::string& text, const std::string& playlistUrl);
};

} // namespace Engine
