/*
 * Lets the player step a year and a month up and down, then answers with the pair and whether it
 * was cancelled. Set loads the starting values and binds the buttons; each step changes the two
 * fields and redraws them.
 */
#include "game/menus/premium/SysCmnAgeRegistDialogWindow.h"

#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnAgeRegistDialogWindow, "VQX.Menu.SysCmnAgeRegistDialogWindow");

namespace {

constexpr int MonthsInYear = 12;
constexpr std::string_view YearPath = "Dialog_Widget/Asset_Year/Text_Num";
constexpr std::string_view MonthPath = "Dialog_Widget/Asset_Month/Text_Num";

} // namespace

void SysCmnAgeRegistDialogWindow::Set(Settings settings)
{
    year = settings.year;
    month = settings.month;
    endCallback = std::move(settings.endCallback);
    BindNoAndYes(Bind(this, &SysCmnAgeRegistDialogWindow::OnPush));
    // One factory serves all four steppers, since a year is just a step of twelve months.
    const auto stepper = [this](int months) {
        return Bind(this, [months](SysCmnAgeRegistDialogWindow& window) { window.Step(months); });
    };
    BindButton("Dialog_Widget/Asset_Year/Button_Minus", stepper(-MonthsInYear));
    BindButton("Dialog_Widget/Asset_Year/Button_Plus", stepper(MonthsInYear));
    BindButton("Dialog_Widget/Asset_Month/Button_Minus", stepper(-1));
    BindButton("Dialog_Widget/Asset_Month/Button_Plus", stepper(1));
    Show();
    Open();
}

// Runs through the months, so that a step past December goes on into the next year.
void SysCmnAgeRegistDialogWindow::Step(int months)
{
    // December 2000 plus one is 24011 + 1 = 24012, which splits into year 2001, month 1. The floor
    // is January 1900, 22800: a year back from June 1900 gives 22793 and is raised to it, so the
    // month changes too.
    const int index = std::max(year * MonthsInYear + (month - 1) + months, FirstYear * MonthsInYear);
    year = index / MonthsInYear;
    month = index % MonthsInYear + 1;
    Show();
}

void SysCmnAgeRegistDialogWindow::Show()
{
    SetPartText(YearPath, std::to_string(year));
    SetPartText(MonthPath, std::to_string(month));
}

void SysCmnAgeRegistDialogWindow::OnPush(PUSH_BUTTON button)
{
    // The left button cancels, yet the year and month are still filled in, so the receiver has to
    // check isCancel first.
    Answer(endCallback, Result{.isCancel = button == PUSH_BUTTON::LEFT, .year = year, .month = month});
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateAgeRegistWindow(Menu::SysCmnAgeRegistDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnAgeRegistDialogWindow>(Menu::ESysWindowType::CmnAgeRagist, std::move(settings));
}

} // namespace VQX::GameManager
