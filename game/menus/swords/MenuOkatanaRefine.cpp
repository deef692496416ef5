/*
 * Shows one row for each refine in refineSack and takes the player from a tapped row to the new
 * sword. The row handlers carry the user sword id and look the refine up again when pressed. A tap
 * opens the check window, whose answer comes back to OnChecked; that either leaves for another
 * menu or starts _RefineWeapon. That task asks once more if the sword has been reinforced, sends
 * the request, pays locally and plays the effect with itemDataBase and itemDataCreate. refineSack
 * is the shared state behind rows, windows and request, so it has to be fetched first.
 */
#include "game/menus/swords/MenuOkatanaRefine.h"

#include "engine/base/Json.h"
#include "engine/base/Outcome.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/sequencer/Cutscene.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/data/player/equipment/UserWeaponRefineSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/wire/menus/WeaponRecords.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/swords/SwordScreens.h"
#include "game/network/Contact.h"
#include "game/network/calls/StoreCalls.h"
#include "game/network/calls/WeaponCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/swords/UIWeaponRefineItem.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuOkatanaRefine, "VQX.Menu.MenuOkatanaRefine");

namespace {

using EStep = MenuSceneCtrl::EStep;
using EMenuType = MenuDefine::EMenuType;
using DialogType = SysCmnOkatanaCheckWindow::DialogType;
using CheckMode = MenuOkatanaRefine::CheckMode;

constexpr const char* EffectCanvasName = "Canvas_Okatana_Refine_Effect";

// What stands in the way of one refine.
struct Hindrance {
    bool money = false;
    bool material = false;
    bool equipped = false;
    bool lent = false;
    bool locked = false;

    bool Short() const { return money || material; }
    bool Held() const { return equipped || lent; }
};

// Needs refine.recipeData and refine.weaponData to be set; _OpenRecipeWindow tests both before it
// calls. The flags are a snapshot taken when the window opens.
Hindrance HindranceOf(const UserWeaponRefineData& refine)
{
    const UserWeaponData& sword = *refine.weaponData;
    return {.money = SwordScreens::IsMoneyShort(*refine.recipeData),
            .material = !refine.recipeData->IsMaterialEnough(),
            .equipped = sword.IsEquip(),
            .lent = sword.IsReliefEquip(),
            .locked = sword.IsLock()};
}

// Names the text for the first hindrance that applies, in a fixed order: shortage, equipped and
// lent together, equipped, lent, lock. A sword that is equipped while money is short gets the
// material text, and the lock is mentioned when nothing else stands in the way.
const char* RecipeCommentOf(const Hindrance& hindrance)
{
    if (hindrance.Short())
        return "LB_WEAPON_REFINE_RECIPE_NG_MATERIAL_COMMENT";
    // The pair has to be tested before either flag alone, or the combined text could not be
    // reached.
    if (hindrance.equipped && hindrance.lent)
        return "LB_WEAPON_REFINE_RECIPE_NG_EQUIP_RELIEF_COMMENT";
    if (hindrance.equipped)
        return "LB_WEAPON_REFINE_RECIPE_NG_EQUIP_COMMENT";
    if (hindrance.lent)
        return "LB_WEAPON_REFINE_RECIPE_NG_RELIEF_COMMENT";
    return hindrance.locked ? "LB_WEAPON_REFINE_RECIPE_NG_LOCK_COMMENT" : "LB_WEAPON_REFINE_RECIPE_OK_COMMENT";
}

// The lock does not enter the kind.
DialogType KindOf(const Hindrance& hindrance, CheckMode mode)
{
    // Being equipped or lent comes before a shortage here: an equipped sword with too little money
    // gets Transition, not Close.
    if (hindrance.Held())
        return DialogType::Transition;
    if (mode == CheckMode::Recipe || hindrance.Short())
        return DialogType::Close;
    // Reached in Confirm mode when the sword is neither equipped nor lent and the cost is covered.
    return DialogType::Select;
}

UserWeaponSack& Swords()
{
    return GameManager::GetUserData().WeaponSack();
}

} // namespace

ListRules MenuOkatanaRefine::Rules() const
{
    return {ListRules::Slot::WeaponRefine, &ListRules::SortSettings::SetDefaultWeaponRefineItems,
            &ListRules::RefineSettings::SetDefaultWeaponRefineItems};
}

void MenuOkatanaRefine::SetUpTexts()
{
    Find<TextController>("anchor_main/anim_main/Text_Title")->SetText(MenuText("LB_WEAPON_REFINE_RECIPE_INFO"));
    EmptyObject()->Find<TextController>("Text_noMaterual")->SetText(MenuText("LB_WEAPON_REFINE_EMPTY"));
}

