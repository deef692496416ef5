#include "tests/fuzz/Targets.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "game/story/scene/AdventureManager.h"
#include "game/story/script/CScriptAnalizerInterpreter.h"
#include "game/story/text/AdventureText.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/toolkit/text/TextEx.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Roots.h"

namespace Fuzz {
namespace {

using namespace VQX;

constexpr int FramesPerInput = 12;

template <class Label>
Ref<Label> MakeLabel()
{
    const Ref<GameObject> canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    const Ref<GameObject> label = GameObject::Create("Label", canvas);
    label->AddComponent<RectTransform>();
    return label->AddComponent<Label>();
}

void EnterStory(Journey::Driver& driver)
{
    Journey::StartHub(driver);
    Journey::OpenBundles(driver);
    Journey::ListScene("PlainRoot", RootTag::Menu);
    GameManager::GotoAdventurePart({std::string("ADV_MAIN_00_01"), std::string(RootTag::Menu)}, 0);
    Journey::WaitForRoot(driver, RootTag::Adventure);
}

} // namespace

void LabelMarkup(const std::string& input)
{
    const Application application;
    const Ref<TextEx> label = MakeLabel<TextEx>();
    label->SetAutoResizeRect(true);
    label->SetBodyText(input);
    label->Mesh();
}

void StoryMarkup(const std::string& input)
{
    Application application;
    const Ref<Adv::AdventureText> label = MakeLabel<Adv::AdventureText>();
    label->SetBodyText(input);
    label->SetSkip(true);
    label->StartCaptionAnim();
    for (int frame = 0; frame < FramesPerInput; ++frame)
        application.Step(Journey::Driver::FrameSeconds);
    label->EndCaptionAnim();
    label->Mesh();
}

// Starting the game takes too long to do for every input, so scripts follow each other on one stage. Its frames are
// stepped past the driver, which would fail on the first fault.
void StoryScript(const std::string& input)
{
    static std::optional<Journey::Driver> driver;
    if (!driver || !Scenes::FindFirst<Adv::AdventureManager>()) {
        const bool isFirst = !driver;
        EnterStory(driver.emplace());
        // The game must end before the statics that it made while starting.
        if (isFirst)
            std::atexit([] { driver.reset(); });
    }

    const FaultWatcher ignoreFaults([](const Fault&) {});
    const std::string script = input + "\nLABEL,stay\nTOUCH_WAIT\nJUMP,stay";
    Scenes::FindFirst<Adv::AdventureManager>()->Interpreter().CreateCommand(script, "FUZZ");
    for (int frame = 0; frame < FramesPerInput; ++frame)
        driver->GetApplication().Step(1);
}

} // namespace Fuzz
