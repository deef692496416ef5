/*
 * Works out what the dialog says as a Wording value, which Show then puts on the widgets that
 * OnCreate has looked up. Set stores the settings, shows the first wording, amount and icons, and
 * subscribes to the meter of the stamina in question before it opens the window. Each meter report
 * goes to ShowHeldStamina, which changes the wording only when the need becomes covered or
 * uncovered, and then refreshes the figure. A press of either button, or the window's destruction,
 * ends the subscription.
 */
#include "game/ui/menu/dialogs/quests/SysCmnQuestShortageWindow.h"

#include "engine/base/Format.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/menu/dialogs/StaminaFollow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <optional>

namespace VQX::Menu {

VQX_COMPONENT(SysCmnQuestShortageWindow, "VQX.Menu.SysCmnQuestShortageWindow");

namespace {

using ETarget = SysCmnQuestShortageWindow::ETarget;
using GameManager::GetResidentText;

constexpr std::string_view ComparePath = "Dialog_Widget/Dialog_Compare_000";
constexpr std::string_view SubBodyPath = "Dialog_Widget/Dialog_Compare_000/Text_Dialog_Text_001";
constexpr std::string_view BodyTextPath = "Dialog_Widget/Dialog_Compare_000/Text_Dialog_Text_000";

// A value outside the enum falls through to an empty name, which Show takes as a sign to leave the
// two amount labels blank.
std::string TargetName(ETarget target)
{
    switch (target) {
    case ETarget::QuestStamina:
        return GetResidentText("CMN_STR_STAMINA_QUEST");
    case ETarget::PvEStamina:
        return GetResidentText("CMN_STR_STAMINA_PVE");
    case ETarget::RaidStamina:
        return GetResidentText("CMN_STR_STAMINA_RAID");
    case ETarget::Item:
        return GetResidentText("CMN_STR_ITEM");
    }
    return {};
}

// Gives the figure for the moment of opening. For stamina, later figures come from the meter's
// reports instead, so this is not read again.
int HeldAmount(const SysCmnQuestShortageWindow::Settings& settings)
{
    const UserData& player = GameManager::GetUserData();
    switch (settings.compareTarget) {
    case ETarget::QuestStamina:
        return player.QuestStaminaNowValue();
    case ETarget::PvEStamina:
        return player.PvEStaminaNowValue();
    case ETarget::RaidStamina:
        return player.RaidStaminaNowValue();
    case ETarget::Item:
        return player.GetItemHaveNum_ByMasterID(settings.itemMasterID);
    }
    return 0;
}

// Null means that no stamina icon belongs to the target, and ShowIcons then goes on to look for an
// item's picture.
const char* StaminaIconOf(ETarget target)
{
    switch (target) {
    case ETarget::QuestStamina:
        return "ICN_STAMINA_S";
    case ETarget::PvEStamina:
        return "ICN_BATTLE_S";
    case ETarget::RaidStamina:
        return "ICN_RAID_S";
    case ETarget::Item:
        break;
    }
    return nullptr;
}

// Relies on the order of the enumerators: QuestStamina must stay first and Item last. A target
// added after Item would count as unknown and get no texts.
bool IsKnown(ETarget target)
{
    return target >= ETarget::QuestStamina && target <= ETarget::Item;
}

} // namespace

// Show reads the whole of it each time, so each way of building one needs to set only what differs
// from the defaults: both buttons, no daily count and no sub-body.
struct SysCmnQuestShortageWindow::Wording {
    std::string title;
    std::string body;
    bool offersRecovery = true; // "yes" and "no"; otherwise only a close button on the left
    bool showsDailyCount = false;
    std::optional<std::string> subBody;

