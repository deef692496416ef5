/*
 * Runs the profile screen, where the player sees their profile, changes name, comment or title and
 * copies their user ID. Every action goes through Begin, which lets one run at a time, and
 * RunAndRefresh redraws the screen once it has ended. The screen keeps no profile in memory: name
 * and comment are stored in the temporary working copy, and UpdateProfileData loads that copy
 * again to show the result. The text actions wait for an input window, whose end callback hands
 * the text over through an Outcome.
 */
#include "game/menus/profile/MenuProfileSetting.h"

#include "game/core/define/Display.h"
#include "game/core/platform/Clipboard.h"
#include "game/core/util/FindOrAdd.h"
#include "game/core/util/Util.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/profile/MenuProfileSettingEquipTitleWindow.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/menu/dialogs/input/SysLongInputFieldWindow.h"
#include "game/ui/menu/dialogs/input/SysShortInputFieldWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuProfileSetting, "VQX.Menu.MenuProfileSetting");

namespace {

using PrefsData::DATA_USER;
using TitleWindow = MenuProfileSettingEquipTitleWindow;

// The first row that has the value, or null.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key key, const auto& value)
{
    // The pointer returned leads into rows, so it is valid only while that vector lives and stays
    // unchanged.
    const auto row = std::ranges::find(rows, value, key);
    return row == rows.end() ? nullptr : &*row;
}

// The same, but the first of all rows stands in for a missing one.
template <class Row, class Key>
const Row* FindRowOrFirst(const std::vector<Row>& rows, Key key, const auto& value)
{
    const Row* row = FindRow(rows, key, value);
    // Reads as (row || rows.empty()) ? row : &rows.front(), so null comes back only when there are
    // no rows at all.
    return row || rows.empty() ? row : &rows.front();
}

// Empty when the working copy cannot be read.
ResponseUserMixedData StoredProfile()
{
    const std::optional<DATA_USER> player = PlayerFiles::LoadTempUserData();
    return player ? *player->user_mixed_data : ResponseUserMixedData{};
}

SaveFailure StoreName(const std::string& name)
{
    const SaveFailure failure = PlayerFiles::UpdateWorkingCopy(
        [name](DATA_USER& player) { player.user_mixed_data.MakePresent().user_name = name; });
    // Raised only after the name has been stored, so a failed save does not count as a name
    // change.
    if (failure == SaveFailure::None)
        GameDefine::isNameChange() = true;
    return failure;
}

// An input window's end callback. It sets the outcome only for a text that was changed and confirmed.
auto ChangedTextInto(Outcome<std::string> outcome)
{
    // The lambda holds its own copy of the Outcome, while the caller tests the one it kept. This
    // relies on copies sharing one result.
    return [outcome](const std::string& text, bool isChanged, bool isCancelled) {
        if (isChanged && !isCancelled)
            outcome.Set(text);
    };
}

TaskHandle RefuseText()
{
    return GameManager::CreateDecideWindow({.title = MenuText("PROFILE_SETTING_ERROR_INCLUDE_NG_WORD_TITLE"),
                                            .text = MenuText("PROFILE_SETTING_ERROR_INCLUDE_NG_WORD")});
}

} // namespace

Task MenuProfileSetting::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    profile = Find("anchor_main/anim_main/Asset_Profile");
    for (const auto& [button, action] : {std::pair{"ButtonView/Button_Name", &MenuProfileSetting::SettingName},
                                         std::pair{"ButtonView/Button_Comment", &MenuProfileSetting::SettingComment},
                                         std::pair{"ButtonView/Button_Title", &MenuProfileSetting::SettingTitle}})
        profile->Find<ButtonController>(button)->SetPushCallback(Bind(this, &MenuProfileSetting::Begin, action));

    // Filled through the setter if loading the title window fails, and read only after the profile
    // has been shown.
    const Outcome<ContactResult> failure;
    co_await LoadChildMenu<TitleWindow>({.assetName = "TitleSelectWindow",
                                         .bundleName = "menu/profilesetting/scene-ui-profilesetting",
                                         .sortOrder = GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START},
                                        failure.Setter());
    UpdateProfileData();

    // Only a failure that asks for the title screen leaves this one. After any other the profile
    // stays usable, and SettingTitle returns at once when there is no child window.
    if (failure && failure->errorAction == GameDefine::VQXErrorAction::ReturnTitle) {
        SetIsStartUpEndFadeIn(false);
        ctrl->RequestReturnTitle();
    }
}

