/*
 * Runs the screen that spends chosen support cards on one target card. OnCreate binds the scene
 * objects, StartUp fetches the cards, and _UpdateSupportData builds the plan from which cost,
 * gained experience, preview and guide text are drawn. The choice itself is kept in the host's
 * materialUserIdList, not here. A decision passes through Decide, _ConnectStrenghten and
 * OnReinforced, which starts the effect. Cutscene and gauge each have an end flag, and
 * CheckResultStep opens the result once both are set. Closing the result runs EffResulEnd, which
 * fetches the cards again and turns input back on.
 */
#include "game/menus/growth/MenuSupportReinforcement2.h"

#include "engine/animation/Animator.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/sequencer/Cutscene.h"
#include "game/core/define/Display.h"
#include "game/core/define/Limits.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/menus/growth/MenuStrengtheningSupResult.h"
#include "game/menus/growth/SupportReinforceResult.h"
#include "game/menus/inventory/MenuSellDialogs.h"
#include "game/menus/members/StrengtheningHost.h"
#include "game/menus/swords/GaugeLevelUps.h"
#include "game/network/calls/GrowthCalls.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/supports/UIDetailNameSupport.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/supports/UISupportCard2.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuSupportReinforcement2, "VQX.Menu.MenuSupportReinforcement2");

