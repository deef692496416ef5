#pragma once

#include "game/ui/scenes/SceneNode.h"

namespace VQX::Dbg {

// A debug root scene. Like every root it fades itself in once it has started, since a switch may leave the screen
// covered (a story's end does).
class DebugRoot : public SceneNode {
public:
    Task StartUp(SceneArgs inArg) override;
};

} // namespace VQX::Dbg
