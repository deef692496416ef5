#pragma once

#include "engine/assets/Operation.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string_view>

namespace Engine {
class Scene;
}

// Loads scenes by name, from the built-in resources or from any open bundle. A scene is fully bound before the first of
// its hooks runs.
namespace Engine::SceneLoader {

enum class Mode {
    Single, // replaces the open scenes
    Additive,
};

bool CanLoad(std::string_view name);

// At once. Empty when there is no such scene; a damaged one is also a fault.
Ref<Scene> Load(std::string_view name, Mode mode);

// These end in the next frame's I/O phase. They give null when there is no such scene to load, or to unload.
std::shared_ptr<Operation> LoadAsync(std::string_view name, Mode mode);
std::shared_ptr<Operation> UnloadAsync(std::string_view name);

} // namespace Engine::SceneLoader
