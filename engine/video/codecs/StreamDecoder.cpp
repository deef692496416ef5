/*
 * Decodes MPEG-TS segments with FFmpeg on a thread of its own into queues of pictures and sound.
 * Feed queues a segment, Run takes them one by one, and DecodeSegment demuxes each from memory,
 * decodes its packets and passes the results to AddPicture and AddSound, from where TakePictureAt
 * and PullSound fetch them. One mutex guards the queues and flags, and one condition variable,
 * `changed`, wakes both sides. Restart raises `generation`; work begun under an older number sees
 * the difference and is thrown away. The decoding itself runs without the lock, so the callers
 * need not wait for it.
 */
#include "engine/video/codecs/StreamDecoder.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/graphics/Bitmap.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine {
namespace {

constexpr int IoBufferSize = 64 * 1024;
// A movie's pictures are held to the size of any other picture: the decoder makes each at the size that the stream
// claims, with several ahead, however few bytes the stream has.
constexpr int MaxPictureSide = Bitmap::MaxSide;

// A segment's bytes, read by the demuxer as if they were a file.
struct MemoryInput {
    const std::string& bytes;
    std::int64_t position = 0;

    static int Read(void* opaque, std::uint8_t* buffer, int size)
    {
        auto& input = *static_cast<MemoryInput*>(opaque);
        const std::int64_t left = static_cast<std::int64_t>(input.bytes.size()) - input.position;
        // The end has to be reported as AVERROR_EOF, not as a count of 0.
        if (left <= 0)
            return AVERROR_EOF;
        const auto count = static_cast<int>(std::min<std::int64_t>(left, size));
        std::copy_n(input.bytes.data() + input.position, count, buffer);
        input.position += count;
        return count;
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence)
    {
        auto& input = *static_cast<MemoryInput*>(opaque);
        const auto size = static_cast<std::int64_t>(input.bytes.size());
        // AVSEEK_FORCE is a flag that may be added to `whence`, so it is masked out first.
        // AVSEEK_SIZE only asks for the size and must not move the position.
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            input.position = offset;
            break;
        case SEEK_CUR:
            input.position += offset;
            break;
        case SEEK_END:
            input.position = size + offset;
            break;
        default:
            return -1;
        }
        // Keeps Read within the bytes. With 1000 bytes, SEEK_END with -188 gives 812, and a seek
        // to 2000 gives 1000.
        input.position = std::clamp<std::int64_t>(input.position, 0, size);
        return input.position;
    }
};

// Opens one segment for reading. `format` is null when that failed, which is the sign
// DecodeSegment looks for. FFmpeg keeps the address of `input`, so the object must stay where it
// was built.
struct Demuxer {
    MemoryInput input;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;

    explicit Demuxer(const std::string& bytes) : input{bytes}
    {
        // Has to come from av_malloc, since FFmpeg may free this buffer and put another in its
        // place.
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(IoBufferSize));
        io = avio_alloc_context(buffer, IoBufferSize, 0, &input, &MemoryInput::Read, nullptr, &MemoryInput::Seek);
        format = avformat_alloc_context();
        format->pb = io;
        // Tells FFmpeg that the I/O context is ours, so closing the format leaves it for the
        // destructor.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // A failed open already frees the context and nulls the pointer, and closing null does
        // nothing, so both failures end in the same state.
        if (avformat_open_input(&format, nullptr, av_find_input_format("mpegts"), nullptr) < 0 ||
            avformat_find_stream_info(format, nullptr) < 0)
            avformat_close_input(&format);
    }

    ~Demuxer()
    {
        avformat_close_input(&format);
        // Frees the buffer that the context holds now, which need not be the one allocated in the
        // constructor. The format goes first because it reads through `io`.
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

bool IsUsableSize(const AVCodecParameters& video)
{
    return video.width <= MaxPictureSide && video.height <= MaxPictureSide;
}

// The caller owns the result. Null when there is no decoder for the codec or it would not open;
// avcodec_free_context also nulls the pointer.
AVCodecContext* OpenDecoder(const AVStream& stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec)
        return nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    // Also for a size that changes within the stream.
    context->max_pixels = static_cast<std::int64_t>(MaxPictureSide) * MaxPictureSide;
    if (avcodec_parameters_to_context(context, stream.codecpar) < 0 || avcodec_open2(context, codec, nullptr) < 0)
        avcodec_free_context(&context);
    return context;
}

} // namespace

// The scaler writes whole blocks of pixels, past the end of a row whose width is no multiple of its block, which ran
// over the end of a picture of 426x240: it writes into rows of the width that FFmpeg pads them to, and the picture is
// copied out of them, bottom row first for the device.
struct RgbaRows {
    // In bytes: a row of 426 pixels takes 1704 and is padded to 1728, the next multiple of 64.
    static constexpr int RowAlignment = 64;

