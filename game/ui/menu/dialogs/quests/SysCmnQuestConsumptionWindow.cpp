/*
 * Shows up to two costs of a quest beside what the player holds, and asks whether to go on. Set
 * fills both lines through FillLine, which also returns the names for the body text, and then
 * subscribes the stamina lines to their meters. A change of a meter runs FillLine again for that
 * line, which reads the current value afresh. The subscriptions end at the first push or when the
 * window is destroyed, whichever comes first. OnCreate must have bound the two lines before Set
 * runs.
 */
#include "game/ui/menu/dialogs/quests/SysCmnQuestConsumptionWindow.h"

#include "engine/base/Format.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/menu/dialogs/StaminaFollow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnQuestConsumptionWindow, "VQX.Menu.SysCmnQuestConsumptionWindow");

namespace {

using ETarget = SysCmnQuestConsumptionWindow::ETarget;
using GameManager::GetResidentText;

constexpr std::string_view ComparePath = "Dialog_Widget/Dialog_Compare_000";

UserData& Player()
{
    return GameManager::GetUserData();
}

} // namespace

// top_GO is declared before the other members, so it is set by the time they look up their parts
// through it. Moving it down in the class would break these lookups.
SysCmnQuestConsumptionWindow::CItemGroup::CItemGroup(Ref<GameObject> top)
    : top_GO(std::move(top)), value_TextGroup(top_GO->Find<RectTransformGroup>("ValueObj")),
      leftValue(top_GO->Find<TextEx>("ValueObj/leftValue")), rightValue(top_GO->Find<TextEx>("ValueObj/rightValue")),
      icon_Image(top_GO->Find<ImageAssetController>("Icon")),
      name_Text(top_GO->Find<TextController>("Text_Current_Text"))
{}

void SysCmnQuestConsumptionWindow::CItemGroup::SetActive(bool isActive) const
{
    top_GO->SetActive(isActive);
}

void SysCmnQuestConsumptionWindow::CItemGroup::Fill(int amount, std::optional<int> held,
                                                    std::string_view resourceTextId) const
{
    // The cost stands on the left and the holding on the right: a cost of 10 with 3 held gives
    // "10" and "3". A held 0 is still a value and is shown; only a missing one empties the right
    // side and sets the pin to hide.
    leftValue->SetBodyText(std::to_string(amount));
    rightValue->SetBodyText(held ? std::to_string(*held) : std::string());
    value_TextGroup->SetPinHide(!held);
    name_Text->SetText(Format(GetResidentText("CMN_STR_OBJECT_NEED"), GetResidentText(resourceTextId)));
}

// A meter that no reply has filled yet (no login reply carries stamina) holds a 0 that says nothing of what the
// player has: then the line shows only what the quest takes.
void SysCmnQuestConsumptionWindow::CItemGroup::FillStamina(int amount, const UserStaminaData& meter,
                                                           std::string_view resourceTextId,
                                                           std::string_view iconId) const
{
    // Once a snapshot exists, a value of 0 is real and is shown as such.
    Fill(amount, meter.HasSnapshot() ? std::optional(meter.NowValue()) : std::nullopt, resourceTextId);
    icon_Image->SetImage(GameManager::GetImageByID(iconId));
}

void SysCmnQuestConsumptionWindow::CItemGroup::SetQuestStamina(int amount) const
{
    FillStamina(amount, Player().QuestStaminaData(), "CMN_STR_STAMINA_QUEST", "ICN_STAMINA_S");
}

void SysCmnQuestConsumptionWindow::CItemGroup::SetPvEStamina(int amount) const
{
    FillStamina(amount, Player().PvEStaminaData(), "CMN_STR_STAMINA_PVE", "ICN_BATTLE_S");
}

void SysCmnQuestConsumptionWindow::CItemGroup::SetRaidStamina(int amount) const
{
    FillStamina(amount, Player().RaidStaminaData(), "CMN_STR_STAMINA_RAID", "ICN_RAID_S");
}

// An item without a master row keeps the dialog's picture.
void SysCmnQuestConsumptionWindow::CItemGroup::SetItem(const std::string& itemMasterID, int amount) const
{
    // The count is passed as it is, so an item line shows a held amount even when it is 0.
    Fill(amount, Player().GetItemHaveNum_ByMasterID(itemMasterID), "CMN_STR_ITEM");
    if (const auto item = GameManager::GetMasterData_Item(itemMasterID)) {
        const std::string picture = item->IconPictureMasterID();
        icon_Image->LoadImage(UIDefine::CreateItemIconBundleName(picture), picture);
    }
}

void SysCmnQuestConsumptionWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    const Ref<GameObject> compare = Body()->Find(ComparePath);
    // The object names do not tell the roles here: "Current" is the first cost and "Necessary" the
    // second, and both show a cost and a holding.
    itemGroup_00 = CItemGroup(compare->Find("Current"));
    itemGroup_01 = CItemGroup(compare->Find("Necessary"));
}

