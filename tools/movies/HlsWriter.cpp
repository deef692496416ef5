/*
 * Turns drawn pictures and stereo sound into HLS streams through FFmpeg, as MPEG-2 video and MP2
 * sound. Pictures are scaled and encoded as they come, while sound waits in a buffer until it
 * fills an encoder frame; both then pass through one encoding step into a shared muxer. Time
 * stamps come from running counts of pictures and samples, not from a clock. Finishing must come
 * last: it pads the sound, drains both encoders, closes the muxer and then replaces its playlist.
 */
#include "tools/movies/HlsWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Movies {
namespace {

constexpr int SoundBitRate = 128000;

void Check(int result, const char* what)
{
    if (result < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(result, reason, sizeof reason);
        throw Failure(std::string(what) + ": " + reason);
    }
}

// Clamps before scaling, since a level beyond full scale would not fit the cast. 0.5 gives
// 16383.5, rounded to 16384, and -1 gives -32767.
std::int16_t ToSample(float level)
{
    return static_cast<std::int16_t>(std::lround(std::clamp(level, -1.0f, 1.0f) * 32767));
}

} // namespace

struct HlsWriter::Encoders {
    Encoders(const std::filesystem::path& folder, const Quality& quality, int bitsAPixel)
        : folder(folder), quality(quality), bitsAPixel(bitsAPixel)
    {
        std::filesystem::create_directories(folder);
        const std::string playlist = (folder / "index.m3u8").string();
        Check(avformat_alloc_output_context2(&output, nullptr, "hls", playlist.c_str()), "hls output");
        av_opt_set_int(output->priv_data, "hls_time", SegmentSeconds, 0);
        // Zero means no limit, so early segments stay in the muxer's list.
        av_opt_set_int(output->priv_data, "hls_list_size", 0, 0);
        av_opt_set(output->priv_data, "hls_playlist_type", "vod", 0);
        // WritePlaylist spells out the same names, so a change to this pattern must be made there
        // too.
        av_opt_set(output->priv_data, "hls_segment_filename", (folder / "segment%d.ts").string().c_str(), 0);
        // Both streams must exist before the header is written, since the muxer sets itself up
        // from them.
        OpenVideo();
        OpenAudio();
        Check(avformat_write_header(output, nullptr), "header");
    }

    ~Encoders()
    {
        // A movie given up half-way is ended all the same, so that the muxer lets go of what it holds.
        if (!isFinished)
            av_write_trailer(output);
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_frame_free(&sound);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_free_context(output);
    }