    static Wording Of(const Settings& settings);
    static Wording OfLeague(const std::string& name, const Settings& settings);
    static Wording OfCovered(ETarget target);
};

SysCmnQuestShortageWindow::Wording SysCmnQuestShortageWindow::Wording::Of(const Settings& settings)
{
    const ETarget target = settings.compareTarget;
    // An unknown target takes the defaults, with an empty title and body.
    if (!IsKnown(target))
        return {};
    const std::string name = TargetName(target);
    // The body names the particular item from the master data, not the general word that
    // TargetName gives. An item has no recovery to offer, so only the close button stays.
    if (target == ETarget::Item)
        return {.title = GetResidentText("CMN_WINDOW_QUEST_SHORTAGE_ITEM_TITLE"),
                .body = Format(GetResidentText("CMN_WINDOW_QUEST_SHORTAGE_ITEM_BODY"),
                               GameManager::GetMasterStr_ItemName(settings.itemMasterID)),
                .offersRecovery = false};
    // Only this stamina looks at the daily recovery counts; for the other targets those two
    // settings have no effect.
    if (target == ETarget::PvEStamina)
        return OfLeague(name, settings);
    return {.title = Format(GetResidentText("CMN_WINDOW_SUTAMINA_SHORTAGE"), name),
            .body = Format(GetResidentText("CMN_WINDOW_SUTAMINA_RECOVARY"), name, name)};
}

// The league's stamina: no limit, no recovery at all, or so many a day.
SysCmnQuestShortageWindow::Wording SysCmnQuestShortageWindow::Wording::OfLeague(const std::string& name,
                                                                                const Settings& settings)
{
    Wording wording{.title = Format(GetResidentText("CMN_WINDOW_SUTAMINA_SHORTAGE"), name)};
    // The sign of the maximum picks the case. With -1 the recovery is offered and no count shown;
    // with 0 it is not offered. With 3 and one used it is offered and the count shows 2 of 3; with
    // 3 and three used the count shows 0 of 3 and only the close button is left.
    const int maximum = settings.recoveryStaminaCountMax;
    if (maximum < 0) {
        wording.body = Format(GetResidentText("CMN_WINDOW_PVE_STAMINA_SHORTAGE_BODY_00"), name, name);
        return wording;
    }
    if (maximum == 0) {
        wording.body = Format(GetResidentText("CMN_WINDOW_PVE_STAMINA_SHORTAGE_BODY_01"), name);
        wording.offersRecovery = false;
        return wording;
    }
    wording.showsDailyCount = true;
    wording.subBody = GetResidentText("CMN_WINDOW_PVE_STAMINA_SHORTAGE_BODY_SUB_00");
    wording.offersRecovery = settings.recoveryStaminaCountNow < maximum;
    wording.body = wording.offersRecovery
                       ? Format(GetResidentText("CMN_WINDOW_PVE_STAMINA_SHORTAGE_BODY_02"), name, name)
                       : Format(GetResidentText("CMN_WINDOW_PVE_STAMINA_SHORTAGE_BODY_03"), name);
    return wording;
}

// The meter has filled to what is needed while the question waited: there is nothing left to recover, and the player
// chooses again.
SysCmnQuestShortageWindow::Wording SysCmnQuestShortageWindow::Wording::OfCovered(ETarget target)
{
    const std::string name = TargetName(target);
    return {
        .title = name, .body = Format(GetResidentText("CMN_WINDOW_SUTAMINA_COVERED"), name), .offersRecovery = false};
}

// The maximum goes back to -1, not 0, because 0 would mean that no recovery is possible at all.
void SysCmnQuestShortageWindow::Settings::Clear()
{
    itemMasterID.clear();
    needNum = 0;
    recoveryStaminaCountNow = 0;
    recoveryStaminaCountMax = -1;
    endCallBack = nullptr;
}

void SysCmnQuestShortageWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    const Ref<GameObject> compare = Body()->Find(ComparePath);
    nowItemNum_Text = compare->Find<TextController>("Current/Text_Curren_Num");
    needItemNum_Text = compare->Find<TextController>("Necessary/Text_Curren_Num");
    // Set writes the first figure without choosing a colour, so the shortage colour is given here.
    // ShowHeldAmount chooses again with each later report.
    nowItemNum_Text->SetTextColor(UIDefine::SHORTAGE_FONT_COLOR);
    nowItemIcon_Image = compare->Find<ImageAssetController>("Current/Icon");
    needItemIcon_Image = compare->Find<ImageAssetController>("Necessary/Icon");
    limitUseNum_GO = compare->Find("UseNum");
    limitLeftValue = limitUseNum_GO->Find<TextEx>("ValueObj/leftValue");
    limitRightValue = limitUseNum_GO->Find<TextEx>("ValueObj/rightValue");
    subBody_GO = Body()->Find(SubBodyPath);
}