// Used for the first filling and for later refreshes, which ignore the returned name. It leaves
// the line's visibility to Set.
std::string SysCmnQuestConsumptionWindow::FillLine(const CItemGroup& line, ETarget target, int amount,
                                                   const std::string& itemMasterID, std::string placeholder)
{
    switch (target) {
    case ETarget::QuestStamina:
        line.SetQuestStamina(amount);
        return GetResidentText("CMN_STR_STAMINA_QUEST");
    case ETarget::PvEStamina:
        line.SetPvEStamina(amount);
        return GetResidentText("CMN_STR_STAMINA_PVE");
    case ETarget::RaidStamina:
        line.SetRaidStamina(amount);
        return GetResidentText("CMN_STR_STAMINA_RAID");
    case ETarget::Item:
        line.SetItem(itemMasterID, amount);
        return GameManager::GetMasterStr_ItemName(itemMasterID);
    case ETarget::None:
        break;
    }
    // None reaches this point with its line untouched. Set passes "00" and "01", so a text that
    // names an unused second cost shows "01" in its place.
    return placeholder;
}

void SysCmnQuestConsumptionWindow::Set(Settings settings)
{
    // A line without a target is hidden, since FillLine writes nothing into it and it would show
    // whatever the dialog was built with.
    itemGroup_00.SetActive(settings.Target_00 != ETarget::None);
    itemGroup_01.SetActive(settings.Target_01 != ETarget::None);
    // Both lines are filled before the body is written, because the body needs the names that
    // FillLine returns.
    const std::string first =
        FillLine(itemGroup_00, settings.Target_00, settings.ConsumptionValue_00, settings.itemMasterID_00, "00");
    const std::string second =
        FillLine(itemGroup_01, settings.Target_01, settings.ConsumptionValue_01, settings.itemMasterID_01, "01");
    SetTitle(GetResidentText("CMN_WINDOW_QUEST_CONSUMPTION_WINDOW_TITLE"));
    SetPartText("Dialog_Widget/Dialog_Compare_000/Text_Dialog_Text_000",
                Format(GetResidentText("CMN_WINDOW_QUEST_CONSUMPTION_WINDOW_BODY"), first, second));
    // Following starts after the first filling, so a line does not wait for a change of its meter
    // to show something.
    FollowLine(0, settings.Target_00, settings.ConsumptionValue_00);
    FollowLine(1, settings.Target_01, settings.ConsumptionValue_01);
    endCallback = std::move(settings.endCallback);
    // Both buttons sound alike here.
    BindButton(NoButtonPath, Bind(this, &SysCmnQuestConsumptionWindow::OnPush, PUSH_BUTTON::LEFT));
    BindButton(YesButtonPath, Bind(this, &SysCmnQuestConsumptionWindow::OnPush, PUSH_BUTTON::RIGHT));
    Open();
}

void SysCmnQuestConsumptionWindow::OnDestroy()
{
    // Covers a window that goes away without a push, so that no meter keeps a callback into it.
    StopFollowing();
    SysCmnDialogWindow::OnDestroy();
}

void SysCmnQuestConsumptionWindow::FollowLine(std::size_t index, ETarget target, int amount)
{
    // The old subscription of this line is dropped first, so calling this again for the same line
    // does not leave two callbacks behind. On the first call the slot is still in its default
    // state.
    StopFollowingStamina(lineSubscriptions[index]);
    if (const std::optional<StaminaMeter> meter = MeterOf(target))
        lineSubscriptions[index] =
            FollowStamina(*meter, Bind(this, [index, target, amount](SysCmnQuestConsumptionWindow& window, int, int) {
                // The two numbers from the meter are ignored, as FillLine reads the player's data
                // itself. No item ID is passed, so a refresh suits the stamina targets and not
                // Item.
                FillLine(window.Line(index), target, amount, {}, {});
            }));
}

void SysCmnQuestConsumptionWindow::StopFollowing()
{
    for (Subscription& subscription : lineSubscriptions)
        StopFollowingStamina(subscription);
}

void SysCmnQuestConsumptionWindow::OnPush(PUSH_BUTTON button)
{
    // Following stops before the answer, so the lines are not refilled while the caller handles
    // the result. OnDestroy stops the same slots again later.
    StopFollowing();
    Answer(endCallback, Result{.isCancel = button == PUSH_BUTTON::LEFT});
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnQuestConsumptionWindow(Menu::SysCmnQuestConsumptionWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnQuestConsumptionWindow>(Menu::ESysWindowType::CmnQuestConsumption,
                                                         std::move(settings));
}

} // namespace VQX::GameManager
