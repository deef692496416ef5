#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Sprite;
}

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

    Asset<Sprite> mainSprite;
    Asset<Sprite> alphaMaskSprite; // carries the opacity where the main sprite has none
    AlphaBitMap alphaBitMap;
};

} // namespace VQX::ResourceUtil

namespace VQX {
using ResourceUtil::ResourceImage;
}
