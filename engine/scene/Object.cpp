/*
 * Keeps the alive flag in memory of its own, so it can outlast the object.
 */
#include "engine/scene/Object.h"

#include "engine/scene/World.h"

namespace Engine {

Object::Object() : isAlive(std::make_shared<bool>(true)) {}

Object::~Object()
{
    *isAlive = false;
}

void Object::Retire()
{
    *isAlive = false;
    World::Get().FreeAfterFrame(Keep());
}

} // namespace Engine
