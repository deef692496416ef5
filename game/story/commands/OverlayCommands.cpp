// What a tutorial lays over the screen that it explains: a spotlight, a picture frame, and waits for that screen's
// buttons.

#include "engine/base/Outcome.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Camera.h"
#include "game/core/run/Cameras.h"
#include "game/core/util/SceneUtil.h"
#include "game/story/scene/AdventureUIFilter.h"
#include "game/story/script/CommandTable.h"
#include "game/ui/scenes/SceneLoading.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Adv::CScriptCommand {
namespace {

using std::string;

// Keeps fast-forward off for the next wait, and takes its mark away.
void TakeOverScreen(Interpreter& interpreter)
{
    // This acts on the next wait, so callers must run it before they set one.
    interpreter.IgnoreSkipWait();
    interpreter.stage.HideFastForwardMark();
}

void Spotlight(const StoryStage& stage, Vector2 centre, Vector2 size)
{
    stage.mAdvUIFilter->SetActive(true);
    stage.mAdvUIFilter->SetSize(centre, size);
}

Ref<AdventureButtonReceiver> FindReceiver(const string& label)
{
    // Searches anew on each call, so receivers of a screen opened since the last command are
    // found. If two share a label, the first one found wins.
    for (const Ref<AdventureButtonReceiver>& receiver : Scenes::FindAll<AdventureButtonReceiver>()) {
        if (receiver->LabelID == label)
            return receiver;
    }
    return nullptr;
}

Vector2 CentreOnFilter(const StoryStage& stage, const AdventureButtonReceiver& receiver)
{
    const Ref<Camera> camera = GameManager::UICamera();
    // The receiver lives on another canvas than the filter, so its position goes from world to
    // screen and from there into the filter's local space, with the same camera for both steps.
    const Vector2 onScreen = camera->WorldToScreenPoint({receiver.Pos(), 0});
    // A point that cannot be converted falls back to the local origin.
    const Vector2 pivot = stage.mBgFilterCanvasRect->ScreenToLocal(onScreen, camera.Get()).value_or(Vector2(0));
    return receiver.CalcPosOffset(pivot.x, pivot.y);
}

// Until then, taps pass through the story to the screen below.
void WaitForPress(Interpreter& interpreter, const std::vector<Ref<AdventureButtonReceiver>>& receivers,
                  std::function<void()> onEnd = {})
{
    // The receivers share one outcome, so a press on whichever comes first ends the wait. Setting
    // PushCallBack replaces the callback a receiver had before.
    const Outcome<bool> press;
    for (const Ref<AdventureButtonReceiver>& receiver : receivers)
        receiver->PushCallBack = press.SetterOf(true);

    const Ref<ButtonController> screen = interpreter.stage.mTouchButton;
    // The story's own full-screen button would otherwise take the taps. It stays off until the end
    // callback below turns it on again, so the two calls must remain a pair.
    screen->SetEnable(false);
    interpreter.WaitWhile([press] { return !press.IsDone(); },
                          [screen, onEnd] {
                              screen->SetEnable(true);
                              // onEnd may be empty, and calling an empty std::function throws.
                              if (onEnd)
                                  onEnd();
                          });
}

void UI_SMOKE_ON(Interpreter& interpreter, Vector2 topLeft, Vector2 bottomRight)
{
    TakeOverScreen(interpreter);
    // Y grows upwards here, so the height is top minus bottom. Corners (-100, 50) and (300, -150)
    // give the centre (100, -50) and the size (400, 200).
    Spotlight(interpreter.stage, (topLeft + bottomRight) / 2.0f,
              {bottomRight.x - topLeft.x, topLeft.y - bottomRight.y});
}
STORY_COMMAND(UI_SMOKE_ON);

void UI_BUTTON_SMOKE_ON(Interpreter& interpreter, string sceneName, string rootName, string buttonPath)
{
    const Ref<GameObject> root = Util::FindDeepInScene(GameManager::GetLoadedScene_ByName(sceneName), rootName);
    // A missing root gives a null button, so the single test below covers both failures.
    const Ref<RectTransform> button = root ? root->Find<RectTransform>(buttonPath) : nullptr;
    if (!button)
        return;
    // Comes after the test, so a button that is not found leaves the skip state and the mark
    // untouched.
    TakeOverScreen(interpreter);
    Spotlight(interpreter.stage, button->LocalPosition(), button->Size());
}
STORY_COMMAND(UI_BUTTON_SMOKE_ON);

void UI_RECEIVER_SMOKE_WAIT(Interpreter& interpreter, string label)
{
    TakeOverScreen(interpreter);
    const Ref<AdventureButtonReceiver> receiver = FindReceiver(label);
    // A receiver with neither width nor height counts as missing, since there would be nothing to
    // light up. In both cases the script goes on without a wait.
    if (!receiver || (receiver->Width() == 0 && receiver->Height() == 0))
        return;
    Spotlight(interpreter.stage, CentreOnFilter(interpreter.stage, *receiver), {receiver->Width(), receiver->Height()});
    // The spotlight belongs to this wait and goes out with it. UI_SMOKE_ON and UI_BUTTON_SMOKE_ON
    // set no wait and leave theirs on until another command turns it off.
    WaitForPress(interpreter, {receiver}, [filter = interpreter.stage.mAdvUIFilter] { filter->SetActive(false); });
}
STORY_COMMAND(UI_RECEIVER_SMOKE_WAIT);

void UI_SMOKE_OFF(Interpreter& interpreter)
{
    interpreter.stage.mAdvUIFilter->SetActive(false);
}
STORY_COMMAND(UI_SMOKE_OFF);

void UI_BUTTON_WAIT(Interpreter& interpreter)
{
    // Arms the receivers found at this moment; one that appears later does not end the wait.
    WaitForPress(interpreter, Scenes::FindAll<AdventureButtonReceiver>());
}
STORY_COMMAND(UI_BUTTON_WAIT);

void SET_UI_BUTTON_ENABLE(Interpreter&, string label, bool isEnabled)
{
    const Ref<AdventureButtonReceiver> receiver = FindReceiver(label);
    // A receiver can exist without a button, so both are tested.
    if (receiver && receiver->Button())
        receiver->Button()->SetEnabled(isEnabled);
}
STORY_COMMAND(SET_UI_BUTTON_ENABLE);

void SET_TUTORIAL_FRAME(Interpreter& interpreter, string title, bool isShown)
{
    // The frame is optional on the stage. The title is set even when the frame is being hidden.
    if (interpreter.stage.mTutorialImageFrameGO)
        interpreter.stage.mTutorialImageFrameGO->SetActive(isShown);
    ExtTextController::SetText_Safe(interpreter.stage.mTutorialImageFrameText, title);
}
STORY_COMMAND(SET_TUTORIAL_FRAME);

} // namespace
} // namespace VQX::Adv::CScriptCommand
