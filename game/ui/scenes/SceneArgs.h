#pragma once

#include <any>
#include <vector>

namespace VQX {

// What a scene's start-up or clean-up is given. Each controller says what it expects; a text is a std::string.
using SceneArgs = std::vector<std::any>;

// The argument at `index` if there is one of exactly that type, else null.
template <class T>
const T* ArgAt(const SceneArgs& args, std::size_t index = 0)
{
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

template <class T>
T ArgOr(const SceneArgs& args, std::size_t index, T fallback = {})
{
    const T* given = ArgAt<T>(args, index);
    return given ? *given : fallback;
}

} // namespace VQX
