/*
 * Lets the player pick a recipe, confirm it and have the server make the sword. A tap goes through
 * SetSelectRecipe to the check window, whose answer reaches OnChecked and, unless cancelled,
 * _CreateWeapon; the effect and the result follow. Two things hold off further taps: selRecipeId,
 * which is filled while a recipe is being handled, and the menu root's step, which must be
 * RequestWait. Every path that ends early has to clear the first, or the list stops answering. The
 * recipe sack is the source of the rows and of each lookup by id.
 */
#include "game/menus/swords/MenuOkatanaForm.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/Scene.h"
#include "engine/sequencer/Cutscene.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRecipeSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/wire/menus/WeaponRecords.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/inventory/SellMenuSettings.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/menus/swords/SwordScreens.h"
#include "game/network/Contact.h"
#include "game/network/calls/StoreCalls.h"
#include "game/network/calls/WeaponCalls.h"
#include "game/resources/ResourceTextBank.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectVariableDialogWindow.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuOkatanaForm, "VQX.Menu.MenuOkatanaForm");

namespace {

using EStep = MenuSceneCtrl::EStep;
using EMenuType = MenuDefine::EMenuType;
using DialogType = SysCmnOkatanaCheckWindow::DialogType;
using ButtonType = SysCmnSelectVariableDialogWindow::EButtonType;

constexpr const char* EffectCanvasName = "Canvas_Okatana_form_Effect";

// The over-limit dialog's buttons.
constexpr const char* SellLabel = "0";
constexpr const char* CloseLabel = "1";
constexpr const char* ExpandLabel = "2";

struct Shortage {
    bool money = false;
    bool material = false;

    bool Any() const { return money || material; }
};

// Money and material are judged separately, so that the row and the check window can name exactly
// what is lacking.
Shortage ShortageOf(const UserWeaponRecipeData& recipe)
{
    return {.money = SwordScreens::IsMoneyShort(recipe), .material = !recipe.IsMaterialEnough()};
}

// Both shortages together have a text of their own, so that case is tested first. Nothing short
// gives an empty string, which FillRow recognises by its first character.
const char* RowTextOf(Shortage shortage)
{
    if (shortage.money && shortage.material)
        return "LB_WEAPON_FORM_RECIPE_NOT_MAKE";
    if (shortage.money)
        return "LB_WEAPON_FORM_RECIPE_FUND_SHORTAGE";
    return shortage.material ? "LB_WEAPON_FORM_RECIPE_MATERIAL_SHORTAGE" : "";
}

// Same order of cases as RowTextOf, but a recipe with nothing short also gets a comment, since the
// check window opens either way.
const char* CommentOf(Shortage shortage)
{
    if (shortage.money && shortage.material)
        return "LB_WEAPON_FORM_MATERIAL_CHECK_NG_COMMENT";
    if (shortage.money)
        return "LB_WEAPON_FORM_MATERIAL_CHECK_MONEY_NG_COMMENT";
    return shortage.material ? "LB_WEAPON_FORM_MATERIAL_CHECK_MATERIAL_NG_COMMENT"
                             : "LB_WEAPON_FORM_MATERIAL_CHECK_OK_COMMENT";
}

// The marks for new items are kept under this hash, not under the id, so setting a row's mark and
// removing it must both go through here.
int HashOf(const std::string& recipeId)
{
    return ResourceTextBank::StringToHash(recipeId);
}

UserWeaponSack& Swords()
{
    return GameManager::GetUserData().WeaponSack();
}

// A row without an icon counts as loaded, so it cannot hold up whoever waits for the rows.
bool IsLoading(UIWeaponListItem2& row)
{
    const Ref<UIWeaponIcon2> icon = row.WeaponIcon();
    return icon && icon->IsIconLoading();
}

// The callbacks hold their own copy of the id, so a button has to be bound again whenever its row
// shows another recipe. A missing button is passed over.
void BindRecipeButton(Ref<ButtonController> button, const std::string& recipeId,
                      std::function<void(const std::string&)> onTap, std::function<void(const std::string&)> onHold)
{
    if (!button)
        return;
    button->SetLabel(recipeId);
    button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    button->SetPushCallback([recipeId, onTap](auto&&...) { onTap(recipeId); });
    button->SetHoldStartCallback([recipeId, onHold](auto&&...) { onHold(recipeId); });
}

} // namespace

