#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

namespace Engine {
class Sprite;
}

namespace VQX::Adv {

// The scene with all that a story shows. The root loads it as its child.
inline constexpr const char* StorySceneName = "adventure";

// The canvases of that scene, from the front to the back.
enum class StoryLayer {
    AbsoluteLayer, // the backlog
    SystemLayer,   // windows and buttons
    FieldLayer,    // portraits
    BGLayer,
};
EnumNames NamesOf(StoryLayer);

Ref<GameObject> FindLayer(StoryLayer layer);

// Gives the object at a path from a layer the component that drives it.
template <class T>
Ref<T> AttachTo(StoryLayer layer, std::string_view path)
{
    return FindLayer(layer)->Find(path)->GetOrAddComponent<T>();
}

// For a picture widget that is to show nothing but its colour.
Asset<Sprite> PlainSprite();

} // namespace VQX::Adv
