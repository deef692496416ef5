/*
 * Runs a two-page dialog that asks whom to call for help in a raid and then has the choice
 * confirmed. OnCreate binds the buttons once, and Set fills in the texts, the participant counts
 * and the cool-downs before it opens the first page. A push on a target stores it and moves to the
 * confirm page, where Yes answers with that target's number; Close and No answer with -1. While
 * the target page is up, OnUpdate counts down the clocks of targets that are still cooling down.
 */
#include "game/menus/raid/dialogs/SysCmnMultiRaidReliefWindow.h"

#include "engine/base/Strings.h"
#include "game/data/player/UserData.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(SysCmnMultiRaidReliefWindow, "VQX.Menu.SysCmnMultiRaidReliefWindow");

namespace {

using GameManager::GetResidentText;
using SoundDefine::ESECommonUI;

constexpr std::string_view WindowPath = "anchor_main/anim_main/Img_Cmn_Window";
// A name's position is cast to its Target in OnCreate and is also the index of its cool-down in
// Set, so the order has to follow the enum's values.
constexpr std::array<const char*, SysCmnMultiRaidReliefWindow::TargetNum> TargetButtonNames = {"BtnAll", "BtnFriend"};

DateTime Now()
{
    return GameManager::GetUserData().LocalNowTime();
}

} // namespace

// Puts the minutes and seconds, two digits each, in place of $1 in the resident text: 4 minutes
// and 5 seconds become 04:05.
std::string RaidReliefClockText(TimeSpan left)
{
    return Strings::Replace(GetResidentText("MULTIRAID_DLG_RELIFE_LIMIT"), "$1",
                            fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
}

SysCmnMultiRaidReliefWindow::TimeButton::TimeButton(Ref<ButtonController> control) : button(std::move(control))
{
    const Ref<GameObject> top = button->GetGameObject();
    label = top->Find<TextController>("gfx/Image_Dialog_Button/Text_Dialog_Text_000");
    clock = top->Find("gfx/BG");
    clockText = clock->Find<TextController>("text02");
    // Starts hidden, so a target for which no cool-down arrives counts as not waiting.
    clock->SetActive(false);
}

// The clock's visibility is the waiting state itself; Update reads it the same way, so hiding the
// clock ends the wait.
bool SysCmnMultiRaidReliefWindow::TimeButton::IsWaiting() const
{
    return clock->IsActiveSelf();
}

// The button is locked exactly while its clock shows. A time 90 seconds ahead disables it and
// shows 01:30 at once, without waiting for the next update; a time already past leaves it enabled
// with no clock.
void SysCmnMultiRaidReliefWindow::TimeButton::SetTime(DateTime time)
{
    nextTime = time;
    const TimeSpan left = nextTime - Now();
    const bool isWaiting = left.TotalSeconds() > 0;
    button->SetEnable(!isWaiting);
    clock->SetActive(isWaiting);
    if (isWaiting)
        ShowClock(left);
}

void SysCmnMultiRaidReliefWindow::TimeButton::Update()
{
    if (!clock->IsActiveSelf())
        return;
    const TimeSpan left = nextTime - Now();
    // Ends the wait once the time has passed, and enables the button in the same step. At exactly
    // zero the clock still shows 00:00.
    if (left.TotalSeconds() < 0) {
        clock->SetActive(false);
        button->SetEnable(true);
        return;
    }
    ShowClock(left);
}

void SysCmnMultiRaidReliefWindow::TimeButton::ShowClock(TimeSpan left)
{
    std::string text = RaidReliefClockText(left);
    // Update runs every frame on the target page, but the text changes once a second, so an
    // unchanged text is not set again.
    if (text == lastClockText)
        return;
    lastClockText = text;
    clockText->SetText(std::move(text));
}

Ref<GameObject> SysCmnMultiRaidReliefWindow::Body() const
{
    return Find(WindowPath);
}

void SysCmnMultiRaidReliefWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    // A second pass would append two more entries to timeButtons and break the match between index
    // and target.
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> widget = Body()->Find("Dialog_Widget");
    selTarget = widget->Find("SelTarget");
    conf = widget->Find("Conf");
    info = widget->Find("Info");
    for (int i = 0; i < TargetNum; ++i) {
        // Copied into the handler by value, so each button keeps its own target after the loop
        // moves on.
        const auto target = static_cast<Target>(i);
        const Ref<ButtonController> button =
            BindButton(fmt::format("Dialog_Widget/SelTarget/Button/{}", TargetButtonNames[static_cast<std::size_t>(i)]),
                       Bind(this, [target](SysCmnMultiRaidReliefWindow& window) { window.OnTarget(target); }));
        timeButtons.emplace_back(button);
    }
    const auto end = [this](int target) {
        return Bind(this, [target](SysCmnMultiRaidReliefWindow& window) { window.OnEnd(target); });
    };
    btnClose = BindButton("ButtonView/BtnClose", end(-1), ESECommonUI::Cancel);
    btnNo = BindButton("ButtonView/BtnNo", end(-1), ESECommonUI::Cancel);
    btnYes = BindButton("ButtonView/BtnYes", Bind(this, [](SysCmnMultiRaidReliefWindow& window) {
                            // The target is read when Yes is pushed. These buttons are bound
                            // before a target has been picked, so a value captured here would be
                            // out of date.
                            window.OnEnd(static_cast<int>(window.selectTarget));
                        }));
}

void SysCmnMultiRaidReliefWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    questData = std::move(settings.raidQuestData);
    SetPartText("Dialog_Widget/SelTarget/Text", GetResidentText("MULTIRAID_DLG_RELIFE_REQUEST_00"));
    SetPartText("Dialog_Widget/Info/Text", GetResidentText("MULTIRAID_DLG_RELIFE_REQUEST_01"));
    SetButtonText("Dialog_Widget/SelTarget/Button/BtnFriend", GetResidentText("MULTIRAID_DLG_RELIFE_BTN_FRIEND"));
    SetButtonText("Dialog_Widget/SelTarget/Button/BtnAll", GetResidentText("MULTIRAID_DLG_RELIFE_BTN_EVERYONE"));
    SetPartText("Dialog_Widget/Info/Current/Text", GetResidentText("MULTIRAID_DLG_RELIFE_CURRENT_PARTICIPANT"));
    FindPart<TextEx>("Dialog_Widget/Info/Current/Entry/ValueObj/leftValue")
        ->SetBodyText(std::to_string(settings.entryNum));
    FindPart<TextEx>("Dialog_Widget/Info/Current/Entry/ValueObj/rightValue")
        ->SetBodyText(std::to_string(settings.entryNumMax));
    // A cool-down of a target that has no button is kept, and shown nowhere.
    if (questData && questData->HasUserQuestData()) {
        for (const auto& next : questData->RaidQuestUserData().requestTargetNextTimeList) {
            // The unsigned cast lets one comparison check both ends, as a negative type would
            // become a huge index and fail it.
            const auto target = static_cast<std::size_t>(next.raidRequestTargetType);
            if (target < timeButtons.size())
                timeButtons[target].SetTime(next.raidRequestNextTime);
        }
    }
    // The page is set before Open, so the window never appears with both pages or the wrong
    // buttons showing.
    SetPage(Page::SelTarget);
    Open();
}

// Shows one page's parts and hides the other's, while the participant counts stay on both. The
// Conf text depends on selectTarget, which therefore has to be stored before this call.
void SysCmnMultiRaidReliefWindow::SetPage(Page page)
{
    nowPage = page;
    selTarget->SetActive(page == Page::SelTarget);
    conf->SetActive(page == Page::Conf);
    info->SetActive(true);
    SetPartText("Asset_Base/Text_Title", GetResidentText("MULTIRAID_DLG_CONF_TITLE"));
    if (page == Page::Conf)
        SetPartText("Dialog_Widget/Conf/Text",
                    GetResidentText(selectTarget != Target::All ? "MULTIRAID_DLG_RELIFE_REQUEST_FRIEND"
                                                                : "MULTIRAID_DLG_RELIFE_REQUEST_EVERYONE"));
    btnClose->GetGameObject()->SetActive(page == Page::SelTarget);
    btnNo->GetGameObject()->SetActive(page == Page::Conf);
    btnYes->GetGameObject()->SetActive(page == Page::Conf);
}

void SysCmnMultiRaidReliefWindow::OnUpdate()
{
    SysCmnDialogWindow::OnUpdate();
    // The clocks are out of sight on the confirm page, so they rest there. Nothing drifts, since
    // the time left is worked out from the target time and not counted down.
    if (nowPage != Page::SelTarget)
        return;
    for (TimeButton& button : timeButtons)
        button.Update();
}

void SysCmnMultiRaidReliefWindow::OnTarget(Target target)
{
    selectTarget = target;
    SetPage(Page::Conf);
}

// Passes the target's number, or -1 when the dialog was closed or refused, so a receiver has to
// test for -1 before casting it to a Target.
void SysCmnMultiRaidReliefWindow::OnEnd(int target)
{
    Answer(endCallback, target);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateMultiRaidReliefWindow(Menu::SysCmnMultiRaidReliefWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnMultiRaidReliefWindow>(Menu::ESysWindowType::MultiRaidRelief, std::move(settings));
}

} // namespace VQX::GameManager
