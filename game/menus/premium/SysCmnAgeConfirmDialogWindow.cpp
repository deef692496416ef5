/*
 * Shows the account's birth month, its age band, that band's purchase limit and the month's
 * spending. Set reads all of these once, before it opens the window, so a later change to the
 * account does not reach an open window. The callback is stored first, and the close button passes
 * it to Answer.
 */
#include "game/menus/premium/SysCmnAgeConfirmDialogWindow.h"

#include "engine/base/Format.h"
#include "game/core/util/Util.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/player/UserData.h"
#include "game/data/player/profile/CesaData.h"
#include "game/data/player/profile/UserZelvoPeopleData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnAgeConfirmDialogWindow, "VQX.Menu.SysCmnAgeConfirmDialogWindow");

namespace {

// The band that the account's age falls in; none when the brackets are unknown.
std::optional<CesaLimitData> BandOf(int age)
{
    const CesaData& brackets = GameManager::GetCesaData();
    // The first band whose end is not below the age wins, so the brackets must run from young to
    // old. With ends of 15 and 19, say, age 15 gives the first band and 16 the second; an age past
    // the last end runs off the list and gives none.
    for (int index = 0;; ++index) {
        const std::optional<CesaLimitData> band = brackets.GetLimitData_ByIndex(index);
        if (!band || age <= band->EndAge)
            return band;
    }
}

const CesaLimitData* Pointer(const std::optional<CesaLimitData>& band)
{
    // Points into the caller's optional, so it is valid only while that lives; Set keeps the band
    // in a local across both uses.
    return band ? &*band : nullptr;
}

} // namespace

void SysCmnAgeConfirmDialogWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    const UserZelvoPeopleData& account = GameManager::GetUserData().ZelvoPeopleData();
    const auto [year, month] = account.GetBirthDay();
    using GameManager::GetResidentText;
    SetPartText("Dialog_Widget/Asset_Birth/Text_Value",
                Format("{0}{1}{2}{3}", year, GetResidentText("CMN_STR_YEAR"), month, GetResidentText("CMN_STR_MONTH")));
    const std::optional<CesaLimitData> band = BandOf(account.CesaLimitAge());
    SetPartText("Dialog_Widget/Asset_Band/Text_Value", GameManager::GetCesaAgeRangeText(Pointer(band)));
    SetPartText("Dialog_Widget/Asset_Limit/Text_Value", GameManager::GetCesaMoneyLimitText(Pointer(band)));
    SetPartText("Dialog_Widget/Asset_Spent/Text_Value",
                Util::ConvWithCommaStr(account.ChargeMoneyThisMonth()) + GetResidentText("CMN_STR_YEN"));
    BindButton(CloseButtonPath, Bind(this, &SysCmnAgeConfirmDialogWindow::OnClose), SoundDefine::ESECommonUI::Cancel);
    Open();
}

void SysCmnAgeConfirmDialogWindow::OnClose()
{
    Answer(endCallback);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateAgeConfirmWindow(Menu::SysCmnAgeConfirmDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnAgeConfirmDialogWindow>(Menu::ESysWindowType::CmnAgeConfirm, std::move(settings));
}

} // namespace VQX::GameManager