ListRules MenuOkatanaForm::Rules() const
{
    return {ListRules::Slot::WeaponForm, &ListRules::SortSettings::SetDefaultWeaponCreateItems,
            &ListRules::RefineSettings::SetDefaultWeaponCreateItems};
}

void MenuOkatanaForm::AfterOpening()
{
    TutorialManager::Instance()->CheckTrigger(SceneTrigger::SWD_CREATE);
}

void MenuOkatanaForm::BindEffect()
{
    effect.Bind(*GetGameObject(), EffectCanvasName, "CutScene/Cutscene_Seisei",
                Bind(this, &MenuOkatanaForm::EndEffect));
    // The icon is looked up inside the effect's own objects, so the effect has to be bound first.
    const Ref<GameObject> cards = effect.Main()->Find("ReSize_CharacterCards");
    effIcon = cards->Find<UIWeaponIcon2>("Asset_Katana2");
}

Task MenuOkatanaForm::RefetchAfterResult(bool* isDone)
{
    // The player's data is fetched only if the recipes arrived. `isDone` then tells of the last
    // fetch that ran, so true means that both succeeded.
    co_await _UpdateRecipeSack(isDone);
    if (*isDone)
        co_await _UpdateUserData(isDone);
}

Task MenuOkatanaForm::_UpdateRecipeSack(bool* isDone)
{
    // Made once and handed to every later fetch, so the delegate that reads item masters is set
    // only here.
    if (!recipeSack) {
        recipeSack = std::make_shared<UserWeaponRecipeSack>();
        recipeSack->SetReadMasterItemDataDelegate(&GameManager::GetMasterData_Item);
    }
    // A contact that reports no result at all counts as failed, like one that reports an error.
    Outcome<ContactResult> result;
    co_await GameManager::GetWeaponRecipeSack(recipeSack, result.Setter());
    *isDone = result && result->IsSuccess();
}

// The rows keep the equip-character icons of the swords that the recipes make; the screen lets them go at its end.
void MenuOkatanaForm::CreateKatanaItem()
{
    for (const auto& recipe : recipeSack->DataList()) {
        if (!recipe->readWeaponMaster)
            continue;
        for (const std::string& character : recipe->readWeaponMaster->GetEquipmentCharaIdList())
            bundleEquipIconList.Add(
                UIDefine::CreateEquipCharaIconBundleName(UIDefine::CreateEquipCharaImageID(character)));
    }
    page.Build(recipeSack->RecipeNum(), Bind(this, &MenuOkatanaForm::FillRow), IsLoading);
}

void MenuOkatanaForm::_UpdateSort()
{
    const ListRules rules = Rules();
    // The sort yields recipe ids; this turns each one back into its recipe for the row.
    const auto recipeOf = [this](const std::string& id) { return recipeSack->GetRecipe_ByRecipeMasterID(id); };
    ShowSorted(recipeSack->GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits()), recipeOf, rules,
               "BLANK_RECOVER_OKATANA");
}

