/*
 * Lets the player choose how many times to take one offer and reports the answer once through a
 * callback. Open stores the settings, starts the count at 1 and draws everything; after that the
 * four count buttons go through SetCount, which redraws only what depends on the count. All button
 * handlers first take tapLock, which OnUpdate runs down, so quick double taps count once. Finish
 * gives the answer, hides the dialog and drops the settings, so the offer is held only while the
 * dialog is open.
 */
#include "game/menus/exchange/MenuExchangeDialog.h"

#include "engine/base/Log.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Time.h"
#include "game/data/master/FormattedTexts.h"
#include "game/menus/exchange/ExchangeTexts.h"
#include "game/menus/exchange/UIExchangePossessionViewItem.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"

#include <fmt/format.h>

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuExchangeDialog, "VQX.Menu.MenuExchangeDialog");

namespace {

using GameDefine::EPresentType;
using EExchangeGroupType = UserItemExchangeGroupData::EExchangeGroupType;

constexpr std::string_view ItemPath = "Contents/Prefab_ChangeItem_Simple";
constexpr std::string_view CountPath = "Contents/Asset_Kaisu";
constexpr Color DisabledTint = Color{0.5f, 0.5f, 0.5f, 1.0f};

// Both kinds of premium currency count, paid or not; MaxNum treats them differently from other
// costs.
bool IsPremium(const UserPresentData& cost)
{
    return cost.PresentType() == EPresentType::ZelvoMoney || cost.PresentType() == EPresentType::ZelvoMoney_Paid;
}

// The tint goes with the enabled state, so that a button that does not react also looks dimmed.
void ShowButton(const Ref<ButtonController>& button, bool enabled)
{
    button->SetEnable(enabled);
    button->Find<Graphic>("gfx")->SetColor(enabled ? Color::White() : DisabledTint);
}

} // namespace

void MenuExchangeDialog::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    decide_Button = BindButton(YesButtonPath, [this] {
        if (tapLock.Take())
            Finish({.isCancel = false, .exchangeNum = selectNum});
    });
    cancel_Button = BindButton(NoButtonPath, [this] {
        if (tapLock.Take())
            Finish({.isCancel = true, .exchangeNum = 0});
    });
    SetButtonText(NoButtonPath, GameManager::GetResidentText("CMN_BUTTON_CLOSE"));

    exchangeItem_Icon = FindPart<UIIconLoader>(fmt::format("{}/Prefab_Icon_Item", ItemPath));
    exchangeNum_RectGroup =
        FindPart<RectTransformGroup>(fmt::format("{}/Asset_ChangeNum/ValueObj_WithImage", ItemPath));
    // The part is added to the node if it does not carry one yet.
    possessView_Item = Body()->Find("Possess")->GetOrAddComponent<UIExchangePossessionViewItem>();
    selectNum_RectGroup = FindPart<RectTransformGroup>(fmt::format("{}/Asset_SelectNum/ValueObj_WithImage", CountPath));

    // Builds one count button. The change is worked out at the tap, not here, because the offer
    // and its maximum are known only once the dialog is opened.
    const auto countButton = [this](std::string_view name, auto change) {
        return BindButton(fmt::format("{}/{}", CountPath, name), [this, change] {
            if (tapLock.Take())
                SetCount(change(*this));
        });
    };
    min_Button = countButton("Button_min", [](const MenuExchangeDialog&) { return 1; });
    max_Button = countButton("Button_max", [](const MenuExchangeDialog& self) { return self.MaxNum(); });
    // The clamps hold the count between 1 and MaxNum: with a maximum of 5, plus at 5 stays at 5,
    // and minus at 1 stays at 1.
    add_Button = countButton(
        "Button_plus", [](const MenuExchangeDialog& self) { return std::min(self.selectNum + 1, self.MaxNum()); });
    sub_Button =
        countButton("Button_minus", [](const MenuExchangeDialog& self) { return std::max(self.selectNum - 1, 1); });
    // Hidden from creation on; Open shows it.
    GetGameObject()->SetActive(false);
}

