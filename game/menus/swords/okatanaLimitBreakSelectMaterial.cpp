/*
 * Lets the player pick owned swords as materials, previews the level they give the base sword, and
 * carries out the limit break. Each change of the selection goes through _RefreshUI, which
 * recomputes EXP, cost, preview and button state from selectItemList. The decide button starts
 * OnDesideBtn, which checks money, tuning and warnings in turn, then sends the call, refreshes the
 * user data and plays the effect. nowDecideOn is held for that whole chain, and each way out of it
 * has to reach EndDecide, or the screen stays locked.
 */
#include "game/menus/swords/okatanaLimitBreakSelectMaterial.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Outcome.h"
#include "engine/canvas/Canvas.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/menus/swords/LimitBreakRule.h"
#include "game/menus/swords/MenuOkatanaLimitBreak.h"
#include "game/menus/swords/okatanaLimitBreakEffect.h"
#include "game/menus/swords/okatanaLimitBreakSelectMaterialScroll.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/skills/UISkillInfomationSimpleInLimitBreak.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/icons/swords/UIWeaponName2.h"
#include "game/ui/icons/swords/WeaponStatusPanels.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(okatanaLimitBreakSelectMaterial, "VQX.Menu.okatanaLimitBreakSelectMaterial");

namespace {

using SceneName = okatanaLimitBreakScene::name;
using SoundDefine::ESECommonUI;

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ButtonSetPath = "anchor_buttonSets/anim_buttonSets";
// In both trigger tables index 0 is the way in and index 1 the way out; CloseAnimation uses index
// 1.
constexpr const char* TOP_ANIM_HASH[] = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
constexpr const char* BUTTON_ANIM_HASH[] = {"FOR_TOP_BUTTON_IN", "FOR_TOP_BUTTON_OUT"};
constexpr const char* LimitBreakBank = okatanaLimitBreakEffect::SE_BANK_LIMIT;
constexpr const char* DialogTitle = "LB_WEAPON_LMITBREAK_DIALOG_TITLE";
constexpr Color CostColor = Color::FromBytes(255, 255, 255);
constexpr int EffectChannel = 1;
// A material of this rarity or more, or of this level or more, is asked about first.
constexpr int WarnedRarity = 3;
constexpr int WarnedLevel = 2;

using SwordList = std::vector<std::shared_ptr<UserWeaponData>>;

// What the player is told of before her materials are spent.
struct MaterialWarnings {
    bool isLocked = false;
    SwordList rare;
    SwordList reinforced;
};

// One locked sword is enough to set isLocked. The two lists are filled independently: a sword of
// rarity 3 at level 2 lands in both and is asked about twice, while one of rarity 2 at level 1
// lands in neither.
MaterialWarnings WarningsOf(const SwordList& materials)
{
    MaterialWarnings warnings;
    for (const auto& material : materials) {
        warnings.isLocked = warnings.isLocked || material->IsLock();
        if (material->Rarity_FromMaster() >= WarnedRarity)
            warnings.rare.push_back(material);
        if (material->Level() >= WarnedLevel)
            warnings.reinforced.push_back(material);
    }
    return warnings;
}

UserData& Player()
{
    return GameManager::GetUserData();
}

UserWeaponSack& Swords()
{
    return Player().WeaponSack();
}

Task RegisterBank(const char* bank)
{
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(bank), bank, false, false);
}

} // namespace

// --- Waking and starting --------------------------------------------------------------------------------------------

