/*
 * Decides which of the slots a portrait goes to and passes commands on to the slots concerned.
 * Both ways of setting a portrait end in Show, which stamps it with a rising number; that number
 * later tells which slot holds the oldest. Slots are looked up by the character their current
 * picture shows. The busy, move and jump queries ask the slots in turn.
 */
#include "game/story/scene/AdventureBucManager.h"

#include "engine/base/Log.h"
#include "game/story/scene/StoryLayers.h"

#include <algorithm>

namespace VQX::Adv {
namespace {

void Highlight(AdventureBuc& slot, bool isSpeaker)
{
    // An empty slot ignores the dimming, and is not brought forward either.
    slot.SetBlackOut(!isSpeaker);
    if (isSpeaker && slot.IsUse())
        slot.BringToFront();
}

} // namespace

template <class Test>
Ref<AdventureBuc> AdventureBucManager::FirstSlot(Test test) const
{
    // Searches in the order of EBucPosition, so Left wins over Right when both pass the test.
    const auto found = std::ranges::find_if(mBuc, test);
    return found != mBuc.end() ? *found : nullptr;
}

Ref<AdventureBuc> AdventureBucManager::Slot(int inPosition) const
{
    return inPosition >= 0 && inPosition < Num ? mBuc[inPosition] : nullptr;
}

Ref<AdventureBuc> AdventureBucManager::GetBucByCharaID(const std::string& inCharaID) const
{
    return FirstSlot([&](const auto& slot) { return slot->Shows(inCharaID); });
}

void AdventureBucManager::Set(int inPosition, Portrait portrait)
{
    if (const Ref<AdventureBuc> slot = Slot(inPosition))
        Show(slot, std::move(portrait));
}

void AdventureBucManager::SetIdlePosition(Portrait portrait)
{
    // The same character with the same face is already there or on its way, so the whole request
    // is dropped, new offsets included.
    if (FirstSlot([&](const auto& slot) { return slot->CheckCharaAlreadyExist(portrait.charaID, portrait.faceID); }))
        return;

    // This second search ignores the face, so a new expression stays in the character's own slot.
    const Ref<AdventureBuc> own =
        FirstSlot([&](const auto& slot) { return slot->CheckCharaAlreadyExist(portrait.charaID); });
    // Only a change of face can do without its fade.
    portrait.skipsFade = portrait.skipsFade && own;
    Show(own ? own : FreeOrOldestSlot(), std::move(portrait));
}

void AdventureBucManager::Close(const std::string& inCharaID)
{
    for (const Ref<AdventureBuc>& slot : mBuc) {
        if (slot->Shows(inCharaID))
            slot->Close();
    }
}

void AdventureBucManager::CloseAll()
{
    std::ranges::for_each(mBuc, &AdventureBuc::Close);
}

void AdventureBucManager::SetTalkChara(const std::string& inTalkCharaID)
{
    // Without this test every slot would be dimmed, since none would match.
    if (!GetBucByCharaID(inTalkCharaID))
        return;
    for (const Ref<AdventureBuc>& slot : mBuc)
        Highlight(*slot, slot->Shows(inTalkCharaID));
}

void AdventureBucManager::SetTalkPos(int inPosID)
{
    // Slot() gives null for a number out of range, and no slot equals null, so each is dimmed.
    for (const Ref<AdventureBuc>& slot : mBuc)
        Highlight(*slot, slot == Slot(inPosID));
}

void AdventureBucManager::SetBlackOut(const std::string& inCharaID, bool isDimmed)
{
    for (const Ref<AdventureBuc>& slot : mBuc) {
        if (slot->Shows(inCharaID))
            slot->SetBlackOut(isDimmed);
    }
}

void AdventureBucManager::SetBlackOutAll(bool isDimmed)
{
    for (const Ref<AdventureBuc>& slot : mBuc)
        slot->SetBlackOut(isDimmed);
}

void AdventureBucManager::SetMoveReset()
{
    std::ranges::for_each(mBuc, &AdventureBuc::ResetMove);
}

bool AdventureBucManager::IsBusy() const
{
    return std::ranges::any_of(mBuc, &AdventureBuc::IsBusy);
}

bool AdventureBucManager::IsMove() const
{
    return std::ranges::any_of(mBuc, &AdventureBuc::IsMove);
}

bool AdventureBucManager::IsJump() const
{
    return std::ranges::any_of(mBuc, &AdventureBuc::IsJump);
}

void AdventureBucManager::OnCreate()
{
    // The paths are indexed by position and must follow the order of EBucPosition.
    constexpr std::array<const char*, Num> SlotPaths = {"Root/Buc/left", "Root/Buc/right", "Root/Buc/center",
                                                        "Root/Buc/sub1"};
    for (int position = 0; position < Num; ++position) {
        mBuc[position] = AttachTo<AdventureBuc>(StoryLayer::FieldLayer, SlotPaths[position]);
        // Marks run from 1 to 4. Each slot has its own, so one slot's face does not cut a hole in
        // another's body, and 0 is avoided because a cleared stencil buffer holds it and the body
        // draws only where the mark differs.
        mBuc[position]->SetStencilId(position + 1);
    }
}

Ref<AdventureBuc> AdventureBucManager::FreeOrOldestSlot() const
{
    // A slot counts as free as soon as it is told to close, even while its picture is still fading
    // out.
    if (const Ref<AdventureBuc> free = FirstSlot([](const auto& slot) { return !slot->IsUse(); }))
        return free;
    Log::Info("(BucManager:OpenIdlePosition) All Use!!");
    // With order numbers 4, 7, 5 and 6 the first slot is reused.
    return std::ranges::min(mBuc, {}, [](const auto& slot) { return slot->Shown().orderID; });
}

void AdventureBucManager::Show(Ref<AdventureBuc> slot, Portrait portrait)
{
    // A change of face takes a new number as well, so that slot then counts as the newest.
    portrait.orderID = mOrderID++;
    slot->Set(portrait);
}

} // namespace VQX::Adv
