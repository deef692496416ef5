/*
 * Runs the base scene start-up to its end and only then uncovers the screen with a short fade.
 */
#include "game/debug/DebugRoot.h"

#include "game/ui/overlays/Fade.h"

namespace VQX::Dbg {

VQX_COMPONENT(DebugRoot, "VQX.Dbg.DebugRoot");

namespace {

constexpr float FadeInSeconds = 0.1f;

} // namespace

Task DebugRoot::StartUp(SceneArgs inArg)
{
    co_await SceneNode::StartUp(std::move(inArg));
    co_await GameManager::FadeIn(FadeInSeconds);
}

} // namespace VQX::Dbg
