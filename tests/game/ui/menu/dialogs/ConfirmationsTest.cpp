/*
 * Checks confirmation dialogs by what they hand to their callbacks when they are answered,
 * cancelled or left to answer for themselves. Two dialogs are loaded directly and ended with
 * Dismiss, which lets a test go on using the same instance afterwards. The others are created
 * through GameManager and answered by their run handle. The reported value is mostly caught in an
 * Outcome, which is empty until the callback has run.
 */
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/wardrobe/UserCostumeSack.h"
#include "game/menus/information/SysCopyrightAndroid_Dialog.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnAccessoryOffDialogWindow.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnExpOverflowDialogWindow.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnForcedUseDialogWindow.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnRetireDialogWindow.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnSelectQualityDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/game/ui/menu/dialogs/KeptWindowTest.h"

namespace VQX::Menu {
namespace {

using Confirmations = Testing::KeptWindowTest;

TEST_F(Confirmations, RetiringIsAnsweredByThePlayerOrForThem)
{
    const auto dialog = Load<SysCmnRetireDialogWindow>(ESysWindowType::CmnRetire);
    const Outcome<PUSH_BUTTON> answer;
    dialog->Set({.title = "撤退",
                 .text = "戦いをやめて撤退しますか？",
                 .endCallback = answer.Setter(),
                 .rareDropNum = 1,
                 .normalDropNum = 4});
    Play("expect Asset_Box 4\n expect Asset_Rare 1");
    Picture("window-retire.png");
    // Kept for the second half, where the button is pushed directly through CallPushClick and not
    // by a tap.
    const Ref<ButtonController> yes = Wait("Button_Yes")->GetComponent<ButtonController>();
    Dismiss(dialog, "Button_Yes");
    EXPECT_EQ(*answer, PUSH_BUTTON::RIGHT);

    const Outcome<PUSH_BUTTON> automatic;
    dialog->Set({.endCallback = automatic.Setter(), .autobutton = AutoButton::Left});
    // The dialog has not answered after a sleep of 1, and pushing the button then has no effect.
    // After a further 1.1 it has answered by itself with LEFT. Had the push counted, the result
    // would be RIGHT, as in the first half.
    Sleep(1);
    yes->CallPushClick();
    EXPECT_FALSE(automatic);
    Sleep(1.1f);
    EXPECT_EQ(*automatic, PUSH_BUTTON::LEFT);
}

TEST_F(Confirmations, ForcingASkillReportsOnce)
{
    const auto dialog = Load<SysCmnForcedUseDialogWindow>(ESysWindowType::BtlForcedUse);
    // A list shows how often the callback ran, which a single stored value would not. The callback
    // shares ownership, so the list lives as long as the dialog holds on to the callback.
    const auto answers = std::make_shared<std::vector<PUSH_BUTTON>>();
    dialog->Set({.title = "サポートスキル",
                 .text = "このスキルをすぐに使いますか？",
                 .endCallback = [answers](PUSH_BUTTON button) { answers->push_back(button); },
                 .supportCardData = GameManager::GetUserData().SupCardSack().GetDataByID(2001)});
    Picture("window-forced-use.png");
    Dismiss(dialog, "Button_YES");
    // The dialog has already been answered with Button_YES. This later close request carries LEFT
    // and must not add a second entry.
    dialog->ReqClose(PUSH_BUTTON::LEFT);
    EXPECT_EQ(*answers, std::vector{PUSH_BUTTON::RIGHT});
}

TEST_F(Confirmations, WastingExperienceCanBeRefused)
{
    const Outcome<bool> isCancelled;
    const TaskHandle run =
        GameManager::CreateCmnExpOverflowWindow({.textTitle = "強化の確認",
                                                 .textComment = "レベルの上限を超える経験値があります。",
                                                 .textConf = "このまま強化しますか？",
                                                 .textExp = "超過する経験値",
                                                 .textWarning = "超過した分は失われます。",
                                                 .overExp = 1250,
                                                 .endCallback = isCancelled.Setter()});
    Expect("Text_Exp_Num", "1250");
    Answer(run, "Button_No", "window-exp-overflow.png");
    // The callback's flag tells whether the player refused, so Button_No gives true.
    EXPECT_TRUE(*isCancelled);
}

TEST_F(Confirmations, AccessoriesThatComeOffAreListed)
{
    GameManager::GetUserData().UpdateAccessorySack();
    const UserAccessorySack& owned = GameManager::GetUserData().AccessorySack();
    const Outcome<bool> closed;
    const TaskHandle run = GameManager::CreateAccessoryOffWindow(
        {.title = "装飾品の解除",
         .text = "この衣装には付けられないため、次の装飾品を外します。",
         .endCallback = closed.SetterOf(true),
         .accessoryList = {owned.GetDataByIndex(0), owned.GetDataByIndex(1), nullptr}});
    // The list passed in ends with a null entry, which must not keep the dialog from opening and
    // showing the accessories before it.
    Expect("AccessoryList", "花かんざし");
    Answer(run, "Button_Close", "window-accessory-off.png");
    EXPECT_TRUE(closed);
}

TEST_F(Confirmations, CancellingStillReportsTheQualityLastTouched)
{
    using Report = std::pair<int, bool>;
    const Outcome<Report> answer;
    // The callback passes two values but an Outcome stores one, so they are packed into a pair.
    const auto report = [answer](int quality, bool isCancelled) { answer.Setter()(Report(quality, isCancelled)); };
    const TaskHandle run = GameManager::CreateCmnSelectQualityWindow({.selectedQuality = 2, .endCallback = report});
    // The dialog starts at quality 2, seen by the mark on High. Tapping Low removes that mark, and
    // cancelling then reports 0 with true: the last quality touched, not the 2 it started with.
    Play("wait Button_Quality_High/gfx/Selected\n tap Button_Quality_Low\n gone Button_Quality_High/gfx/Selected");
    Answer(run, "Button_Cancel", "window-quality.png");
    EXPECT_EQ(*answer, Report(0, true));

    // Without a selectedQuality the dialog starts at 1, which Button_Decision reports untouched
    // and with false.
    Answer(GameManager::CreateCmnSelectQualityWindow({.endCallback = report}), "Button_Decision");
    EXPECT_EQ(*answer, Report(1, false));
}

TEST_F(Confirmations, TheCopyrightPageReportsItsEnd)
{
    // SetterOf(true) stores a fixed value when the callback runs, so this outcome tells only
    // whether the page reported its end.
    const Outcome<bool> closed;
    Answer(GameManager::CreateSys_CopyrightAndroid_Dialog({.endCallback = closed.SetterOf(true)}), "Button_Close",
           "window-copyright.png");
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace VQX::Menu