void MenuOkatanaRefine::BuildRows()
{
    page.Build(refineSack->RefineNum(), Bind(this, &MenuOkatanaRefine::FillRow),
               [](UIWeaponRefineItem&) { return false; });
}

void MenuOkatanaRefine::AfterWindowClosed(AfterWindow followUp)
{
    // The owned swords go into refineSack before the sort, because the sort takes its order from
    // that sack.
    if (followUp == AfterWindow::AdoptOwnedSwords)
        SwordScreens::AdoptOwnedSwords(*refineSack, Swords());
    _UpdateSort();
}

void MenuOkatanaRefine::BindEffect()
{
    // effect.Main() is used right below, so the binding has to come first.
    effect.Bind(*GetGameObject(), EffectCanvasName, "CutScene/Cutscene_Refine",
                Bind(this, &MenuOkatanaRefine::EndEffect));
    const Ref<GameObject> cards = effect.Main()->Find("ReSize_CharacterCards");
    effIconBefore = cards->Find<UIWeaponIcon2>("Asset_Katana2_Before");
    effIconAfter = cards->Find<UIWeaponIcon2>("Asset_Katana2_After");
}

Task MenuOkatanaRefine::RefetchAfterResult(bool* isDone)
{
    // The sack is asked for once the user data has arrived. If the first fetch leaves *isDone
    // false, the second is skipped and the caller sees the failure.
    co_await _UpdateUserData(isDone);
    if (*isDone)
        co_await _UpdateRefineSack(isDone);
}

Task MenuOkatanaRefine::_UpdateRefineSack(bool* isDone)
{
    // The sack is made on the first fetch, and the same object is handed in again on later ones.
    // Its delegate for item master data is set at creation, before the first fill.
    if (!refineSack) {
        refineSack = std::make_shared<UserWeaponRefineSack>();
        refineSack->SetReadMasterItemDataDelegate(&GameManager::GetMasterData_Item);
    }
    // An outcome that was left unset counts as a failure, the same as an error reply.
    Outcome<ContactResult> result;
    co_await GameManager::GetWeaponRefineSack(refineSack, result.Setter());
    *isDone = result && result->IsSuccess();
}

void MenuOkatanaRefine::_UpdateSort()
{
    // There is nothing to order until the first fetch has made the sack.
    if (!refineSack)
        return;
    const ListRules rules = Rules();
    const auto refineOf = [this](int id) { return refineSack->GetRefine_ByUserId(id); };
    ShowSorted(refineSack->GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits()), refineOf, rules,
               "BLANK_REFINE_OKATANA");
}

void MenuOkatanaRefine::FillRow(UIWeaponRefineItem& row, std::shared_ptr<UserWeaponRefineData> refine)
{
    row.SetData(refine, ctrl);
    // The handlers get the id and not the refine, so a press after a refetch finds the entry that
    // refineSack holds by then. Holding opens a details window; tapping opens the check window, in
    // Recipe mode to look or in Confirm mode to refine.
    const int id = refine->UserWeaponID();
    BindRowButton(row.WeaponItemBtn(), id, {.onHold = Bind(this, &MenuOkatanaRefine::_OpenUserWeaponWindow)});
    BindRowButton(row.RefineItemBtn(), id, {.onHold = Bind(this, &MenuOkatanaRefine::_OpenRefineWeaponWindow)});
    BindRowButton(row.RecipeBtn(), id, {.onTap = Bind(this, [](MenuOkatanaRefine& screen, int sword) {
                                            screen._OpenRecipeWindow(sword, CheckMode::Recipe);
                                        })});
    BindRowButton(row.RefineBtn(), id, {.onTap = Bind(this, [](MenuOkatanaRefine& screen, int sword) {
                                            screen._OpenRecipeWindow(sword, CheckMode::Confirm);
                                        })});
}

// --- Windows over a row ---------------------------------------------------------------------------------------------

void MenuOkatanaRefine::_OpenUserWeaponWindow(int userWeaponID)
{
    // The follow-up passed here is the one for which AfterWindowClosed adopts the owned swords
    // into refineSack before it sorts.
    GameManager::CreateDetailsWeaponWindow(userWeaponID, Bind(this, [](MenuOkatanaRefine& screen, TaskHandle window) {
                                               screen.Start(
                                                   screen.WaitLocked(std::move(window), AfterWindow::AdoptOwnedSwords));
                                           }));
}

void MenuOkatanaRefine::_OpenRefineWeaponWindow(int userWeaponID)
{
    const auto refine = refineSack->GetRefine_ByUserId(userWeaponID);
    if (!refine || !refine->recipeData)
        return;
    // Opened by master id, since this shows what the recipe yields and not a sword from the user's
    // sack.
    OpenRecipeResultSword(refine->recipeData->WeaponMasterID());
}

