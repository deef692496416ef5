/*
 * Plays story scripts on a real story scene. `Begin` opens that scene if none is there and hands
 * the script to its interpreter without waiting for the end, `HasFinished` looks for a key that a
 * line added after the script sets, and `RunToEnd` polls for it.
 */
#include "tests/support/game/StoryTest.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"

namespace VQX::Testing {

void StoryTest::SetUp()
{
    HubTest::SetUp();
    Journey::OpenBundles(*this);
    Journey::ListScene("PlainRoot", RootTag::Menu);
}

void StoryTest::EnterStory(SceneArgs arguments)
{
    GameManager::GotoAdventurePart(std::move(arguments), 0);
    Journey::WaitForRoot(*this, RootTag::Adventure);
}

void StoryTest::Begin(const std::string& script)
{
    if (!Manager()) {
        // The prologue only brings the stage up: its script is replaced before it has run a line.
        EnterStory();
        // TOUCH_WAIT holds the story open until the caller's script takes over.
        Interpreter().CreateCommand("START_ADV\nSET_VALUE,ready,true\nTOUCH_WAIT", "TEST");
        WaitUntil("the stage", [] { return Interpreter().ContainKey("ready"); });
    }
    // "A; B" becomes the two lines A and B.
    const std::string lines = Strings::Replace(script, "; ", "\n");
    // The jump back to the label keeps a touch from ending the story.
    Interpreter().CreateCommand(lines + "\nSET_VALUE,finished,true\nLABEL,stay\nTOUCH_WAIT\nJUMP,stay", "TEST");
}

bool StoryTest::HasFinished() const
{
    return Interpreter().ContainKey("finished");
}

int StoryTest::RunToEnd(const std::string& script)
{
    Begin(script);
    int frames = 0;
    WaitUntil(script, [&] {
        // The poll that finds the key adds nothing: three unfinished polls before it give 3.
        frames += !HasFinished();
        return HasFinished();
    });
    return frames;
}

Ref<Adv::AdventureManager> StoryTest::Manager()
{
    return Scenes::FindFirst<Adv::AdventureManager>();
}

} // namespace VQX::Testing
