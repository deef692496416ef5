/*
 * Works out from the time of day which mark of a layer is shown and how opaque it is. Marks join
 * or leave a layer's ring, and the update divides the time by the length of one phase: the
 * quotient picks the mark, the remainder the step and the opacity. No timer is kept, just the step
 * of the last update, which tells when a new turn begins and its event is due.
 */
#include "game/ui/toolkit/fades/FadeSwitchCanvasGroupController.h"

#include "engine/canvas/CanvasGroup.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/TimeOfDay.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(FadeSwitchCanvasGroupController, "VQX.FadeSwitchCanvasGroupController");

namespace {

using HandlerPtr = FadeSwitchCanvasGroupController::HandlerPtr;

void SetAlpha(const HandlerPtr& handler, float alpha)
{
    if (handler->canvasGroup)
        handler->canvasGroup->SetAlpha(alpha);
}

} // namespace

void FadeSwitchCanvasGroupController::FadeSwitchLayer::SetActiveHandler(const HandlerPtr& handler, bool active)
{
    if (active) {
        // Joining twice must not give a mark two turns in a cycle.
        if (std::ranges::count(ring, handler) == 0)
            ring.push_back(handler);
    } else if (std::erase(ring, handler) > 0) {
        SetAlpha(handler, 1);
        // The update skips a layer that no longer blinks, so the mark left alone would keep its
        // last opacity, which may be 0.
        if (!IsBlink() && !ring.empty())
            SetAlpha(ring.front(), 1);
    }
}

HandlerPtr FadeSwitchCanvasGroupController::FadeSwitchLayer::Show(int cycle, float alpha) const
{
    // With three marks, cycle 7 shows index 1. The ring must not be empty here, which IsBlink
    // ensures for the update.
    const HandlerPtr shown = ring[cycle % ring.size()];
    for (const HandlerPtr& handler : ring)
        SetAlpha(handler, handler == shown ? alpha : 0);
    return shown;
}

HandlerPtr FadeSwitchCanvasGroupController::AddCanvasGroup(int layerID, Ref<GameObject> mark, bool active,
                                                           DelegateFadeEvent onFade)
{
    return AddCanvasGroup(layerID, mark ? mark->GetOrAddComponent<CanvasGroup>() : nullptr, active, std::move(onFade));
}

HandlerPtr FadeSwitchCanvasGroupController::AddCanvasGroup(int layerID, Ref<CanvasGroup> group, bool active,
                                                           DelegateFadeEvent onFade)
{
    if (!group)
        return nullptr;
    // The layer has to exist before SetActiveFade, which looks it up by its ID and does nothing if
    // it finds none.
    if (!FindLayer(layerID))
        layerlist.push_back({.layerID = layerID});
    const auto handler = std::make_shared<Handler>(Handler{group, std::move(onFade), layerID});
    SetActiveFade(handler, active);
    return handler;
}

void FadeSwitchCanvasGroupController::SetActiveFade(const HandlerPtr& handler, bool active)
{
    if (FadeSwitchLayer* layer = handler ? FindLayer(handler->layerID) : nullptr)
        layer->SetActiveHandler(handler, active);
}

void FadeSwitchCanvasGroupController::SetOnceBlinkMode(int layerID, bool isMode)
{
    if (FadeSwitchLayer* layer = FindLayer(layerID))
        layer->isOnceBlinkMode = isMode;
}

void FadeSwitchCanvasGroupController::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, stayTimeMsec, fadeInTimeMsec, fadeOutTimeMsec);
}

void FadeSwitchCanvasGroupController::OnUpdate()
{
    if (std::ranges::none_of(layerlist, &FadeSwitchLayer::IsBlink))
        return;
    const int now = TimeOfDayMsec();
    // At least 1, since the time is divided by it even if all three durations are 0.
    const int period = std::max(OnePhaseTotalTimeMsec(), 1);
    // With the default times a period is 2300 ms. At 5000 ms the position is 400, in the stay, and
    // the cycle is 2.
    const auto [step, alpha] = StepAndAlphaAt(now % period);
    const bool isNewTurn = beforeStep == EStep::None || (beforeStep == EStep::FadeOut && step == EStep::FadeIn);
    beforeStep = step;

    // By index, since a callback may add a layer.
    for (std::size_t index = 0; index < layerlist.size(); ++index) {
        if (!layerlist[index].IsBlink())
            continue;
        // This copy of the pointer keeps the mark alive while its callback runs, even if the
        // callback takes it out of the ring.
        const HandlerPtr shown = layerlist[index].Show(now / period, alpha);
        if (isNewTurn)
            CallIfSet(shown->fadeEventDelegate, EFadeEventType::FadeInStart);
    }
}

auto FadeSwitchCanvasGroupController::FindLayer(int layerID) -> FadeSwitchLayer*
{
    const auto layer = std::ranges::find(layerlist, layerID, &FadeSwitchLayer::layerID);
    return layer != layerlist.end() ? &*layer : nullptr;
}

auto FadeSwitchCanvasGroupController::StepAndAlphaAt(int position) const -> std::pair<EStep, float>
{
    const auto share = [](int part, int whole) {
        return static_cast<float>(part) / static_cast<float>(std::max(whole, 1));
    };
    if (position < fadeInTimeMsec)
        return {EStep::FadeIn, share(position, fadeInTimeMsec)};
    // Negative until the stay is over. With the defaults, position 2225 gives 75 of 150 ms, so an
    // opacity of 0.5.
    const int fadedFor = position - fadeInTimeMsec - stayTimeMsec;
    if (fadedFor < 0)
        return {EStep::Stay, 1};
    return {EStep::FadeOut, 1 - share(fadedFor, fadeOutTimeMsec)};
}

} // namespace VQX
