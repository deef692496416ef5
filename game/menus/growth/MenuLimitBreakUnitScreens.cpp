/*
 * Runs the screens that follow a unit's limit break: a cut-in with an optional cut-scene, short
 * effects and two result windows. The animation screens share one pattern: StartUp finds the parts
 * and hides the root, StartAnimation starts StepRoutine, which shows the root and ends at Idle,
 * and Close hides it again. The result windows share a base that binds and fills the common parts;
 * each Open calls OpenCommon, fills its own rows and ends with Show.
 */
#include "game/menus/growth/MenuLimitBreakUnitScreens.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/sequencer/Cutscene.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/skills/UISkillInfomationUpParam.h"
#include "game/ui/icons/units/UIUnitCard2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuLimitBreakUnitAnimation, "VQX.Menu.MenuLimitBreakUnitAnimation");
VQX_COMPONENT(MenuLimitBreakUnitAnimationStatusUp, "VQX.Menu.MenuLimitBreakUnitAnimationStatusUp");
VQX_COMPONENT(MenuLimitBreakUnitAnimationTokuseiPlus, "VQX.Menu.MenuLimitBreakUnitAnimationTokuseiPlus");
VQX_COMPONENT(MenuLimitBreakUnitResultStatus, "VQX.Menu.MenuLimitBreakUnitResultStatus");
VQX_COMPONENT(MenuLimitBreakUnitResult, "VQX.Menu.MenuLimitBreakUnitResult");

namespace {

using ESECommonUI = SoundDefine::ESECommonUI;
using Param = GameDefine::EUnitParameterType;

constexpr int EffectChannel = 1;
// The short screens' sound interrupts the music on purpose.
constexpr int MusicChannel = 0;
constexpr const char* ShortScreenCue = "SE_MAIN_LIMIT_OVER_0000";
constexpr const char* CutInTrigger = "Gacha_Anim_Overlimit_Init";
constexpr const char* ShortScreenState = "REI_EFF_LEVELUP";
constexpr const char* UnlockState = "Anime_limitBreak_unlock";
constexpr float StarDelaySeconds = 1.0f;
// The short screens end a little before their clip does.
constexpr float ShortScreenClipShare = 0.95f;
// The position in this array picks the row on the status window: PRM_DEF at index 2 is written to
// the row Asset_PARAM_02. A change of order here needs the same change in the layout.
constexpr Param ResultParameters[] = {Param::PRM_HP, Param::PRM_OFF, Param::PRM_DEF, Param::PRM_PHY, Param::PRM_MEN};

// Looks only at the scene's top objects, not at their children. The result is empty if the scene
// or the name isn't found, which lets StartUp go on to look for a child of the screen.
Ref<GameObject> SceneRoot(const std::string& sceneName, std::string_view name)
{
    if (const Ref<Scene> scene = Scenes::Find(sceneName)) {
        for (const Ref<GameObject>& root : scene->Roots()) {
            if (root->Name() == name)
                return root;
        }
    }
    return {};
}

} // namespace

// --- The cut-in -----------------------------------------------------------------------------------------------------