void okatanaLimitBreakSelectMaterial::OnCreate()
{
    MenuScene::OnCreate();
    // The paths below are relative to this object or to the scene root, and have to match the
    // object hierarchy by name. A renamed child breaks the lookup at run time, not at compile
    // time.
    const Ref<GameObject> main = Find(MainPath);
    top_Animator = main->GetComponent<Animator>();
    btn_Animator = Find<Animator>(ButtonSetPath);
    explainText = main->Find<TextController>("Text_label");
    uiName = main->Find<UIWeaponNameInLimitBreak>("Asset_baseName");
    uiStatusInfo = main->Find<UIStatusInfomationWeaponInLimitBreak>("Asset_data/Contents_parameters");
    statusTitleText = main->Find<TextController>("Asset_data/Asset_TitleLabel_01/TitleLabel/Text_label");
    uiSkillInfo = main->Find<UISkillInfomationSimpleInLimitBreak>("Asset_data/LimitBreakSkill/Skill");
    skillText =
        main->Find<TextController>("Asset_data/LimitBreakSkill/Skill/Asset_TitleLabel_02/TitleLabel/Text_label");
    getExpUpGO = main->Find("Asset_baseName/anim_blink");
    getExpUpGO->SetActive(false);
    campaginGo = main->Find("anim_Balloon_Campaign");
    campaginText = campaginGo->Find<TextController>("Image/Text");
    scroll = main->Find("Asset_List/Scroll View")->AddComponent<okatanaLimitBreakSelectMaterialScroll>();
    decideBtn = Find<ButtonController>(std::string(ButtonSetPath) + "/BUTTON_decision/BUTTON_DECIDE");
    kaijoBtn = Find<ButtonController>(std::string(ButtonSetPath) + "/BUTTON_Release/BUTTON_RELEASE");
    selectText = main->Find<TextController>("Asset_Select/anim_slideIn/Text_Select");
    selectLeftText = main->Find<TextEx>("Asset_Select/anim_slideIn/ValueObj/leftValue");
    selectRightText = main->Find<TextEx>("Asset_Select/anim_slideIn/ValueObj/rightValue");
    costText = main->Find<TextController>("Asset_Cost/anim_slideIn/Text_label_Cost");
    costNumberText = main->Find<TextController>("Asset_Cost/anim_slideIn/Text_Number");
    const Ref<GameObject> effectObject = Find("Canvas_Okatana_LimitBreak_Effect");
    // The effect component is fetched or added while the screen is being created, so
    // SendLimitBreak can use the reference without a lookup. Its object stays inactive until then.
    effect = effectObject->GetOrAddComponent<okatanaLimitBreakEffect>();
    effectObject->SetActive(false);
}

Task okatanaLimitBreakSelectMaterial::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    // Has to be set before _SetupUI, since BaseSword reads the chosen sword from the host.
    menu = MenuOkatanaLimitBreak::HostOf(*this);
    // The tuning may come back empty. The screen still opens then, but materials are worth 0 EXP
    // and OnDesideBtn is there to stop the limit break.
    co_await MenuOkatanaLimitBreak::loadParam(
        Bind(this, [](okatanaLimitBreakSelectMaterial& screen, std::optional<CoefficientList> tuning) {
            screen.keisu = std::move(tuning);
        }));
    ctrl->SetCallbackPushLeftButton(Bind(this, [](okatanaLimitBreakSelectMaterial& screen, auto&&...) {
        screen.menu->sceneChange(SceneName::Okatana_List);
    }));
    co_await RegisterBank(LimitBreakBank);
    co_await RegisterBank(SEBANKNAME);
    // Runs after the tuning and the sound banks are in, because it wires up the buttons and the
    // scroll that use them.
    _SetupUI();
    menu->sceneChangeComp();
}

Task okatanaLimitBreakSelectMaterial::OpenAnimation()
{
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await Entrance::PlayTopInToTheEnd(top_Animator, btn_Animator);
}

Task okatanaLimitBreakSelectMaterial::CloseAnimation()
{
    // The button trigger is set before the wait on the main part, so both leave at the same time.
    // The second wait covers the case where the buttons take longer.
    btn_Animator->SetTrigger(BUTTON_ANIM_HASH[1]);
    MenuTitleAnimation::outAnim(top_GO);
    co_await TriggerAndWait(top_Animator, TOP_ANIM_HASH[1]);
    co_await WaitForAnimatorPlayEnd(btn_Animator, BUTTON_ANIM_HASH[1]);
}

Task okatanaLimitBreakSelectMaterial::CleanUp(SceneArgs arguments)
{
    // Covers the effect's SE_BANK as well as the two banks that StartUp registers.
    for (const char* bank : {okatanaLimitBreakEffect::SE_BANK, LimitBreakBank, SEBANKNAME})
        SoundManager::UnRegisterBank(bank);
    co_await MenuScene::CleanUp(std::move(arguments));
}

