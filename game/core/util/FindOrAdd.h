#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// Whether a screen can do without a part.
enum class Part { Required, Optional };

// The component on the object at `path`, which gets one if it has none. Empty when there is no such object.
template <class T>
Ref<T> FindOrAdd(const ObjectQueries& from, std::string_view path, Part part = Part::Required)
{
    if (const Ref<GameObject> child = from.Find(path))
        return child->GetOrAddComponent<T>();
    if (part == Part::Required)
        Log::Error("not exist child.{0}", path);
    return nullptr;
}

template <class T, class Holder>
Ref<T> FindOrAdd(const Ref<Holder>& from, std::string_view path, Part part = Part::Required)
{
    return from ? FindOrAdd<T>(*from, path, part) : nullptr;
}

// The first of a list of objects or components that has the name.
template <class T>
Ref<T> FindByName(const std::vector<Ref<T>>& list, std::string_view name)
{
    for (const Ref<T>& entry : list) {
        if (entry && entry->Name() == name)
            return entry;
    }
    return nullptr;
}

} // namespace VQX
