#pragma once

#include "engine/base/Math.h"
#include "game/Prelude.h"
#include "game/ui/scenes/SceneArgs.h"

#include <string>

// The tags of the five root scenes.
namespace VQX::RootTag {

inline constexpr const char* Title = "title";
inline constexpr const char* Menu = "menu";
inline constexpr const char* Adventure = "adventure";
inline constexpr const char* NestInvasion = "nestInvasion";
inline constexpr const char* Battle = "battle";

} // namespace VQX::RootTag

namespace VQX::SceneMng {

// One switch from the running root to another.
struct RequestChangeRootOption {
    static constexpr float NoFade = -1;

    std::string rootTag;
    float fadeOutTime = NoFade;
    Color fadeOutColor = Color::Black();
    float fadeInTime = NoFade;
    Color fadeInColor = Color::Black();
    SceneArgs startUpArg; // for the new root
    SceneArgs cleanUpArg; // for the old one
    bool isIgnoreUnloadUnuseAssets = false;

    void Clear() { *this = {}; }
};

} // namespace VQX::SceneMng

namespace VQX {
using SceneMng::RequestChangeRootOption;
}
