#pragma once

#include "engine/graphics/Color32.h"

#include <memory>
#include <string>
#include <vector>

// A desktop's video-capture device, read through the kernel's video interface in packed 4:2:2 frames.
namespace Engine::DeviceCamera {

class Webcam {
public:
    struct Listing {
        std::string path; // "/dev/video0"
        std::string name; // the device's card name and its path
    };

    // The devices that capture and stream.
    static std::vector<Listing> List();
    // Asks for the size and rate; the device chooses what it can. None when it cannot be opened or started.
    static std::unique_ptr<Webcam> Open(const std::string& path, int width, int height, int fps);

    Webcam(const Webcam&) = delete;
    Webcam& operator=(const Webcam&) = delete;
    ~Webcam();

    int Width() const { return width; }
    int Height() const { return height; }
    // Takes the newest frame, if one has come, as opaque pixels bottom row first.
    bool Read(std::vector<Color32>& bottomUp);

private:
    struct Buffer {
        void* start = nullptr;
        std::size_t length = 0;
    };

    explicit Webcam(int descriptor) : descriptor(descriptor) {}
    bool Configure(int requestedWidth, int requestedHeight, int fps);
    bool MapBuffers();
    void Convert(const std::uint8_t* yuyv, std::vector<Color32>& bottomUp) const;

    int descriptor = -1;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    std::vector<Buffer> buffers;
    bool isStreaming = false;
};

} // namespace Engine::DeviceCamera