void MenuProfileSetting::CopyUserID()
{
    Begin(&MenuProfileSetting::ShowCopiedUserID);
}

void MenuProfileSetting::Begin(Action action)
{
    // A press during a running action is dropped, not queued, so two windows cannot edit the
    // profile at once. Nothing here resets the handle, so it has to test false by itself once the
    // task has ended.
    if (!runningAction)
        runningAction = Start(RunAndRefresh(action));
}

Task MenuProfileSetting::RunAndRefresh(Action action)
{
    // Control comes back here however the action ended, so the screen is also redrawn after a
    // cancelled or refused input.
    co_await (this->*action)();
    UpdateProfileData();
}

Task MenuProfileSetting::SettingName()
{
    const Outcome<std::string> name;
    co_await GameManager::CreateShortInputFieldWindow(
        {.titleText = GameManager::GetResidentText("CMN_WINDOW_INPUT_NAME_TITLE"),
         .emptyFieldText = GameManager::GetResidentText("CMN_WINDOW_INPUT_NAME_EMPTY_FIELD"),
         .defaultText = StoredProfile().user_name,
         .limitCharacter = NameLimit,
         .endCallback = ChangedTextInto(name)});
    // Empty when the window was cancelled or the text was confirmed unchanged; then nothing is
    // stored and no message appears.
    if (!name)
        co_return;

    // The name is checked before StoreName runs, so a refused one never reaches the working copy.
    // ReportSave gets only the result of a save that is already done.
    if (Util::isSafeChar(*name))
        co_await ReportSave(StoreName(*name), {.text = MenuText("PROFILE_SETTING_NAME_COMPLETE")});
    else
        co_await RefuseText();
}

Task MenuProfileSetting::SettingComment()
{
    const Outcome<std::string> comment;
    co_await GameManager::CreateLongInputFieldWindow({.titleText = MenuText("PROFILE_SETTING_COMMENT_TITLE"),
                                                      .enmptyFieldText = "ここに入力してください",
                                                      .defaultText = StoredProfile().user_comment,
                                                      .limitCharacter = CommentLimit,
                                                      .isWithCancel = true,
                                                      .endCallback = ChangedTextInto(comment)});
    if (!comment)
        co_return;

    // The window stores an allowed comment itself, and does not say whether it could.
    const std::optional<DATA_USER> player = PlayerFiles::LoadTempUserData();
    // Finds out by comparison whether the comment was stored. No readable copy gives NotRead; if
    // "Hello" was entered and the copy still holds "Hi", the result is NotWritten; equal texts
    // give None.
    const SaveFailure failure = !player                                             ? SaveFailure::NotRead
                                : player->user_mixed_data->user_comment != *comment ? SaveFailure::NotWritten
                                                                                    : SaveFailure::None;
    // Decides before failure is used: a refused comment is expected to differ from the stored one,
    // and the player should read about the wording, not about a failed save.
    if (Util::isSafeChar(*comment))
        co_await ReportSave(failure, {.text = MenuText("PROFILE_SETTING_COMMENT_COMPLETE")});
    else
        co_await RefuseText();
}

Task MenuProfileSetting::SettingTitle()
{
    const Ref<TitleWindow> equipTitleWindow = ChildMenu<TitleWindow>();
    if (!equipTitleWindow)
        co_return;
    equipTitleWindow->Open();
    // Keeps the action running until the window closes, so that the refresh afterwards picks up
    // the new title. The reference is tested at each check, so the wait also ends if the window is
    // gone.
    co_await WaitWhile([equipTitleWindow] { return equipTitleWindow && equipTitleWindow->IsOpen(); });
}

