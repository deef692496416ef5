#pragma once

#include "game/ui/scenes/SceneNode.h"

namespace VQX::SceneMng {

// Switches from one root scene to the next. It lives in the first scene.
class SceneRootBridge : public Component {
public:
    enum class EStep { Idle, ChangingRoot, RunninngRoot };

    static Ref<SceneRootBridge> Instance();

    EStep NowStep() const { return nowStep; }
    bool IsBuildingRoot() const { return nowStep == EStep::ChangingRoot; }
    // Both are set before the new root's start-up runs.
    Ref<SceneNode> NowRoot() const { return nowRoot; }
    const std::string& NowRootTag() const { return nowRootTag; }
    // Where the switch under way leads, or the one that the running root has asked for; empty without either.
    std::string NextRootTag() const;

    // Fades out, cleans up and unloads the running root, loads and starts the new one, and fades in.
    TaskHandle ChangeRoot(RequestChangeRootOption inOption);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task _changeRoot(RequestChangeRootOption option);
    Task _endRoot(SceneArgs cleanUpArg);
    Task _buildRoot(RequestChangeRootOption option);

    EStep nowStep = EStep::Idle;
    Ref<SceneNode> nowRoot;
    std::string nowRootTag;
    std::string changingRootTag;
};

} // namespace VQX::SceneMng

namespace VQX {
using SceneMng::SceneRootBridge;
}