void MenuOkatanaForm::FillRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponRecipeData> recipe)
{
    // A row without a recipe is logged and left as it is.
    if (!recipe) {
        Log::Info("No RecipeData");
        return;
    }
    row.Icon()->SetParentScrollRect(page.View());
    row.SetEquipIconNotUnloadImage(true);
    row.SetData(recipe);
    // A tap passes false for `isStart`, so it is subject to the step check in SetSelectRecipe.
    const auto onTap =
        Bind(this, [](MenuOkatanaForm& screen, const std::string& id) { screen.SetSelectRecipe(id, false); });
    const auto onHold = Bind(this, &MenuOkatanaForm::OpenRecipeSword);
    // The row and the icon on it are separate buttons; both get the same callbacks, so that it
    // makes no difference which one is touched.
    BindRecipeButton(row.Button(), recipe->WeaponRecipeMasterID(), onTap, onHold);
    BindRecipeButton(row.Icon()->Button(), recipe->WeaponRecipeMasterID(), onTap, onHold);
    row.SetNewIconActive(GameManager::IsNewItem(HashOf(recipe->WeaponRecipeMasterID())));
    const char* text = RowTextOf(ShortageOf(*recipe));
    // Set even when nothing is short, so that a notice from an earlier fill does not stay on the
    // row.
    row.SetLack(*text ? MenuText(text) : std::string());
}

// --- Checking and forging -------------------------------------------------------------------------------------------

void MenuOkatanaForm::SetSelectRecipe(const std::string& masterId, bool isStart)
{
    // `isStart` lifts only the step check. An empty id, or a recipe already being handled, is
    // refused in either case.
    if (masterId.empty() || (ctrl->Step() != EStep::RequestWait && !isStart) || !selRecipeId.empty())
        return;
    // Taken before the lookup, and given back below if the id is unknown; otherwise every later
    // tap would be refused.
    selRecipeId = masterId;
    const auto recipe = recipeSack->GetRecipe_ByRecipeMasterID(masterId);
    if (!recipe) {
        selRecipeId.clear();
        return;
    }
    const Shortage shortage = ShortageOf(*recipe);
    SysCmnOkatanaCheckWindow::Settings settings;
    settings.strTitle = MenuText("LB_WEAPON_FORM_RECIPE_TITLE");
    settings.strComment = MenuText(CommentOf(shortage));
    // Any shortage turns the window from the Select type into the Close type.
    settings.dialogType = shortage.Any() ? DialogType::Close : DialogType::Select;
    settings.recipeData = recipe;
    settings.costMoney = recipe->PayValue();
    settings.hasMoney = GameManager::GetUserData().GameMoney_Disp();
    settings.endCalback = Bind(this, &MenuOkatanaForm::OnChecked);
    GameManager::CreateCmnOkatanaCheckWindow(std::move(settings));
    // Opening the check is enough to make the recipe no longer new, whatever the player then
    // answers.
    GameManager::RemoveNewItem(HashOf(masterId));
}

void MenuOkatanaForm::OnChecked(SysCmnOkatanaCheckWindow::Result result)
{
    // Clearing the selection lets the next tap through. The list is shown again because the
    // recipe's new mark was removed when the window opened.
    if (result.isCancel) {
        selRecipeId.clear();
        _UpdateSort();
        return;
    }
    Start(_CreateWeapon());
}

Task MenuOkatanaForm::_CreateWeapon()
{
    // Room is checked before anything is sent. The selection is dropped first, so that the player
    // can choose again after the dialog.
    if (Swords().FreeSpaceNum() <= 0) {
        selRecipeId.clear();
        co_await OverLimit();
        co_return;
    }
    // Leaving RequestWait makes SetSelectRecipe refuse taps during the request, even after
    // selRecipeId is cleared below.
    ctrl->SetStep(EStep::Dialog_Open);
    // Looked up while selRecipeId still holds the id, and kept because the payment after the
    // request needs it.
    const auto recipe = recipeSack->GetRecipe_ByRecipeMasterID(selRecipeId);
    Outcome<ContactResult> result;
    co_await GameManager::CreateWeapon(recipe, result.Setter());
    selRecipeId.clear();
    // On false the flow ends here, with no local payment and no effect.
    if (!TakeCreatedSword(result))
        co_return;
    // The price comes off the local data only after the sword was accepted, so a failed request
    // costs nothing here.
    SwordScreens::PayLocally(*recipe);
    StartEffect();
}