void SysCmnQuestShortageWindow::Set(Settings settings)
{
    // The callback must be taken out first: the next line moves the rest of the settings into
    // shown and would carry it along.
    endCallBack = std::move(settings.endCallBack);
    shown = std::move(settings);
    // Has to agree with the wording shown on the next line. Left true from an earlier use, it
    // would make ShowHeldStamina miss the first report that covers the need.
    showsCovered = false;
    Show(Wording::Of(shown));
    nowItemNum_Text->SetText(std::to_string(HeldAmount(shown)));
    ShowIcons(shown);
    // Comes after shown, showsCovered and the first wording are in place, since a report reads the
    // first two and may replace the third.
    FollowHeldStamina(shown.compareTarget);
    // The left button counts as a cancel under either of its labels, "no" or "close".
    BindButton(NoButtonPath, Bind(this, &SysCmnQuestShortageWindow::OnPush, PUSH_BUTTON::LEFT),
               SoundDefine::ESECommonUI::Cancel);
    BindButton(YesButtonPath, Bind(this, &SysCmnQuestShortageWindow::OnPush, PUSH_BUTTON::RIGHT));
    Open();
}

// Runs again whenever the wording changes while the dialog is open, so it sets each optional part
// both ways. Going from a league wording with a daily count to the covered one, for example, has
// to hide the sub-body and the count again. It reads the need and the target from shown, which Set
// must have filled.
void SysCmnQuestShortageWindow::Show(const Wording& wording) const
{
    SetTitle(wording.title);
    SetPartText(BodyTextPath, wording.body);
    const std::string name = IsKnown(shown.compareTarget) ? TargetName(shown.compareTarget) : std::string();
    const bool named = !name.empty();
    SetPartText("Dialog_Widget/Dialog_Compare_000/Current/Text_Current_Text",
                named ? Format(GetResidentText("CMN_STR_OBJECT_NOW"), name) : std::string());
    SetPartText("Dialog_Widget/Dialog_Compare_000/Necessary/Text_Current_Text",
                named ? Format(GetResidentText("CMN_STR_OBJECT_NEED"), name) : std::string());
    needItemNum_Text->SetText(std::to_string(shown.needNum));

    FindPart<ButtonController>(YesButtonPath)->SetActive(wording.offersRecovery);
    SetButtonText(YesButtonPath, GetResidentText("CMN_BUTTON_YES"));
    // The same button serves as the refusal and as the plain close, so its label has to follow
    // whether "yes" is there beside it.
    SetButtonText(NoButtonPath, GetResidentText(wording.offersRecovery ? "CMN_BUTTON_NO" : "CMN_BUTTON_CLOSE"));

    subBody_GO->SetActive(wording.subBody.has_value());
    if (wording.subBody)
        SetPartText(SubBodyPath, *wording.subBody);
    limitUseNum_GO->SetActive(wording.showsDailyCount);
    if (wording.showsDailyCount)
        ShowDailyCount(shown);
}

// Shows what is left, not what is used: with a maximum of 5 and 2 used it reads 3 and 5. With all
// 5 used it reads 0, in the shortage colour.
void SysCmnQuestShortageWindow::ShowDailyCount(const Settings& settings) const
{
    const int maximum = settings.recoveryStaminaCountMax;
    const int used = settings.recoveryStaminaCountNow;
    SetPartText("Dialog_Widget/Dialog_Compare_000/UseNum/Text_Label",
                GetResidentText("CMN_WINDOW_PVE_STAMINA_SHORTAGE_RECOVARY_COUNT_BODY"));
    limitLeftValue->SetBodyText(std::to_string(maximum - used));
    limitRightValue->SetBodyText(std::to_string(maximum));
    limitLeftValue->SetBodyTextColor(used < maximum ? UIDefine::DEFAULT_FONT_COLOR : UIDefine::SHORTAGE_FONT_COLOR);
}

