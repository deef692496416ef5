/*
 * Lists the main presets as rows and reports the pick, or a cancel, through the callback given to
 * Open. The settings stay in nowSettings until a handler needs them.
 */
#include "game/menus/party/MenuPartySelectPartyWindow.h"

#include "engine/base/Strings.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuPartySelectPartyWindow, "VQX.Menu.MenuPartySelectPartyWindow");

void MenuPartySelectPartyWindow::OnCreate()
{
    PartyPresetWindow::OnCreate();
    cancel_Button->SetPushCallback(Bind(this, &MenuPartySelectPartyWindow::OnCancel));
}

void MenuPartySelectPartyWindow::Open(Settings inSettings)
{
    nowSettings = std::move(inSettings);
    Show();
    SetTitles("PARTY_SELECT_WINDOW_TITLE", Parts::MenuText("PARTY_SELECT_WINDOW_DESC"));
    for (int index = 0; index < GameDefine::PARTY_MAIN_PRESET_MAX; ++index) {
        const auto preset = nowSettings.partySack->GetPartyData_ByIndex(index, true);
        // An absent preset still gets a row, with id 0.
        const int presetID = preset ? preset->UserOrganizationPresetID() : 0;
        const Ref<ButtonController> row = AddRow(index, presetID)->GetComponent<ButtonController>();
        row->SetPushCallback(Bind(this, &MenuPartySelectPartyWindow::OnRow));
        const bool isChoosable = presetID != nowSettings.nowSelectPartyID;
        row->SetEnable(isChoosable);
        row->SetPushEnable(isChoosable);
    }
}

void MenuPartySelectPartyWindow::OnRow(const std::string&, const std::string& label)
{
    // The callback is copied and the window closed before the call, so a callback that opens the
    // window again may overwrite nowSettings while it runs.
    const EndDelegate callback = nowSettings.endCallback;
    Close();
    // A label that is not a number is reported as id 0, with isCancel false.
    if (callback)
        callback({false, Strings::ParseInt(label).value_or(0)});
}

void MenuPartySelectPartyWindow::OnCancel()
{
    const EndDelegate callback = nowSettings.endCallback;
    Close();
    if (callback)
        callback({true, 0});
}

} // namespace VQX::Menu