// The collection is full: selling, closing or the shop, and no request.
Task MenuOkatanaForm::OverLimit()
{
    SysCmnSelectVariableDialogWindow::Settings settings;
    settings.title = GameManager::GetResidentText("CMN_WINDOW_OVER_ITEM_TITLE");
    // The text takes the number owned first and the limit second.
    settings.msgText = Format(GameManager::GetResidentText("CMN_WINDOW_OVER_ITEM_WEAPON_FORM_MESSAGE"), Swords().Num(),
                              Swords().Limit());
    settings.buttonInfoList = {
        {ButtonType::Yellow, GameManager::GetResidentText("CMN_BUTTON_SELL"), SellLabel},
        {ButtonType::Normal, GameManager::GetResidentText("CMN_BUTTON_CLOSE"), CloseLabel},
        {ButtonType::Yellow, GameManager::GetResidentText("CMN_BUTTON_EXPANSION_FRAME"), ExpandLabel},
    };
    // The setter must be in the settings before they are moved into the call that opens the
    // window.
    Outcome<SysCmnSelectVariableDialogWindow::Result> answer;
    settings.endCallback = answer.Setter();
    ctrl->SetStep(EStep::Dialog_Open);
    co_await GameManager::CreateSelectVariableWindow(std::move(settings));
    // Put back before the answer is handled; without it, taps on recipes would stay refused after
    // a plain close.
    ctrl->SetStep(EStep::RequestWait);
    // No answer becomes an empty label, which matches neither branch and so acts like the close
    // button.
    const std::string label = answer ? answer->label : std::string();
    if (label == SellLabel)
        ctrl->RequestChangeMenu(EMenuType::SellItem, true,
                                {SellMenuSettings{.tabType = SellMenuSettings::TabType::Weapon}});
    else if (label == ExpandLabel)
        ctrl->RequestChangeMenu(EMenuType::Shop);
}

void MenuOkatanaForm::StartEffect()
{
    // The icon gets the new sword before the effect starts, so that the cutscene shows the right
    // one.
    effIcon->SetData(itemDataCreate);
    effect.Start(SortOrder());
}

void MenuOkatanaForm::OpenResult()
{
    ShowCreatedSword(MenuText("LB_WEAPON_LMITBREAK_RECIEP_RESULT"),
                     SysDetailsWeaponWindow2::WeaponDetailType::SaiseiResult);
}

// Holding shows the sword that the recipe makes. Unlike a tap it leaves selRecipeId alone, but it
// also removes the new mark. An unknown id does nothing.
void MenuOkatanaForm::OpenRecipeSword(const std::string& recipeId)
{
    const auto recipe = recipeSack->GetRecipe_ByRecipeMasterID(recipeId);
    if (!recipe)
        return;
    OpenRecipeResultSword(recipe->WeaponMasterID());
    GameManager::RemoveNewItem(HashOf(recipeId));
}

// --- Leaving --------------------------------------------------------------------------------------------------------

Task MenuOkatanaForm::CleanUp(SceneArgs arguments)
{
    // The base class cleans up before the icon bundles are released, since the rows use those
    // icons.
    co_await MenuOkatanaRecipeList::CleanUp(std::move(arguments));
    bundleEquipIconList.Release();
}

void MenuOkatanaForm::OnDestroy()
{
    MenuOkatanaRecipeList::OnDestroy();
    // The sack is still null if the screen goes away before its first fetch began; then there are
    // no marks to remove.
    if (!recipeSack)
        return;
    // Leaving clears the marks of all recipes in the sack, even of those never opened. Saving
    // comes last, so that it covers these removals as well as the ones made by taps and holds.
    GameManager::RemoveNewItem(recipeSack->GetWeaponRecipeMasterIdHashList());
    GameManager::SaveNewItem();
}

} // namespace VQX::Menu
