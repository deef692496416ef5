/*
 * Finds capture devices, opens one and turns its frames into RGB pixels. Open sets the format,
 * maps the kernel's buffers, which are queued for filling as they are mapped, and then starts the
 * stream, in that order because the buffers' size follows from the format. Read then takes filled
 * buffers from the queue, converts them in place and hands each back. The object owns the
 * descriptor and the mappings, and its destructor undoes whatever part of the opening was reached.
 */
#include "engine/device/Webcam.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>

namespace Engine::DeviceCamera {
namespace {

constexpr int MostDevices = 10;
constexpr unsigned BufferCount = 4;

// Retries a request that a signal interrupted.
int Request(int descriptor, unsigned long request, void* argument)
{
    int result = 0;
    do {
        result = ioctl(descriptor, request, argument);
    } while (result == -1 && errno == EINTR);
    return result;
}

// Bright or strongly coloured input leaves the range of a byte: a luma of 255 without colour comes
// to 278 and is held at 255.
std::uint8_t Clamp(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// The studio-range conversion of one luma with its pair's chroma.
Color32 ToRgb(int y, int u, int v)
{
    // Fixed-point arithmetic in 256ths: adding 128 rounds, and the shift by 8 drops the fraction.
    // With neutral chroma (128), luma 16 gives 0, and luma 235 gives (298 * 219 + 128) >> 8 = 255.
    const int c = 298 * (y - 16);
    const int d = u - 128;
    const int e = v - 128;
    return {Clamp((c + 409 * e + 128) >> 8), Clamp((c - 100 * d - 208 * e + 128) >> 8), Clamp((c + 516 * d + 128) >> 8),
            255};
}

std::optional<v4l2_capability> CapabilitiesOf(int descriptor)
{
    v4l2_capability capability{};
    if (Request(descriptor, VIDIOC_QUERYCAP, &capability) == -1)
        return std::nullopt;
    // One piece of hardware may have several device nodes. The general field covers them all, so
    // the node's own field is preferred when the driver says that it is filled in.
    const std::uint32_t caps =
        (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps : capability.capabilities;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING))
        return std::nullopt;
    return capability;
}

} // namespace

std::vector<Webcam::Listing> Webcam::List()
{
    std::vector<Listing> devices;
    for (int number = 0; number < MostDevices; ++number) {
        const std::string path = fmt::format("/dev/video{}", number);
        const int descriptor = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (descriptor == -1)
            continue;
        if (const auto capability = CapabilitiesOf(descriptor)) {
            // The card name is a fixed array of bytes, so the search for its end is bounded by the
            // array's size.
            const char* card = reinterpret_cast<const char*>(capability->card);
            devices.push_back(
                {path, fmt::format("{} ({})", std::string(card, strnlen(card, sizeof capability->card)), path)});
        }
        close(descriptor);
    }
    return devices;
}

std::unique_ptr<Webcam> Webcam::Open(const std::string& path, int width, int height, int fps)
{
    // Non-blocking, so that taking a frame in Read fails at once when none is waiting, instead of
    // stalling the caller.
    const int descriptor = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor == -1) {
        Log::Error("The camera {} cannot be opened: {}", path, std::strerror(errno));
        return nullptr;
    }
    // From here the object owns the descriptor: each early return below closes it and unmaps what
    // was mapped, through the destructor.
    std::unique_ptr<Webcam> camera(new Webcam(descriptor));
    if (!CapabilitiesOf(descriptor) || !camera->Configure(width, height, fps) || !camera->MapBuffers()) {
        Log::Error("The camera {} cannot deliver pictures", path);
        return nullptr;
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (Request(descriptor, VIDIOC_STREAMON, &type) == -1) {
        Log::Error("The camera {} does not start: {}", path, std::strerror(errno));
        return nullptr;
    }
    camera->isStreaming = true;
    return camera;
}

Webcam::~Webcam()
{
    // The stream stops before the buffers that it fills are unmapped, and the descriptor is closed
    // last because stopping needs it.
    if (isStreaming) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        Request(descriptor, VIDIOC_STREAMOFF, &type);
    }
    for (const Buffer& buffer : buffers)
        munmap(buffer.start, buffer.length);
    if (descriptor != -1)
        close(descriptor);
}

