/*
 * Puts a countdown, a count and a notice on a button, as child parts that the setters show or
 * hide. The setters run the one-time setup first, so they can come before the component's
 * creation. A new target time is drawn at once, and the updates redraw it until no time is left.
 * The unit drawn last is remembered, which is how a fresh end is told from an old one.
 */
#include "game/ui/toolkit/buttons/UIButtonProgress.h"

#include "engine/base/Format.h"
#include "game/core/util/FindOrAdd.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/player/UserData.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX {

VQX_COMPONENT(UIButtonProgress, "VQX.UIButtonProgress");

// Picks the largest unit that is not zero, so 90 minutes count as Hours. A negative span passes no
// test and comes out as End.
UIButtonProgress::TimeLeftType UIButtonProgress::GetTimeLeftType(TimeSpan left)
{
    if (left.Days() > 0)
        return TimeLeftType::Days;
    if (left.Hours() > 0)
        return TimeLeftType::Hours;
    if (left.Minutes() > 0)
        return TimeLeftType::Minutes;
    // Milliseconds count too: with 400 ms left the unit is still Seconds, so the end does not come
    // a second early.
    return left.Seconds() > 0 || left.Milliseconds() > 0 ? TimeLeftType::Seconds : TimeLeftType::End;
}

Ref<ButtonController> UIButtonProgress::Button() const
{
    return GetGameObject()->GetOrAddComponent<ButtonController>();
}

void UIButtonProgress::SetTargetTime(std::optional<DateTime> time, bool isExchange)
{
    Awake();
    targetTime = time;
    isItemExchange = isExchange;
    ShowPart("gfx/TimeLeft", time.has_value());
    if (time)
        ShowTimeLeft();
}

void UIButtonProgress::SetInfo(std::string text)
{
    Awake();
    ShowPart("gfx/Node_Lock", !text.empty());
    ExtTextController::SetText_Safe(FindOrAdd<TextController>(*this, "gfx/Node_Lock/Image_BG/Text"), std::move(text));
}

void UIButtonProgress::SetValue(std::string title, int now, int max)
{
    Awake();
    ShowPart("gfx/Value", max > 0);
    ExtTextController::SetText_Safe(FindOrAdd<TextController>(*this, "gfx/Value/Text_Value", Part::Optional),
                                    std::move(title));
    if (const auto row = FindOrAdd<RectTransformGroup>(*this, "gfx/Value/ValueObj")) {
        row->SetText("leftValue", std::to_string(now));
        row->SetText("rightValue", std::to_string(max));
    }
}

void UIButtonProgress::OnCreate()
{
    Awake();
}

void UIButtonProgress::OnUpdate()
{
    // Once End is drawn the text stays as it is, until SetTargetTime draws a later time and so
    // leaves End.
    if (targetTime && timeLeftType != TimeLeftType::End && ShowTimeLeft())
        CallIfSet(TimeEndCallBack);
}

void UIButtonProgress::Awake()
{
    // The parts must be hidden just once: a second pass, such as OnCreate after a setter, would
    // hide what the setter has shown.
    if (std::exchange(isAwake, true))
        return;
    timeLeftText = FindOrAdd<TextController>(*this, "gfx/TimeLeft/Image_Base/Text00");
    for (const char* path : {"gfx/TimeLeft", "gfx/Value", "gfx/Node_Lock"})
        ShowPart(path, false);
}

void UIButtonProgress::ShowPart(std::string_view path, bool shows) const
{
    if (const Ref<GameObject> part = Find(path))
        part->SetActive(shows);
}

// True when the time has just run out.
bool UIButtonProgress::ShowTimeLeft()
{
    const TimeSpan left = *targetTime - GameManager::GetUserData().LocalNowTime();
    const TimeLeftType unit = GetTimeLeftType(left);
    const bool isOver = unit == TimeLeftType::End;
    // The exchange returns the former unit. The first draw replaces None, so it counts as a change
    // and sets the button's state.
    const bool hasUnitChanged = std::exchange(timeLeftType, unit) != unit;
    if (hasUnitChanged) {
        if (const auto plate = Find<ImageAssetController>("gfx/TimeLeft/Image_Base"))
            plate->SetImage(0);
        // This also enables the button again when a new target follows one that has run out.
        Button()->SetEnable(!isOver);
    }
    ExtTextController::SetText_Safe(timeLeftText, isOver ? "終了" : Worded(left));
    return hasUnitChanged && isOver;
}

std::string UIButtonProgress::Worded(TimeSpan left) const
{
    const std::string remaining = GameManager::GetRemainingTimeStrByTimeSpan(left, true);
    const auto menu = Menu::MenuSceneCtrl::Instance();
    // The exchange wording comes from the menu scene, so without that scene the bare remaining
    // time is shown.
    return isItemExchange && menu ? Format(menu->GetText("TOWER_EXCHANGE_TIME_STR"), remaining) : remaining;
}

} // namespace VQX