void okatanaLimitBreakSelectMaterial::_SetupUI()
{
    canv = GetGameObject()->GetComponent<Canvas>();
    selectText->SetText(MenuText("LB_WEAPON_LMITBREAK_SELECT_NUM"));
    selectLeftText->SetBodyText("0");
    selectRightText->SetBodyText(std::to_string(SELECT_MAX_NUM));
    costText->SetText(MenuText("LB_WEAPON_LMITBREAK_COST"));
    costNumberText->SetText("0");
    explainText->SetText(MenuText("LB_WEAPON_LMITBREAK_EXPLAIN"));
    skillText->SetText(MenuText("LB_WEAPON_LMITBREAK_SKILL"));
    statusTitleText->SetText(MenuText("LB_WEAPON_LMITBREAK_STATUS"));
    ShowBaseSword();

    decideBtn->SetPushCmnSEType(ESECommonUI::TapButton);
    // OnDesideBtn is a coroutine, so the push callback hands it to Start instead of just calling
    // it.
    decideBtn->SetPushCallback(
        Bind(this, [](okatanaLimitBreakSelectMaterial& screen, auto&&...) { screen.Start(screen.OnDesideBtn()); }));
    // The common button sound is off here because OnRelease plays its own cue.
    kaijoBtn->SetPushCmnSEType(ESECommonUI::None);
    kaijoBtn->SetPushCallback(Bind(this, &okatanaLimitBreakSelectMaterial::OnRelease));
    // Nothing is selected yet; _RefreshUI enables both buttons with the first material.
    EnableDecision(false);

    // The campaign rate is read once, at setup, and used for all EXP sums on this screen. A
    // campaign that begins or ends while the screen is open does not change them.
    expCampainAmount =
        LimitBreakRule::CampaignRate(GameManager::GetMasterData_CampaginBoost(),
                                     GameManager::GetMasterData_CampaginBoostGroup(), Player().LocalNowTime());
    // A rate of 1 means no bonus, so the balloon shows just above it: 1.5 shows it, 1 hides it.
    campaginGo->SetActive(expCampainAmount > 1);
    if (expCampainAmount > 1)
        campaginText->SetText(Format(MenuText("LB_WEAPON_LMITBREAK_CAMPAIN"), expCampainAmount));
    // Comes last, so that the scroll gets a screen whose rate and base sword are already in place.
    scroll->setScroll(this);
}

void okatanaLimitBreakSelectMaterial::ShowBaseSword()
{
    const auto& base = BaseSword();
    uiName->SetData(base);
    uiStatusInfo->SetData(base);
    uiSkillInfo->SetDataWeapon(base, base->Level());
}

const std::shared_ptr<UserWeaponData>& okatanaLimitBreakSelectMaterial::BaseSword() const
{
    return menu->SelectWeaponData();
}

void okatanaLimitBreakSelectMaterial::EnableDecision(bool isEnabled) const
{
    for (const Ref<ButtonController>& button : {decideBtn, kaijoBtn})
        button->SetEnable(isEnabled);
}

void okatanaLimitBreakSelectMaterial::changeOrderLayer(int order)
{
    // canv is filled in _SetupUI, so a call before that does nothing.
    if (canv)
        SetCanvasOrder(canv, order);
}

// --- The rule -------------------------------------------------------------------------------------------------------

bool okatanaLimitBreakSelectMaterial::IsSameWeapon(const std::string& masterWeaponId) const
{
    // Compares master IDs, so two separately owned copies of one sword count as the same. Without
    // a base sword the answer is false.
    return BaseSword() && masterWeaponId == BaseSword()->MasterWeaponID();
}

// Returns the EXP one material gives the base sword, and as a side effect stores the coefficient
// used in sameCoeff. A caller that shows SameCoeff has to read it right after this call, before
// the next material overwrites it.
int okatanaLimitBreakSelectMaterial::getReinforceMaterialEXP(UserWeaponData& material, bool isSame)
{
    // Without tuning the result is 0 and sameCoeff keeps its earlier value, -1 if there was none.
    if (!keisu)
        return 0;
    material.SetMasterData(GameManager::GetMasterData_Weapon(material.MasterWeaponID()));
    LimitBreakRule::MaterialExpParts parts = LimitBreakRule::PartsOf(material, *BaseSword());
    // The caller's isSame replaces what PartsOf found, so that the EXP and sameCoeff rest on the
    // same answer.
    parts.isSameMaster = isSame;
    sameCoeff = keisu->GetNum(isSame ? LimitBreakRule::SameWeaponNum : LimitBreakRule::OtherWeaponNum);
    return LimitBreakRule::MaterialExp(*keisu, parts, expCampainAmount);
}

