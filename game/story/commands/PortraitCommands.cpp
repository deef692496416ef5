// The four portrait slots. A position that names none, or a character whom none shows, does nothing.

#include "game/story/scene/AdventureBucManager.h"
#include "game/story/script/CommandTable.h"

namespace VQX::Adv::CScriptCommand {
namespace {

using std::optional;
using std::string;

// Scripts give alpha as a whole number from 0 to 255, and the slot takes a fraction: 128 becomes
// about 0.5. This must stay a float, since whole-number division would turn each value from 0 to
// 254 into 0.
constexpr float FullAlpha = 255;

Ref<AdventureBuc> SlotAt(const Interpreter& interpreter, int position)
{
    // The result can be null, so callers test it before use.
    return interpreter.stage.mBucManager->Slot(position);
}

Ref<AdventureBuc> SlotOf(const Interpreter& interpreter, const string& charaID)
{
    // The script may name a character by a tag that stands for another ID. The tag is resolved
    // before the search, as in the other commands here that take a charaID.
    return interpreter.stage.mBucManager->GetBucByCharaID(interpreter.GetReplaceCharTag(charaID));
}

void WaitForShake(Interpreter& interpreter, Ref<AdventureBuc> slot)
{
    // A null slot makes the condition false at the first check, so the script goes on at once. The
    // null test has to stay in front of the call on the slot.
    interpreter.WaitWhileIgnoringSkip([slot] { return slot && !slot->IsShakeEnd(); });
}

void BUC_WAIT(Interpreter& interpreter)
{
    // Asks the manager about the portraits as a whole, so a busy portrait other than the newest
    // one also holds the script. BUC_IN and BUC_AUTO_INOUT call this function directly.
    interpreter.WaitWhileIgnoringSkip([portraits = interpreter.stage.mBucManager] { return portraits->IsBusy(); });
}
STORY_COMMAND(BUC_WAIT);

void BUC_IN(Interpreter& interpreter, string charaID, int faceID, int position, float offsetX, float offsetY,
            float faceOffsetX, float faceOffsetY, optional<bool> waits)
{
    const Portrait portrait{.charaID = interpreter.GetReplaceCharTag(charaID),
                            .faceID = faceID,
                            .offset = {offsetX, offsetY},
                            .faceOffset = {faceOffsetX, faceOffsetY}};
    interpreter.stage.mBucManager->Set(position, portrait);
    // Waiting is opt-in here: a script that leaves the argument out goes on while the portrait is
    // still coming in.
    if (waits.value_or(false))
        BUC_WAIT(interpreter);
}
STORY_COMMAND(BUC_IN);

void BUC_AUTO_INOUT(Interpreter& interpreter, string charaID, int faceID, float offsetX, float offsetY,
                    float faceOffsetX, float faceOffsetY, optional<bool> skipsFade)
{
    const Portrait portrait{.charaID = interpreter.GetReplaceCharTag(charaID),
                            .faceID = faceID,
                            .offset = {offsetX, offsetY},
                            .faceOffset = {faceOffsetX, faceOffsetY},
                            .skipsFade = skipsFade.value_or(false)};
    // The script gives no position for this command; the choice of slot is left to the manager.
    interpreter.stage.mBucManager->SetIdlePosition(portrait);
    // The default is the reverse of BUC_IN. Leaving skipsFade out means false, and the script then
    // waits; passing true shows the portrait without a wait.
    if (!portrait.skipsFade)
        BUC_WAIT(interpreter);
}
STORY_COMMAND(BUC_AUTO_INOUT);

void BUC_OUT_CHARA(Interpreter& interpreter, string charaID)
{
    // Finds the portrait by character, where BUC_OUT_POS goes by slot number.
    interpreter.stage.mBucManager->Close(interpreter.GetReplaceCharTag(charaID));
}
STORY_COMMAND(BUC_OUT_CHARA);

void BUC_OUT_POS(Interpreter& interpreter, int position)
{
    if (const Ref<AdventureBuc> slot = SlotAt(interpreter, position))
        slot->Close();
}
STORY_COMMAND(BUC_OUT_POS);

void BUC_OUT_ALL(Interpreter& interpreter)
{
    interpreter.stage.mBucManager->CloseAll();
}
STORY_COMMAND(BUC_OUT_ALL);

void BUC_PUT_OUT(Interpreter& interpreter, int position)
{
    if (const Ref<AdventureBuc> slot = SlotAt(interpreter, position))
        slot->BringToFront();
}
STORY_COMMAND(BUC_PUT_OUT);

void BUC_SET_HIGHLIGHT(Interpreter& interpreter, string charaID, bool isLit)
{
    // The script says whether the portrait is lit, and the manager wants to know whether it is
    // dark, so the flag is turned round: true from the script becomes false here. The two commands
    // below do the same.
    interpreter.stage.mBucManager->SetBlackOut(interpreter.GetReplaceCharTag(charaID), !isLit);
}
STORY_COMMAND(BUC_SET_HIGHLIGHT);

void BUC_SET_HIGHLIGHT_POS(Interpreter& interpreter, int position, bool isLit)
{
    if (const Ref<AdventureBuc> slot = SlotAt(interpreter, position))
        slot->SetBlackOut(!isLit);
}
STORY_COMMAND(BUC_SET_HIGHLIGHT_POS);

void BUC_SET_HIGHLIGHT_ALL(Interpreter& interpreter, bool isLit)
{
    interpreter.stage.mBucManager->SetBlackOutAll(!isLit);
}
STORY_COMMAND(BUC_SET_HIGHLIGHT_ALL);

void BUC_SHAKE(Interpreter& interpreter, string charaID, int type, float seconds, int shakesPerSecond, float width,
               float height)
{
    if (const Ref<AdventureBuc> slot = SlotOf(interpreter, charaID))
        slot->Shake(MakeShake(type, seconds, shakesPerSecond, width, height));
}
STORY_COMMAND(BUC_SHAKE);

void BUC_SHAKE_POS(Interpreter& interpreter, int position, int type, float seconds, int shakesPerSecond, float width,
                   float height)
{
    if (const Ref<AdventureBuc> slot = SlotAt(interpreter, position))
        slot->Shake(MakeShake(type, seconds, shakesPerSecond, width, height));
}
STORY_COMMAND(BUC_SHAKE_POS);

void BUC_SHAKE_WAIT(Interpreter& interpreter, string charaID)
{
    // The slot is looked up once, when the command runs. The wait then follows that slot and does
    // not search for the character again on each check.
    WaitForShake(interpreter, SlotOf(interpreter, charaID));
}
STORY_COMMAND(BUC_SHAKE_WAIT);

void BUC_SHAKE_POS_WAIT(Interpreter& interpreter, int position)
{
    WaitForShake(interpreter, SlotAt(interpreter, position));
}
STORY_COMMAND(BUC_SHAKE_POS_WAIT);

void BUC_MOVE(Interpreter& interpreter, int position, Vector2 offset, float seconds)
{
    // Moves and jumps in this file take two coordinates from the script and set z to 0.
    if (const Ref<AdventureBuc> slot = SlotAt(interpreter, position))
        slot->SetMove({offset, 0}, seconds);
}
STORY_COMMAND(BUC_MOVE);

void BUC_ADD_MOVE(Interpreter& interpreter, int position, Vector2 offset, float seconds)
{
    // Takes the same arguments as BUC_MOVE but goes to SetAddMove, so the two are not
    // interchangeable.
    if (const Ref<AdventureBuc> slot = SlotAt(interpreter, position))
        slot->SetAddMove({offset, 0}, seconds);
}
STORY_COMMAND(BUC_ADD_MOVE);

void BUC_MOVE_WAIT(Interpreter& interpreter)
{
    // Covers the moves of the portraits together, whichever slot was moved. It uses the plain
    // wait, while BUC_JUMP_WAIT below uses the one that ignores skip.
    interpreter.WaitWhile([portraits = interpreter.stage.mBucManager] { return portraits->IsMove(); });
}
STORY_COMMAND(BUC_MOVE_WAIT);

void BUC_MOVE_RESET(Interpreter& interpreter)
{
    interpreter.stage.mBucManager->SetMoveReset();
}
STORY_COMMAND(BUC_MOVE_RESET);

void BUC_JUMP(Interpreter& interpreter, int position, Vector2 offset, int jumps, float height, float seconds)
{
    if (const Ref<AdventureBuc> slot = SlotAt(interpreter, position))
        slot->SetJump({offset, 0}, height, jumps, seconds);
}
STORY_COMMAND(BUC_JUMP);

void BUC_JUMP_WAIT(Interpreter& interpreter)
{
    // Jumps have their own test, apart from IsMove, so BUC_MOVE_WAIT is no substitute for this
    // wait.
    interpreter.WaitWhileIgnoringSkip([portraits = interpreter.stage.mBucManager] { return portraits->IsJump(); });
}
STORY_COMMAND(BUC_JUMP_WAIT);

void BUC_ALPHA(Interpreter& interpreter, string charaID, int alpha, float seconds)
{
    if (const Ref<AdventureBuc> slot = SlotOf(interpreter, charaID))
        slot->SetAlphaMove(alpha / FullAlpha, seconds, Ease::Linear);
}
STORY_COMMAND(BUC_ALPHA);

void BUC_ALPHA_POS(Interpreter& interpreter, int position, int alpha, float seconds)
{
    if (const Ref<AdventureBuc> slot = SlotAt(interpreter, position))
        slot->SetAlphaMove(alpha / FullAlpha, seconds, Ease::Linear);
}
STORY_COMMAND(BUC_ALPHA_POS);

} // namespace
} // namespace VQX::Adv::CScriptCommand
