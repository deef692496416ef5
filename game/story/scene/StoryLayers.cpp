/*
 * Looks up the story scene's canvases and the plain sprite.
 */
#include "game/story/scene/StoryLayers.h"

#include "engine/assets/Resources.h"
#include "engine/graphics/Sprite.h"
#include "game/ui/scenes/SceneLoading.h"

namespace VQX::Adv {

// FindLayer searches by these names, so they must match the scene's root objects.
ENUM_NAMES(StoryLayer, AbsoluteLayer, SystemLayer, FieldLayer, BGLayer)

Ref<GameObject> FindLayer(StoryLayer layer)
{
    return GameManager::FindRootObject(StorySceneName, NameOf(layer));
}

Asset<Sprite> PlainSprite()
{
    return Resources::Load<Sprite>("white");
}

} // namespace VQX::Adv