    std::array<std::uint8_t*, 4> planes{};
    std::array<int, 4> linesizes{};
    int width = 0;
    int height = 0;

    RgbaRows() = default;
    // The rows are owned and freed by the destructor, so a copy would free them twice.
    RgbaRows(const RgbaRows&) = delete;
    RgbaRows& operator=(const RgbaRows&) = delete;
    ~RgbaRows() { av_freep(&planes[0]); }

    // Whether there are rows for a picture of that size; they are kept from one picture to the next.
    bool Fit(int pictureWidth, int pictureHeight)
    {
        if (planes[0] && width == pictureWidth && height == pictureHeight)
            return true;
        av_freep(&planes[0]);
        width = pictureWidth;
        height = pictureHeight;
        return av_image_alloc(planes.data(), linesizes.data(), width, height, AV_PIX_FMT_RGBA, RowAlignment) >= 0;
    }

    void CopyBottomUp(std::vector<Color32>& pixels) const
    {
        const auto rowPixels = static_cast<std::size_t>(width);
        pixels.resize(rowPixels * static_cast<std::size_t>(height));
        for (int row = 0; row < height; ++row) {
            // Steps by the padded length of a row but copies only the picture's own pixels. In a
            // picture of 240 rows, row 0 goes to row 239.
            const std::uint8_t* source = planes[0] + static_cast<std::ptrdiff_t>(row) * linesizes[0];
            std::memcpy(pixels.data() + static_cast<std::size_t>(height - 1 - row) * rowPixels, source,
                        rowPixels * sizeof(Color32));
        }
    }
};

// What the decoding thread keeps from one segment to the next. The decoders live on because a
// picture may come out only after packets of the next segment; stream indices, time bases and the
// offset are set anew for each segment.
struct StreamDecoder::Codecs {
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    RgbaRows converted;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    int videoStream = -1;
    int audioStream = -1;
    AVRational videoTimeBase{1, 1};
    AVRational audioTimeBase{1, 1};
    std::int64_t offsetUsec = 0;

    ~Codecs()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        sws_freeContext(scaler);
        swr_free(&resampler);
    }

    // Makes the decoders forget what they hold, for a jump in the stream or after its end. The
    // resampler is freed as well, because it keeps leftover samples; ConvertSound makes a new one.
    // The scaler holds nothing of earlier pictures and stays.
    void Flush()
    {
        if (video)
            avcodec_flush_buffers(video);
        if (audio)
            avcodec_flush_buffers(audio);
        swr_free(&resampler);
    }

    // Takes the streams of the first segment; later segments must carry the same.
    bool Attach(AVFormatContext& format)
    {
        videoStream = av_find_best_stream(&format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        audioStream = av_find_best_stream(&format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        // Pictures are required, sound is not: without an audio stream, or without a decoder for
        // it, the movie plays silently.
        if (videoStream < 0 || !IsUsableSize(*format.streams[videoStream]->codecpar))
            return false;
        videoTimeBase = format.streams[videoStream]->time_base;
        if (audioStream >= 0)
            audioTimeBase = format.streams[audioStream]->time_base;
        // Opened once, with the parameters of the first segment that has the stream.
        if (!video)
            video = OpenDecoder(*format.streams[videoStream]);
        if (!audio && audioStream >= 0)
            audio = OpenDecoder(*format.streams[audioStream]);
        return video != nullptr;
    }

    // Turns a timestamp of the segment into milliseconds of the whole stream. The offset is added
    // in microseconds, before the division, so that it is not rounded twice.
    std::int64_t Msec(std::int64_t timestamp, AVRational timeBase) const
    {
        return (av_rescale_q(timestamp, timeBase, {1, 1000000}) + offsetUsec) / 1000;
    }

    std::unique_ptr<Picture> ConvertPicture()
    {
        auto picture = std::make_unique<Picture>();
        picture->width = frame->width;
        picture->height = frame->height;
        picture->msec = Msec(frame->best_effort_timestamp, videoTimeBase);
        // Returns the same scaler while size and format stay the same, and otherwise frees it and
        // makes another, so the old pointer must be overwritten. The size does not change, only
        // the pixel format, so the simplest filter is enough.
        scaler =
            sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                 frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
        if (!scaler || !converted.Fit(frame->width, frame->height))
            return nullptr;
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, converted.planes.data(),
                  converted.linesizes.data());
        converted.CopyBottomUp(picture->pixels);
        // Makes every pixel opaque, as Picture promises.
        for (Color32& pixel : picture->pixels)
            pixel.a = 255;
        return picture;
    }

    std::vector<StereoFrame> ConvertSound()
    {
        // Made from the first frame after a start or a Flush, since only a decoded frame tells the
        // format, rate and channels for certain. AV_SAMPLE_FMT_FLT interleaves left and right, so
        // the output can go straight into StereoFrames.
        if (!resampler) {
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, Mixer::SampleRate, &frame->ch_layout,
                                    static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
                swr_init(resampler) < 0) {
                swr_free(&resampler);
                return {};
            }
        }
        // An upper bound that includes samples still held from earlier frames. The vector is cut
        // to what was really written, and a negative result, an error, leaves it empty.
        const int room = swr_get_out_samples(resampler, frame->nb_samples);
        std::vector<StereoFrame> frames(static_cast<std::size_t>(std::max(room, 0)));
        auto* out = reinterpret_cast<std::uint8_t*>(frames.data());
        const int written = swr_convert(resampler, &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                        frame->nb_samples);
        frames.resize(static_cast<std::size_t>(std::max(written, 0)));
        return frames;
    }
};