float okatanaLimitBreakSelectMaterial::EXPCampaginAmount() const
{
    // Never below 1, so a rate of 0 reads as 1 while 1.5 stays 1.5.
    return std::max(expCampainAmount, 1.f);
}

// --- Choosing -------------------------------------------------------------------------------------------------------

void okatanaLimitBreakSelectMaterial::addSelectItem(int userWeaponID, int count)
{
    // An ID that is already selected gets a higher num instead of a second entry, so IDs stay
    // unique in the list. Adding the same ID twice with count 1 leaves one entry with num 2, and
    // SelectItemCount still says 1.
    const int index = findIndexSelectItem(userWeaponID);
    if (index < 0)
        selectItemList.push_back({.num = count, .userWeaponID = userWeaponID});
    else
        selectItemList[index].num += count;
    _RefreshUI();
}

void okatanaLimitBreakSelectMaterial::removeSelectItem(int userWeaponID)
{
    // An ID that is not selected removes nothing, but the totals are still recomputed.
    std::erase_if(selectItemList, [userWeaponID](const scrollInfo& item) { return item.userWeaponID == userWeaponID; });
    _RefreshUI();
}

int okatanaLimitBreakSelectMaterial::findIndexSelectItem(int userWeaponID) const
{
    const auto found = std::ranges::find(selectItemList, userWeaponID, &scrollInfo::userWeaponID);
    // -1 stands for not selected; addSelectItem relies on it to choose between adding and raising
    // num.
    return found == selectItemList.end() ? -1 : static_cast<int>(found - selectItemList.begin());
}

void okatanaLimitBreakSelectMaterial::ClearSelectItem()
{
    // Emptied before the refresh, which then finds EXP and cost 0 and disables both buttons. The
    // scroll is refreshed last, when the selection is already empty.
    selectItemList.clear();
    _RefreshUI();
    scroll->refreshWeaponAll();
}

void okatanaLimitBreakSelectMaterial::OnRelease()
{
    // While a decision runs, the button must not empty the selection that the dialogs and the
    // server call are based on.
    if (nowDecideOn)
        return;
    SoundManager::PlaySound(SEBANKNAME, DeselectCue, EffectChannel, false);
    ClearSelectItem();
}

// Looks the selected IDs up in the player's collection, in the order of selection. An ID no longer
// owned is skipped, so the result can be shorter than selectItemList.
std::vector<std::shared_ptr<UserWeaponData>> okatanaLimitBreakSelectMaterial::SelectedSwords() const
{
    std::vector<std::shared_ptr<UserWeaponData>> swords;
    for (const scrollInfo& item : selectItemList) {
        if (auto sword = Swords().GetDataByID(item.userWeaponID)) {
            sword->SetMasterData(GameManager::GetMasterData_Weapon(sword->MasterWeaponID()));
            swords.push_back(std::move(sword));
        }
    }
    return swords;
}

// Rebuilds everything derived from the selection, starting from zero each time so that no rounding
// or leftover builds up. selectEXP and needCost computed here are the values SendLimitBreak later
// sends.
void okatanaLimitBreakSelectMaterial::_RefreshUI()
{
    const auto& base = BaseSword();
    selectEXP = 0;
    needCost = 0;
    for (const auto& material : SelectedSwords()) {
        // A sword without a master record adds neither EXP nor cost.
        if (!material->readMasterWeapon)
            continue;
        selectEXP += getReinforceMaterialEXP(*material, IsSameWeapon(material->MasterWeaponID()));
        needCost += material->reinforceMaterialCost();
    }
    costNumberText->SetText(std::to_string(needCost));
    // Materials costing 500 and 700 give a needCost of 1200: with 1199 in hand the number takes
    // the shortage colour, with exactly 1200 the normal one. OnDesideBtn uses the same comparison.
    costNumberText->SetTextColor(Player().GameMoney() < needCost ? UIDefine::SHORTAGE_FONT_COLOR : CostColor);
    selectLeftText->SetBodyText(std::to_string(SelectItemCount()));
    uiName->SetAddExp(selectEXP);

    // The preview level is set on a clone, because the base sword has to keep its real level until
    // the limit break is done.
    auto preview = base->Clone();
    preview->SetMasterData(base->readMasterWeapon);
    preview->SetLevel(LimitBreakRule::PreviewLevel(*base, selectEXP));
    // Taken from the preview, so it says whether the selected materials bring the sword to its
    // maximum, not whether it is there already.
    isMaxLevel = preview->IsMaxLevel_LimitBreak();
    uiStatusInfo->SetDataLvup(preview, base);
    uiSkillInfo->SetDataWeapon(base, preview->Level());
    explainText->SetText(MenuText(isMaxLevel ? "LB_WEAPON_LMITBREAK_EXPLAIN_LvMAX" : "LB_WEAPON_LMITBREAK_EXPLAIN"));
    EnableDecision(!selectItemList.empty());
}