namespace {

using EStep = MenuSceneCtrl::EStep;
using Hierarchy = StrengtheningHost::EStrengthenMenuHierarchy;
using GameManager::GetUserData;
using SoundDefine::ESECommonUI;

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* EffectLayerName = "Canvas_Support_Kyoka";
constexpr const char* EffectGroupPath = "anchor_effect/Group_main/anim_kyoka/Group";
// Index 0 is the trigger for opening and index 1 the one for closing; OpenAnimation and
// CloseAnimation pick them by position.
constexpr const char* TOP_ANIM_HASH[2] = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
constexpr const char* LEVEL_UP_STATE = "SUP_EFF_LevelUp";
constexpr const char* ConfirmationScene = "Cmn_Dialog_000_Sale00";
constexpr const char* ConfirmationBundle = "menu/sale/scene-ui-sale";
// The order follows ParamType, because _Init fills paramTexts by the same index.
constexpr const char* ParameterPaths[] = {"PRA_A/Text_number", "PRA_B/Text_number", "PRA_C/Text_number"};
// The position is the success value from the server's reply: ShowEffectCards shows entry 1 when
// successType is 1.
constexpr const char* SuccessRankNames[] = {"Asset_Seiko", "Asset_DaiSeiko", "Asset_ChoSeiko"};
constexpr const char* EffectImageNames[] = {"Image_Effect", "Image_Effect2", "Image_Effect3"};
constexpr float GaugeSeconds = 1.0f;
// When experience does not change, ExpGaugeUp waits this long instead of moving the gauge.
constexpr float UnchangedGaugeSeconds = 0.5f;
constexpr float ResultDelaySeconds = 0.3f;
// PlaySe and the gauge count share this channel, so the single StopSound in OnEffExpTap silences
// both.
constexpr int EffectChannel = SoundManager::CH_SE;
constexpr Color MoneyShortColor{1, 0, 0, 1};

UserSupportCardSack& Supports()
{
    return GetUserData().SupCardSack();
}

// Looks among the scene's root objects, since the effect layer is a root of its own and not a
// child of the screen. The first root with the name wins; with no match the returned Ref is empty.
Ref<GameObject> SceneRootNamed(const GameObject& screen, std::string_view name)
{
    for (const Ref<GameObject>& root : screen.GetScene()->Roots()) {
        if (root->Name() == name)
            return root;
    }
    return {};
}

// An empty object is skipped. The CanvasGroup is added on first use, so the object needs none
// beforehand.
void SetAlpha(const Ref<GameObject>& object, float alpha)
{
    if (object)
        object->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

// The host keeps the target's id as text while the collection looks cards up by number. atoi gives
// 0 for text that does not start with a number, so "12" becomes 12 and "x" becomes 0.
int CardIdOf(const std::string& text)
{
    return std::atoi(text.c_str());
}

} // namespace

// --- The large picture ----------------------------------------------------------------------------------------------

void MenuSupportReinforcement2::SupportImage::Bind(Ref<GameObject> top)
{
    topGO = std::move(top);
    imgSupport = topGO->Find<ImageAssetController>("SUP_CUT");
    btnCtrl = topGO->Find<ButtonController>("Button_change");
}

// A null card, or one without its master record, hides the whole picture object instead of leaving
// the previous picture in view.
void MenuSupportReinforcement2::SupportImage::SetData(const std::shared_ptr<UserSupportCardData>& card) const
{
    const auto& master = card ? card->readMasterSupCard : nullptr;
    topGO->SetActive(master != nullptr);
    if (master)
        imgSupport->LoadImage(UIDefine::CreateSupportCutBundleName(master->CardPictureMasterID()),
                              UIDefine::CreateSupportCutImageId(master->CardPictureMasterID()));
}

// --- Binding --------------------------------------------------------------------------------------------------------

void MenuSupportReinforcement2::OnCreate()
{
    MenuScene::OnCreate();
    _Init();
}

// Runs once, behind isInit. A second pass would append the same icons to effectMaterials again and
// unwrap the material template a second time.
void MenuSupportReinforcement2::_Init()
{
    if (isInit)
        return;
    isInit = true;
    const Ref<GameObject> main = Find(MainPath);
    top_Animator = main->GetComponent<Animator>();
    if (top_Animator)
        top_Animator->SetEnabled(true);
    supportImage.Bind(main->Find("Asset_supportUnit"));

    const Ref<GameObject> parameter = main->Find("Asset_parameter");
    targetIcon = parameter->Find<UISupIcon2>("Asset_supportIcon2");
    namePanel = parameter->Find("Asset_unitName")->GetOrAddComponent<UIDetailNameSupport>();
    skillHead = parameter->Find<TextController>("Asset_TitleLabel/TitleLabel/Text_label");
    const Ref<GameObject> values = parameter->Find("Asset_Parameters/Contents_parameters");
    for (int i = 0; i < static_cast<int>(ParamType::Num); ++i)
        paramTexts[i] = values->Find<TextController>(ParameterPaths[i]);
    skillPanel = parameter->Find("Asset_Skill/Group_Skill_Data_Leader")->GetOrAddComponent<UISkillInfomationSimple2>();
    skillUpMark = parameter->Find("Asset_Skill/Eff_pointUp");

    const Ref<GameObject> list = main->Find("Asset_listAll");
    materialContent = list->Find("Scroll View_supportUnit/Viewport/Content");
    // The template stands in a holder that gives its scale: it takes the holder's place.
    const Ref<GameObject> holder = materialContent->Child(0);
    // The order matters here: the template leaves the holder, then the scale is read from it, and
    // only then is the holder destroyed.
    materialTemplate = holder->Child(0);
    materialTemplate->SetParent(materialContent);
    materialTemplate->GetTransform()->SetLocalScale(Vector3(holder->GetTransform()->LocalScale().x));
    holder->Destroy();
    // The template stays inactive and serves only as the source for CreateMaterialIcons, which
    // switches each clone on.
    materialTemplate->SetActive(false);

    // This button on the list and materialButton below share one handler, so both lead to the
    // material selection.
    list->Find<ButtonController>("Button")->SetPushCallback(Bind(this, &MenuSupportReinforcement2::_OnMaterial));
    guideText = list->Find<TextController>("Text_label");
    moneyText = list->Find<TextController>("Asset_saleTotalData/anim_slideIn/Text_totalCost");
    expText = list->Find<TextController>("Asset_saleTotalData/anim_slideIn/Text_totalExp");
    decisionButton = main->Find<ButtonController>("BUTTON_decision/BUTTON_DECIDE");
    decisionButton->SetPushCallback(Bind(this, &MenuSupportReinforcement2::_OnDecision));
    materialButton = main->Find<ButtonController>("BUTTON_Select/BUTTON_Select");
    materialButton->SetPushCallback(Bind(this, &MenuSupportReinforcement2::_OnMaterial));
    BindEffect();
}

// Binds the separate effect layer and hands its objects to the cutscene. StartEffect later
// switches on what is switched off here.
void MenuSupportReinforcement2::BindEffect()
{
    effectLayer = SceneRootNamed(*GetGameObject(), EffectLayerName);
    effectCamera = effectLayer->Find("Camera");
    effectCards = effectLayer->Find("anchor_effect");
    effectCards->SetActive(false);
    effectOver = effectLayer->Find("Effect_Over");
    effectUnder = effectLayer->Find("Effect_Under");
    resultWindow = effectLayer->Find<MenuStrengtheningSupResult>("SupportResult");
    effectRoot = effectLayer->Find("Effect");

    const Ref<GameObject> group = effectLayer->Find(EffectGroupPath);
    effectTarget = group->Find<UISupportCard2>("Asset_supportCard_new 1");
    const Ref<GameObject> materials = group->Find("Asset_Materials");
    effectMaterialGroup = materials->GetOrAddComponent<CanvasGroup>();
    // The number of effect icons comes from the scene's children, not from the material limit, so
    // ShowEffectCards loops over this list and checks the chosen count for each entry.
    for (int i = 0; i < materials->ChildCount(); ++i)
        effectMaterials.push_back(materials->Child(i)->Find<UISupIcon2>("Asset_supportIcon2"));
    effectGauge = group->Find<GaugeController>("Asset_Gauge/Gauge_exp");
    effectGaugeGroup = group->Find("Asset_Gauge")->GetOrAddComponent<CanvasGroup>();
    levelUpAnimator = group->Find<Animator>("Asset_Gauge/Anim_LvUp");
    levelUpAnimator->GetGameObject()->SetActive(false);
    for (int i = 0; i < std::ssize(successRanks); ++i)
        successRanks[i] = group->Find(SuccessRankNames[i]);
    baseUpMark = group->Find("Asset_Gentotsu");
    for (int i = 0; i < std::ssize(effectImages); ++i)
        effectImages[i] = group->Find(EffectImageNames[i]);
    // A tap anywhere this button covers cuts the cutscene and the gauge short through OnEffExpTap.
    group->Find<ButtonController>("ButtonTap")->SetPushCallback(Bind(this, &MenuSupportReinforcement2::OnEffExpTap));

    cutscene = effectRoot->Find<Cutscene>("CutScene/Cutscene");
    if (const Ref<GameObject> preview = effectRoot->Find("Preview"))
        preview->SetActive(false);
    effectRoot->SetActive(false);
    // Actors are registered under fixed names before the cutscene can play. "Glow" takes
    // effectImages[0], so the loop that fills effectImages has to run first.
    cutscene->SetActor("Screen", GetGameObject());
    cutscene->SetActor("Card", effectTarget->GetGameObject());
    cutscene->SetActor("Materials", materials);
    cutscene->SetActor("Gauge", effectGaugeGroup->GetGameObject());
    cutscene->SetActor("Glow", effectImages[0]);
    cutscene->SetActor("Flash", effectOver->Find("Flash"));
    // A natural end of the cutscene sets isCutsceneEnd, one of the two flags CheckResultStep waits
    // for.
    cutscene->Finished().Subscribe(Bind(this, &MenuSupportReinforcement2::CutSceneFinishCard));
}

// --- Start-up and clean-up ------------------------------------------------------------------------------------------

Task MenuSupportReinforcement2::StartUp(SceneArgs arguments)
{
    resultWindow->SetActive(true);
    resultWindow->SetActive(false);
    effectLayer->SetActive(false);
    co_await MenuScene::StartUp(std::move(arguments));
    parentCtrl = parentMenu.As<StrengtheningHost>();
    co_await StartUpWithHub();
}

// Prepares the screen in a fixed order: cards from the server, confirmation dialog, material
// slots, then the target. A failed fetch or dialog load asks for the return to the title and ends
// the start-up there, before slots or target are set.
Task MenuSupportReinforcement2::StartUpWithHub()
{
    const auto fetch = GameManager::UpdateSupportCardSack_Contact();
    co_await fetch;
    if (fetch->IsError()) {
        RequestReturnTitle();
        co_return;
    }
    // Only now are the cards as the server has them: a material sold or locked since it was chosen leaves the choice.
    DropUnusableMaterials();

    skillHead->SetText(GameManager::GetSkillTypeName(GameDefine::ESkillType::Support));
    Outcome<ContactResult> failure;
    co_await LoadConfirmationDialog(failure);
    // Both are tested: a reported load failure, and a load that ended without leaving a dialog,
    // which Decide would later open.
    if (failure || !materialConfWindow) {
        RequestReturnTitle();
        co_return;
    }
    // The slots must exist before _UpdateSupportData, because ShowMaterials fills whatever is in
    // matList.
    CreateMaterialIcons();

    // Without a host, or with an empty tempId, no target is set. baseSupportData is then left as
    // it was, and the button handlers return early while it is null.
    const std::string targetId = parentCtrl ? parentCtrl->tempId : std::string();
    if (targetId.empty())
        Log::Info("No Support Data");
    else
        _UpdateSupportData(Supports().GetDataByID(CardIdOf(targetId), true));

    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BANK), SE_BANK, false, false);
    // Set only after the bank has finished registering, so CleanUp does not unregister a bank that
    // start-up never reached.
    isSoundBankRegistered = true;
    // The screen takes over the left button only when the host's startMenu is 0; otherwise its
    // present callback stays. CleanUp puts the default back in either case.
    if (parentCtrl && parentCtrl->startMenu == 0)
        ctrl->SetCallbackPushLeftButton(
            Bind(this, [](MenuSupportReinforcement2& screen, auto&&...) { screen._OnBack(); }));
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->CheckTrigger(SceneTrigger::SUPPORT_REINFORCE);
}

