/*
 * Builds a row for each normal preset, lets the player mark one as the target of the copy and
 * reports the choice. Open stores the settings and draws the rows, _pushButton switches the target
 * and redraws them, and Finish, shared by cancel and copy, closes the window before it answers.
 * What a row shows follows from the source and target IDs alone, so DrawItem can be run again on
 * any row.
 */
#include "game/menus/party/MenuPartyCopyWindow.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuPartyCopyWindow, "VQX.Menu.MenuPartyCopyWindow");

namespace {

constexpr const char* ButtonTextPath = "gfx/Image_Dialog_Button/Text_Dialog_Text_000";
enum ButtonImage { Normal, Chosen };

} // namespace

void MenuPartyCopyWindow::OnCreate()
{
    PartyPresetWindow::OnCreate();
    cancel_Button->SetPushCallback(Bind(this, &MenuPartyCopyWindow::Finish, true));
    copy_Button = Body()->Find<ButtonController>("ButtonView/Button_Copy");
    copy_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    copy_Button->Find<TextController>(ButtonTextPath)->SetText(Parts::MenuText("PARTY_COPY_WINDOW_COPY_BUTTON"));
    copy_Button->SetPushCallback(Bind(this, &MenuPartyCopyWindow::Finish, false));
}

void MenuPartyCopyWindow::Open(Settings settings)
{
    nowSettings = std::move(settings);
    // Reset before the rows are made, because DrawItem reads both the settings and the target.
    nowSelectTargetPartyID = 0;
    Show();

    // Counted from 1 for the description: a source at index 2 is shown as 3. If no preset matches,
    // 1 stays.
    int sourcePosition = 1;
    bool isSourceFound = false;
    for (int index = 0; index < GameDefine::PARTY_MAIN_PRESET_MAX; ++index) {
        const auto preset = nowSettings.partySack->GetPartyData_ByIndex(index, true);
        const int presetID = preset ? preset->UserOrganizationPresetID() : 0;
        if (!isSourceFound && presetID == nowSettings.nowCopySourcePartyID) {
            sourcePosition = index + 1;
            isSourceFound = true;
        }
        // Rows stay in preset order, as _pushButton uses a row's place as its preset index. Close
        // empties the list again for the next Open.
        buttonList.push_back(MakeItem(index, presetID));
    }
    SetTitles("PARTY_COPY_WINDOW_TITLE", Format(Parts::MenuText("PARTY_COPY_WINDOW_DESC"), sourcePosition));
    copy_Button->SetEnable(false);
}

MenuPartyCopyWindow::CItem MenuPartyCopyWindow::MakeItem(int index, int presetID)
{
    const Ref<GameObject> clone = AddRow(index, presetID);
    CItem item{clone,
               clone->GetComponent<ButtonController>(),
               clone->Find<ImageAssetController>("gfx/Image_Dialog_Button"),
               clone->Find("gfx/Image_Balloon"),
               clone->Find<ImageAssetController>("gfx/Image_Balloon"),
               clone->Find<TextController>("gfx/Image_Balloon/Text")};
    item.top_Button->SetPushCallback(Bind(this, &MenuPartyCopyWindow::_pushButton));
    DrawItem(item, presetID);
    return item;
}

void MenuPartyCopyWindow::DrawItem(const CItem& item, int presetID) const
{
    const bool isSource = presetID == nowSettings.nowCopySourcePartyID;
    // A missing preset has ID 0, the same as no target, so without the last test empty rows would
    // look chosen.
    const bool isTarget = !isSource && presetID == nowSelectTargetPartyID && presetID != 0;
    item.balloon_GO->SetActive(isSource || isTarget);
    item.topButton_Image->SetImage(isTarget ? Chosen : Normal);
    if (isSource) {
        item.balloon_Text->SetText(Parts::MenuText("PARTY_COPY_WINDOW_SELECT_BALLON_TEXT_00"));
        item.balloon_Image->SetColor(BALLOON_COPY_SRC_COLOR);
        item.top_Button->SetEnable(false);
        item.top_Button->SetPushEnable(false);
        return;
    }
    item.top_Button->SetEnable(true);
    if (isTarget) {
        item.balloon_Text->SetText(Parts::MenuText("PARTY_COPY_WINDOW_SELECT_BALLON_TEXT_01"));
        item.balloon_Image->SetColor(BALLOON_COPY_TGT_COLOR);
        // Pushing stays enabled from the row's earlier plain draw, so a second push can take the
        // choice back.
        return;
    }
    item.top_Button->SetPushEnable(true);
}

void MenuPartyCopyWindow::_pushButton(const std::string&, const std::string& label)
{
    const int presetID = Strings::ParseInt(label).value_or(0);
    // The same row twice clears the choice: with 12 chosen, 12 gives 0 and 15 gives 15. A label
    // that is no number gives 0 too.
    nowSelectTargetPartyID = presetID == nowSelectTargetPartyID ? 0 : presetID;
    for (int index = 0; index < std::ssize(buttonList); ++index) {
        const auto preset = nowSettings.partySack->GetPartyData_ByIndex(index, true);
        DrawItem(buttonList[index], preset ? preset->UserOrganizationPresetID() : 0);
    }
    copy_Button->SetEnable(nowSelectTargetPartyID != 0);
}

void MenuPartyCopyWindow::Finish(bool isCancel)
{
    if (!isCancel && nowSelectTargetPartyID == 0)
        return;
    const Result result{isCancel, isCancel ? 0 : nowSelectTargetPartyID};
    // Taken before Close and called after it, so a callback that opens the window again starts
    // with no old rows.
    const EndDelegate callback = nowSettings.endCallback;
    Close();
    if (callback)
        callback(result);
}

void MenuPartyCopyWindow::Close()
{
    Hide();
    buttonList.clear();
}

} // namespace VQX::Menu