// An item without a master row keeps the pictures that the dialog has.
void SysCmnQuestShortageWindow::ShowIcons(const Settings& settings) const
{
    // A stamina icon is fetched by a fixed ID, while an item's picture is loaded from a bundle
    // named after the picture. Both sides of the comparison get the same picture, as they count
    // the same thing.
    if (const char* stamina = StaminaIconOf(settings.compareTarget)) {
        nowItemIcon_Image->SetImage(GameManager::GetImageByID(stamina));
        needItemIcon_Image->SetImage(GameManager::GetImageByID(stamina));
        return;
    }
    if (settings.compareTarget != ETarget::Item)
        return;
    if (const auto item = GameManager::GetMasterData_Item(settings.itemMasterID)) {
        const std::string picture = item->IconPictureMasterID();
        nowItemIcon_Image->LoadImage(UIDefine::CreateItemIconBundleName(picture), picture);
        needItemIcon_Image->LoadImage(UIDefine::CreateItemIconBundleName(picture), picture);
    }
}

void SysCmnQuestShortageWindow::OnDestroy()
{
    // The window can be destroyed without a button having been pressed, and the subscription's
    // callback is bound to this window.
    StopFollowingStamina(playerSubscription);
    SysCmnDialogWindow::OnDestroy();
}

// Ends any earlier subscription first, so that filling the window a second time does not leave two
// meters writing to the same figure. A target for which MeterOf gives no meter is not followed and
// keeps the figure that Set wrote.
void SysCmnQuestShortageWindow::FollowHeldStamina(ETarget target)
{
    StopFollowingStamina(playerSubscription);
    if (const std::optional<StaminaMeter> meter = MeterOf(target))
        playerSubscription = FollowStamina(
            *meter, Bind(this, [](SysCmnQuestShortageWindow& window, int now, int) { window.ShowHeldStamina(now); }));
}

// Once the meter has filled to what is needed, the dialog no longer speaks of a shortage nor offers a recovery; should
// it fall short again, the question returns.
void SysCmnQuestShortageWindow::ShowHeldStamina(int held)
{
    // Holding exactly what is needed counts as covered. With a need of 10, going from 8 to 9
    // changes only the figure, 10 brings the covered wording, and a fall to 7 brings the question
    // back.
    const bool covered = held >= shown.needNum;
    if (covered != showsCovered) {
        showsCovered = covered;
        Show(covered ? Wording::OfCovered(shown.compareTarget) : Wording::Of(shown));
    }
    // Follows on every report, also when the wording stays, because Show does not touch the held
    // figure.
    ShowHeldAmount(held);
}

// A figure that covers the need is not shown as a shortage.
void SysCmnQuestShortageWindow::ShowHeldAmount(int held) const
{
    nowItemNum_Text->SetText(std::to_string(held));
    if (held < shown.needNum)
        nowItemNum_Text->SetTextColor(UIDefine::SHORTAGE_FONT_COLOR);
    else
        nowItemNum_Text->SetTextColor(nowItemNum_Text->BaseTextColor());
}

void SysCmnQuestShortageWindow::OnPush(PUSH_BUTTON button)
{
    // Stops the reports before the answer goes out, so that none of them changes the wording after
    // the player has decided.
    StopFollowingStamina(playerSubscription);
    // The dialog does not recover anything itself. The right button only reports isCancel as
    // false, and acting on it is up to the callback.
    Answer(endCallBack, Result{.isCancel = button == PUSH_BUTTON::LEFT});
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateQuestShotageWindow(Menu::SysCmnQuestShortageWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnQuestShortageWindow>(Menu::ESysWindowType::CmnQuestShotage, std::move(settings));
}

} // namespace VQX::GameManager
