/*
 * Fetches a stream's playlist and segments, hands the segments to a decoder and shows its pictures
 * at a position that the frame clock moves. Open starts the first request, and from then on
 * OnUpdate does the work: it waits for the playlist, following one list of variants at most, then
 * takes, fetches and feeds segments each frame and either finishes a seek or advances. `nextFeed`
 * is the index of the first segment that the decoder has not been given, and the fetching, the
 * feeding and CanPlay all go by it. The mixer pulls the sound from the decoder by itself, steered
 * through two atomics of VideoSound.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Surface.h"
#include "engine/net/Url.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/video/VideoDecoder.h"

#include <atomic>
#include <cmath>

namespace Engine {

ENGINE_COMPONENT(VideoPlayer, "VideoPlayer");

namespace {

// Segments fetched and handed to the decoder ahead of the one that plays.
constexpr std::size_t SegmentsAhead = 2;
// How long a frame waits for the decoder before it shows the picture it has. Decoding is far quicker than playing, so
// the wait only comes into play when the machine is too busy; a journey's frames then still repeat.
constexpr std::chrono::milliseconds PlayingWait{250};
constexpr std::chrono::milliseconds SeekingWait{1000};
// Whole milliseconds: 33.
constexpr std::int64_t PictureMsec = 1000 / 30;

// A header that the transfer would send otherwise than given, or split in two.
bool IsSendable(const HttpHeader& header)
{
    // The cast matters where char is signed: a byte from 0x80 up would otherwise be negative and
    // count as a control character.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    return !header.name.empty() && std::ranges::none_of(header.name, isControl) &&
           header.name.find(':') == std::string::npos && std::ranges::none_of(header.value, isControl);
}

} // namespace

// The picture that the decoder gives, drawn by the RawImage. Its pixels go to the device when it is next drawn.
class VideoTexture : public Texture {
public:
    VideoTexture(int width, int height) : Texture(width, height) {}

    // Only keeps the pixels. Several writes between two draws cost one upload, that of the last.
    void Write(std::vector<Color32> bottomUpPixels)
    {
        pixels = std::move(bottomUpPixels);
        isStale = true;
    }

    Bitmap ReadPixels() const override
    {
        Bitmap bitmap(width, height);
        // Before the first picture there are no pixels, and the bitmap stays as it was made. The
        // flip is needed because the decoder's rows start at the bottom.
        if (pixels.size() == bitmap.pixels.size())
            bitmap.pixels = pixels;
        bitmap.FlipVertically();
        return bitmap;
    }

    // Makes the surface on the first draw and uploads only after a new Write. The surface and the
    // flag change in a const method, hence the mutable flag.
    Gl::Surface& DeviceSurface() const override
    {
        if (!surface)
            surface = std::make_unique<Gl::Surface>(width, height, Gl::Surface::Format::Color);
        if (isStale && pixels.size() == static_cast<std::size_t>(width) * height)
            surface->WriteOpaqueRows(0, height, pixels.data());
        isStale = false;
        return *surface;
    }

private:
    std::vector<Color32> pixels;
    mutable bool isStale = false;
};

// The decoder's sound, which the mixer pulls while the player plays.
class VideoSound : public SoundStream {
public:
    explicit VideoSound(std::shared_ptr<VideoDecoder> decoder) : decoder(std::move(decoder)) {}

    // Runs when the mixer asks for sound, not in the player's update, so the two values it reads
    // are atomic. While not playing it leaves the output and the decoder's queued sound untouched.
    void MixInto(std::span<StereoFrame> output, float categoryVolume) override
    {
        if (isPlaying)
            decoder->PullSound(output, categoryVolume * volume);
    }

    std::atomic<bool> isPlaying = false;
    std::atomic<float> volume = 1;

private:
    std::shared_ptr<VideoDecoder> decoder;
};

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer()
{
    Close();
}

void VideoPlayer::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    fields("category", category);
    fields("target", target);
    fields("volume", volume);
}

bool VideoPlayer::Open(const std::string& url)
{
    // Closing first means that a refused address also ends the stream that was open, and that a
    // Play from before the Open is forgotten.
    Close();
    if (!Url::IsWebAddress(url)) {
        Log::Warning("A movie is only opened from http or https: {}", url);
        Fail("not a web address");
        return false;
    }
    if (!std::ranges::all_of(requestHeaders, IsSendable)) {
        Log::Warning("A movie's request header holds a character that cannot be sent");
        Fail("a header cannot be sent");
        return false;
    }
    stage = Stage::Playlist;
    // Must be set before Request, which compares each address with it to decide on the headers.
    openedUrl = url;
    playlistRequest = Request(url);
    return true;
}

// May be called while the playlist is still on its way: the wish is kept and playing begins once
// the stream is ready. At the end it does nothing until a Seek has moved the position back.
void VideoPlayer::Play()
{
    if (stage == Stage::Failed)
        return;
    // Before the playlist has come, position and length are both 0; without the second test that
    // would count as the end.
    if (Position() >= Length() && Length() > 0)
        return;
    isPlaying = true;
}

void VideoPlayer::Pause()
{
    isPlaying = false;
}

// Ignored until the stream is ready. `isPlaying` is left alone, so a stream that played goes on
// after the seek. With segments of 4000 ms, a seek to 5000 feeds again from segment 1, and the
// decoder drops what lies before 5000.
void VideoPlayer::Seek(std::int64_t msec)
{
    if (stage != Stage::Ready)
        return;
    positionMsec = static_cast<double>(std::clamp<std::int64_t>(msec, 0, Length()));
    decoder->Restart(Position());
    nextFeed = playlist->SegmentAt(Position());
    // No picture counts as shown now, so FinishSeek has to wait for one from the new place.
    shownMsec = -1;
    isSeeking = true;
}

void VideoPlayer::SetVolume(float newVolume)
{
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    if (sound)
        sound->volume = volume;
}

bool VideoPlayer::IsPlaying() const
{
    return isPlaying && stage == Stage::Ready;
}

bool VideoPlayer::IsPaused() const
{
    return !isPlaying;
}

bool VideoPlayer::CanPlay() const
{
    // True once the segment at the position has been handed to the decoder; its pictures may still
    // be in the making.
    return stage == Stage::Ready && nextFeed > playlist->SegmentAt(Position());
}

std::int64_t VideoPlayer::Position() const
{
    return std::llround(positionMsec);
}

std::int64_t VideoPlayer::Length() const
{
    return playlist ? playlist->LengthMsec() : 0;
}

void VideoPlayer::OnUpdate()
{
    if (stage == Stage::Playlist)
        TakePlaylist();
    // Tested after TakePlaylist, which may have made the stream ready in this very frame.
    if (stage != Stage::Ready)
        return;
    TakeSegments();
    FetchSegments();
    FeedDecoder();
    if (const std::string reason = decoder->Error(); !reason.empty()) {
        Fail(reason);
        return;
    }
    if (isSeeking)
        FinishSeek();
    else if (isPlaying)
        Advance();
    // Set after Advance, which may have reached the end, so that the sound stops in the same
    // frame. It is also silent during a seek.
    if (sound)
        sound->isPlaying = IsPlaying() && !isSeeking;
}

void VideoPlayer::OnDestroy()
{
    Close();
}

// Returns to the state before any Open and can be called repeatedly. The texture is kept, so the
// image goes on showing the last picture.
void VideoPlayer::Close()
{
    if (sound)
        Audio::GetMixer().RemoveStream(sound);
    sound.reset();
    decoder.reset();
    playlistRequest.reset();
    isVariantPlaylist = false;
    downloads.clear();
    segmentBytes.clear();
    playlist.reset();
    stage = Stage::Closed;
    error.clear();
    positionMsec = 0;
    shownMsec = -1;
    nextFeed = 0;
    isPlaying = false;
    isSeeking = false;
    latePictures = 0;
}

void VideoPlayer::Fail(std::string reason)
{
    Log::Warning("The movie stops: {}", reason);
    const std::string kept = std::move(reason);
    // Close clears the error and sets the stage to Closed, so both are set after it.
    Close();
    stage = Stage::Failed;
    error = kept;
}

// A playlist may name any server, and the headers may sign the requests: they are for the stream's own.
std::unique_ptr<WebRequest> VideoPlayer::Request(const std::string& url) const
{
    // Compared with the address given to Open, not with the one that a redirect led to.
    const bool isOwnOrigin = Url::IsSameOrigin(url, openedUrl);
    return std::make_unique<WebRequest>(
        WebRequest::Message{.url = url,
                            .headers = isOwnOrigin ? requestHeaders : std::vector<HttpHeader>(),
                            .redirects = WebRequest::Redirects::WithinOrigin});
}

// A reply that came from elsewhere than a web address, or with a failure, stops the stream.
static std::optional<std::string> ReplyFailure(const WebRequest& request)
{
    if (!request.IsSuccess())
        return request.Error().empty() ? "the server answered " + std::to_string(request.StatusCode())
                                       : request.Error();
    if (!Url::IsWebAddress(request.FinalUrl()))
        return "redirected away from the web";
    return std::nullopt;
}

void VideoPlayer::TakePlaylist()
{
    if (!playlistRequest->IsDone())
        return;
    if (const auto failure = ReplyFailure(*playlistRequest)) {
        Fail("the playlist: " + *failure);
        return;
    }
    // Relative addresses are resolved against the address that the reply came from, after
    // redirects.
    std::optional<HlsPlaylist> read = HlsPlaylist::Parse(playlistRequest->Body(), playlistRequest->FinalUrl());
    if (!read) {
        Fail("the playlist cannot be read");
        return;
    }
    // A list with segments is played as it is, even if it names variants too. Without segments
    // there is at least one variant, since Parse returns nothing for an empty list.
    if (read->segments.empty()) {
        // Only one step from a list of variants is followed, so playlists that name each other
        // cannot keep the player fetching for ever.
        if (isVariantPlaylist) {
            Fail("a variant's playlist lists variants again");
            return;
        }
        // A list of variants: the first is the one to play.
        playlistRequest = Request(read->variantUrls.front());
        isVariantPlaylist = true;
        return;
    }
    decoder = VideoDecoder::Open();
    if (!decoder) {
        Fail("the movies' codecs are missing");
        return;
    }
    playlistRequest.reset();
    playlist = std::move(read);
    // One slot for each segment: `segmentBytes`, `downloads` and `nextFeed` all use the index in
    // the playlist.
    segmentBytes.assign(playlist->segments.size(), std::nullopt);
    sound = std::make_shared<VideoSound>(decoder);
    // SetVolume reaches only a sound that exists, so a volume set earlier is passed on here.
    sound->volume = volume;
    Audio::GetMixer().AddStream(sound, category);
    stage = Stage::Ready;
}

void VideoPlayer::FetchSegments()
{
    // Counts from the next segment to feed, not from the one that plays. While segment 3 plays, 3
    // and 4 are with the decoder, so 5 and 6 are fetched and held.
    const std::size_t end = std::min(nextFeed + SegmentsAhead, segmentBytes.size());
    for (std::size_t index = nextFeed; index < end; ++index) {
        if (!segmentBytes[index] && !downloads.contains(index))
            downloads.emplace(index, Request(playlist->segments[index].url));
    }
}

void VideoPlayer::TakeSegments()
{
    for (auto download = downloads.begin(); download != downloads.end();) {
        if (!download->second->IsDone()) {
            ++download;
            continue;
        }
        if (const auto failure = ReplyFailure(*download->second)) {
            Fail("a segment: " + *failure);
            return;
        }
        // Stored by index, so a download begun before a seek still lands in its own slot.
        segmentBytes[download->first] = download->second->Body();
        download = downloads.erase(download);
    }
}

void VideoPlayer::FeedDecoder()
{
    const std::size_t playing = playlist->SegmentAt(Position());
    // Stops at the first segment that has not arrived, even if a later one has, because the
    // decoder needs them in order.
    while (nextFeed < segmentBytes.size() && nextFeed < playing + SegmentsAhead && segmentBytes[nextFeed]) {
        const HlsPlaylist::Segment& segment = playlist->segments[nextFeed];
        // Feeds a copy; the bytes stay in their slot, so a seek back needs no new download.
        decoder->Feed(*segmentBytes[nextFeed], segment.startMsec, nextFeed + 1 == segmentBytes.size());
        ++nextFeed;
    }
}

void VideoPlayer::FinishSeek()
{
    // When no picture comes within the wait, the seek stays open and the next frame tries again;
    // the position does not move meanwhile.
    if (CanPlay() && ShowPictureAt(Position(), SeekingWait))
        isSeeking = false;
}

void VideoPlayer::Advance()
{
    if (!CanPlay())
        return; // waits for the segment
    // The delta is in seconds. The position stops exactly at the length, which the test for the
    // end below relies on.
    positionMsec = std::min(positionMsec + Time::UnscaledDelta() * 1000.0, static_cast<double>(Length()));
    ShowPictureAt(Position(), PlayingWait);
    // Late means more than 66 ms behind: at position 1000 a picture of 930 counts, one of 934 does
    // not. Once the decoder is drained no newer picture can come, so the last one may stay without
    // being counted.
    if (shownMsec >= 0 && Position() - shownMsec > 2 * PictureMsec && !decoder->IsDrained())
        ++latePictures;
    if (Position() >= Length())
        isPlaying = false;
}

bool VideoPlayer::ShowPictureAt(std::int64_t msec, std::chrono::milliseconds wait)
{
    std::unique_ptr<VideoDecoder::Picture> picture = decoder->TakePictureAt(msec, wait);
    // Nothing new is fine while a picture of this place is already shown; right after a Seek,
    // which sets -1, it means still undecided.
    if (!picture)
        return shownMsec >= 0;
    shownMsec = picture->msec;
    const Ref<RawImage> image = target.empty() ? GetComponent<RawImage>() : Find<RawImage>(target);
    // The image gets a new texture only when the size changes; otherwise the same texture takes
    // the new pixels.
    if (!texture || texture->Width() != picture->width || texture->Height() != picture->height) {
        texture = MakeAsset<VideoTexture>(picture->width, picture->height);
        if (image)
            image->SetTexture(texture);
    }
    texture->Write(std::move(picture->pixels));
    if (image)
        image->SetMaterialDirty();
    return true;
}

} // namespace Engine
