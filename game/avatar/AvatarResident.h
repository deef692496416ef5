#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

namespace Engine {
class Template;
}

namespace VQX {

class OstrelAvatarEquipParam;
class OstrelAvatarUnitParam;

// The resident avatar asset, which the battle keeps from the login on. The battle installs these as the library loads;
// without them there is no resident asset, and a build stops at once.
struct AvatarResidentHooks {
    bool (*isLoaded)() = nullptr;
    Task (*load)() = nullptr;
    Asset<Template> (*baseModel)() = nullptr;
    Asset<Template> (*shadowModel)() = nullptr;
    // By the asset's name, "AUP_" or "AEP_" and the code.
    Asset<OstrelAvatarUnitParam> (*unitParam)(std::string_view id) = nullptr;
    Asset<OstrelAvatarEquipParam> (*equipParam)(std::string_view id) = nullptr;
};

// Filled as the library loads and never changed after, so it is no state of a run.
AvatarResidentHooks& InstalledAvatarResident();

} // namespace VQX