bool Webcam::Configure(int requestedWidth, int requestedHeight, int fps)
{
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = static_cast<std::uint32_t>(requestedWidth);
    format.fmt.pix.height = static_cast<std::uint32_t>(requestedHeight);
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    format.fmt.pix.field = V4L2_FIELD_NONE;
    // A driver may succeed and yet put its own choice into the structure. Another pixel format is
    // refused, because Convert reads YUYV alone; another size is taken over below.
    if (Request(descriptor, VIDIOC_S_FMT, &format) == -1 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV)
        return false;
    width = static_cast<int>(format.fmt.pix.width);
    height = static_cast<int>(format.fmt.pix.height);
    // A line may be padded beyond its two bytes a pixel: 640 pixels need 1280 bytes, but a driver
    // that reports 1536 has its lines that far apart.
    bytesPerLine = static_cast<int>(std::max(format.fmt.pix.bytesperline, format.fmt.pix.width * 2));
    // A rate that the device refuses leaves its own.
    v4l2_streamparm rate{};
    rate.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The rate is given as seconds a frame, so 30 frames a second is 1/30; the lower bound keeps
    // the denominator from being zero.
    rate.parm.capture.timeperframe = {1, static_cast<std::uint32_t>(std::max(fps, 1))};
    Request(descriptor, VIDIOC_S_PARM, &rate);
    return width > 0 && height > 0;
}

bool Webcam::MapBuffers()
{
    v4l2_requestbuffers request{};
    request.count = BufferCount;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    // The driver may grant another number of buffers than was asked for and writes it back into
    // the count, which the loop below follows.
    if (Request(descriptor, VIDIOC_REQBUFS, &request) == -1 || request.count == 0)
        return false;
    for (unsigned index = 0; index < request.count; ++index) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = index;
        if (Request(descriptor, VIDIOC_QUERYBUF, &buffer) == -1)
            return false;
        void* start = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, buffer.m.offset);
        if (start == MAP_FAILED)
            return false;
        // Stored before it is queued, so that the destructor unmaps it even if queueing fails. Its
        // place in the vector equals the kernel's index, by which Read finds it.
        buffers.push_back({start, buffer.length});
        if (Request(descriptor, VIDIOC_QBUF, &buffer) == -1)
            return false;
    }
    return true;
}

bool Webcam::Read(std::vector<Color32>& bottomUp)
{
    bool isNew = false;
    // Only the newest of the waiting frames is shown.
    for (;;) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        // The way out of the loop: no frame is waiting, or the request failed. The result is true
        // if an earlier pass converted a frame; otherwise the caller's pixels are untouched.
        if (Request(descriptor, VIDIOC_DQBUF, &buffer) == -1)
            return isNew;
        const Buffer& mapped = buffers.at(buffer.index);
        const std::size_t needed = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height);
        // A frame shorter than the whole picture is passed over, but its buffer still goes back to
        // the queue.
        if (buffer.bytesused >= needed && mapped.length >= needed) {
            Convert(static_cast<const std::uint8_t*>(mapped.start), bottomUp);
            isNew = true;
        }
        // Handed back only after the conversion, since the driver may overwrite a queued buffer.
        // Without this the device would run out of buffers to fill.
        Request(descriptor, VIDIOC_QBUF, &buffer);
    }
}

void Webcam::Convert(const std::uint8_t* yuyv, std::vector<Color32>& bottomUp) const
{
    bottomUp.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* line = yuyv + static_cast<std::ptrdiff_t>(row) * bytesPerLine;
        Color32* target = bottomUp.data() + static_cast<std::ptrdiff_t>(height - 1 - row) * width;
        for (int column = 0; column + 1 < width; column += 2) {
            // Four bytes hold two pixels as luma, U, luma, V, so both share one chroma; the pair
            // at column 2 starts at byte 4.
            const std::uint8_t* pair = line + column * 2;
            target[column] = ToRgb(pair[0], pair[1], pair[3]);
            target[column + 1] = ToRgb(pair[2], pair[1], pair[3]);
        }
    }
}

} // namespace Engine::DeviceCamera