Task MenuLimitBreakUnitAnimation::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BANK), SE_BANK, false, false);
    // Set only after the await, so OnDestroy doesn't unregister a bank that was never registered.
    isBankRegistered = true;

    effRoot_GO = SceneRoot(SceneName(), "Effect");
    if (!effRoot_GO)
        effRoot_GO = Find("Effect");
    // The effect and its cut-scene are both optional, so later uses test them; the parts under
    // anchor_main are required.
    if (effRoot_GO) {
        eff_CutScene = effRoot_GO->Find<Cutscene>("CutScene/Cutscene");
        if (eff_CutScene) {
            eff_CutScene->SetActor("Screen", GetGameObject());
            if (const Ref<GameObject> flash = effRoot_GO->Find("Flash"))
                eff_CutScene->SetActor("Flash", flash);
            // Subscribed once here and not in StartAnimation, so replays don't pile up handlers.
            // The handler only sets the step; StepRoutine notices it and does the rest.
            eff_CutScene->Finished().Subscribe(
                Bind(this, [](MenuLimitBreakUnitAnimation& screen) { screen.step = EStep::Clean; }));
        }
    }
    uiRoot_GO = Find("anchor_main");
    GameObject& main = *uiRoot_GO->Find("anim_main");
    uiFront_UnitCard = main.Find("ReSize_CharacterCards/Asset_mainCard_new")->GetOrAddComponent<UIUnitCard2>();
    uiBack_UnitCard = main.Find("ReSize_CharacterCards (1)/Asset_mainCard_new")->GetOrAddComponent<UIUnitCard2>();
    uiTap_Button = main.Find<ButtonController>("ButtonTap");
    uiTapText_GO = main.Find("Asset_Operation");
    uiLimitBreakAfter_Number = main.Find("Icon_Overlimit/Image_Number")->GetOrAddComponent<UINumberTextureSingle>();
    uiLimitBreakBeforeIcon_GO = main.Find("Icon_Overlimit_Before");
    uiLimitBreakBefore_Number =
        uiLimitBreakBeforeIcon_GO->Find("Image_Number")->GetOrAddComponent<UINumberTextureSingle>();
    ui_Anim = main.GetComponent<Animator>();

    uiTap_Button->SetPushCmnSEType(ESECommonUI::TapButton);
    uiTap_Button->SetPushCallback(Bind(this, &MenuLimitBreakUnitAnimation::OnTap));
    BindStars(*uiFront_UnitCard, uiFront_RareStar);
    BindStars(*uiBack_UnitCard, uiBack_RareStar);
    if (effRoot_GO)
        effRoot_GO->SetActive(false);
    // The effect and the cards stay hidden until StepRoutine has waited for the card images.
    uiRoot_GO->SetActive(false);
}

void MenuLimitBreakUnitAnimation::BindStars(const UIUnitCard2& card, StarRow& row)
{
    row.base = card.Find("gfx/Contents_Raritys_OverLimit");
    // A card without this row leaves base empty, and ShowStars and LightStarsLater then pass over
    // it.
    if (!row.base)
        return;
    // The star objects count from 1 and the array from 0, so stars[0] is Icon_Rarity1.
    for (int index = 0; index < UNIT_RARITY_MAX; ++index)
        row.stars[index] = row.base->Find(fmt::format("Icon_Rarity{}", index + 1));
}

void MenuLimitBreakUnitAnimation::OnDestroy()
{
    if (isBankRegistered) {
        SoundManager::UnRegisterBank(SE_BANK);
        isBankRegistered = false;
    }
    MenuScene::OnDestroy();
}

void MenuLimitBreakUnitAnimation::StartAnimation(std::shared_ptr<UserUnitCardData> before,
                                                 std::shared_ptr<UserUnitCardData> after)
{
    // A star task of an earlier run may still be in its one-second delay and would then light
    // stars on the new unit's cards, so such tasks are stopped first.
    for (const TaskHandle& task : starTasks)
        task.Stop();
    starTasks.clear();
    step = EStep::Start;
    beforeUnit = std::move(before);
    afterUnit = std::move(after);
    // Both cards show the unit as it is after the limit break; the earlier data serves only for
    // the old count and the stars. Neither pointer may be null, since both are dereferenced here.
    uiFront_UnitCard->SetData(afterUnit);
    uiBack_UnitCard->SetData(afterUnit);
    uiLimitBreakAfter_Number->SetNum(afterUnit->LimitBreakCount());
    // The old count has an icon only if there was one: going from 0 to 1 hides it, going from 2 to
    // 3 shows the 2.
    uiLimitBreakBeforeIcon_GO->SetActive(beforeUnit->LimitBreakCount() > 0);
    uiLimitBreakBefore_Number->SetNum(beforeUnit->LimitBreakCount());
    // The same cut-scene object is used for each run, so it has to go back to its start before the
    // next one.
    if (eff_CutScene)
        eff_CutScene->Rewind();
    SetMenuActive(true);
    stepTask = Start(StepRoutine());
}