// Writes the filtered ids back into the host's list, so the material selection and this screen go
// on from the same choice. It needs freshly fetched cards, as the lookup reads the local
// collection.
void MenuSupportReinforcement2::DropUnusableMaterials() const
{
    if (!parentCtrl)
        return;
    parentCtrl->materialUserIdList =
        KeepUsableMaterials(parentCtrl->materialUserIdList, [](int id) { return Supports().GetDataByID(id); });
}

// Loads the dialog inactive, to be opened by Decide when a rare material is in the plan. A failure
// goes to the caller through the Outcome, and materialConfWindow takes whatever child dialog
// exists afterwards.
Task MenuSupportReinforcement2::LoadConfirmationDialog(Outcome<ContactResult> failure)
{
    co_await LoadChildMenu<MenuSellSupportDialog>({.assetName = ConfirmationScene,
                                                   .bundleName = ConfirmationBundle,
                                                   .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                                   .isLoadedNonActive = true},
                                                  failure.Setter());
    materialConfWindow = ChildMenu<MenuSellSupportDialog>();
}

// Builds a full row of empty slots, up to the material limit, whatever the current choice. Older
// icons are destroyed first, so running it again replaces the row and does not lengthen it.
void MenuSupportReinforcement2::CreateMaterialIcons()
{
    for (const Ref<UISupIcon2>& icon : matList) {
        if (icon)
            icon->GetGameObject()->Destroy();
    }
    matList.clear();
    for (int i = 0; i < GameDefine::SUPPORT_STRENGTHEN_MATERIAL_NUM_MAX; ++i) {
        const Ref<GameObject> item = materialTemplate->Clone(materialContent);
        // A clone of the inactive template starts out inactive as well.
        item->SetActive(true);
        const Ref<UISupIcon2> icon = item->GetOrAddComponent<UISupIcon2>();
        icon->SetData(nullptr);
        matList.push_back(icon);
    }
}

