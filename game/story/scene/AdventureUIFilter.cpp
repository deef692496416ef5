/*
 * Lays four images around a rectangular hole, so that together they fill the rest of the covered
 * area.
 */
#include "game/story/scene/AdventureUIFilter.h"

#include "engine/canvas/RectTransform.h"

namespace VQX::Adv {

void AdventureUIFilter::SetSize(Vector2 centre, Vector2 size)
{
    // With centre (100, 50) and size (200, 100) the hole spans x 0 to 200 and y 0 to 100. The top
    // image is then 350 high, the bottom one 450, the left one 800 wide and the right one 600.
    const Rect hole = Rect::FromCorners(centre - size / 2.0f, centre + size / 2.0f);
    const float top = hole.Max().y;
    const float right = hole.Max().x;
    Place("ImageTop", {0, top}, {ScreenWidth, ScreenHeight / 2 - top});
    Place("ImageBottom", {0, hole.y}, {ScreenWidth, ScreenHeight / 2 + hole.y});
    Place("ImageLeft", {hole.x, top}, {ScreenWidth / 2 + hole.x, size.y});
    Place("ImageRight", {right, top}, {ScreenWidth / 2 - right, size.y});
}

void AdventureUIFilter::Place(std::string_view imageName, Vector2 position, Vector2 size)
{
    const Ref<RectTransform> image = Find<RectTransform>(imageName);
    image->SetLocalPosition({position, image->LocalPosition().z});
    image->SetSizeDelta(size);
}

} // namespace VQX::Adv