void MenuOkatanaRefine::_OpenRecipeWindow(int userWeaponID, CheckMode mode)
{
    // Taps are dropped in any other step, such as the Dialog_Open that _RefineWeapon sets before
    // its request.
    if (ctrl->Step() != EStep::RequestWait)
        return;
    const auto refine = refineSack->GetRefine_ByUserId(userWeaponID);
    if (!refine || !refine->recipeData || !refine->weaponData)
        return;
    const Hindrance hindrance = HindranceOf(*refine);
    SysCmnOkatanaCheckWindow::Settings settings;
    settings.strTitle =
        MenuText(mode == CheckMode::Confirm ? "LB_WEAPON_REFINE_CONF_TITLE" : "LB_WEAPON_REFINE_RECIPE_TITLE");
    settings.strComment =
        MenuText(mode == CheckMode::Confirm ? "LB_WEAPON_REFINE_CONF_OK_COMMENT" : RecipeCommentOf(hindrance));
    settings.dialogType = KindOf(hindrance, mode);
    settings.recipeData = refine->recipeData;
    settings.costMoney = refine->recipeData->PayValue();
    settings.hasMoney = GameManager::GetUserData().GameMoney_Disp();
    settings.refineBaseWeaponData = refine->weaponData;
    settings.endCalback =
        Bind(this, [userWeaponID, mode](MenuOkatanaRefine& screen, SysCmnOkatanaCheckWindow::Result result) {
            screen.OnChecked(userWeaponID, mode, std::move(result));
        });
    GameManager::CreateCmnOkatanaCheckWindow(std::move(settings));
}

void MenuOkatanaRefine::OnChecked(int userWeaponID, CheckMode mode, SysCmnOkatanaCheckWindow::Result result)
{
    if (result.isCancel) {
        _UpdateSort();
        return;
    }
    // Recipe mode does not lead to a refine: an answer other than cancel changes the menu, to
    // Relief for the support button and to Party otherwise.
    if (mode == CheckMode::Recipe) {
        const bool toRelief = result.label == SysCmnOkatanaCheckWindow::BtnSupport;
        ctrl->RequestChangeMenu(toRelief ? EMenuType::Relief : EMenuType::Party);
        return;
    }
    // _RefineWeapon takes no argument and reads selRefineId, and StartEffect reads itemDataBase,
    // so both are set before the task starts.
    selRefineId = userWeaponID;
    // Taken before the request, so that the effect can show the sword as it was. If the owned sack
    // has no such id, a clone of the refine's own sword is used.
    itemDataBase = Swords().GetDataByID(userWeaponID, true);
    if (!itemDataBase)
        itemDataBase = refineSack->GetRefine_ByUserId(userWeaponID)->weaponData->Clone();
    Start(_RefineWeapon());
}

// --- Refining -------------------------------------------------------------------------------------------------------

Task MenuOkatanaRefine::_RefineWeapon()
{
    const auto refine = refineSack->GetRefine_ByUserId(selRefineId);
    if (!refine)
        co_return;
    // A sword that has been reinforced loses that: ask first.
    if (refine->weaponData->Exp() >= 1) {
        // With 0 experience the request goes out without this question; from 1 upwards the player
        // has to agree first.
        Outcome<SysCmnSelectDialogWindow::Result> answer;
        co_await GameManager::CreateSelectWindow({.title = MenuText("LB_WEAPON_REFINE_CONF_TITLE"),
                                                  .text = MenuText("LB_WEAPON_REFINE_ENHANCED DIALOG_COMMENT"),
                                                  .endCallback = answer.Setter()});
        // No answer and the left button both end the task here, before the step is changed or
        // anything is sent.
        if (!answer || answer->pushButton == PUSH_BUTTON::LEFT)
            co_return;
    }
    // From here on _OpenRecipeWindow ignores taps until the step is RequestWait again.
    ctrl->SetStep(EStep::Dialog_Open);
    Outcome<ContactResult> result;
    co_await GameManager::RefineWeapon(refine, result.Setter());
    if (!TakeCreatedSword(result))
        co_return;
    // Reached once TakeCreatedSword has accepted the reply, so a failed request costs nothing
    // locally.
    SwordScreens::PayLocally(*refine->recipeData);
    StartEffect();
    co_await NextFrame();
}

void MenuOkatanaRefine::StartEffect()
{
    effIconBefore->SetData(itemDataBase);
    effIconAfter->SetData(itemDataCreate);
    effect.Start(SortOrder());
}

void MenuOkatanaRefine::OpenResult()
{
    ShowCreatedSword(GameManager::GetResidentText("LB_WEAPON_LMITBREAK_REFINE_RESULT"),
                     SysDetailsWeaponWindow2::WeaponDetailType::RefineResult);
}

} // namespace VQX::Menu