Task MenuSupportReinforcement2::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    if (isSoundBankRegistered)
        SoundManager::UnRegisterBank(SE_BANK);
    ctrl->SetCallbackPushLeftButtonDefault();
}

// The title comes in first, and the body's animation is triggered only when that has ended.
Task MenuSupportReinforcement2::OpenAnimation()
{
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await TriggerAndWait(top_Animator, TOP_ANIM_HASH[0]);
}

// Title and body leave together. Only the body's animation is waited for, so its length decides
// when closing ends.
Task MenuSupportReinforcement2::CloseAnimation()
{
    top_Animator->SetTrigger(TOP_ANIM_HASH[1]);
    MenuTitleAnimation::outAnim(top_GO);
    co_await WaitForAnimatorPlay(top_Animator, TOP_ANIM_HASH[1]);
}

void MenuSupportReinforcement2::RequestReturnTitle()
{
    ctrl->RequestReturnTitle();
}

// --- The card and its materials -------------------------------------------------------------------------------------

void MenuSupportReinforcement2::SetMoney(int value)
{
    money = value;
    moneyText->SetText(std::to_string(money));
    moneyText->SetTextColor(money > GetUserData().GameMoney() ? MoneyShortColor : Color::White());
}

void MenuSupportReinforcement2::SetGetExp(int value)
{
    getExp = value;
    expText->SetText(std::to_string(getExp));
}

// Returns a reference to the host's own list, so it follows later changes, such as the clear in
// EffResulEnd. Without a host it refers to a static empty list, which stays valid after the call.
const std::vector<int>& MenuSupportReinforcement2::ChosenIds() const
{
    static const std::vector<int> none;
    return parentCtrl ? parentCtrl->materialUserIdList : none;
}

// Turns the ids into cards in the same order and leaves out ids with no card. The result can
// therefore be shorter than ChosenIds: ids 4, 7 and 9 with 7 missing give two cards.
std::vector<std::shared_ptr<UserSupportCardData>> MenuSupportReinforcement2::ChosenCards() const
{
    std::vector<std::shared_ptr<UserSupportCardData>> cards;
    for (int id : ChosenIds()) {
        if (auto card = Supports().GetDataByID(id, true))
            cards.push_back(std::move(card));
    }
    return cards;
}

