#pragma once

#include "game/story/scene/AdventureManager.h"
#include "game/story/script/CScriptAnalizerInterpreter.h"
#include "game/ui/scenes/RootSwitches.h"
#include "tests/support/game/HubTest.h"

namespace VQX::Testing {

// A test that plays stories. The menus are a plain root, so that a story has somewhere to end.
class StoryTest : public HubTest {
protected:
    static constexpr const char* Prologue = "ADV_MAIN_00_01";

    void SetUp() override;

    // Switches to the story root, and waits until it has started up.
    void EnterStory(SceneArgs arguments = {std::string(Prologue), std::string(RootTag::Menu)});

    // Begins a script, whose lines "; " may part, on the stage of the running story, which it starts if need be. The
    // story stays after its end.
    void Begin(const std::string& script);
    bool HasFinished() const;
    // Gives the number of frames that it took.
    int RunToEnd(const std::string& script);

    static Ref<Adv::AdventureManager> Manager();
    static Adv::CScriptAnalizerInterpreter& Interpreter() { return Manager()->Interpreter(); }
    static const Adv::StoryStage& Stage() { return Interpreter().stage; }
};

} // namespace VQX::Testing
