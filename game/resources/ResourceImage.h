#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

namespace VQX::ResourceUtil {

// A picture as the image widgets take it. Any packed picture loads as one; declare a <ResourceImage> to add the masks.
struct ResourceImage : Resource {
    // Which pixels take a touch: one bit each, the lowest first, in rows from the bottom.
    struct AlphaBitMap {
        bool IsEmpty() const { return bytes.empty(); }
        bool IsFlag(int x, int y) const;
        // By fractions of the width and height. Despite its name it takes one pixel.
        bool IsFlagBilinear(float u, float v) const;

        void ListFields(Fields& fields);

        std::vector<std::uint8_t> bytes;
        int width = 0;
        int height = 0;
    };

    void ListFields(Fields& fields);

    // The pictures it draws with: the main sprite's and the mask's.
    std::vector<Asset<Texture>> Pictures() const;
    // Starts decoding its pictures on a worker (see Texture::DecodeAhead), so that one loaded shortly before it shows
    // is only uploaded where it is first drawn.
    void DecodeAhead() const;

    Asset<Sprite> mainSprite;
    Asset<Sprite> alphaMaskSprite; // carries the opacity where the main sprite has none
    AlphaBitMap alphaBitMap;
};

} // namespace VQX::ResourceUtil

namespace VQX {
using ResourceUtil::ResourceImage;
}
