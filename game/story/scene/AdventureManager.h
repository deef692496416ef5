#pragma once

#include "game/story/scene/StoryResources.h"
#include "game/ui/scenes/SceneNode.h"

#include <memory>

namespace VQX::Adv {

class CScriptAnalizerInterpreter;
struct StoryRoute;
struct StoryStage;

// The root that plays one story, and then switches to wherever that leads. A tutorial runs it as a child of the screen
// that it explains. Its start arguments, of which any at the end may be left out:
//
//   0  std::string  the script; without one, that of the selected quest, tower floor or raid
//   1  std::string  the root to go to afterwards; without this argument the quest's progress decides
//   2  bool         it is a tutorial
//   3  bool         it was chosen in the library, and returns there
//   4  std::string  for the library: a script to play after this one
class AdventureManager : public SceneNode {
public:
    enum class Step { Idle, StartAdv, RunAdv, EndAdvPre, EndAdvWait };

    // For a player who skips the tutorial.
    static void SceneChange_Home();

    Task StartUp(SceneArgs inArg) override;
    Task CleanUp(SceneArgs inArg) override;

    Step GetStep() const { return mStep; }
    CScriptAnalizerInterpreter& Interpreter() const { return *mInterpreter; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    const StoryStage& Stage() const;
    void ReadArguments(const SceneArgs& arguments);
    Task Load(Outcome<bool> isLoaded);
    void SetUpScene();
    void Release();

    void SetFastForward(bool isHeld);
    void OnPushLog();
    void OnPushSkip();
    Task AskToSkip();
    void OnPushAuto();

    Task _procRun();
    Task _procEnd();
    void EndTutorial();
    void Follow(const StoryRoute& route);

    Step mStep = Step::Idle;
    std::shared_ptr<CScriptAnalizerInterpreter> mInterpreter;
    StoryResources resources;

    std::string playScriptID;
    std::string nextRootTag;
    bool isQuest = true;
    bool isTutorial = false;
    bool isEpisode = false;
    std::string nextScriptName;
};

} // namespace VQX::Adv
