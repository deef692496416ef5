#include "engine/animation/AvatarMask.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Engine {
namespace {

// "/Body/j_head/j_eye/" for j_eye below the root.
std::string PathBelow(const GameObject& object, const GameObject& root)
{
    std::string path = "/";
    for (const GameObject* step = &object; step && step != &root; step = step->Parent().Get())
        path.insert(0, "/" + step->Name());
    return path;
}

// Whether the path names the object, whole, anywhere along it: "/Body/j_head/j_eye/" runs through "j_head" and
// through "Body/j_head", but not through "j_he".
bool RunsThrough(const std::string& path, const std::string& entry)
{
    return path.find("/" + entry + "/") != std::string::npos;
}

} // namespace

ENGINE_DATA_ASSET(AvatarMask, "AvatarMask");

bool AvatarMask::Allows(const GameObject& object, const GameObject& root) const
{
    const std::string path = PathBelow(object, root);
    const auto runsThrough = [&path](const std::string& entry) { return RunsThrough(path, entry); };
    return (include.empty() || std::ranges::any_of(include, runsThrough)) && std::ranges::none_of(exclude, runsThrough);
}

void AvatarMask::ListFields(Fields& fields)
{
    FIELDS(fields, include, exclude);
}

} // namespace Engine