    void OpenVideo()
    {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG2VIDEO);
        video = avcodec_alloc_context3(codec);
        video->width = quality.width;
        video->height = quality.height;
        // One tick is one picture, so a picture's number serves as its time stamp.
        video->time_base = {1, FramesPerSecond};
        video->framerate = {FramesPerSecond, 1};
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        // The same length as a segment, 120 pictures, so that a key picture stands wherever the
        // muxer has to cut.
        video->gop_size = FramesPerSegment;
        video->max_b_frames = 0;
        // Bits a second: 1280 * 720 * 6 = 5,529,600 for a film in high quality.
        video->bit_rate = static_cast<std::int64_t>(quality.width) * quality.height * bitsAPixel;
        video->flags |= AV_CODEC_FLAG_CLOSED_GOP;
        // Closed groups of pictures only start where they are asked to, never at a change of scene.
        av_opt_set_int(video, "sc_threshold", 1000000000, AV_OPT_SEARCH_CHILDREN);
        Check(avcodec_open2(video, codec, nullptr), "video encoder");
        videoStream = avformat_new_stream(output, nullptr);
        videoStream->time_base = video->time_base;
        Check(avcodec_parameters_from_context(videoStream->codecpar, video), "video parameters");
    }

    void OpenAudio()
    {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MP2);
        audio = avcodec_alloc_context3(codec);
        audio->sample_rate = SampleRate;
        audio->sample_fmt = AV_SAMPLE_FMT_S16;
        audio->bit_rate = SoundBitRate;
        av_channel_layout_default(&audio->ch_layout, 2);
        audio->time_base = {1, SampleRate};
        // Opening the encoder sets `frame_size`, on which AddSound, EncodeSound and Finish depend.
        Check(avcodec_open2(audio, codec, nullptr), "audio encoder");
        audioStream = avformat_new_stream(output, nullptr);
        audioStream->time_base = audio->time_base;
        Check(avcodec_parameters_from_context(audioStream->codecpar, audio), "audio parameters");
    }

    void AddPicture(const Engine::Bitmap& drawn)
    {
        // The encoder may still refer to the last picture's buffer, so each picture gets a new
        // one. This also resets the frame's fields, which is why they are set again below.
        av_frame_unref(picture);
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = quality.width;
        picture->height = quality.height;
        Check(av_frame_get_buffer(picture, 0), "picture buffer");
        // Keeps the scaler while the sizes stay the same and replaces it when a picture of another
        // size comes.
        scaler = sws_getCachedContext(scaler, drawn.width, drawn.height, AV_PIX_FMT_RGBA, quality.width, quality.height,
                                      AV_PIX_FMT_YUV420P, SWS_AREA, nullptr, nullptr, nullptr);
        if (!scaler)
            throw Failure("picture scaler");
        const auto* source = reinterpret_cast<const std::uint8_t*>(drawn.pixels.data());
        const int sourceStride = drawn.width * 4;
        sws_scale(scaler, &source, &sourceStride, 0, drawn.height, picture->data, picture->linesize);
        picture->pts = pictures;
        // Each segment starts with a picture that needs no other.
        picture->pict_type = pictures % FramesPerSegment == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        Encode(video, videoStream, picture);
        ++pictures;
    }

    void AddSound(std::span<const Engine::StereoFrame> frames)
    {
        for (const Engine::StereoFrame& frame : frames) {
            pending.push_back(ToSample(frame.left));
            pending.push_back(ToSample(frame.right));
        }
        // What is left, less than a frame, waits for the next call or for Finish. An MP2 frame has
        // 1152 samples a channel, so 2304 values.
        while (pending.size() >= static_cast<std::size_t>(audio->frame_size) * 2)
            EncodeSound();
    }

    void Finish()
    {
        // Refused before anything is flushed: 130 pictures throw, 240 make two segments.
        if (pictures == 0 || pictures % FramesPerSegment != 0)
            throw Failure(std::to_string(pictures) + " pictures fill no whole number of segments");
        // A picture lasts 44100 / 30 = 1470 samples, so 120 pictures need 176400 a channel. Sound
        // that runs past the pictures makes `missing` negative; it is then kept whole and nothing
        // is added.
        const std::int64_t samplesDue = static_cast<std::int64_t>(pictures) * SampleRate / FramesPerSecond;
        const std::int64_t missing = samplesDue - samplesWritten - static_cast<std::int64_t>(pending.size() / 2);
        pending.resize(pending.size() + static_cast<std::size_t>(std::max<std::int64_t>(missing, 0)) * 2, 0);
        // The last frame is filled up with silence, because EncodeSound takes whole frames. 176400
        // samples make 153 full frames and 144 samples over, so the sound can outlast the pictures
        // by part of a frame.
        while (!pending.empty()) {
            pending.resize(std::max(pending.size(), static_cast<std::size_t>(audio->frame_size) * 2), 0);
            EncodeSound();
        }
        // A null frame tells an encoder that its input has ended, and Encode collects the packets
        // it held back. Neither encoder takes more input after this.
        Encode(video, videoStream, nullptr);
        Encode(audio, audioStream, nullptr);
        // Set before the trailer is written, so that the destructor does not write it a second
        // time if this fails.
        isFinished = true;
        Check(av_write_trailer(output), "trailer");
        // Must follow the trailer, with which the muxer writes its own index.m3u8 to the same
        // path.
        WritePlaylist();
    }

    // Needs a whole encoder frame in `pending`, or the copy would read past its end; both callers
    // see to that.
    void EncodeSound()
    {
        av_frame_unref(sound);
        sound->format = audio->sample_fmt;
        sound->nb_samples = audio->frame_size;
        sound->sample_rate = SampleRate;
        av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
        Check(av_frame_get_buffer(sound, 0), "sound buffer");
        const std::size_t count = static_cast<std::size_t>(sound->nb_samples) * 2;
        std::copy_n(pending.begin(), count, reinterpret_cast<std::int16_t*>(sound->data[0]));
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count));
        sound->pts = samplesWritten;
        samplesWritten += sound->nb_samples;
        Encode(audio, audioStream, sound);
    }

    // One frame may yield no packet or several, hence the loop.
    void Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame)
    {
        Check(avcodec_send_frame(codec, frame), "encode");
        AVPacket* packet = av_packet_alloc();
        while (avcodec_receive_packet(codec, packet) == 0) {
            // The muxer may have changed the stream's time base in the header: with 1/90000,
            // picture 30 moves from time 30 to 90000.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes over the packet's data and leaves it blank, so the same packet can be filled
            // again.
            Check(av_interleaved_write_frame(output, packet), "write");
        }
        av_packet_free(&packet);
    }

    // The muxer measures the last segment without its last picture's time; every segment holds exactly its length.
    void WritePlaylist() const
    {
        std::string text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:" + std::to_string(SegmentSeconds) +
                           "\n#EXT-X-MEDIA-SEQUENCE:0\n#EXT-X-PLAYLIST-TYPE:VOD\n";
        for (int segment = 0; segment < pictures / FramesPerSegment; ++segment)
            text +=
                "#EXTINF:" + std::to_string(SegmentSeconds) + ".000000,\nsegment" + std::to_string(segment) + ".ts\n";
        text += "#EXT-X-ENDLIST\n";
        std::FILE* file = std::fopen((folder / "index.m3u8").string().c_str(), "wb");
        // Text may sit in a buffer until fclose, so its result counts too.
        if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0)
            throw Failure("playlist");
    }

    std::filesystem::path folder;
    // A reference, so the caller's Quality must outlive the encoders. MovieWriter passes elements
    // of `Qualities`, which last as long as the program.
    const Quality& quality;
    int bitsAPixel;
    AVFormatContext* output = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = av_frame_alloc();
    AVFrame* sound = av_frame_alloc();
    std::vector<std::int16_t> pending; // left and right in turn, short of a whole sound frame
    std::int64_t samplesWritten = 0;
    // Also the next picture's time stamp, and at the end it gives the number of segments.
    int pictures = 0;
    bool isFinished = false;
};