// Run may begin before the constructor has returned, so the members that it uses must be declared
// before `thread`.
StreamDecoder::StreamDecoder() : codecs(std::make_unique<Codecs>()), thread([this] { Run(); }) {}

// The flag ends the waits in Run and AddPicture and, through IsCurrent, the packet loop. The lock
// is given up before the join, because the thread needs it to get out.
StreamDecoder::~StreamDecoder()
{
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
        changed.notify_all();
    }
    thread.join();
}

void StreamDecoder::Feed(std::string bytes, std::int64_t startMsec, bool isLast)
{
    const std::scoped_lock lock(mutex);
    segments.push_back({std::move(bytes), startMsec, isLast});
    changed.notify_all();
}

// Does not wait for the segment being decoded: the new generation makes its results worthless, and
// the notification frees a thread that waits in AddPicture. An error is kept, so a decoder that
// has failed stays stopped.
void StreamDecoder::Restart(std::int64_t fromMsec)
{
    const std::scoped_lock lock(mutex);
    ++generation;
    segments.clear();
    pictures.clear();
    sound.clear();
    dropBeforeMsec = fromMsec;
    lastPictureMsec = -1;
    hasDecodedLast = false;
    changed.notify_all();
}

std::unique_ptr<VideoDecoder::Picture> StreamDecoder::TakePictureAt(std::int64_t msec, std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex);
    // A picture later than `msec` proves that the right one is already there. Otherwise waiting is
    // pointless only after an error or when nothing is left to decode.
    const auto isDecided = [&] {
        const bool hasLater =
            std::ranges::any_of(pictures, [msec](const auto& picture) { return picture->msec > msec; });
        return hasLater || !error.empty() || (!isBusy && segments.empty());
    };
    changed.wait_for(lock, limit, isDecided);

    std::unique_ptr<Picture> shown;
    // With pictures at 0, 33 and 67, a call for 40 drops 0, returns 33 and leaves 67 in the queue.
    while (!pictures.empty() && pictures.front()->msec <= msec) {
        shown = std::move(pictures.front());
        pictures.pop_front();
    }
    if (shown)
        changed.notify_all();
    return shown;
}

bool StreamDecoder::IsDrained() const
{
    const std::scoped_lock lock(mutex);
    return hasDecodedLast && pictures.empty() && !isBusy && segments.empty();
}

std::string StreamDecoder::Error() const
{
    const std::scoped_lock lock(mutex);
    return error;
}

void StreamDecoder::PullSound(std::span<StereoFrame> output, float volume)
{
    const std::scoped_lock lock(mutex);
    const std::size_t count = std::min(output.size(), sound.size());
    for (std::size_t index = 0; index < count; ++index) {
        // Adds to what other sounds have put there, and leaves frames beyond the decoded sound as
        // they were.
        output[index].left += sound[index].left * volume;
        output[index].right += sound[index].right * volume;
    }
    sound.erase(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(count));
}

void StreamDecoder::Run()
{
    std::unique_lock lock(mutex);
    while (true) {
        // After an error no further segment is taken, though Feed still accepts them.
        changed.wait(lock, [this] { return isStopping || (!segments.empty() && error.empty()); });
        if (isStopping)
            return;
        Segment segment = std::move(segments.front());
        segments.pop_front();
        const std::uint64_t current = generation;
        // Set under the same lock as the pop, so that no one sees an empty queue and an idle
        // decoder while a segment is in hand.
        isBusy = true;
        lock.unlock();
        // After a restart the decoders hold pictures of the old place.
        if (current != decodedGeneration)
            codecs->Flush();
        // Used by this thread alone, so it needs no lock.
        decodedGeneration = current;
        DecodeSegment(std::move(segment), current);
        lock.lock();
        isBusy = false;
        changed.notify_all();
    }
}