// Redraws everything that depends on the target or the choice. ShowTargetCard has to come before
// SetAddExpShow, which lays the preview over the plain values, and the plan has to be made before
// cost, experience and guide text are read from it. A null target clears baseSupportData and
// leaves the view as it was.
void MenuSupportReinforcement2::_UpdateSupportData(std::shared_ptr<UserSupportCardData> target)
{
    baseSupportData = std::move(target);
    if (!baseSupportData)
        return;
    ShowTargetCard();
    ShowMaterials();
    plan = PlanSupportReinforce(*baseSupportData, ChosenCards());
    SetMoney(plan.money);
    SetGetExp(plan.exp);
    SetAddExpShow(GetExp(), plan.baseUps);
    _SetGuideText();
    // The decision needs at least one chosen id and a cost within the balance; a cost equal to the
    // balance is allowed.
    if (parentCtrl)
        decisionButton->SetEnable(!ChosenIds().empty() && Money() <= GetUserData().GameMoney());
}

// Shows the card as it is now, without any gain. White text and the hidden skill mark undo what an
// earlier preview may have left behind.
void MenuSupportReinforcement2::ShowTargetCard()
{
    supportImage.SetData(baseSupportData);
    targetIcon->SetData(baseSupportData);
    targetIcon->SetBaseUp(0);
    namePanel->SetData(baseSupportData);
    for (int i = 0; i < static_cast<int>(ParamType::Num); ++i) {
        paramTexts[i]->SetText(std::to_string(baseSupportData->GetParameter(SupportParameterOrder[i])));
        paramTexts[i]->SetTextColor(Color::White());
    }
    skillPanel->SetDataSupport(baseSupportData);
    skillUpMark->SetActive(false);
}

// The slots show the chosen cards that are still in the collection, badged as material for the target.
void MenuSupportReinforcement2::ShowMaterials()
{
    const std::vector<int>& chosen = ChosenIds();
    for (int i = 0; i < std::ssize(matList); ++i) {
        UISupIcon2& icon = *matList[i];
        // Slots past the end of the choice are emptied: with 3 ids, slots 0 to 2 are filled and
        // those from index 3 on lose both card and badge.
        if (i >= std::ssize(chosen)) {
            icon.SetData(nullptr);
            icon.ClearCondition();
            continue;
        }
        const auto card = Supports().GetDataByID(chosen[i], true);
        if (!card)
            continue;
        icon.SetData(card, baseSupportData);
        icon.SettingCondition(GameDefine::EIconConditionScene::MaterialList, baseSupportData);
    }
}

// Previews the card after reinforcement. The reached level is held at the cap, which already
// counts the limit breaks the materials add: if the experience reaches level 47 but the new cap is
// 45, the preview shows 45.
void MenuSupportReinforcement2::SetAddExpShow(int addExp, int baseUps)
{
    const UserSupportCardData& target = *baseSupportData;
    const int reached = target.GetLevelByExp(target.Exp() + addExp);
    const int cap = UserSupportCardData::CalcLevelMax(target.LimitBreakCount() + baseUps);
    const int level = std::min(reached, cap);
    namePanel->AddExp(addExp, baseUps);
    // With no level gained, the values ShowTargetCard wrote stay as they are; only the name panel
    // shows the added experience.
    if (level - target.Level() < 1)
        return;
    for (int i = 0; i < static_cast<int>(ParamType::Num); ++i)
        paramTexts[i]->SetDiffernceParam(target.GetParameter(SupportParameterOrder[i]),
                                         target.CalcMockParameter(SupportParameterOrder[i], level));
    const int skillLevel = MASTER_DATA_SKILL::CalcSupportSkillLevel(level);
    // The skill grows more slowly than the card may, so its preview and mark appear only when the
    // previewed card level gives a higher skill level than the present one.
    if (skillLevel > target.SkillLevel()) {
        skillPanel->SetDataSupport(baseSupportData, level);
        skillPanel->SetLevel(skillLevel, UIDefine::POSITIVE_STATUS_FONT_COLOR);
        skillUpMark->SetActive(true);
    }
}

// The number completes the text key: 2 reads the text REINFORCEMENT_STRENGTHEN_GUIDE_TEXT_2. It
// depends on the plan, so this runs after the plan is rebuilt.
void MenuSupportReinforcement2::_SetGuideText()
{
    const int number = SupportReinforceGuideNumber(*baseSupportData, plan, static_cast<bool>(parentCtrl));
    guideText->SetText(MenuText("REINFORCEMENT_STRENGTHEN_GUIDE_TEXT_" + std::to_string(number)));
}

// --- Buttons --------------------------------------------------------------------------------------------------------