HlsWriter::HlsWriter(const std::filesystem::path& folder, const Quality& quality, int bitsAPixel)
    : encoders(std::make_unique<Encoders>(folder, quality, bitsAPixel))
{}

// Defined here, where Encoders is complete, because unique_ptr needs the whole type to delete it.
HlsWriter::~HlsWriter() = default;

void HlsWriter::AddPicture(const Engine::Bitmap& picture)
{
    encoders->AddPicture(picture);
}

void HlsWriter::AddSound(std::span<const Engine::StereoFrame> frames)
{
    encoders->AddSound(frames);
}

void HlsWriter::Finish()
{
    encoders->Finish();
}

MovieWriter::MovieWriter(const std::filesystem::path& folder)
{
    for (const Quality& quality : Qualities)
        writers.push_back(std::make_unique<HlsWriter>(folder / quality.folder, quality, FilmBitsAPixel));
}

void MovieWriter::AddPicture(const Engine::Bitmap& picture)
{
    for (const auto& writer : writers)
        writer->AddPicture(picture);
    // Counts a picture once, not once a quality, and after the writers have all taken it.
    ++pictureCount;
}

void MovieWriter::AddSound(std::span<const Engine::StereoFrame> frames)
{
    for (const auto& writer : writers)
        writer->AddSound(frames);
}

void MovieWriter::Finish()
{
    for (const auto& writer : writers)
        writer->Finish();
}

} // namespace Movies
