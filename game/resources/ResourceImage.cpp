/*
 * Builds an image from a stored picture, tells whether a pixel's bit is set in its alpha bitmap,
 * and starts decoding its textures early.
 */
#include "game/resources/ResourceImage.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace VQX::ResourceUtil {
namespace {

// Only the main sprite is set here; the mask and the bitmap stay as constructed.
std::shared_ptr<ResourceImage> DecodePicture(StoredAsset& stored)
{
    const auto image = std::make_shared<ResourceImage>();
    image->mainSprite = stored.As<Sprite>();
    return image;
}

} // namespace

ENGINE_ASSET_DECODER(ResourceImage, AssetKinds::Picture, DecodePicture);
ENGINE_DATA_ASSET(ResourceImage, "ResourceImage");

bool ResourceImage::AlphaBitMap::IsFlag(int x, int y) const
{
    // Bits run row by row, lowest bit of each byte first: with a width of 10, x 3 and y 2 give bit
    // 23, which is bit 7 of byte 2. An index below zero or past the bytes reads as unset.
    const int bit = x + y * width;
    return bit >= 0 && bit / 8 < std::ssize(bytes) && (bytes[bit / 8] >> bit % 8 & 1) != 0;
}

// Reads a single bit without blending neighbours: u 0.5 with a width of 10 gives x 5.
bool ResourceImage::AlphaBitMap::IsFlagBilinear(float u, float v) const
{
    return IsFlag(ToInt(static_cast<float>(width) * u), ToInt(static_cast<float>(height) * v));
}

void ResourceImage::AlphaBitMap::ListFields(Fields& fields)
{
    FIELDS(fields, bytes, width, height);
}

void ResourceImage::ListFields(Fields& fields)
{
    FIELDS(fields, mainSprite, alphaMaskSprite, alphaBitMap);
}

// Skips a sprite that is unset or has no texture, so DecodeAhead can use each entry unchecked.
std::vector<Asset<Texture>> ResourceImage::Pictures() const
{
    std::vector<Asset<Texture>> pictures;
    for (const Asset<Sprite>& sprite : {mainSprite, alphaMaskSprite}) {
        if (sprite && sprite->GetTexture())
            pictures.push_back(sprite->GetTexture());
    }
    return pictures;
}

void ResourceImage::DecodeAhead() const
{
    for (const Asset<Texture>& picture : Pictures())
        picture->DecodeAhead();
}

} // namespace VQX::ResourceUtil
