#pragma once

#include "engine/assets/AssetRequest.h"

#include <string>

// The assets that are built into the application, by path.
namespace Engine::Resources {

// Empty when there is no asset of that path and type.
std::shared_ptr<Resource> Load(std::string_view path, AssetType type);
std::shared_ptr<AssetRequest> LoadAsync(std::string path, AssetType type);

template <class T>
Asset<T> Load(std::string_view path)
{
    return Asset<T>(std::static_pointer_cast<T>(Load(path, AssetType::Of<T>())));
}

// Unloads any asset, built in or not, whoever holds it: they find it gone. The next load reads it again.
void Unload(const Asset<Resource>& asset);

// Frees the loaded assets that nobody holds, in the next frame's I/O phase.
std::shared_ptr<Operation> ReleaseUnused();

// Adds the built-in resources of another packed folder for the rest of the run. False when it has none.
bool AddFolder(const std::string& packedFolder);

} // namespace Engine::Resources