void MenuSupportReinforcement2::_OnMaterial()
{
    if (ctrl->IsBusy() || GameManager::IsSystemWindowOpenReqest() || !baseSupportData || !parentCtrl)
        return;
    // The host gets the target's id before the change is requested, so it is already there when
    // the material selection takes over.
    parentCtrl->baseUserId = baseSupportData->UserCardID();
    parentCtrl->RequestChangeHierarchy(static_cast<int>(Hierarchy::MaterialSelect));
}

// Goes straight back to the list when nothing is chosen. With materials chosen it asks first, and
// any answer other than the right button keeps the player here with the choice intact.
void MenuSupportReinforcement2::_OnBack()
{
    if (ctrl->IsBusy() || (materialConfWindow && materialConfWindow->IsOpen()) || !parentCtrl)
        return;
    if (ChosenIds().empty()) {
        parentCtrl->RequestChangeHierarchy(static_cast<int>(Hierarchy::List));
        return;
    }
    GameManager::CreateSelectWindow(
        {.text = MenuText("REINFORCEMENT_CONF_DIALOG_BACK"),
         .endCallback = Bind(this, [](MenuSupportReinforcement2& screen, SysCmnSelectDialogWindow::Result answer) {
             if (answer.pushButton == PUSH_BUTTON::RIGHT && screen.parentCtrl)
                 screen.parentCtrl->RequestChangeHierarchy(static_cast<int>(Hierarchy::List));
         })});
}

void MenuSupportReinforcement2::_OnDecision()
{
    if (ctrl->IsBusy() || GameManager::IsSystemWindowOpenReqest() || !baseSupportData)
        return;
    // The handler itself cannot wait, so the sequence of dialog and request runs as a task.
    Start(Decide());
}

// A rare material is confirmed first; input stays off until the sequence ends.
Task MenuSupportReinforcement2::Decide()
{
    SetRaycastEnable(false, false);
    if (!plan.hasRareMaterial) {
        co_await _ConnectStrenghten();
        co_return;
    }
    Outcome<SellDialogResult> answer;
    materialConfWindow->Open({.endCallback = answer.Setter(),
                              .totalMoney = Money(),
                              .sellSupList = ChosenCards(),
                              .textTitle = MenuText("REINFORCEMENT_CONF_DIALOG_TITLE"),
                              .textComment = MenuText("REINFORCEMENT_CONF_DIALOG_COMMENT_WARNING"),
                              .commentColor = MoneyShortColor,
                              .textPrice = MenuText("REINFORCEMENT_USE_MONEY"),
                              .textDecide = GameManager::GetResidentText("CMN_BUTTON_DECISION")});
    // The dialog fills the Outcome through its setter, and the task sleeps here until the player
    // has answered.
    co_await answer;
    if (answer->isCancel) {
        SetRaycastEnable(true, false);
        co_return;
    }
    co_await _ConnectStrenghten();
}

Task MenuSupportReinforcement2::_ConnectStrenghten()
{
    // The copy keeps the state from before the request. ShowEffectCards and ExpGaugeUp compare it
    // with the reply to find what changed.
    supDataClone = baseSupportData->Clone();
    const RequestReinforceSupportCardData request = BuildReinforceRequest(*baseSupportData, plan, ChosenIds());
    co_await GameManager::ReinforceSupportCard(request, Bind(this, &MenuSupportReinforcement2::OnReinforced));
    co_await NextFrame();
}

void MenuSupportReinforcement2::OnReinforced(const ContactResult& result)
{
    Log::Info("ResultStr:{} Success:{} ErrorType:{}", result.resultStr, result.IsSuccess(),
              static_cast<int>(result.errorCode));
    // On failure input comes back and the choice is left alone, so the player can decide again.
    // The title is requested only when the error's action asks for it.
    if (result.IsError()) {
        SetRaycastEnable(true, false);
        Log::Error("Connect Error:{}", static_cast<int>(result.errorCode));
        if (result.errorAction == GameDefine::VQXErrorAction::ReturnTitle)
            RequestReturnTitle();
        return;
    }
    // TakeReply has to run first: it parses the reply and may lower the experience in it, and the
    // result window is then given that adjusted data.
    TakeReply(result);
    resultWindow->SetData(responseData, {});
    StartEffect();
}

