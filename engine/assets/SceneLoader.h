#pragma once

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Operation.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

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

// The assets of a kind that a scene's objects name, each as `type`, as its load will find them: what they need can be
// made ready before it loads. Empty when there is no such scene.
std::vector<std::shared_ptr<Resource>> LoadUsed(std::string_view name, std::string_view kind, AssetType type);

// These end in the next frame's I/O phase. They give null when there is no such scene to load, or to unload.
std::shared_ptr<Operation> LoadAsync(std::string_view name, Mode mode);
std::shared_ptr<Operation> UnloadAsync(std::string_view name);

} // namespace Engine::SceneLoader
