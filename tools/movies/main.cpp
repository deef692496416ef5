// Makes the sample's streamed movie at build time: one film of exactly 32 seconds in three qualities, each an HLS
// playlist of 4-second MPEG-TS segments, whose every frame shows its quality, size and time over a tone that beeps
// each second. The titles' and episodes' thumbnails are pictures of the packed content.
//
//     movie-maker OUT_FOLDER

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "engine/device/CommandLine.h"
#include "engine/graphics/Bitmap.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Engine::Bitmap;
using Engine::Color32;

constexpr int FramesPerSecond = 30;
constexpr int Seconds = 32;
constexpr int FrameCount = FramesPerSecond * Seconds;
constexpr int SegmentSeconds = 4;
constexpr int SampleRate = 44100;
constexpr double BeepSeconds = 0.12;
constexpr double BeepHertz = 880;
constexpr double BeepLoudness = 0.25;

struct Quality {
    const char* folder;
    const char* label;
    int width;
    int height;
    Color32 tint;
};

constexpr std::array<Quality, 3> Qualities = {{
    {"low", "LOW", 426, 240, {40, 90, 150, 255}},
    {"middle", "MIDDLE", 640, 360, {40, 130, 90, 255}},
    {"high", "HIGH", 1280, 720, {150, 70, 110, 255}},
}};

// ---- a 5x7 pixel font for the few characters that the frames show

struct Glyph {
    char character;
    std::array<std::uint8_t, 7> rows; // the high five bits of each, left first
};

constexpr std::array<Glyph, 31> Font = {{
    {'0', {0x70, 0x88, 0x98, 0xA8, 0xC8, 0x88, 0x70}}, {'1', {0x20, 0x60, 0x20, 0x20, 0x20, 0x20, 0x70}},
    {'2', {0x70, 0x88, 0x08, 0x10, 0x20, 0x40, 0xF8}}, {'3', {0xF8, 0x10, 0x20, 0x10, 0x08, 0x88, 0x70}},
    {'4', {0x10, 0x30, 0x50, 0x90, 0xF8, 0x10, 0x10}}, {'5', {0xF8, 0x80, 0xF0, 0x08, 0x08, 0x88, 0x70}},
    {'6', {0x30, 0x40, 0x80, 0xF0, 0x88, 0x88, 0x70}}, {'7', {0xF8, 0x08, 0x10, 0x20, 0x40, 0x40, 0x40}},
    {'8', {0x70, 0x88, 0x88, 0x70, 0x88, 0x88, 0x70}}, {'9', {0x70, 0x88, 0x88, 0x78, 0x08, 0x10, 0x60}},
    {':', {0x00, 0x60, 0x60, 0x00, 0x60, 0x60, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x60, 0x60}},
    {'x', {0x00, 0x00, 0x88, 0x50, 0x20, 0x50, 0x88}}, {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8}},
    {'L', {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xF8}}, {'O', {0x70, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70}},
    {'W', {0x88, 0x88, 0x88, 0xA8, 0xA8, 0xA8, 0x50}}, {'M', {0x88, 0xD8, 0xA8, 0xA8, 0x88, 0x88, 0x88}},
    {'I', {0x70, 0x20, 0x20, 0x20, 0x20, 0x20, 0x70}}, {'D', {0xF0, 0x88, 0x88, 0x88, 0x88, 0x88, 0xF0}},
    {'E', {0xF8, 0x80, 0x80, 0xF0, 0x80, 0x80, 0xF8}}, {'H', {0x88, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88}},
    {'G', {0x70, 0x88, 0x80, 0xB8, 0x88, 0x88, 0x78}}, {'V', {0x88, 0x88, 0x88, 0x88, 0x88, 0x50, 0x20}},
    {'T', {0xF8, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}}, {'R', {0xF0, 0x88, 0x88, 0xF0, 0xA0, 0x90, 0x88}},
    {'S', {0x78, 0x80, 0x80, 0x70, 0x08, 0x08, 0xF0}}, {'A', {0x70, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88}},
    {'N', {0x88, 0xC8, 0xA8, 0x98, 0x88, 0x88, 0x88}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
    {'P', {0xF0, 0x88, 0x88, 0xF0, 0x80, 0x80, 0x80}},
}};

const Glyph* FindGlyph(char character)
{
    for (const Glyph& glyph : Font) {
        if (glyph.character == character)
            return &glyph;
    }
    return nullptr;
}

void FillRect(Bitmap& picture, int left, int top, int width, int height, Color32 colour)
{
    for (int y = std::max(top, 0); y < std::min(top + height, picture.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, picture.width); ++x)
            picture.At(x, y) = colour;
    }
}

constexpr int GlyphAdvance = 6;
constexpr int GlyphHeight = 7;

