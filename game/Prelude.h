#pragma once

// Included by every header of the game: the engine's names are used unqualified there.

namespace Engine {
class Component;
class Fields;
class GameObject;
class Transform;
} // namespace Engine

namespace VQX {
using namespace Engine;
}

// Registers a component under the name that scenes use for it. Write it in the .cpp file, in the class's namespace.
#define VQX_COMPONENT(Class, name) ENGINE_COMPONENT(Class, name)
