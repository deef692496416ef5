/*
 * Tests playlist parsing on literal texts, then a player that streams from a local HTTPS server.
 * The server's handler records the headers of a request and answers with bytes that a test
 * supplied, a refusal or a file of the sample movie. The fixture puts a player and an image on one
 * object and advances frames only when no transfer is running, so playing time depends on the
 * count of frames and not on the network's speed. Tests open an address, step until the player can
 * play or reports an error, and then compare its state with what the server recorded.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Texture.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Scene.h"
#include "engine/video/HlsPlaylist.h"
#include "tests/server/HttpsServer.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>
#include <mutex>

namespace Engine::Testing {
namespace {

using namespace std::literals;

using testing::ElementsAre;
using testing::Field;

constexpr std::int64_t SampleLengthMsec = 32000;
// Signed picks out these two names and the tests compare whole lists, so both the order and the
// values must match what is sent.
const std::vector<HttpHeader> SignedHeaders = {
    {"Cookie", "CloudFront-Policy=p; CloudFront-Key-Pair-Id=k; CloudFront-Signature=s;"},
    {"Origin", "https://origin.example"}};

TEST(HlsPlaylist, ListsSegmentsWithTheirTimesAtAbsoluteAddresses)
{
    // The first address ends in a carriage return, which must not become part of it. It is
    // relative to the playlist's folder, while the second starts at the server's root.
    const auto playlist = HlsPlaylist::Parse("#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4.0,\nsegment0.ts\r\n"
                                             "#EXTINF:2.5,\n/other/segment1.ts\n#EXT-X-ENDLIST\n",
                                             "https://cdn.example/movie/high/index.m3u8");
    ASSERT_TRUE(playlist);
    EXPECT_THAT(playlist->segments,
                ElementsAre(Field(&HlsPlaylist::Segment::url, "https://cdn.example/movie/high/segment0.ts"),
                            Field(&HlsPlaylist::Segment::url, "https://cdn.example/other/segment1.ts")));
    // The first segment lasts 4.0 s, so the second starts at 4000 ms, and 4000 + 2500 gives the
    // length of 6500.
    EXPECT_EQ(playlist->segments[1].startMsec, 4000);
    EXPECT_EQ(playlist->LengthMsec(), 6500);
    // A segment's start belongs to it and its end to the next one; a time past the end gives the
    // last segment.
    EXPECT_EQ(playlist->SegmentAt(3999), 0U);
    EXPECT_EQ(playlist->SegmentAt(4000), 1U);
    EXPECT_EQ(playlist->SegmentAt(99999), 1U);
}

TEST(HlsPlaylist, TakesTheVariantsOfAMasterPlaylist)
{
    const auto playlist = HlsPlaylist::Parse("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000\nlow/index.m3u8\n",
                                             "https://cdn.example/movie/index.m3u8");
    ASSERT_TRUE(playlist);
    EXPECT_THAT(playlist->variantUrls, ElementsAre("https://cdn.example/movie/low/index.m3u8"));
}

TEST(HlsPlaylist, RefusesWhatIsNoPlaylistOrLeavesTheWeb)
{
    const std::string base = "https://cdn.example/index.m3u8";
    // In turn: no playlist header, an address that is not on the web, a negative duration, and a
    // header with nothing listed after it.
    EXPECT_FALSE(HlsPlaylist::Parse("<html>", base));
    EXPECT_FALSE(HlsPlaylist::Parse("#EXTM3U\n#EXTINF:4,\nfile:///etc/passwd\n", base));
    EXPECT_FALSE(HlsPlaylist::Parse("#EXTM3U\n#EXTINF:-4,\nsegment0.ts\n", base));
    EXPECT_FALSE(HlsPlaylist::Parse("#EXTM3U\n", base));
}

// Serves the sample movie that the build made, and remembers the headers of every request.
class SampleStream {
public:
    // The body runs after the members are built, so the server already has its certificate file to
    // give.
    SampleStream() { Net::SetExtraRoots(server.CaFile()); }

    std::string Url(std::string_view quality) const
    {
        return server.Url() + "/MOVIE_SAMPLE/" + std::string(quality) + "/index.m3u8";
    }

    // Returns a copy made under the lock, so a request that comes in later does not change the
    // list a test is reading.
    std::vector<std::vector<HttpHeader>> Headers() const
    {
        const std::scoped_lock lock(mutex);
        return headers;
    }

    // Affects the files only: Answer looks among the given bytes first, so those are still served
    // after this call.
    void Refuse() { isRefusing = true; }
    std::string CaFile() const { return server.CaFile(); }

    // Served at "/given.m3u8" in place of a file.
    std::string GivenUrl(std::string text) { return Give("/given.m3u8", std::move(text)); }

    // Serves these bytes at the target, in place of a file.
    std::string Give(const std::string& target, std::string bytes)
    {
        const std::scoped_lock lock(mutex);
        // Giving the same target again replaces its earlier bytes.
        given[target] = std::move(bytes);
        return server.Url() + target;
    }

private:
    // Requests are recorded before the reply is chosen, so refused and unknown targets count in
    // Headers() too.
    HttpReply Answer(const HttpRequest& request)
    {
        {
            // The lock covers only the shared lists and is released before the file is read.
            const std::scoped_lock lock(mutex);
            headers.push_back(request.headers);
            if (const auto found = given.find(request.target); found != given.end())
                return {.body = found->second};
        }
        if (isRefusing)
            return {.status = 403, .body = "no"};
        const std::optional<std::string> file = Files::Read(MOVIES_FOLDER + request.target);
        return file ? HttpReply{.body = *file} : HttpReply{.status = 404, .body = "none"};
    }

    mutable std::mutex mutex;
    std::vector<std::vector<HttpHeader>> headers;
    std::map<std::string, std::string> given;
    std::atomic<bool> isRefusing = false;
    // Declared last because its handler uses the members above: they exist before it starts and
    // are destroyed after it.
    HttpsServer server{[this](const HttpRequest& request) { return Answer(request); }};
};

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest()
    {
        const Ref<Scene> scene = Scenes::Create("movie");
        scene->Wake();
        const Ref<GameObject> object = GameObject::CreateIn(*scene, "player");
        image = object->AddComponent<RawImage>();
        player = object->AddComponent<VideoPlayer>();
        player->requestHeaders = SignedHeaders;
    }

    // Frames go on only once the running requests have finished, as in a journey, so that a run repeats.
    void StepWithTransfers(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            // Poll comes before each check of IsBusy, so a transfer that ended during the wait is
            // noticed before waiting again.
            for (Net::Poll(); Net::IsBusy(); Net::Poll())
                Net::WaitForActivity(std::chrono::milliseconds(10));
            Step();
        }
    }

    bool StepWithTransfersUntil(const std::function<bool()>& condition)
    {
        // The sample plays 5000 ms in 150 frames, so 1800 frames are a minute of playing time;
        // after that the condition counts as failed. It is checked before the step, so one that
        // already holds costs no frame.
        for (int frame = 0; frame < 1800; ++frame) {
            if (condition())
                return true;
            StepWithTransfers();
        }
        return false;
    }

    bool Opens(std::string_view quality)
    {
        // An error ends the wait as well, so a failed stream returns false at once instead of
        // using up all the frames. The player is left paused.
        return player->Open(stream.Url(quality)) &&
               StepWithTransfersUntil([this] { return player->CanPlay() || !player->Error().empty(); }) &&
               player->Error().empty();
    }

    SampleStream stream;
    Ref<RawImage> image;
    Ref<VideoPlayer> player;
};

// The custom headers that a request carried, in order.
std::vector<HttpHeader> Signed(const std::vector<HttpHeader>& headers)
{
    std::vector<HttpHeader> found;
    for (const HttpHeader& header : headers) {
        // Repeated headers are all kept, so one sent twice would fail the comparison.
        if (header.name == "Cookie" || header.name == "Origin")
            found.push_back(header);
    }
    return found;
}

TEST_F(VideoPlayerTest, PlaysWithTheFrameClockAndSendsTheHeadersWithEveryRequest)
{
    ASSERT_TRUE(Opens("high"));
    EXPECT_EQ(player->Length(), SampleLengthMsec);
    EXPECT_TRUE(player->IsPaused());

    player->Play();
    StepWithTransfers(150);
    EXPECT_TRUE(player->IsPlaying());
    // 150 frames at 30 a second make 5000 ms; the 40 ms of leeway is a little more than one frame.
    EXPECT_NEAR(static_cast<double>(player->Position()), 5000, 40);
    ASSERT_TRUE(image->GetTexture());
    EXPECT_EQ(image->GetTexture()->Size(), Vector2(1280, 720));
    EXPECT_EQ(player->LatePictures(), 0);

    const auto headers = stream.Headers();
    // Without this lower bound the loop below would also pass on an empty list.
    ASSERT_GE(headers.size(), 3U) << "the playlist and at least two segments";
    for (const auto& request : headers)
        EXPECT_EQ(Signed(request), SignedHeaders);
}

TEST_F(VideoPlayerTest, SeeksWithinTheStreamAndStopsAtItsEnd)
{
    ASSERT_TRUE(Opens("low"));
    player->Seek(20000);
    EXPECT_TRUE(player->IsSeeking());
    ASSERT_TRUE(StepWithTransfersUntil([this] { return !player->IsSeeking(); }));
    // The player is still paused, so the position is exactly the one asked for, and the picture is
    // there without playing.
    EXPECT_EQ(player->Position(), 20000);
    EXPECT_EQ(image->GetTexture()->Size(), Vector2(426, 240));

    // From 31500 ms, 30 frames would reach 32500; the position has to stop at 32000 and playing
    // has to end.
    player->Seek(SampleLengthMsec - 500);
    ASSERT_TRUE(StepWithTransfersUntil([this] { return !player->IsSeeking() && player->CanPlay(); }));
    player->Play();
    StepWithTransfers(30);
    EXPECT_EQ(player->Position(), SampleLengthMsec);
    EXPECT_FALSE(player->IsPlaying());
}

// The sample beeps for the first 0.12 s of every second.
float LoudestOfTheNextSound()
{
    std::vector<StereoFrame> frames(2048);
    // Mixes straight into this buffer, so the test hears the sound without an audio device's
    // timing. The peak is taken from the left channel alone.
    Audio::GetMixer().Mix(frames);
    float loudest = 0;
    for (const StereoFrame& frame : frames)
        loudest = std::max(loudest, std::abs(frame.left));
    return loudest;
}

TEST_F(VideoPlayerTest, ItsSoundGoesThroughTheMixerAtItsVolume)
{
    ASSERT_TRUE(Opens("low"));
    player->Play();
    StepWithTransfers();
    EXPECT_GT(LoudestOfTheNextSound(), 0.05f);

    // Going back to the start puts a beep next again, so the silence below comes from the volume
    // and not from the gap between beeps.
    player->Seek(0);
    ASSERT_TRUE(StepWithTransfersUntil([this] { return !player->IsSeeking(); }));
    player->SetVolume(0);
    StepWithTransfers();
    EXPECT_EQ(LoudestOfTheNextSound(), 0.0f);
}

TEST_F(VideoPlayerTest, OpensOnlyWebAddressesWithHeadersThatCanBeSent)
{
    EXPECT_FALSE(player->Open("file:///etc/passwd"));
    EXPECT_FALSE(player->Error().empty());

    // A line break inside a value would begin another header line in the request, so Open has to
    // refuse the list as a whole.
    player->requestHeaders = {{"Cookie", "a=b\r\nHost: elsewhere"}};
    EXPECT_FALSE(player->Open(stream.Url("low")));
    Step(3);
    EXPECT_TRUE(stream.Headers().empty()) << "nothing was asked for";
}

// The headers sign the requests for the stream's own server: a playlist that names another keeps them from it.
TEST_F(VideoPlayerTest, TheHeadersGoOnlyToTheOriginOfTheOpenedAddress)
{
    SampleStream elsewhere;
    // Each stream's constructor passes on only its own certificate file, and here both servers
    // must be accepted.
    TrustAll({stream.CaFile(), elsewhere.CaFile()});
    const std::string master =
        stream.GivenUrl("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n" + elsewhere.Url("low") + "\n");
    ASSERT_TRUE(player->Open(master));
    ASSERT_TRUE(StepWithTransfersUntil([this] { return player->CanPlay() || !player->Error().empty(); }));
    EXPECT_EQ(player->Error(), "");

    // Only the master comes from the first server; everything after it is asked of the other one.
    ASSERT_EQ(stream.Headers().size(), 1U);
    EXPECT_EQ(Signed(stream.Headers().front()), SignedHeaders);
    ASSERT_GE(elsewhere.Headers().size(), 2U) << "the variant's playlist and a segment";
    for (const auto& request : elsewhere.Headers())
        EXPECT_THAT(Signed(request), testing::IsEmpty());
}

// A master playlist names media playlists; one that names itself again would be asked for without end.
TEST_F(VideoPlayerTest, AVariantThatListsVariantsAgainFails)
{
    // The relative name resolves to the address the playlist itself is served at, so the master is
    // its own variant.
    const std::string master = stream.GivenUrl("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\ngiven.m3u8\n");
    ASSERT_TRUE(player->Open(master));
    ASSERT_TRUE(StepWithTransfersUntil([this] { return !player->Error().empty(); }));
    EXPECT_FALSE(player->CanPlay());
    EXPECT_EQ(stream.Headers().size(), 2U) << "the master and its variant";
}

// The sample's first segment, its sequence header changed to claim pictures 8200 wide and 16 high.
std::string TooWideSegment()
{
    std::string bytes = Files::Read(MOVIES_FOLDER "/MOVIE_SAMPLE/low/segment0.ts").value();
    // The sv suffix keeps the zero bytes; as a plain C string the pattern would end at its first
    // byte and match anywhere.
    const std::size_t header = bytes.find("\x00\x00\x01\xb3"sv);
    const std::size_t extension = bytes.find("\x00\x00\x01\xb5"sv, header);
    // The low twelve bits of each size, then the two more of the width in the extension.
    bytes.replace(header + 4, 3, "\x00\x80\x10"sv);
    // The two extra bits become binary 10: the last bit of one byte is set and the first of the
    // next cleared. With the low bits at 8, the width is 2 * 4096 + 8 = 8200.
    bytes[extension + 5] = static_cast<char>(bytes[extension + 5] | 1);
    bytes[extension + 6] = static_cast<char>(bytes[extension + 6] & 0x7f);
    return bytes;
}

// The decoder makes every picture at the size that the stream claims, with room for several ahead.
TEST_F(VideoPlayerTest, AStreamWhosePicturesAreLargerThanAnyPictureFails)
{
    stream.Give("/wide.ts", TooWideSegment());
    ASSERT_TRUE(player->Open(stream.GivenUrl("#EXTM3U\n#EXTINF:4.0,\nwide.ts\n#EXT-X-ENDLIST\n")));
    player->Play();
    // Reaching one second also ends the wait, so a stream that wrongly plays fails at the next
    // check and not after 1800 frames.
    ASSERT_TRUE(StepWithTransfersUntil([this] { return player->Position() >= 1000 || !player->Error().empty(); }));
    EXPECT_FALSE(player->Error().empty());
    EXPECT_FALSE(image->GetTexture()) << "no picture was shown";
}

TEST_F(VideoPlayerTest, AStreamThatIsRefusedFails)
{
    stream.Refuse();
    // Open still succeeds, because the refusal is known only when the server's reply arrives.
    EXPECT_TRUE(player->Open(stream.Url("low")));
    ASSERT_TRUE(StepWithTransfersUntil([this] { return !player->Error().empty(); }));
    EXPECT_FALSE(player->CanPlay());
    EXPECT_EQ(player->Length(), 0);
}

} // namespace
} // namespace Engine::Testing