Task MenuProfileSetting::ShowCopiedUserID()
{
    copyText::copy(std::to_string(GameManager::GetUserData().UserID()));
    co_await GameManager::CreateDecideWindow({.text = MenuText("PROFILE_SETTING_COPY_USERID_COMPLETE")});
}

void MenuProfileSetting::UpdateProfileData()
{
    // The rank alone comes from LoadUserData; if that cannot be read, the number shown before
    // stays.
    if (const std::optional<DATA_USER> original = PlayerFiles::LoadUserData())
        SetText("Asset_name/Text_PLv_Num", std::to_string(original->user_mixed_data->rank));

    const std::optional<DATA_USER> player = PlayerFiles::LoadTempUserData();
    // An unreadable working copy blanks the ID, while the name, comment, title and icon keep what
    // they last showed.
    SetText("Asset_id/Text_id", player ? std::to_string(player->user_mixed_data->user_id) : "");
    if (!player)
        return;

    ShowFavourite(*player);
    SetText("Asset_name/Text_Name", player->user_mixed_data->user_name);
    SetText("Asset_Comment/Text_Dialog_Description", player->user_mixed_data->user_comment);
    ShowTitles(*player);
}

void MenuProfileSetting::ShowTitles(const DATA_USER& player) const
{
    // Choosing a stand-alone title leaves the back half of the last combination behind it in the list.
    const std::vector<ResponseMasterDataTitle>& titles = player.user_mixed_data->title_equiped_list;
    const Ref<UITitlePlate> title_Plate = FindOrAdd<UITitlePlate>(profile, "Asset_title/resize_Title/Title");
    // The size is tested before titles[0] is read. Two entries with a stand-alone one in front
    // draw only the first; two others are drawn together as one combination. With more than two
    // the plate is left as it is.
    const bool isStandalone =
        titles.size() == 2 && titles[0].title_type == static_cast<int>(GameDefine::ETitleType::Standalone);
    if (titles.empty())
        Log::Info("称号がないため表示できません");
    else if (titles.size() == 1 || isStandalone)
        title_Plate->SetData(titles[0]);
    else if (titles.size() == 2)
        title_Plate->SetData(titles);
}

void MenuProfileSetting::SetText(std::string_view path, std::string text) const
{
    profile->Find<TextController>(path)->SetText(std::move(text));
}

// Follows three links to the icon: the owned card, its master row, and that row's character. A
// missing link ends the method and leaves the icon unchanged.
void MenuProfileSetting::ShowFavourite(const DATA_USER& player) const
{
    const ResponseMasterDataRoot* master = GameManager::GetMasterDataRoot();
    if (!master) {
        Log::Info("MasterDataがないよ");
        return;
    }
    // A player without a favourite gets the first card in the list; only an empty list gives null.
    const auto* owned = FindRowOrFirst(player.card_list, &ResponseUserCardData_Shallow::is_favorite, 1);
    if (!owned)
        return;
    const auto* card = FindRowOrFirst(master->MASTER_DATA_CARD, &ResponseMasterDataUnitCard_Shallow::card_master_id,
                                      owned->card_master_id);
    if (!card)
        return;
    const auto* character = FindRow(master->MASTER_DATA_CHARACTER, &ResponseMasterDataCharacter::character_master_id,
                                    card->character_master_id);
    if (!character)
        return;

    const Ref<UIIconLoader> unit_Icon = FindOrAdd<UIIconLoader>(profile, "Asset_name/Asset_mainIcon");
    unit_Icon->CreateIcon_Unit2(card, character, owned);
    // Copies the ID instead of keeping owned, which points into player data that UpdateProfileData
    // lets go when it returns, long before the button may be held.
    unit_Icon->Button()->SetHoldStartCallback(
        [id = owned->user_card_id](auto&&...) { GameManager::CreateDetailsUnitWindow(id, {}); });
}

} // namespace VQX::Menu
