#pragma once

#include "engine/graphics/Texture.h"

#include <memory>
#include <string>
#include <vector>

// The device's cameras. A desktop has two labelled test patterns, always there: a back-facing one, 1280x720, and a
// front-facing one, 640x480, with moving bars, the name and a running clock. A webcam, when one is switched on, is
// listed after them as front-facing.

namespace Engine::DeviceCamera {

struct Device {
    std::string name;
    bool isFrontFacing = false;
};

inline constexpr const char* BackPatternName = "テストパターン（外）";
inline constexpr const char* FrontPatternName = "テストパターン（内）";

std::vector<Device> Devices();
// Off until a setting switches it on.
void SetUseWebcam(bool use);

class Webcam;
struct Lettering;

// A camera's live picture. It delivers the camera's own size, whatever is asked; a new frame comes each frame
// while it plays, drawn from the frame clock.
class LiveTexture : public Texture {
public:
    LiveTexture(const std::string& deviceName, int requestedWidth, int requestedHeight, int requestedFps);
    ~LiveTexture() override;

    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    // Whether a new frame arrived in this frame.
    bool DidUpdateThisFrame() const;
    const std::string& DeviceName() const { return deviceName; }

    Bitmap ReadPixels() const override;
    Gl::Surface& DeviceSurface() const override;

private:
    LiveTexture(std::string deviceName, std::unique_ptr<Webcam> camera);
    void DrawFrame() const;
    void DrawPattern() const;
    void DrawBars(int shift, int band) const;

    std::string deviceName;
    bool isPlaying = false;
    mutable std::vector<Color32> pixels;
    mutable std::int64_t drawnFrame = -1;
    // The name's and the clock's letters, rasterized once.
    mutable std::unique_ptr<Lettering> lettering;
    std::unique_ptr<Webcam> webcam;
    mutable bool isWebcamFrame = false;
};

} // namespace Engine::DeviceCamera
