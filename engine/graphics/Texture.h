#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Bitmap.h"

#include <memory>
#include <variant>

namespace Engine {

namespace Gl {
class Surface;
}

// A picture that can be drawn. It is decoded and given to the device only when it is first drawn: a picture that is
// never drawn costs only its encoded bytes, which it keeps for ReadPixels.
class Texture : public Resource {
public:
    explicit Texture(Bitmap pixels);
    Texture(std::string png, int width, int height);
    ~Texture() override;

    // From the bytes of a PNG or JPEG file; empty if they are neither. Of a PNG file only the header is checked.
    static Asset<Texture> FromEncoded(std::string encoded);
    static Asset<Texture> FromPixels(Bitmap pixels);

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {width, height}; }

    virtual Bitmap ReadPixels() const;

    // Whether its pixels should meet the screen's one to one where they can, as those of glyphs should.
    virtual bool IsPixelAligned() const { return false; }
    virtual Gl::Surface& DeviceSurface() const;

    // Starts decoding it on a worker, if it is still encoded, for a picture that will soon be drawn: a screen's
    // pictures loaded ahead decode while a fade plays, and their first draw only uploads them. The decoded pixels live
    // until then, or until it is unloaded; unloaded first, it skips a decoding that no worker has taken yet. One
    // drawn before a worker has taken it is decoded where it is drawn, and the worker passes it by.
    void DecodeAhead() const;
    // Whether it was asked to decode ahead and has not been drawn since; and whether a worker has decoded it then, so
    // that its first draw only uploads it.
    bool IsDecodingAhead() const { return decodingAhead != nullptr; }
    bool IsDecodedAhead() const;
    // Whether it has been given to the device, by a draw or ahead of one (DeviceSurface).
    bool IsOnDevice() const { return surface != nullptr; }
    // Gives a picture to the device now, with the reductions that a mesh's material samples, so that its first draw
    // only draws: decoded here unless it was decoded ahead. What is drawn into (a camera's target) is left alone.
    void PrepareOnDevice() const;

protected:
    Texture(int width, int height);

    void OnUnload() override;

    bool IsAwaitingDecoding() const;
    // On the device: with the pixels decoded ahead, if they were.
    std::unique_ptr<Gl::Surface> MakeSurface() const;
    Bitmap BlankForDamage() const;

    int width;
    int height;
    mutable std::unique_ptr<Gl::Surface> surface;

private:
    friend class PictureStack;

    // Whether its pixels are its own from the start and never change: those of a picture, encoded or not.
    bool HasFixedPixels() const { return !std::holds_alternative<std::monostate>(source); }

    std::variant<std::monostate, std::string, Bitmap> source;
    // Whether a reduction of it lies in a PictureStack, which it leaves when it is unloaded or destroyed.
    mutable bool isStacked = false;
    struct DecodingAhead;
    mutable std::unique_ptr<DecodingAhead> decodingAhead;
};

} // namespace Engine