// The server has taken the money: the player's balance follows it at once. Experience past the new cap is shown as
// the cap's total.
void MenuSupportReinforcement2::TakeReply(const ContactResult& result)
{
    Json::Read(result.resultStr, responseData);
    UserData& player = GetUserData();
    // Money() still holds the cost of the plan just sent, because the plan is not rebuilt until
    // EffResulEnd.
    player.SetGameMoney(player.GameMoney() - Money());

    // A reference into responseData, so the change to exp below also reaches the result window.
    auto& after = *responseData.execute_support_chara_reinforce->new_base_user_support_data;
    supDataResponse = std::make_shared<UserSupportCardData>();
    supDataResponse->SetData(after);
    supDataResponse->readMasterSupCard = GameManager::GetMasterData_Support(supDataResponse->MasterCardID());
    successType = responseData.execute_support_chara_reinforce->success;
    const int capExp = supDataResponse->GetLevelExp(supDataResponse->LevelMax());
    // Applies only at the maximum level: if the cap's total is 5000 and the reply says 5300, both
    // the record and supDataResponse end at 5000. The card is filled again from the corrected
    // record, and its master record is looked up again too.
    if (supDataResponse->Level() == supDataResponse->LevelMax() && supDataResponse->Exp() > capExp) {
        after.exp = capExp;
        supDataResponse->SetData(after);
        supDataResponse->readMasterSupCard = GameManager::GetMasterData_Support(supDataResponse->MasterCardID());
    }
}

// --- The effect -----------------------------------------------------------------------------------------------------

void MenuSupportReinforcement2::StartEffect()
{
    // One step above this screen's own order, so the effect is drawn over it: a screen at 20 puts
    // the effect at 21.
    if (const Ref<Canvas> canvas = effectLayer->GetComponent<Canvas>())
        SetCanvasOrder(canvas, SortOrder() + 1);
    effectLayer->SetActive(true);
    effectRoot->SetActive(true);
    resultWindow->SetActive(false);
    ShowEffectCards();

    // Handle and flags are reset before CheckResultStep starts. Flags left true by an earlier run
    // would end its wait at once and skip to the result.
    gaugeTask = {};
    isCutsceneEnd = false;
    isEffExpEnd = false;
    effectCards->SetActive(true);
    effectUnder->SetActive(true);
    effectOver->SetActive(true);
    cutscene->Rewind();
    Start(CheckResultStep());
}

// Sets the effect's objects to their first frame: the target as it was before, one icon for each
// chosen card, and alpha 0 on the parts that start unseen. Those parts stay active, since alpha
// hides them without switching them off.
void MenuSupportReinforcement2::ShowEffectCards()
{
    effectTarget->SetData(baseSupportData);
    SetAlpha(effectTarget->GetGameObject(), 0);
    const auto chosen = ChosenCards();
    for (int i = 0; i < std::ssize(effectMaterials); ++i) {
        const bool isShown = i < std::ssize(chosen);
        effectMaterials[i]->GetGameObject()->Parent()->SetActive(isShown);
        if (isShown)
            effectMaterials[i]->SetMasterData(chosen[i]->readMasterSupCard);
    }
    effectMaterialGroup->SetAlpha(0);

    // The level thresholds for the card's rarity go in before the position, which is given as
    // total experience and not as a share of the current level.
    effectGauge->SetRangeList(
        GameManager::GetMasterSack().GetSupportCharaLevelExpList(baseSupportData->Rarity_FromMaster()));
    effectGauge->SetRatioEx(static_cast<float>(baseSupportData->Exp()));
    effectGaugeGroup->SetAlpha(0);
    levelUpAnimator->GetGameObject()->SetActive(false);

    // A success mark is shown only if experience really changed; a reinforcement that raises just
    // the limit break shows baseUpMark alone.
    const bool expChanged = supDataClone->Exp() != supDataResponse->Exp();
    for (int rank = 0; rank < std::ssize(successRanks); ++rank) {
        successRanks[rank]->SetActive(rank == successType && expChanged);
        SetAlpha(successRanks[rank], 0);
    }
    baseUpMark->SetActive(supDataResponse->LimitBreakCount() > supDataClone->LimitBreakCount());
    SetAlpha(baseUpMark, 0);
    for (const Ref<GameObject>& image : effectImages)
        SetAlpha(image, 0);
}

// The cutscene and the gauge run side by side; the result opens when both have ended.
Task MenuSupportReinforcement2::CheckResultStep()
{
    // The cutscene waits until the target's picture and all material icons have loaded, so it does
    // not start on empty cards.
    co_await WaitUntil([this] {
        return !effectTarget->IsCardLoading() &&
               std::ranges::none_of(effectMaterials, [](const Ref<UISupIcon2>& icon) { return icon->IsIconLoading(); });
    });
    cutscene->Play();
    co_await WaitUntil([this] { return isEffExpEnd && isCutsceneEnd; });
    // After a tap or a normal end, the handle may still be set; stopping it keeps the gauge from
    // moving on behind the result.
    if (gaugeTask)
        gaugeTask.Stop();
    co_await WaitSeconds(ResultDelaySeconds);
    StartEffectResult();
}

