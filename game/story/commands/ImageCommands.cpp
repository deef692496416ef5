// The six image layers. A number that names no layer does nothing.

#include "engine/base/Log.h"
#include "game/story/scene/AdventureImageManager.h"
#include "game/story/script/CommandTable.h"

namespace VQX::Adv::CScriptCommand {
namespace {

using std::optional;
using std::string;

// Used by the commands below whenever the script leaves out the fade time.
constexpr float DefaultFade = AdventureImage::DefaultFade;

// Gives an empty reference for a number that names no layer, so callers must test it before use.
Ref<AdventureImage> ImageAt(const Interpreter& interpreter, int layer)
{
    return interpreter.stage.mAdvImageManager->Layer(layer);
}

// A misspelt ease is logged and replaced, so the move still takes place.
Ease EaseNamed(const string& name)
{
    const optional<Ease> ease = ParseEnum<Ease>(name);
    if (!ease)
        Log::Error("There is no ease \"{}\"; the move is linear.", name);
    return ease.value_or(Ease::Linear);
}

void IMAGE_SET(Interpreter& interpreter, int layer, string imageID, Vector2 position, optional<float> fadeTime)
{
    if (const Ref<AdventureImage> image = ImageAt(interpreter, layer))
        image->Set(imageID, position, fadeTime.value_or(DefaultFade));
}
STORY_COMMAND(IMAGE_SET);

void IMAGE_CLOSE(Interpreter& interpreter, int layer, optional<float> fadeOutTime)
{
    if (const Ref<AdventureImage> image = ImageAt(interpreter, layer))
        image->Close(fadeOutTime.value_or(DefaultFade));
}
STORY_COMMAND(IMAGE_CLOSE);

void IMAGE_CLOSE_ALL(Interpreter& interpreter, optional<float> fadeOutTime)
{
    interpreter.stage.mAdvImageManager->CloseAll(fadeOutTime.value_or(DefaultFade));
}
STORY_COMMAND(IMAGE_CLOSE_ALL);

// The layer is looked up once, and the wait then polls that image. With no such layer the
// condition is false at the first poll, so the script is not held up. Unlike a line of dialogue,
// this uses the wait that ignores skipping.
void IMAGE_WAIT(Interpreter& interpreter, int layer)
{
    interpreter.WaitWhileIgnoringSkip([image = ImageAt(interpreter, layer)] { return image && image->IsBusy(); });
}
STORY_COMMAND(IMAGE_WAIT);

void IMAGE_WAIT_ALL(Interpreter& interpreter)
{
    // The lambda keeps the manager itself, so the wait does not need the interpreter or its stage
    // to find it again.
    interpreter.WaitWhileIgnoringSkip([images = interpreter.stage.mAdvImageManager] { return images->IsBusy(); });
}
STORY_COMMAND(IMAGE_WAIT_ALL);

void IMAGE_POSITION(Interpreter& interpreter, int layer, Vector2 position)
{
    if (const Ref<AdventureImage> image = ImageAt(interpreter, layer))
        image->SetLocalPosition(position);
}
STORY_COMMAND(IMAGE_POSITION);

// Sets no wait on the interpreter, so the script goes straight on to its next command while the
// image moves.
void IMAGE_POSITION_MOVE(Interpreter& interpreter, int layer, Vector2 position, float seconds, string ease)
{
    // The ease is read only once the layer is found, so a wrong ease name on a missing layer is
    // not logged.
    if (const Ref<AdventureImage> image = ImageAt(interpreter, layer))
        image->SetPositionMove(position, seconds, EaseNamed(ease));
}
STORY_COMMAND(IMAGE_POSITION_MOVE);

void IMAGE_COLOR(Interpreter& interpreter, int layer, Vector4 color)
{
    if (const Ref<AdventureImage> image = ImageAt(interpreter, layer))
        image->SetColor(ScriptColor(color));
}
STORY_COMMAND(IMAGE_COLOR);

// Takes four colour components, as IMAGE_COLOR does, whereas IMAGE_MONOCHROME takes three.
void IMAGE_COLOR_MOVE(Interpreter& interpreter, int layer, Vector4 color, float seconds, string ease)
{
    if (const Ref<AdventureImage> image = ImageAt(interpreter, layer))
        image->SetColorMove(ScriptColor(color), seconds, EaseNamed(ease));
}
STORY_COMMAND(IMAGE_COLOR_MOVE);

void IMAGE_SCALE(Interpreter& interpreter, int layer, Vector2 scale)
{
    if (const Ref<AdventureImage> image = ImageAt(interpreter, layer))
        image->SetLocalScale(scale);
}
STORY_COMMAND(IMAGE_SCALE);

void IMAGE_SCALE_MOVE(Interpreter& interpreter, int layer, Vector2 scale, float seconds, string ease)
{
    if (const Ref<AdventureImage> image = ImageAt(interpreter, layer))
        image->SetScaleMove(scale, seconds, EaseNamed(ease));
}
STORY_COMMAND(IMAGE_SCALE_MOVE);

// The five values after the layer are packed into one shake by MakeShake, which is called only if
// the layer exists. Like the moves, this does not hold the script.
void IMAGE_SHAKE(Interpreter& interpreter, int layer, int type, float seconds, int shakesPerSecond, float width,
                 float height)
{
    if (const Ref<AdventureImage> image = ImageAt(interpreter, layer))
        image->Shake(MakeShake(type, seconds, shakesPerSecond, width, height));
}
STORY_COMMAND(IMAGE_SHAKE);

// Goes through the manager with the bare layer number instead of ImageAt, so there is no test
// here: a number that names no layer is left for SetMonochrome to handle.
void IMAGE_MONOCHROME(Interpreter& interpreter, int layer, Vector3 color, optional<float> fadeTime)
{
    interpreter.stage.mAdvImageManager->SetMonochrome(layer, ScriptColor(color), fadeTime.value_or(DefaultFade));
}
STORY_COMMAND(IMAGE_MONOCHROME);

} // namespace
} // namespace VQX::Adv::CScriptCommand
