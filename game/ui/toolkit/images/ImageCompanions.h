#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Sprite;
}

// Small components that stand beside a picture.
namespace VQX {

// Sprites for its owner to pick from.
class SpriteList : public Component {
public:
    // Empty outside the list.
    Asset<Sprite> GetSprite(int no) const;

    void ListFields(Fields& fields) override;

private:
    std::vector<Asset<Sprite>> sprite_list;
};

// Lets the RawImage on its object go of a generated texture, and unloads the copy of a material that was made for it.
class AutoDestroyRawImage : public Component {
protected:
    void OnDestroy() override;
};

// A note that scenes may carry for their authoring tools. The game never acts on it.
class ImageAssetStripMarker : public Component {
public:
    bool Strip() const { return false; }
    bool ClearImageAssetBank() const { return false; }

    void ListFields(Fields& fields) override;

private:
    bool isClearImageAssetBank = true;
};

} // namespace VQX