void StreamDecoder::DecodeSegment(Segment segment, std::uint64_t current)
{
    Demuxer demuxer(segment.bytes);
    if (!demuxer.format || !codecs->Attach(*demuxer.format)) {
        const std::scoped_lock lock(mutex);
        error = "The stream's segment could not be read";
        return;
    }
    // The segment's first picture shows at its start; its sound keeps its place beside the pictures.
    const AVStream& pictures = *demuxer.format->streams[codecs->videoStream];
    // Example: a segment that starts at 4000 ms and whose first picture is stamped 10 s gets an
    // offset of -6 s, so a picture stamped 10.5 s shows at 4500 ms.
    const std::int64_t start =
        pictures.start_time == AV_NOPTS_VALUE ? 0 : av_rescale_q(pictures.start_time, pictures.time_base, {1, 1000000});
    codecs->offsetUsec = segment.startMsec * 1000 - start;

    Codecs& c = *codecs;
    // Takes every frame that is ready after each packet, so the decoder always has room for the
    // next packet. Sound goes by the same offset as the pictures.
    const auto drain = [&](AVCodecContext* decoder, bool isVideo) {
        while (avcodec_receive_frame(decoder, c.frame) == 0) {
            if (isVideo)
                AddPicture(c.ConvertPicture(), current);
            else
                AddSound(c.ConvertSound(), c.Msec(c.frame->best_effort_timestamp, c.audioTimeBase), current);
        }
    };
    // Asks before each packet, so a restart or the end of the decoder is noticed soon and not only
    // after the whole segment.
    while (IsCurrent(current) && av_read_frame(demuxer.format, c.packet) >= 0) {
        const bool isVideo = c.packet->stream_index == c.videoStream;
        // Packets of other streams get no decoder and are skipped, but are still released below,
        // since the one packet is used again.
        AVCodecContext* decoder = isVideo ? c.video : (c.packet->stream_index == c.audioStream ? c.audio : nullptr);
        if (decoder && avcodec_send_packet(decoder, c.packet) >= 0)
            drain(decoder, isVideo);
        av_packet_unref(c.packet);
    }
    // A null packet tells a decoder that the stream ends, and it gives out the frames it held
    // back. That is done for the last segment only: earlier, the next segment's packets bring them
    // out. A decoder ended this way takes no more packets until it is flushed.
    if (segment.isLast && IsCurrent(current)) {
        for (AVCodecContext* decoder : {c.video, c.audio}) {
            if (decoder && avcodec_send_packet(decoder, nullptr) >= 0)
                drain(decoder, decoder == c.video);
        }
        c.Flush();
        const std::scoped_lock lock(mutex);
        hasDecodedLast = true;
    }
}

// Takes the lock itself, so it must be called without it.
bool StreamDecoder::IsCurrent(std::uint64_t current) const
{
    const std::scoped_lock lock(mutex);
    return current == generation && !isStopping;
}

void StreamDecoder::AddPicture(std::unique_ptr<Picture> picture, std::uint64_t current)
{
    std::unique_lock lock(mutex);
    if (!picture || current != generation)
        return;
    // A picture that ends before the new start is never shown; the one that covers it is.
    if (picture->msec + pictureMsec <= dropBeforeMsec)
        return;
    // Holds decoding back while enough pictures are waiting, which bounds the memory. Sound is
    // decoded on the same thread, so it waits too.
    changed.wait(lock, [&] { return isStopping || current != generation || pictures.size() < MaxPicturesAhead; });
    // The lock was released during the wait, so a restart may have come in between, and this
    // picture would belong to the old place.
    if (isStopping || current != generation)
        return;
    lastPictureMsec = picture->msec;
    pictures.push_back(std::move(picture));
    changed.notify_all();
}

void StreamDecoder::AddSound(std::span<const StereoFrame> frames, std::int64_t firstMsec, std::uint64_t current)
{
    const std::scoped_lock lock(mutex);
    if (current != generation)
        return;
    // Cuts off the part before the new start: with a start at 5000, frames that begin at 4990 lose
    // their first 10 ms, and frames that end before 5000 are dropped whole.
    const std::int64_t skipMsec = std::max<std::int64_t>(dropBeforeMsec - firstMsec, 0);
    const auto skip = std::min(frames.size(), static_cast<std::size_t>(skipMsec * Mixer::SampleRate / 1000));
    sound.insert(sound.end(), frames.begin() + static_cast<std::ptrdiff_t>(skip), frames.end());
    // Too much sound never makes the thread wait; the oldest frames go instead.
    while (sound.size() > MaxSoundFrames)
        sound.pop_front();
}

} // namespace Engine

// What the engine looks up once it has loaded the module.
extern "C" Engine::VideoDecoder* MakeStreamDecoder()
{
    return new Engine::StreamDecoder();
}
