/*
 * Marks one of three quality buttons at a time and reports the marked one when the dialog ends.
 * OnCreate builds the button list that Select walks, so it has to run before Set. A tap on a
 * quality goes through Select, while the decide and cancel buttons both end in Finish and differ
 * in the flag they carry.
 */
#include "game/ui/menu/dialogs/confirmations/SysCmnSelectQualityDialogWindow.h"

#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view DecidePath = "ButtonView/Button_Decision";
constexpr std::string_view CancelPath = "ButtonView/Button_Cancel";
constexpr std::string_view QualitiesPath =
    "Dialog_Widget/Dialog_Select_Quality_000/Asset_ToggleButtonSet_Highquality/Content/";

} // namespace

VQX_COMPONENT(SysCmnSelectQualityDialogWindow, "VQX.Menu.SysCmnSelectQualityDialogWindow");

void SysCmnSelectQualityDialogWindow::OnCreate()
{
    using Dialog = SysCmnSelectQualityDialogWindow;
    SysCmnDialogWindow::OnCreate();
    BindButton(DecidePath, Bind(this, &Dialog::Finish, false));
    BindButton(CancelPath, Bind(this, &Dialog::Finish, true), SoundDefine::ESECommonUI::Cancel);
    SetButtonText(DecidePath, GameManager::GetResidentText("CMN_BUTTON_DECISION"));
    SetButtonText(CancelPath, GameManager::GetResidentText("CMN_BUTTON_CANCEL"));

    for (const char* name : {"Button_Quality_Low", "Button_Quality_Middle", "Button_Quality_High"}) {
        // The size before the push is the button's index, so Low gets 0, Middle 1 and High 2;
        // reordering the names would change the reported numbers.
        const int quality = static_cast<int>(qualityButtons.size());
        qualityButtons.push_back(BindButton(std::string(QualitiesPath) + name, Bind(this, &Dialog::Select, quality)));
    }
}

void SysCmnSelectQualityDialogWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    // The first mark is placed before the window opens.
    Select(settings.selectedQuality);
    Open();
}

void SysCmnSelectQualityDialogWindow::Select(int quality)
{
    // With quality 2 the buttons get false, false and true; a number outside 0 to 2 marks none.
    currentQuality = quality;
    for (int index = 0; index < std::ssize(qualityButtons); ++index)
        qualityButtons[index]->SetSelect(index == quality);
}

void SysCmnSelectQualityDialogWindow::Finish(bool isCancelled)
{
    Answer(endCallback, currentQuality, isCancelled);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnSelectQualityWindow(Menu::SysCmnSelectQualityDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnSelectQualityDialogWindow>(Menu::ESysWindowType::CmnSelectQuality,
                                                            std::move(settings));
}

} // namespace VQX::GameManager
