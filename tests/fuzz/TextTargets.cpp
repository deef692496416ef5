#include "tests/fuzz/Targets.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/web/WebPage.h"
#include "game/story/scene/AdventureManager.h"
#include "game/story/script/CScriptAnalizerInterpreter.h"
#include "game/story/text/AdventureText.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/toolkit/text/TextEx.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Roots.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace Fuzz {
namespace {

using namespace VQX;

constexpr int FramesPerInput = 12;

// An address that is no web address, so that the page's sheets and pictures resolve against it and are never fetched.
constexpr const char* PageAddress = "fuzz:/pages/notice.html";
constexpr Vector2 PageViewSize{1280, 720};
// A layout runs on a thread of its own; one that takes longer than this is a hang.
constexpr auto LayoutWait = std::chrono::seconds(20);
constexpr auto LayoutPoll = std::chrono::microseconds(200);
constexpr int LinkProbesASide = 8;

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

// Shows the page in a view of this size once its layout for it is back, which a change of size starts anew.
void AwaitLayout(Engine::WebPage& page, Vector2 viewSize)
{
    const auto giveUp = std::chrono::steady_clock::now() + LayoutWait;
    page.Update(viewSize);
    while (page.IsLoading()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            fmt::print(stderr, "the page's layout did not end\n");
            std::abort();
        }
        std::this_thread::sleep_for(LayoutPoll);
        page.Update(viewSize);
    }
}

// The page is read as a player reads one: painted at its top and further down, its links tapped across the view.
void ReadPage(Engine::WebPage& page)
{
    page.PlainText();
    page.PlaceOf("end");
    for (const float scroll : {0.0f, page.Height() / 2, page.Height()})
        page.Paint(scroll);
    for (int row = 0; row < LinkProbesASide; ++row) {
        for (int column = 0; column < LinkProbesASide; ++column)
            page.LinkAt(PageViewSize * Vector2(column, row) / float(LinkProbesASide), 0);
    }
}

} // namespace

void WebPage(const std::string& input)
{
    const Application application;
    Engine::WebPage page(PageAddress, input, PageViewSize);
    AwaitLayout(page, PageViewSize);
    ReadPage(page);
    // A narrow view lays it out again, as a turned device would.
    AwaitLayout(page, PageViewSize / 3.0f);
    ReadPage(page);
}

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
