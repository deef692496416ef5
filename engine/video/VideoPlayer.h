#pragma once

#include "engine/assets/Asset.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/video/HlsPlaylist.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine {

class RawImage;
class VideoDecoder;
class VideoSound;
class VideoTexture;

// Plays an HLS stream of MPEG-TS segments into the RawImage on its object (or at the path `target` below it), with its
// sound through the mixer. Every request, the playlists' and the segments', goes through the engine's HTTP client, and
// only to http and https addresses; those to the opened address's origin carry the given headers. The position moves
// with the frame clock while the pictures for it are there, so a run repeats; decoding has a thread of its own. It
// stops with its object.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;
    void ListFields(Fields& fields) override;

    // Sent with every request to the origin of the opened address, in this order. Set them before `Open`.
    std::vector<HttpHeader> requestHeaders;

    // Starts to fetch the stream without playing it. False at once for an address that is not http or https, or a
    // header that could not be sent as it stands; whatever fails later shows in `Error`.
    bool Open(const std::string& url);
    void Play();
    void Pause();
    // Clamped to the stream.
    void Seek(std::int64_t msec);
    void SetVolume(float volume);

    bool IsPlaying() const;
    bool IsPaused() const;
    bool IsSeeking() const { return isSeeking; }
    // Opened, and what plays at the position is at hand.
    bool CanPlay() const;
    std::int64_t Position() const;
    // 0 until the playlist has come.
    std::int64_t Length() const;
    // Why the stream cannot play; empty while it can.
    const std::string& Error() const { return error; }
    // Frames on which the picture shown was older than the position needed, since the open.
    int LatePictures() const { return latePictures; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    enum class Stage { Closed, Playlist, Ready, Failed };

    void Close();
    void Fail(std::string reason);
    std::unique_ptr<WebRequest> Request(const std::string& url) const;
    void TakePlaylist();
    void FetchSegments();
    void TakeSegments();
    void FeedDecoder();
    void Advance();
    void FinishSeek();
    // Shows the picture for the time when the decoder has it within the wait; returns whether it was decided.
    bool ShowPictureAt(std::int64_t msec, std::chrono::milliseconds wait);

    std::string category = "SE";
    std::string target;

    Stage stage = Stage::Closed;
    std::string error;
    std::string openedUrl;
    std::unique_ptr<WebRequest> playlistRequest;
    // The playlist asked for is a variant that a master playlist named, which must list segments.
    bool isVariantPlaylist = false;
    std::optional<HlsPlaylist> playlist;
    std::vector<std::optional<std::string>> segmentBytes;
    std::map<std::size_t, std::unique_ptr<WebRequest>> downloads;
    std::size_t nextFeed = 0;

    std::shared_ptr<VideoDecoder> decoder;
    std::shared_ptr<VideoSound> sound;
    Asset<VideoTexture> texture;
    // Kept exact, so that frames of a third of a millisecond more add up.
    double positionMsec = 0;
    std::int64_t shownMsec = -1;
    float volume = 1;
    bool isPlaying = false;
    bool isSeeking = false;
    int latePictures = 0;
};

} // namespace Engine
