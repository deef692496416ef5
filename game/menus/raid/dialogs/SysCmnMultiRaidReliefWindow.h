#pragma once

#include "engine/base/DateTime.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <array>
#include <memory>

namespace VQX {
class TextController;
class TextEx;
class UserMultiRaidQuestData;
} // namespace VQX

namespace VQX::Menu {

// Asks whom to call to the player's raid: everyone, or friends. Each target waits out its own cool-down, shown on
// its button until the button frees itself.
class SysCmnMultiRaidReliefWindow : public SysCmnDialogWindow {
public:
    enum class Target { None = -1, All, Friend };
    enum class Page { None = -1, SelTarget, Conf };

    // The chosen target, or -1.
    using EndCallback = std::function<void(int target)>;

    struct Settings {
        EndCallback endCallback;
        int entryNum = 0;
        int entryNumMax = 0;
        std::shared_ptr<UserMultiRaidQuestData> raidQuestData;

        void Clear() { *this = {}; }
    };

    // A target's button with its clock.
    class TimeButton {
    public:
        explicit TimeButton(Ref<ButtonController> button);

        void SetTime(DateTime time);
        // Once a frame: the clock counts down and frees the button at zero.
        void Update();
        Ref<ButtonController> Button() const { return button; }
        bool IsWaiting() const;

    private:
        void ShowClock(TimeSpan left);

        Ref<ButtonController> button;
        Ref<TextController> label;
        Ref<GameObject> clock;
        Ref<TextController> clockText;
        std::string lastClockText;
        DateTime nextTime;
    };

    static constexpr int TargetNum = 2;

    void Set(Settings settings);
    void SetPage(Page page);
    Page NowPage() const { return nowPage; }

protected:
    Ref<GameObject> Body() const override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnTarget(Target target);
    void OnEnd(int target);

    std::vector<TimeButton> timeButtons;
    Ref<GameObject> selTarget;
    Ref<GameObject> conf;
    Ref<GameObject> info;
    Ref<ButtonController> btnClose;
    Ref<ButtonController> btnNo;
    Ref<ButtonController> btnYes;
    EndCallback endCallback;
    Page nowPage = Page::None;
    Target selectTarget = Target::None;
    std::shared_ptr<UserMultiRaidQuestData> questData;
    bool isAwake = false;
};

// The clock of a cool-down: minutes and seconds of what is left, the hours dropped.
std::string RaidReliefClockText(TimeSpan left);

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateMultiRaidReliefWindow(Menu::SysCmnMultiRaidReliefWindow::Settings settings);

} // namespace VQX::GameManager