void DrawText(Bitmap& picture, std::string_view text, int left, int top, int scale, Color32 colour)
{
    for (std::size_t index = 0; index < text.size(); ++index) {
        const Glyph* glyph = FindGlyph(text[index]);
        if (!glyph)
            continue;
        const int glyphLeft = left + static_cast<int>(index) * GlyphAdvance * scale;
        for (int row = 0; row < GlyphHeight; ++row) {
            for (int column = 0; column < 5; ++column) {
                if (glyph->rows[row] & (0x80 >> column))
                    FillRect(picture, glyphLeft + column * scale, top + row * scale, scale, scale, colour);
            }
        }
    }
}

int TextWidth(std::string_view text, int scale)
{
    return static_cast<int>(text.size()) * GlyphAdvance * scale - scale;
}

void DrawCentredText(Bitmap& picture, std::string_view text, int top, int scale, Color32 colour)
{
    DrawText(picture, text, (picture.width - TextWidth(text, scale)) / 2, top, scale, colour);
}

// ---- the frames

void FillBackground(Bitmap& picture, Color32 tint)
{
    for (int y = 0; y < picture.height; ++y) {
        const float shade = 0.45f + 0.55f * static_cast<float>(picture.height - y) / static_cast<float>(picture.height);
        const Color32 colour{static_cast<std::uint8_t>(tint.r * shade), static_cast<std::uint8_t>(tint.g * shade),
                             static_cast<std::uint8_t>(tint.b * shade), 255};
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = colour;
    }
}

std::string TimeText(int frame)
{
    const int millis = frame * 1000 / FramesPerSecond;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d.%03d", millis / 60000, millis / 1000 % 60, millis % 1000);
    return text;
}

Bitmap DrawFrame(const Quality& quality, int frame)
{
    Bitmap picture(quality.width, quality.height);
    FillBackground(picture, quality.tint);
    const Color32 white{255, 255, 255, 255};
    const int scale = std::max(quality.height / 60, 1);
    const std::string title =
        std::string(quality.label) + " " + std::to_string(quality.width) + "x" + std::to_string(quality.height);
    DrawCentredText(picture, title, quality.height / 4, scale, white);
    DrawCentredText(picture, TimeText(frame), quality.height / 2, scale * 3 / 2, white);

    // A block that crosses the picture once a second, so that motion shows.
    const int block = quality.height / 12;
    const int travel = quality.width - block;
    const int x = travel * (frame % FramesPerSecond) / (FramesPerSecond - 1);
    FillRect(picture, x, quality.height - block * 2, block, block, {250, 220, 90, 255});
    return picture;
}

// ---- encoding

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Check(int result, const char* what)
{
    if (result < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(result, reason, sizeof reason);
        throw Failure(std::string(what) + ": " + reason);
    }
}

class HlsWriter {
public:
    HlsWriter(const std::filesystem::path& folder, const Quality& quality) : folder(folder), quality(quality)
    {
        std::filesystem::create_directories(folder);
        const std::string playlist = (folder / "index.m3u8").string();
        Check(avformat_alloc_output_context2(&output, nullptr, "hls", playlist.c_str()), "hls output");
        av_opt_set_int(output->priv_data, "hls_time", SegmentSeconds, 0);
        av_opt_set_int(output->priv_data, "hls_list_size", 0, 0);
        av_opt_set(output->priv_data, "hls_playlist_type", "vod", 0);
        av_opt_set(output->priv_data, "hls_segment_filename", (folder / "segment%d.ts").string().c_str(), 0);
        OpenVideo();
        OpenAudio();
        Check(avformat_write_header(output, nullptr), "header");
        scaler = sws_getContext(quality.width, quality.height, AV_PIX_FMT_RGBA, quality.width, quality.height,
                                AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    }

    ~HlsWriter()
    {
        sws_freeContext(scaler);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_free_context(output);
    }

    void WriteAll()
    {
        AVFrame* picture = av_frame_alloc();
        AVFrame* sound = av_frame_alloc();
        std::int64_t samplesWritten = 0;
        for (int frame = 0; frame < FrameCount; ++frame) {
            WritePicture(picture, frame);
            const std::int64_t samplesDue = static_cast<std::int64_t>(frame + 1) * SampleRate / FramesPerSecond;
            while (samplesWritten + audio->frame_size <= samplesDue)
                samplesWritten += WriteSound(sound, samplesWritten);
        }
        const std::int64_t totalSamples = static_cast<std::int64_t>(Seconds) * SampleRate;
        while (samplesWritten < totalSamples)
            samplesWritten += WriteSound(sound, samplesWritten);
        Encode(video, videoStream, nullptr);
        Encode(audio, audioStream, nullptr);
        Check(av_write_trailer(output), "trailer");
        av_frame_free(&picture);
        av_frame_free(&sound);
        WritePlaylist();
    }

private:
    // The muxer measures the last segment without its last picture's time; every segment holds exactly four seconds.
    void WritePlaylist() const
    {
        std::string text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:4\n#EXT-X-MEDIA-SEQUENCE:0\n"
                           "#EXT-X-PLAYLIST-TYPE:VOD\n";
        for (int segment = 0; segment < Seconds / SegmentSeconds; ++segment)
            text += "#EXTINF:4.000000,\nsegment" + std::to_string(segment) + ".ts\n";
        text += "#EXT-X-ENDLIST\n";
        std::FILE* file = std::fopen((folder / "index.m3u8").string().c_str(), "wb");
        if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0)
            throw Failure("playlist");
    }