Task MenuLimitBreakUnitAnimation::StepRoutine()
{
    step = EStep::LoadCaedImage_Wait;
    // Both images must be ready before anything is shown, or the cut-in would start over cards
    // that are still loading.
    while (uiFront_UnitCard->IsCardLoading() || uiBack_UnitCard->IsCardLoading())
        co_await NextFrame();

    step = EStep::CutScene_Wait;
    if (effRoot_GO)
        effRoot_GO->SetActive(true);
    uiRoot_GO->SetActive(true);
    uiTap_Button->SetEnable(true);
    uiTapText_GO->SetActive(true);
    if (ui_Anim)
        ui_Anim->SetTrigger(CutInTrigger);
    co_await NextFrame();

    ShowStars(uiFront_RareStar);
    ShowStars(uiBack_RareStar);
    // Without a cut-scene nothing would end the wait: the cut-in ends at once.
    if (eff_CutScene)
        eff_CutScene->Play();
    else
        step = EStep::Clean;
    co_await NextFrame();
    // The loop ends when something else sets Clean: the cut-scene's Finished handler, a tap, or
    // the branch above when there is no cut-scene.
    while (step == EStep::CutScene_Wait)
        co_await NextFrame();

    // No await lies between here and Idle, so the tap text is already hidden when another routine
    // sees Idle. The cards stay on screen until Close.
    step = EStep::Clean;
    uiTapText_GO->SetActive(false);
    step = EStep::Idle;
}

void MenuLimitBreakUnitAnimation::ShowStars(StarRow& row)
{
    if (!row.base)
        return;
    // Only a unit that already had the highest rarity before the limit break gets this star row;
    // for others it is hidden and no lighting task starts.
    if (beforeUnit->Rarity_FromMaster() != UNIT_RARITY_MAX) {
        row.base->SetActive(false);
        return;
    }
    row.base->SetActive(true);
    // Lights the stars the unit had before, so a count of 2 lights indices 0 and 1. The gained
    // ones follow from the delayed task, which makes them appear during the cut-in.
    for (int index = 0; index < UNIT_RARITY_MAX; ++index) {
        if (row.stars[index])
            row.stars[index]->SetActive(index < beforeUnit->LimitBreakCount());
    }
    starTasks.push_back(Start(LightStarsLater(afterUnit->LimitBreakCount())));
}

// The row of the card being shown is the one lit; a count outside the stars lights nothing more.
Task MenuLimitBreakUnitAnimation::LightStarsLater(int count)
{
    co_await WaitSeconds(StarDelaySeconds);
    if (count < 1 || count > UNIT_RARITY_MAX)
        co_return;
    for (StarRow* row : {&uiFront_RareStar, &uiBack_RareStar}) {
        if (!row->base || !row->base->IsActiveSelf())
            continue;
        // Starting at 0 and not at the old count needs no knowledge of that count; a star that is
        // already lit just stays lit. It also makes it harmless that each shown card starts a task
        // and each task goes over both rows.
        for (int index = 0; index < count; ++index) {
            if (row->stars[index])
                row->stars[index]->SetActive(true);
        }
    }
}

void MenuLimitBreakUnitAnimation::OnTap()
{
    // Taps are ignored while the cards load and after the cut-in has ended.
    if (step != EStep::CutScene_Wait)
        return;
    if (eff_CutScene)
        eff_CutScene->Skip();
    // Set here as well, so the wait ends whether or not Skip raises Finished, and also when there
    // is no cut-scene.
    step = EStep::Clean;
}

void MenuLimitBreakUnitAnimation::Close()
{
    // Close may come during the star delay; stopping the tasks keeps them from changing the rows
    // afterwards.
    for (const TaskHandle& task : starTasks)
        task.Stop();
    starTasks.clear();
    if (effRoot_GO)
        effRoot_GO->SetActive(false);
    uiRoot_GO->SetActive(false);
    uiTapText_GO->SetActive(false);
    uiTap_Button->SetEnable(false);
}