void MenuSupportReinforcement2::StartEffectResult()
{
    effectCamera->SetActive(false);
    effectRoot->SetActive(false);
    effectCards->SetActive(false);
    effectUnder->SetActive(false);
    effectOver->SetActive(false);
    // The callback is in place before the window opens, so closing it always leads to EffResulEnd.
    resultWindow->endCallBack = Bind(this, [](MenuSupportReinforcement2& screen) { screen.OnEffResultTap(); });
    resultWindow->OpenWindow();
    PlaySe(SupportSuccessCue(successType));
}

// Maps the cutscene's events to methods by name, with the event's text as the cue for PlaySe.
// Returning false tells the caller that the event was not handled here.
bool MenuSupportReinforcement2::OnAnimationEvent(const AnimationEvent& event)
{
    if (event.call == "StartExpGaugeUp")
        StartExpGaugeUp();
    else if (event.call == "PlaySe")
        PlaySe(event.text);
    else
        return false;
    return true;
}

// An empty cue name is silently ignored, so callers need not check what SupportSuccessCue or an
// event gives them.
void MenuSupportReinforcement2::PlaySe(const std::string& cueName) const
{
    if (!cueName.empty())
        SoundManager::PlaySound(SE_BANK, cueName, EffectChannel);
}

void MenuSupportReinforcement2::StartExpGaugeUp()
{
    // The handle is kept so that a tap can stop the count midway.
    gaugeTask = Start(ExpGaugeUp());
}

// The gauge runs from the total before to the total after, with a level-up at each threshold it passes.
Task MenuSupportReinforcement2::ExpGaugeUp()
{
    const float from = static_cast<float>(supDataClone->Exp());
    const float to = static_cast<float>(supDataResponse->Exp());
    // Both totals are converted from whole numbers in the same way, so equal totals compare equal.
    // The flag must still be set on this path, or CheckResultStep would wait forever.
    if (from == to) {
        co_await WaitSeconds(UnchangedGaugeSeconds);
        isEffExpEnd = true;
        co_return;
    }
    // Starts from the level before and is bounded by the maximum level after, so levels opened by
    // a new limit break can be counted through.
    co_await CountUpExpGauge({effectGauge, levelUpAnimator, LEVEL_UP_STATE, EffectChannel}, from, to,
                             supDataClone->Level(), supDataResponse->LevelMax(), GaugeSeconds);
    isEffExpEnd = true;
}

// Jumps to the end of the effect. Both flags are set here directly: a stopped gauge task never
// reaches its own last line, and the result should not depend on the skipped cutscene reporting
// its end.
void MenuSupportReinforcement2::OnEffExpTap()
{
    if (!isCutsceneEnd) {
        cutscene->Skip();
        isCutsceneEnd = true;
    }
    if (gaugeTask)
        gaugeTask.Stop();
    SoundManager::StopSound(EffectChannel);
    isEffExpEnd = true;
}

void MenuSupportReinforcement2::OnEffResultTap()
{
    Start(EffResulEnd());
}

// The cards are fetched again; the target shows as the server now has it, with no materials.
Task MenuSupportReinforcement2::EffResulEnd()
{
    effectCards->SetActive(false);
    effectUnder->SetActive(false);
    effectOver->SetActive(false);
    resultWindow->SetActive(false);
    effectRoot->SetActive(false);

    const auto fetch = GameManager::UpdateSupportCardSack_Contact();
    co_await fetch;
    // The effect is already hidden at this point, so input is restored before the title is
    // requested.
    if (fetch->IsError()) {
        SetRaycastEnable(true, false);
        RequestReturnTitle();
        co_return;
    }
    // Cleared before _UpdateSupportData, which would otherwise plan and price the spent materials
    // again.
    if (parentCtrl)
        parentCtrl->materialUserIdList.clear();
    for (const Ref<UISupIcon2>& icon : matList) {
        icon->SetData(nullptr);
        icon->GetGameObject()->SetActive(true);
    }
    if (parentCtrl && !parentCtrl->tempId.empty())
        _UpdateSupportData(Supports().GetDataByID(CardIdOf(parentCtrl->tempId), true));
    effectLayer->SetActive(false);
    SetRaycastEnable(true, false);
}

} // namespace VQX::Menu