    void OpenVideo()
    {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG2VIDEO);
        video = avcodec_alloc_context3(codec);
        video->width = quality.width;
        video->height = quality.height;
        video->time_base = {1, FramesPerSecond};
        video->framerate = {FramesPerSecond, 1};
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        video->gop_size = FramesPerSecond * SegmentSeconds;
        video->max_b_frames = 0;
        video->bit_rate = static_cast<std::int64_t>(quality.width) * quality.height * 3;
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
        audio->bit_rate = 128000;
        av_channel_layout_default(&audio->ch_layout, 2);
        audio->time_base = {1, SampleRate};
        Check(avcodec_open2(audio, codec, nullptr), "audio encoder");
        audioStream = avformat_new_stream(output, nullptr);
        audioStream->time_base = audio->time_base;
        Check(avcodec_parameters_from_context(audioStream->codecpar, audio), "audio parameters");
    }

    void WritePicture(AVFrame* picture, int frame)
    {
        av_frame_unref(picture);
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = quality.width;
        picture->height = quality.height;
        Check(av_frame_get_buffer(picture, 0), "picture buffer");
        const Bitmap drawn = DrawFrame(quality, frame);
        const auto* source = reinterpret_cast<const std::uint8_t*>(drawn.pixels.data());
        const int sourceStride = quality.width * 4;
        sws_scale(scaler, &source, &sourceStride, 0, quality.height, picture->data, picture->linesize);
        picture->pts = frame;
        // Each segment starts with a picture that needs no other.
        const bool startsSegment = frame % (FramesPerSecond * SegmentSeconds) == 0;
        picture->pict_type = startsSegment ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        Encode(video, videoStream, picture);
    }

    // Returns the samples written.
    int WriteSound(AVFrame* sound, std::int64_t firstSample)
    {
        av_frame_unref(sound);
        sound->format = audio->sample_fmt;
        sound->nb_samples = audio->frame_size;
        sound->sample_rate = SampleRate;
        av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
        Check(av_frame_get_buffer(sound, 0), "sound buffer");
        auto* samples = reinterpret_cast<std::int16_t*>(sound->data[0]);
        for (int index = 0; index < sound->nb_samples; ++index) {
            const double seconds = static_cast<double>(firstSample + index) / SampleRate;
            const double intoSecond = seconds - std::floor(seconds);
            const double level =
                intoSecond < BeepSeconds ? BeepLoudness * std::sin(2 * M_PI * BeepHertz * seconds) : 0.0;
            const auto value = static_cast<std::int16_t>(level * 32767);
            samples[index * 2] = value;
            samples[index * 2 + 1] = value;
        }
        sound->pts = firstSample;
        Encode(audio, audioStream, sound);
        return sound->nb_samples;
    }

    void Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame)
    {
        Check(avcodec_send_frame(codec, frame), "encode");
        AVPacket* packet = av_packet_alloc();
        while (avcodec_receive_packet(codec, packet) == 0) {
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Check(av_interleaved_write_frame(output, packet), "write");
        }
        av_packet_free(&packet);
    }

    std::filesystem::path folder;
    const Quality& quality;
    AVFormatContext* output = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
};

} // namespace

int main(int argumentCount, char** arguments)
{
    std::string outFolder;
    Engine::CommandLine commandLine("Makes the sample's streamed movie, which the test server serves.");
    commandLine.Required("OUT_FOLDER", outFolder, "Where its playlists and segments go");
    if (const std::optional<int> status = commandLine.Parse(argumentCount, arguments))
        return *status;
    const std::filesystem::path out = outFolder;
    av_log_set_level(AV_LOG_ERROR);
    try {
        for (const Quality& quality : Qualities)
            HlsWriter(out / "MOVIE_SAMPLE" / quality.folder, quality).WriteAll();
    } catch (const Failure& failure) {
        std::fprintf(stderr, "movie-maker: %s\n", failure.what());
        return 1;
    }
    return 0;
}