void MenuLimitBreakUnitAnimation::PlaySe(const std::string& cueName) const
{
    if (!cueName.empty())
        SoundManager::PlaySound(SE_BANK, cueName, EffectChannel);
}

// Lets an animation clip play a sound: an event whose call is PlaySe gives the cue name in its
// text. An empty cue is silent but still counts as handled; other events return false.
bool MenuLimitBreakUnitAnimation::OnAnimationEvent(const AnimationEvent& event)
{
    if (event.call != "PlaySe")
        return false;
    PlaySe(event.text);
    return true;
}

// --- The short effects ----------------------------------------------------------------------------------------------

Task MenuLimitBreakUnitAnimationShort::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    uiRoot_GO = Find("anchor_main");
    const Ref<GameObject> main = uiRoot_GO->Find("anim_main");
    ui_Anim = main->GetComponent<Animator>();
    uiTap_Button = main->Find<ButtonController>("ButtonTap");
    uiTap_Button->SetPushCmnSEType(ESECommonUI::TapButton);
    // A tap ends the wait's step but not the animation, whose length the routine waits out.
    uiTap_Button->SetPushCallback(Bind(this, [](MenuLimitBreakUnitAnimationShort& screen) {
        if (screen.step == EStep::CutScene_Wait)
            screen.step = EStep::Clean;
    }));
    uiRoot_GO->SetActive(false);
}

// The units are ignored, since the short effect is the same for each of them.
void MenuLimitBreakUnitAnimationShort::StartAnimation(std::shared_ptr<UserUnitCardData>,
                                                      std::shared_ptr<UserUnitCardData>)
{
    step = EStep::Start;
    SetMenuActive(true);
    Start(StepRoutine());
}

Task MenuLimitBreakUnitAnimationShort::StepRoutine()
{
    const auto playSound = [] {
        // The sound comes from the cut-in's bank, which this class doesn't register in its
        // StartUp; the bank has to be registered by the time the effect plays.
        SoundManager::PlaySound(MenuLimitBreakUnitAnimation::SE_BANK, ShortScreenCue, MusicChannel);
    };
    step = EStep::CutScene_Wait;
    uiRoot_GO->SetActive(true);
    uiTap_Button->SetEnable(true);
    // Layer 0 from time 0, so a repeated effect starts at the beginning of its clip.
    if (ui_Anim)
        ui_Anim->Play(ShortScreenState, 0, 0.0f);
    // PlaysSoundFirst decides whether the sound starts in the same frame as the clip or one frame
    // later.
    if (PlaysSoundFirst())
        playSound();
    co_await NextFrame();
    if (!PlaysSoundFirst())
        playSound();
    // Read a frame after Play, so that the animator has had an update in which to enter the new
    // state. A clip of 2 s gives a wait of 2 * 0.95 = 1.9 s; without an animator the length is 0
    // and the effect ends almost at once.
    const float length = ui_Anim ? ui_Anim->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    co_await WaitSeconds(length * ShortScreenClipShare);
    step = EStep::Idle;
}

void MenuLimitBreakUnitAnimationShort::Close()
{
    uiRoot_GO->SetActive(false);
}

// --- The results ----------------------------------------------------------------------------------------------------

void MenuLimitBreakUnitResultBase::OnCreate()
{
    MenuScene::OnCreate();
    GameObject& main = *Find("Member_Result/Anchor_main/anim_main");
    unitCard = main.Find("Asset_mainCard_new")->GetOrAddComponent<UIUnitCard2>();
    cardStateOrganizing_GO = main.Find("Card_State/Image_Organizing");
    cardStateRelief_GO = main.Find("Card_State/Image_Relief");
    cardStateOrganizing_GO->SetActive(false);
    cardStateRelief_GO->SetActive(false);
    close_Button = main.Find<ButtonController>("Button_Close");
    close_Button->SetPushCmnSEType(ESECommonUI::TapButton);
    close_Button->SetPushCallback(Bind(this, &MenuLimitBreakUnitResultBase::Close));
    desc_Text = main.Find<TextController>("Asset_Title/Text_label");
    limitBreakCount_Number =
        main.Find("Anim_Icon/Icon_Overlimit/Image_Number")->GetOrAddComponent<UINumberTextureSingle>();
    // The derived window binds its own rows once the common parts are found. Only then is the
    // whole object switched off, and it stays off until Show.
    BindOwn(main);
    GetGameObject()->SetActive(false);
}

