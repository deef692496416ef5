/*
 * Runs the dialog in which the player picks a stamina rate for a raid battle. OnCreate binds the
 * close button and the rate buttons, labelling each with the number the caller will get back; Set
 * then fills them from the settings, starts following the raid meter and opens the window. OnPush
 * ends the subscription, reads the label as a number and answers with it. The bonus wording is
 * shared with the confirmation dialog, so both write a rate the same way.
 */
#include "game/menus/raid/dialogs/SysCmnMultiRaidSelQuestWindow.h"

#include "engine/base/Strings.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/StaminaFollow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(SysCmnMultiRaidSelQuestWindow, "VQX.Menu.SysCmnMultiRaidSelQuestWindow");

namespace {

using SoundDefine::ESECommonUI;

constexpr std::string_view WindowPath = "anchor_main/anim_main/Img_Cmn_Window";
constexpr const char* CloseLabel = "-1";
constexpr std::array<const char*, SysCmnMultiRaidSelQuestWindow::RateButtonNum> RateButtonPaths = {
    "Dialog_Widget/ButtonView/BtnUse2", "Dialog_Widget/ButtonView/BtnUse3", "Dialog_Widget/ButtonView/BtnUse4"};

} // namespace

// A bonus of 1 is written into the text's $1 as 2, and 4 as 5; only 0 takes the text that has no
// number put in.
std::string RaidBonusText(int bonus)
{
    if (bonus == 0)
        return GameManager::GetResidentText("MULTIRAID_DLG_BTN_OP_VAL1");
    return Strings::Replace(GameManager::GetResidentText("MULTIRAID_DLG_BTN_OP_VAL2"), "$1", std::to_string(bonus + 1));
}

SysCmnMultiRaidSelQuestWindow::StaminaButton::StaminaButton(Ref<ButtonController> control) : button(std::move(control))
{
    const Ref<GameObject> gfx = button->GetGameObject()->Find("gfx");
    boost = gfx->Find("Anim");
    // May come back empty, which SetData checks before it picks a picture.
    boostImage = boost->Child(0)->GetComponent<ImageAssetController>();
    free = gfx->Find("ImgDamageBonus");
    staminaText = gfx->Find<TextController>("UseStamina/Text_Use");
    attackText = gfx->Find<TextController>("ImgAttack/TextNum");
    ohgiText = gfx->Find<TextController>("ImgOhgi/TextNum");
    // This part is optional in the button; where it exists it is switched off for good.
    if (const Ref<GameObject> unused = gfx->Find("ImgDamageBoost"))
        unused->SetActive(false);
}

// Null hides the button and leaves its texts alone. Otherwise the marks are set both on and off,
// because a second Set reuses the same buttons for other rates.
void SysCmnMultiRaidSelQuestWindow::StaminaButton::SetData(const Settings::BtnSetting* setting, int, int index) const
{
    button->GetGameObject()->SetActive(setting != nullptr);
    if (!setting)
        return;
    boost->SetActive(setting->isBoost);
    // The first button keeps its own picture; the later ones take theirs in order.
    if (index >= 1 && setting->isBoost && boostImage)
        boostImage->SetImage(index - 1);
    free->SetActive(setting->useStamina == 0);
    staminaText->SetText(std::to_string(setting->useStamina));
    attackText->SetText(RaidBonusText(setting->atkBonus));
    ohgiText->SetText(RaidBonusText(setting->ohgiBonus));
}

Ref<GameObject> SysCmnMultiRaidSelQuestWindow::Body() const
{
    return Find(WindowPath);
}

void SysCmnMultiRaidSelQuestWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    // Without this guard a second call would append the same buttons to rateButtons again.
    if (std::exchange(isAwake, true))
        return;
    staminaNow = FindPart<TextEx>("Dialog_Widget/Stamina/ValueObj/leftValue");
    staminaMax = FindPart<TextEx>("Dialog_Widget/Stamina/ValueObj/rightValue");
    // The label is captured by value, since a press comes long after the loop's string is gone.
    const auto onPush = [this](std::string label) {
        return Bind(this, [label](SysCmnMultiRaidSelQuestWindow& window) { window.OnPush(label); });
    };
    BindButton("BtnClose", onPush(CloseLabel), ESECommonUI::Cancel)->SetLabel(CloseLabel);
    for (std::size_t i = 0; i < RateButtonPaths.size(); ++i) {
        const std::string label = std::to_string(i);
        const Ref<ButtonController> button = BindButton(RateButtonPaths[i], onPush(label));
        button->SetLabel(label);
        rateButtons.emplace_back(button);
    }
}

void SysCmnMultiRaidSelQuestWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    SetTitle(settings.title);
    SetPartText("Asset_Base/TextStr", settings.text);
    ShowStamina(settings.staminaNum, settings.staminaNumMax);
    // Drops the subscription of an earlier Set before its handle is overwritten.
    StopFollowingStamina(playerSubscription);
    playerSubscription = FollowStamina(StaminaMeter::Raid, Bind(this, &SysCmnMultiRaidSelQuestWindow::ShowStamina));
    for (std::size_t i = 0; i < rateButtons.size(); ++i) {
        // Buttons beyond the list get null and hide: two settings leave the third button hidden,
        // while of five settings the last two are not shown.
        const auto* setting = i < settings.btnList.size() ? &settings.btnList[i] : nullptr;
        rateButtons[i].SetData(setting, settings.staminaNum, static_cast<int>(i));
    }
    Open();
}

void SysCmnMultiRaidSelQuestWindow::OnDestroy()
{
    StopFollowingStamina(playerSubscription);
    SysCmnDialogWindow::OnDestroy();
}

void SysCmnMultiRaidSelQuestWindow::ShowStamina(int now, int maximum) const
{
    staminaNow->SetBodyText(std::to_string(now));
    staminaMax->SetBodyText(std::to_string(maximum));
}

// A label that does not read closes the dialog without an answer.
void SysCmnMultiRaidSelQuestWindow::OnPush(const std::string& label)
{
    StopFollowingStamina(playerSubscription);
    const std::optional<int> index = Strings::ParseInt(label);
    if (!index) {
        Close();
        return;
    }
    // The close button's "-1" parses like any other label, so closing that way does answer, with
    // -1.
    Answer(endCallback, *index);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateMultiRaidSelQuestWindow(Menu::SysCmnMultiRaidSelQuestWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnMultiRaidSelQuestWindow>(Menu::ESysWindowType::MultiRaidSelQuest, std::move(settings));
}

} // namespace VQX::GameManager