void MenuExchangeDialog::OnUpdate()
{
    // Unscaled time lets the lock run out even while game time is slowed or stopped.
    tapLock.Advance(Time::UnscaledDelta());
}

// The settings must hold an offer, because Refresh dereferences it. They are stored before
// Refresh, and the count is reset so that the last offer's choice does not carry over.
void MenuExchangeDialog::Open(Settings inSettings)
{
    isOpen = true;
    GetGameObject()->SetActive(true);
    SysCmnDialogWindow::Open();
    settings = std::move(inSettings);
    selectNum = 1;
    Refresh();
}

// Worked out anew at each call, so the buttons and the label follow the offer now in settings.
// Without an offer it is 0.
int MenuExchangeDialog::MaxNum() const
{
    const auto& entry = settings.exchangeItemData;
    if (!entry)
        return 0;
    return IsPremium(*entry->LowOrderPresentData()) ? entry->ExchangeMaxNum() : entry->ActualExchangeMaxNum();
}

// Draws what stays the same for the whole opening, then leaves the count to RefreshCondition. The
// group type switches the wording between exchanging and buying.
void MenuExchangeDialog::Refresh()
{
    const bool isExchange = settings.groupType == EExchangeGroupType::ExchangeMenu;
    SetTitle(MenuText(isExchange ? "EXCHANGE_EXCHANGE_COUNT_DIALOG_TITLE" : "EXCHANGE_BUY_COUNT_DIALOG_TITLE"));
    SetPartText(DescriptionPath,
                MenuText(isExchange ? "EXCHANGE_EXCHANGE_COUNT_DIALOG_MSG" : "EXCHANGE_BUY_COUNT_DIALOG_MSG"));
    SetButtonText(YesButtonPath, MenuText(isExchange ? "EXCHANGE_EXCHANGE_COUNT_DIALOG_RIGHT_BUTTON"
                                                     : "EXCHANGE_BUY_COUNT_DIALOG_RIGHT_BUTTON"));
    const auto& entry = *settings.exchangeItemData;
    exchangeItem_Icon->CreateIcon_ByPresentData(entry.ExchangeItemData());
    SetPartText(fmt::format("{}/Text_Name", ItemPath), ExchangeTexts::RewardName(*entry.ExchangeItemData()));
    ExchangeTexts::ShowRemaining(*exchangeNum_RectGroup, entry);
    possessView_Item->SetData(*entry.LowOrderPresentData(), selectNum);
    RefreshCondition();
}

// Runs after each change of the count. At 1 of 5, min and minus are off while max and plus are on;
// when the maximum is 1, all four are off.
void MenuExchangeDialog::RefreshCondition()
{
    possessView_Item->RefreshNum(*settings.exchangeItemData->LowOrderPresentData(), selectNum);
    selectNum_RectGroup->SetText("leftValue", std::to_string(selectNum));
    selectNum_RectGroup->SetText("rightValue", std::to_string(MaxNum()));
    ShowButton(min_Button, selectNum > 1);
    ShowButton(sub_Button, selectNum > 1);
    ShowButton(max_Button, selectNum < MaxNum());
    ShowButton(add_Button, selectNum < MaxNum());
}

// Does not check the range; the callers pass a count they have already limited.
void MenuExchangeDialog::SetCount(int count)
{
    selectNum = count;
    RefreshCondition();
}

void MenuExchangeDialog::Finish(Result result)
{
    // The callback is taken out of settings before it is called, so it cannot run twice. It runs
    // while isOpen is still true, so whoever waits for the dialog to close finds the result in
    // place.
    if (const EndDelegate report = std::exchange(settings.endCallback, nullptr))
        report(result);
    isOpen = false;
    GetGameObject()->SetActive(false);
    Close();
    // Lets go of the offer, which settings shares with the caller.
    settings = {};
}

} // namespace VQX::Menu