// Returns false before touching any part if either unit is missing; the derived Open then returns
// too, and the window stays as it was.
bool MenuLimitBreakUnitResultBase::OpenCommon(const Settings& settings)
{
    if (!settings.afterUnitData || !settings.beforeUnitData)
        return false;
    const UserUnitCardData& after = *settings.afterUnitData;
    unitCard->SetData(settings.afterUnitData);
    limitBreakCount_Number->SetNum(after.LimitBreakCount());
    const UserPartySack& parties = GameManager::GetUserData().PartySack();
    // The mark is lit if the party data lists this card as a main unit or as an append unit.
    cardStateOrganizing_GO->SetActive(parties.IsEquippedMainUnit(after.UserCardID()) ||
                                      parties.IsEquippedAppendUnit(after.UserCardID()));
    cardStateRelief_GO->SetActive(false);
    std::string description;
    if (Ctrl()) {
        // Only the gacha text is a pattern, into which the limit-break count is put; the manual
        // text is used as it stands. The pattern is known only at run time, hence fmt::runtime,
        // and one that doesn't fit the argument makes fmt throw. Without a menu root the
        // description is empty.
        description = settings.isGachaMode
                          ? fmt::format(fmt::runtime(MenuText("LIMIT_BREAK_UNIT_DESC")), settings.limitBreakCount)
                          : MenuText("LIMIT_BREAK_UNIT_DESC_MANUAL");
    }
    desc_Text->SetText(description);
    return true;
}

void MenuLimitBreakUnitResultBase::Show()
{
    SetMenuActive(true);
    // OnCreate and Close switch off the object itself, so it must be switched on here in addition
    // to the menu.
    GetGameObject()->SetActive(true);
    isOpen = true;
}

void MenuLimitBreakUnitResultBase::Close()
{
    GetGameObject()->SetActive(false);
    isOpen = false;
}

void MenuLimitBreakUnitResultStatus::BindOwn(GameObject& main)
{
    for (int index = 0; index < ParameterCount; ++index) {
        // The index is padded to two digits, so index 3 gives Asset_PARAM_03/, and the trailing
        // slash lets the child's name follow directly.
        const std::string row = fmt::format("Asset_learningData/Contents/Asset_PARAM_{:02}/", index);
        base_Text[index] = main.Find<TextController>(row + "Text_labelText_Base");
        new_Text[index] = main.Find<TextController>(row + "Text_labelText");
    }
}

void MenuLimitBreakUnitResultStatus::Open(const Settings& settings)
{
    if (!OpenCommon(settings))
        return;
    for (int index = 0; index < ParameterCount; ++index) {
        const int before = settings.beforeUnitData->CalcParameterLimitBreak(ResultParameters[index], 0);
        const int after = settings.afterUnitData->CalcParameterLimitBreak(ResultParameters[index], 0);
        base_Text[index]->SetText(std::to_string(before));
        // The new value's text gets both numbers, so that it can show the change and not just the
        // result.
        new_Text[index]->SetDiffernceParam(before, after, false);
    }
    Show();
}

