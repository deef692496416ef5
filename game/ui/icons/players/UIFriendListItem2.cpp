/*
 * Fills a list row from a friend record or from a bare profile. The friend overload labels the
 * buttons and passes the profile to the other overload, which binds the parts and ends in
 * UpdateInfo. Absent data blanks its labels instead of leaving the last player's, so a row can be
 * filled again for someone else. The row's own buttons are looked up on demand, while IconButton
 * depends on the icon made during binding.
 */
#include "game/ui/icons/players/UIFriendListItem2.h"

#include "engine/base/Format.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/profile/UserFriendSack.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"

#include <cmath>

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIFriendListItem2, "VQX.UIFriendListItem2");

namespace {

// In the largest unit that it has reached, rounded up.
std::string AbsenceText(TimeSpan absence)
{
    // The unit is chosen before the rounding: 59.5 minutes read as 60 minutes, while 61 minutes
    // are just over an hour and read as 2 hours. A negative absence falls into the minutes and is
    // raised to 0.
    const auto textOf = [](const char* id, double amount) {
        return Substitute(GameManager::GetResidentText(id), static_cast<std::int64_t>(std::ceil(amount)));
    };
    // The player's clock may be behind the server's.
    if (absence.TotalHours() < 1)
        return textOf("FRIEND_LOGIN_TIME_MINUTES", std::max(absence.TotalMinutes(), 0.0));
    if (absence.TotalDays() < 1)
        return textOf("FRIEND_LOGIN_TIME_HOURS", absence.TotalHours());
    return textOf("FRIEND_LOGIN_TIME_DAYS", absence.TotalDays());
}

void LabelButton(Ref<ButtonController> button, std::string text)
{
    Write(FindOrAdd<TextController>(button, "gfx/Image_Dialog_Button/Text_Dialog_Text_000"), std::move(text));
}

} // namespace

void UIFriendListItem2::SetData(const std::shared_ptr<UserFriendData>& friendRecord, Ref<Menu::MenuSceneCtrl> menuRoot,
                                const std::string& boostID)
{
    friendData = friendRecord;
    if (menuRoot) {
        LabelButton(ApprovalButton(), menuRoot->GetText("FRIEND_APPROVAL_BUTTON"));
        LabelButton(VetoButton(), menuRoot->GetText("FRIEND_DELETE_BUTTON"));
    }
    // This call binds the parts and hides the friend mark, so the mark can be set only after it.
    SetData(friendRecord ? friendRecord->Profile() : nullptr, boostID);
    Show(friendMark, friendRecord && friendRecord->Status() == GameDefine::EFriendStatus::Accept);
}

void UIFriendListItem2::SetData(const std::shared_ptr<UserProfileData>& profile, const std::string& boostID)
{
    Awake();
    Show(friendMark, false);
    // A null profile is replaced by an empty one, so that UpdateInfo clears the row.
    UpdateInfo(profile ? *profile : UserProfileData(), boostID);
}

void UIFriendListItem2::SetBaseUp(int count)
{
    Awake();
    // Overrides the count taken from the unit, until the next SetData writes its own.
    baseUpMarks.ShowFirst(count);
}

Ref<ButtonController> UIFriendListItem2::Button()
{
    return GetGameObject()->GetOrAddComponent<ButtonController>();
}

Ref<ButtonController> UIFriendListItem2::IconButton()
{
    // The icon is created while binding. Without a loader there is none, and the result is null.
    Awake();
    return unitIcon ? unitIcon->Button() : nullptr;
}

Ref<ButtonController> UIFriendListItem2::VetoButton()
{
    return FindOrAdd<ButtonController>(*this, "Button_Refusal", Part::Optional);
}

Ref<ButtonController> UIFriendListItem2::ApprovalButton()
{
    return FindOrAdd<ButtonController>(*this, "Button_Permit", Part::Optional);
}

void UIFriendListItem2::BindParts()
{
    loginText = FindOrAdd<TextController>(*this, "Text_login");
    unitNameText = FindOrAdd<TextController>(*this, "Text_unitName");
    powerText = FindOrAdd<TextController>(*this, "Asset_Power/Text_power");
    rankText = FindOrAdd<TextController>(*this, "Text_PLv_Num");
    playerNameText = FindOrAdd<TextController>(*this, "Text_friendName");
    titlePlate = FindOrAdd<UITitlePlate>(*this, "resize_Title/Title");
    friendMark = FindHidden(*this, "ICON_FRIEND");
    // The icon starts without a unit; UpdateInfo hands it one later.
    if (const auto loader = FindOrAdd<UIIconLoader>(*this, "Asset_mainIcon"))
        unitIcon = loader->CreateIcon_Unit(nullptr);
    // The paths run "Asset_baseUp/Contents/Asset_BU/Image_BU", "Asset_baseUp/Contents/Asset_BU
    // (1)/Image_BU" and so on, for BASE_UP_MAX_UNIT marks.
    baseUpMarks = MarkRow::Copies(*this, "Asset_baseUp/Contents/Asset_BU", GameDefine::BASE_UP_MAX_UNIT, "/Image_BU");
    baseUpMarks.ShowFirst(0);
}

void UIFriendListItem2::UpdateInfo(const UserProfileData& profile, const std::string& boostID)
{
    const auto& player = profile.PlayerMixiedData();
    // Without a player an empty string is parsed here, but the login label is then blank and the
    // date goes unused.
    const DateTime lastActive = DateTime::ParseOrMin(player ? player->LastActiveData() : "");
    Write(playerNameText, player ? player->UserName() : "");
    Write(loginText, player ? AbsenceText(GameManager::GetUserData().LocalNowTime() - lastActive) : "");
    // Passed as text, since the overload for numbers could not leave the label blank.
    Write(rankText, player ? std::to_string(player->Rank()) : "");
    if (titlePlate)
        titlePlate->SetData(player);

    const auto& unit = profile.UnitCardData();
    Write(unitNameText, unit ? unit->CardName_FromMaster() : "");
    // The power is worked out by the profile, so it is written even when there is no unit.
    Write(powerText, profile.CalcCombatPower());
    baseUpMarks.ShowFirst(unit ? unit->BaseUpCount() : 0);
    // The icon comes last, so that a row without one still gets its texts and marks.
    if (!unitIcon)
        return;
    unitIcon->SetData(unit);
    unitIcon->SetTokkou(boostID);
}

} // namespace VQX