// --- Deciding -------------------------------------------------------------------------------------------------------

void okatanaLimitBreakSelectMaterial::SetInput(bool isEnabled, bool withHost)
{
    if (withHost)
        menu->SetRaycastEnable(isEnabled, false, true);
    SetRaycastEnable(isEnabled, false, true);
}

void okatanaLimitBreakSelectMaterial::EndDecide()
{
    // Input comes back for the host and this screen together, as SetInput(false) in OnDesideBtn
    // had turned off both.
    SetInput(true);
    nowDecideOn = false;
}

Task okatanaLimitBreakSelectMaterial::OnDesideBtn()
{
    // A second press during a running decision is dropped here, so one selection cannot be sent
    // twice.
    if (selectItemList.empty() || nowDecideOn)
        co_return;
    // From here on each way out ends in EndDecide: directly, through a dialog's endCallback, or
    // through OnEffectEnd after the effect.
    nowDecideOn = true;
    SetInput(false);

    if (Player().GameMoney() < needCost) {
        co_await ShowMoneyShortage();
        co_return;
    }
    // Without the tuning every material would be worth nothing, and still be spent.
    if (!LimitBreakRule::CanSend(keisu, SelectItemCount())) {
        co_await ShowNoTuning();
        co_return;
    }
    // Taken once and passed on, so that the warnings and the server call deal with the same list.
    const auto materials = SelectedSwords();
    const Outcome<bool> isAgreed;
    co_await ConfirmMaterials(materials, isAgreed);
    // An outcome that was never set counts as no. ConfirmMaterials has then already seen to
    // EndDecide, so there is nothing to undo here.
    if (isAgreed.ValueOr(false))
        co_await SendLimitBreak(materials);
}

Task okatanaLimitBreakSelectMaterial::ShowMoneyShortage()
{
    co_await menu->gameMoneyDialogOpen({.title_text = MenuText(DialogTitle),
                                        .description_text = MenuText("LB_WEAPON_LMITBREAK_DIALOG_SHORTAGE_MONEY"),
                                        .nowMoney = Player().GameMoney(),
                                        .needMoney = needCost});
    EndDecide();
}

// A locked material stops the limit break; rare and reinforced ones are asked about, and a no stops it too.
Task okatanaLimitBreakSelectMaterial::ConfirmMaterials(SwordList materials, Outcome<bool> isAgreed)
{
    const MaterialWarnings warnings = WarningsOf(materials);
    if (warnings.isLocked) {
        co_await GameManager::CreateDecideWindow(
            {.title = MenuText(DialogTitle),
             .text = MenuText("LB_WEAPON_LMITBREAK_TEXT_DIALOG_LOCK"),
             .endCallback = Bind(this, &okatanaLimitBreakSelectMaterial::EndDecide)});
        co_return;
    }
    // Starts as yes, so materials with no warning go through without a question. After a no to the
    // rare swords, the reinforced ones are not asked about.
    bool isYes = true;
    if (!warnings.rare.empty())
        co_await AskAbout(warnings.rare, "LB_WEAPON_LMITBREAK_DIALOG_RARITY", &isYes);
    if (isYes && !warnings.reinforced.empty())
        co_await AskAbout(warnings.reinforced, "LB_WEAPON_LMITBREAK_DIALOG_PLUS", &isYes);
    if (!isYes) {
        EndDecide();
        co_return;
    }
    isAgreed.Set(true);
}