// The row template gives the five rows in their order: leader skill, special move, two skills and the extra one.
void MenuLimitBreakUnitResult::BindOwn(GameObject& main)
{
    const Ref<GameObject> content = main.Find("Asset_parameter/Scroll View/Viewport/Content");
    const Ref<GameObject> rowTemplate = content->Find("Group_Skill_Data_Leader");
    rowTemplate->SetActive(false);
    std::array<Ref<UISkillInfomationUpParam>*, 5> rows = {&leaderSkillUpInfo_UI, &ohgiSkillUpInfo_UI,
                                                          &jingi00_SkillUpInfo_UI, &jingi01_SkillUpInfo_UI,
                                                          &jingi02_SkillUpInfo_UI};
    Ref<GameObject> last;
    for (Ref<UISkillInfomationUpParam>* row : rows) {
        last = rowTemplate->Clone(content);
        last->SetActive(true);
        *row = last->GetOrAddComponent<UISkillInfomationUpParam>();
        // Only the extra skill's row plays the unlock effect.
        if (const Ref<GameObject> effect = last->Find(UnlockState))
            effect->SetActive(false);
    }
    // After the loop, last is the fifth row, the extra skill's, and the effect is taken from
    // there. Another row at the end of the array would get the effect instead.
    unlockEffectObject = last->Find<Animator>(UnlockState);
    if (unlockEffectObject)
        unlockEffectObject->GetGameObject()->SetActive(false);
}

void MenuLimitBreakUnitResult::Open(const Settings& settings)
{
    if (!OpenCommon(settings))
        return;
    const UserUnitCardData& before = *settings.beforeUnitData;
    const UserUnitCardData& after = *settings.afterUnitData;
    // Shows or hides the row and hands the condition back, so each if below both sets the
    // visibility and decides whether to fill the row. Rows left from an earlier unit are thus
    // hidden when the window is used again.
    const auto show = [](const Ref<UISkillInfomationUpParam>& row, bool isShown) {
        row->GetGameObject()->SetActive(isShown);
        return isShown;
    };
    // A row needs a changed level and a skill that the unit had before: a leader skill going from
    // level 1 to 2 is shown, one that stays at 2 is hidden.
    if (show(leaderSkillUpInfo_UI,
             after.LeaderSkillLevel() != before.LeaderSkillLevel() && before.IsHaveLeaderSkillData(0)))
        leaderSkillUpInfo_UI->SetLeaderSkill(before, after);
    if (show(ohgiSkillUpInfo_UI, after.OhgiLevelMax() != before.OhgiLevelMax() && before.IsHaveOhgiData()))
        ohgiSkillUpInfo_UI->SetOhgiSkill(before, after);
    // The three skill rows compare the unit's one skill level.
    const bool isJingiUp = after.JingiLevel() != before.JingiLevel();
    if (show(jingi00_SkillUpInfo_UI, isJingiUp && before.IsHaveJingiData(0)))
        jingi00_SkillUpInfo_UI->SetJingiSkill(before, after, 0, false);
    if (show(jingi01_SkillUpInfo_UI, isJingiUp && before.IsHaveJingiData(1)))
        jingi01_SkillUpInfo_UI->SetJingiSkill(before, after, 1, false);
    // The extra skill has two ways in. A fresh unlock shows the row even if the skill level is
    // unchanged and the unit lacked the skill before; otherwise it follows the rule of the other
    // skill rows and must also be enabled in the settings.
    if (show(jingi02_SkillUpInfo_UI,
             settings.isTokuseiPlusUnlock || (isJingiUp && before.IsHaveJingiData(2) && settings.isTokuseiPlusEnable)))
        jingi02_SkillUpInfo_UI->SetJingiSkill(before, after, 2, true);
    if (unlockEffectObject) {
        // Set on each Open, so an effect from an earlier unlock doesn't show for a unit that only
        // gained levels. Playing from time 0 restarts it for each new unlock.
        unlockEffectObject->GetGameObject()->SetActive(settings.isTokuseiPlusUnlock);
        if (settings.isTokuseiPlusUnlock)
            unlockEffectObject->Play(UnlockState, 0, 0.0f);
    }
    Show();
}

// The effect belongs to this window alone, so it is switched off here before the base hides the
// rest.
void MenuLimitBreakUnitResult::Close()
{
    if (unlockEffectObject)
        unlockEffectObject->GetGameObject()->SetActive(false);
    MenuLimitBreakUnitResultBase::Close();
}

} // namespace VQX::Menu
