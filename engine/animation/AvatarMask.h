#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// The part of a model that a layer of an animator may write, such as the body without the face. An object belongs to
// it when its path from the animator's object runs through one of `include` (or `include` is empty) and through none
// of `exclude`. A name or a path in these lists stands for that object and everything below it.
class AvatarMask : public Resource {
public:
    bool Allows(const GameObject& object, const GameObject& root) const;

    void ListFields(Fields& fields);

    std::vector<std::string> include;
    std::vector<std::string> exclude;
};

} // namespace Engine
