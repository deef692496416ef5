#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <functional>
#include <optional>

namespace VQX {

class ButtonController;
class TextController;

// Adds to the button on its object a countdown, at whose end it is disabled, a count such as "3/10", and a notice.
class UIButtonProgress : public Component {
public:
    enum class TimeLeftType { None = -1, Days, Hours, Minutes, Seconds, End };

    // Called once, when the time runs out.
    std::function<void()> TimeEndCallBack;

    static TimeLeftType GetTimeLeftType(TimeSpan left);

    Ref<ButtonController> Button() const;
    // Counts down to a time of the player's clock; none hides the countdown. An exchange has its own wording.
    void SetTargetTime(std::optional<DateTime> time, bool isExchange);
    // An empty text hides the notice, and a maximum of 0 the count.
    void SetInfo(std::string text);
    void SetValue(std::string title, int now, int max);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Awake();
    void ShowPart(std::string_view path, bool shows) const;
    bool ShowTimeLeft();
    std::string Worded(TimeSpan left) const;

    Ref<TextController> timeLeftText;
    std::optional<DateTime> targetTime;
    bool isItemExchange = false;
    TimeLeftType timeLeftType = TimeLeftType::None;
    bool isAwake = false;
};

} // namespace VQX