// The call, the refreshed collection, then the effect; input stays off for the host until the effect has ended.
Task okatanaLimitBreakSelectMaterial::SendLimitBreak(SwordList materials)
{
    // The effect needs the sword as it was, so the copy is taken before the call can change or
    // replace the base sword.
    const auto before = BaseSword()->Clone();
    before->SetMasterData(BaseSword()->readMasterWeapon);
    // Shared between this task and the callback, so it lives as long as either needs it. It starts
    // as false with no sword, so a callback that never ran is treated as a failure.
    const auto done = std::make_shared<std::pair<bool, std::shared_ptr<UserWeaponData>>>();
    co_await menu->reinforceConnection(
        BaseSword(), selectEXP, needCost, materials,
        [done](bool isSuccess, std::shared_ptr<UserWeaponData> after) { *done = {isSuccess, std::move(after)}; });
    // On failure the selection is kept, and the player can decide again.
    if (!done->first) {
        EndDecide();
        co_return;
    }

    Outcome<ContactResult> refreshed;
    co_await MenuOkatanaLimitBreak::_UpdateUserData(refreshed.Setter());
    // No result at all is handled like an error. The server has already spent the materials at
    // this point, so the selection must not be left as it was.
    if (!refreshed || refreshed->IsError()) {
        // The limit break itself has been done: show the sword as it now is, and forget the spent materials.
        AdoptLimitBreak(materials, *done->second);
        OnLimitBroken(done->second);
        // Requested just when the error asks for it, and after the screen has taken over the new
        // sword.
        if (refreshed && refreshed->errorAction == GameDefine::VQXErrorAction::ReturnTitle)
            ctrl->RequestReturnTitle();
        EndDecide();
        co_return;
    }

    // Turns on this screen alone, where the effect object sits. nowDecideOn is still true, so the
    // decide and release buttons stay without effect while the animation plays.
    SetRaycastEnable(true, false, true);
    effect->StartEffect(
        before, done->second, materials, menu, this,
        Bind(this, [after = done->second](okatanaLimitBreakSelectMaterial& screen) { screen.OnEffectEnd(after); }));
}

// isYes points into the frame of ConfirmMaterials, which stays alive because it awaits this task.
// Do not start this task without awaiting it.
Task okatanaLimitBreakSelectMaterial::AskAbout(std::vector<std::shared_ptr<UserWeaponData>> swords,
                                               const char* descriptionId, bool* isYes)
{
    Outcome<bool> answer;
    co_await menu->weaponKeikokuDialogOpen({.callback = answer.Setter(),
                                            .title_text = MenuText(DialogTitle),
                                            .description_text = MenuText(descriptionId),
                                            .totalMoney = needCost,
                                            .weaponList = std::move(swords)},
                                           this);
    *isYes = answer && *answer;
}

// Does not call EndDecide itself; the dialog's endCallback does.
Task okatanaLimitBreakSelectMaterial::ShowNoTuning()
{
    co_await GameManager::CreateDecideWindow({.title = MenuText(DialogTitle),
                                              .text = MenuText("LB_WEAPON_LMITBREAK_DIALOG_NO_TUNING"),
                                              .endCallback = Bind(this, &okatanaLimitBreakSelectMaterial::EndDecide)});
}

void okatanaLimitBreakSelectMaterial::AdoptLimitBreak(const std::vector<std::shared_ptr<UserWeaponData>>& spent,
                                                      const UserWeaponData& after)
{
    // Removes by the ID of the owned sword, not the master ID, so other copies of the same sword
    // stay in the collection.
    for (const auto& material : spent)
        Swords().RemoveDataByID(material->UserWeaponID());
    // The old entry with the returned sword's ID goes first, so the collection does not hold it
    // twice. A clone is added, which keeps the entry apart from the object that the screen shows.
    Swords().RemoveDataByID(after.UserWeaponID());
    Swords().AddData(after.Clone());
}

void okatanaLimitBreakSelectMaterial::OnLimitBroken(std::shared_ptr<UserWeaponData> after)
{
    // Has to come first: the scroll and _RefreshUI work from BaseSword, which reads the host, and
    // would otherwise still use the sword from before.
    menu->SetSelectWeaponData(after);
    uiName->SetData(after);
    uiStatusInfo->SetData(after);
    uiSkillInfo->SetDataWeapon(after, after->Level());
    scroll->setScroll(this);
    // The spent swords must be out of the selection before _RefreshUI runs, or it would look them
    // up again for EXP and cost.
    selectItemList.clear();
    _RefreshUI();
    scroll->refreshWeaponAll();
}

void okatanaLimitBreakSelectMaterial::OnEffectEnd(std::shared_ptr<UserWeaponData> after)
{
    // The new sword is in place before EndDecide gives input back, so no tap can act on the old
    // one.
    OnLimitBroken(std::move(after));
    EndDecide();
}

} // namespace VQX::Menu
