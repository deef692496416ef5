/*
 * Fills the yes-or-no dialog shown before a raid battle and hands the answer to its caller.
 * OnCreate gives the two buttons numeric labels; Set writes the texts, works out the battle's cost
 * and subscribes to the raid meter, whose changes come back through ShowStamina. A press ends in
 * OnPush, which drops the subscription and turns the label into the bool the callback receives.
 */
#include "game/menus/raid/dialogs/SysCmnMultiRaidSelQuestCfmWindow.h"

#include "engine/base/Strings.h"
#include "game/menus/raid/dialogs/SysCmnMultiRaidSelQuestWindow.h"
#include "game/ui/menu/dialogs/StaminaFollow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnMultiRaidSelQuestCfmWindow, "VQX.Menu.SysCmnMultiRaidSelQuestCfmWindow");

namespace {

using SoundDefine::ESECommonUI;

constexpr std::string_view ExpansionPath = "Dialog_Widget/Dialog_Expansion_000/";
constexpr const char* NoLabel = "-1";
constexpr const char* YesLabel = "1";

std::string Part(std::string_view path)
{
    return std::string(ExpansionPath) + std::string(path);
}

} // namespace

void SysCmnMultiRaidSelQuestCfmWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    // A repeated call stops here, so the buttons are bound once.
    if (std::exchange(isAwake, true))
        return;
    BindButton(NoButtonPath, Bind(this, [](SysCmnMultiRaidSelQuestCfmWindow& window) { window.OnPush(NoLabel); }),
               ESECommonUI::Cancel)
        ->SetLabel(NoLabel);
    BindButton(YesButtonPath, Bind(this, [](SysCmnMultiRaidSelQuestCfmWindow& window) { window.OnPush(YesLabel); }))
        ->SetLabel(YesLabel);
}

void SysCmnMultiRaidSelQuestCfmWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    SetTitle(settings.title);
    SetPartText(Part("Text_Dialog_Text_000"), settings.text);
    // Keeping the difference lets the second figure follow the meter: 50 before and 30 after make
    // a cost of 20, and a meter that rises to 53 then shows 53 and 33.
    cost = settings.staminaBefore - settings.staminaAfter;
    ShowStamina(settings.staminaBefore);
    // Set may run again on the same window; the old subscription has to go before its handle is
    // overwritten.
    StopFollowingStamina(playerSubscription);
    playerSubscription = FollowStamina(StaminaMeter::Raid, Bind(this, [](SysCmnMultiRaidSelQuestCfmWindow& window,
                                                                         int now, int) { window.ShowStamina(now); }));
    SetPartText(Part("Boost/ImgAttack/TextNum"), RaidBonusText(settings.atkBonus));
    SetPartText(Part("Boost/ImgOhgi/TextNum"), RaidBonusText(settings.ohgiBonus));
    Open();
}

void SysCmnMultiRaidSelQuestCfmWindow::OnDestroy()
{
    StopFollowingStamina(playerSubscription);
    SysCmnDialogWindow::OnDestroy();
}

void SysCmnMultiRaidSelQuestCfmWindow::ShowStamina(int before) const
{
    SetPartText(Part("RaidStamina/Text_Befor_Num"), std::to_string(before));
    SetPartText(Part("RaidStamina/Text_After_Num"), std::to_string(before - cost));
}

void SysCmnMultiRaidSelQuestCfmWindow::OnPush(const std::string& label)
{
    StopFollowingStamina(playerSubscription);
    const std::optional<int> number = Strings::ParseInt(label);
    if (!number) {
        Close();
        return;
    }
    // The sign is the answer: "-1" from No sends true, "1" from Yes sends false.
    Answer(endCallback, *number < 0);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateMultiRaidSelQuestCfmWindow(Menu::SysCmnMultiRaidSelQuestCfmWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnMultiRaidSelQuestCfmWindow>(Menu::ESysWindowType::MultiRaidSelQuestCfm,
                                                             std::move(settings));
}

} // namespace VQX::GameManager
