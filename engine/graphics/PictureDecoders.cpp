#include "engine/assets/AssetDecoder.h"
#include "engine/graphics/Sprite.h"

namespace Engine {
namespace {

// One, two or four numbers.
SpriteBorder BorderOf(const Markup& properties)
{
    const Markup::Attribute* border = properties.Find("border");
    const std::vector<float> sides = border ? ParseNumbers(*border) : std::vector<float>();
    if (sides.empty())
        return {};
    return {sides[0], sides[1 % sides.size()], sides[2 % sides.size()], sides[3 % sides.size()]};
}

std::shared_ptr<Sprite> DecodeSprite(StoredAsset& stored)
{
    const Markup& properties = stored.Description();
    return std::make_shared<Sprite>(stored.As<Texture>(), BorderOf(properties), properties.GetNumber("scale", 1));
}

std::shared_ptr<Resource> DecodeTexture(StoredAsset& stored)
{
    return Texture::FromEncoded(stored.Bytes()).Shared();
}

// The sprite first: it is what a picture loads as when no class is asked for.
ENGINE_ASSET_DECODER(Sprite, AssetKinds::Picture, DecodeSprite);
ENGINE_ASSET_DECODER(Texture, AssetKinds::Picture, DecodeTexture);

} // namespace
} // namespace Engine
