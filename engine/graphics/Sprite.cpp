/*
 * Fixes a sprite's canvas size at construction, from the texture's pixels and a scale that counts
 * as 1 unless positive.
 */
#include "engine/graphics/Sprite.h"

namespace Engine {

Sprite::Sprite(Asset<Texture> texture, SpriteBorder border, float pixelsPerUnit)
    : texture(texture), border(border), size(texture->Size() / (pixelsPerUnit > 0 ? pixelsPerUnit : 1))
{}

Asset<Sprite> Sprite::Create(Asset<Texture> texture, SpriteBorder border, float pixelsPerUnit)
{
    return MakeAsset<Sprite>(std::move(texture), border, pixelsPerUnit);
}

} // namespace Engine
