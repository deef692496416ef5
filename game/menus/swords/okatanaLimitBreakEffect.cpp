/*
 * Plays the limit break cutscene over the material selection, then opens a result window and hands
 * control back. StartEffect takes the sword before and after, fills the icons and starts the
 * cutscene, whose events come back through OnAnimationEvent to play cues and start the gauge. The
 * next button leads to EndEffect, which stops all that is running, waits for the result window and
 * only then restores the drawing order. The caller's callback runs last, from a task on the parent
 * screen.
 */
#include "game/menus/swords/okatanaLimitBreakEffect.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/sequencer/Cutscene.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/swords/GaugeLevelUps.h"
#include "game/menus/swords/MenuOkatanaLimitBreak.h"
#include "game/menus/swords/okatanaLimitBreakSelectMaterial.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gauges/GaugeController.h"

#include <cmath>

namespace VQX::Menu {

VQX_COMPONENT(okatanaLimitBreakEffect, "VQX.Menu.okatanaLimitBreakEffect");

namespace {

using SoundDefine::ESECommonUI;

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* LevelUpState = "Anim_GageLvUP_001_in";
constexpr const char* BackFxPath = "KyokaIconEffectBG/Camera/cardBGFX";
constexpr const char* FrontFxPath = "SeiseiIconEffectFront/SWD_CREATE_anim";
constexpr const char* FrontFxChildren[] = {"introEffect", "introEffect/root", "SWD_CREATE_03", "SWD_CREATE_03/root",
                                           "SWD_CREATE_03/root/kirakira"};
constexpr float GaugeSeconds = 1;
// Cues and the gauge's count share this channel, so the single StopSound in EndEffect silences
// both.
constexpr int EffectChannel = 1;
// Over the status bar, which lies at 3000.
constexpr int EffectOrder = 3400;
constexpr int ScreenOrder = 2000;

// Without master data the sword's present level counts as its highest.
int MaxLevelOf(const UserWeaponData& sword)
{
    const auto master = GameManager::GetMasterData_Weapon(sword.MasterWeaponID());
    return master ? master->ReinforceMaxLevel() : sword.Level();
}

} // namespace

void okatanaLimitBreakEffect::OnCreate()
{
    Awake();
}

// Finds the scene's parts once. Both OnCreate and StartEffect call it, so whichever comes first
// does the work and the other returns at the flag.
void okatanaLimitBreakEffect::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    effectRootGO = Find("anchor_effect");
    effectBgGO = Find("anchor_bg");
    effectRootGO->SetActive(false);
    effectBgGO->SetActive(false);

    const Ref<GameObject> main = effectRootGO->Find(MainPath);
    selectWeaponIcon = main->Find<UIWeaponIcon2>("ReSize_Okatana_Icon/Asset_Katana2");
    const Ref<GameObject> materials = main->Find("Material");
    effMaterialCG = materials->GetComponent<CanvasGroup>();
    for (int n = 1; n <= MaterialSlotCount; ++n) {
        // The scene numbers its slots from 1 and the arrays from 0: "ReSize_Okatana_Icon (1)" goes
        // to index 0.
        sozaiWeaponObj[n - 1] = materials->Find("ReSize_Okatana_Icon (" + std::to_string(n) + ")");
        sozaiWeaponIcon[n - 1] = sozaiWeaponObj[n - 1]->Find<UIWeaponIcon2>("Icon_Okatana/Asset_Katana2");
    }
    effGauge = main->Find<GaugeController>("Gauge_exp");
    effIconCG = main->Find<CanvasGroup>("ReSize_Okatana_Icon");
    effGaugeCG = main->Find<CanvasGroup>("Gauge_exp");
    effLvUpAnim = main->Find<Animator>("Null_Gage_LvUP");
    effLvUpAnim->GetGameObject()->SetActive(false);
    flash = main->Find<CanvasGroup>("Flash");

    // The effect object is a sibling of this one, not a child, so hiding this object does not hide
    // it; StartEffect and EndEffect switch it separately.
    effectGO = GetGameObject()->Parent()->Find("Effect");
    cutSceneEff = effectGO->Find<Cutscene>("CutScene/Cutscene_Kyouka");
    CollectParticles();

    const Ref<ButtonController> next = effectRootGO->Find<ButtonController>("ButtonNext");
    next->SetPushCmnSEType(ESECommonUI::TapButton);
    next->SetPushCallback(Bind(this, &okatanaLimitBreakEffect::OnNext));

    // The cutscene raises the groups and calls this component back.
    cutSceneEff->SetActor("Icons", effIconCG->GetGameObject());
    cutSceneEff->SetActor("Materials", materials);
    cutSceneEff->SetActor("Gauge", effGaugeCG->GetGameObject());
    cutSceneEff->SetActor("Flash", flash->GetGameObject());
    cutSceneEff->SetActor("Screen", GetGameObject());
}

// Gathers the particle systems from the back and front effects into one list so that they can be
// stopped together. Either effect may be missing from the scene.
void okatanaLimitBreakEffect::CollectParticles()
{
    // Missing objects and objects without a particle system are skipped, so the paths may name
    // plain parent nodes.
    const auto join = [this](const Ref<GameObject>& object) {
        if (const Ref<ParticleSystem> particles = object ? object->GetComponent<ParticleSystem>() : nullptr)
            particleList.push_back(particles);
    };
    particleGO = effectGO->Find(BackFxPath);
    if (particleGO) {
        for (int i = 0; i < particleGO->ChildCount(); ++i)
            join(particleGO->Child(i));
    }
    if (const Ref<GameObject> front = effectGO->Find(FrontFxPath)) {
        for (const char* path : FrontFxChildren)
            join(front->Find(path));
        const Ref<GameObject> root = front->Find("introEffect/root");
        for (int i = 0; i < root->ChildCount(); ++i)
            join(root->Child(i));
    }
}

void okatanaLimitBreakEffect::StopParticles() const
{
    for (const Ref<ParticleSystem>& particles : particleList) {
        if (particles)
            particles->Stop();
    }
}

void okatanaLimitBreakEffect::StartEffect(std::shared_ptr<UserWeaponData> before, std::shared_ptr<UserWeaponData> after,
                                          std::vector<std::shared_ptr<UserWeaponData>> materials,
                                          Ref<MenuOkatanaLimitBreak> host, Ref<okatanaLimitBreakSelectMaterial> screen,
                                          std::function<void()> callback)
{
    // Comes first because everything below uses the references that it finds.
    Awake();
    effectGO->SetActive(true);
    StopParticles();
    menu = std::move(host);
    parent = std::move(screen);
    // The whole selection screen is lifted to 3400 and stays there until EndEffect puts it back at
    // 2000.
    parent->changeOrderLayer(EffectOrder);

    GetGameObject()->SetActive(true);
    effectRootGO->SetActive(true);
    effectBgGO->SetActive(true);
    if (const Ref<GameObject> preview = effectGO->Find("Preview"))
        preview->SetActive(false);
    effLvUpAnim->GetGameObject()->SetActive(false);
    selectWeaponIcon->GetGameObject()->SetActive(true);
    effGauge->GetGameObject()->SetActive(true);

    // The ranges follow the rarity of the sword after the limit break, and must be set before the
    // gauge is given its experience below.
    effGauge->SetRangeList(GameManager::GetMasterSack().GetWeaponLevelExpList(after->Rarity_FromMaster()));
    selectWeaponIcon->SetData(before);
    selectWeaponIcon->LevelSetActive(true);
    // From here on the parameters are moved from: the lines above read before and after, those
    // below must use the members.
    beforWeapon = std::move(before);
    afterWeapon = std::move(after);
    endCallback = std::move(callback);
    // Goes over the slots, not the materials: with two materials, indices 0 and 1 are filled and
    // the rest hidden. Materials beyond the last slot are not shown.
    for (int i = 0; i < MaterialSlotCount; ++i) {
        const bool hasMaterial = i < std::ssize(materials);
        sozaiWeaponObj[i]->SetActive(hasMaterial);
        if (hasMaterial) {
            sozaiWeaponIcon[i]->SetData(materials[i]);
            sozaiWeaponIcon[i]->LevelSetActive(false);
        }
    }
    // The gauge starts at the old experience, so that it already stands right when the cutscene
    // fades it in.
    effGauge->SetRatioEx(static_cast<float>(beforWeapon->Exp()));
    for (const Ref<CanvasGroup>& group : {effIconCG, effGaugeCG, effMaterialCG, flash})
        group->SetAlpha(0);

    // Forgets the last run's gauge task and lets the next button work again; with isEnding left
    // true, OnNext would ignore every press.
    gaugeTask = {};
    isEnding = false;
    cutSceneEff->SetRunningTime(0);
    cutSceneEff->Play();
}

bool okatanaLimitBreakEffect::OnAnimationEvent(const AnimationEvent& event)
{
    // The helper decides what the event asks for and is given the two possible answers; its result
    // is passed on as whether the event was handled.
    return AnswerGaugeCutsceneEvent(
        event, [this] { StartExpGaugeUp(); }, [this](const std::string& cueName) { PlaySe(cueName); });
}

void okatanaLimitBreakEffect::PlaySe(const std::string& cueName) const
{
    if (!cueName.empty())
        SoundManager::PlaySound(SE_BANK_LIMIT, cueName, EffectChannel, false);
}

void okatanaLimitBreakEffect::StartExpGaugeUp()
{
    // The handle is kept so that EndEffect can cut the count short.
    gaugeTask = Start(ExpGaugeUp());
}

// From the experience before to that after in one second, pausing for a level-up at each threshold passed.
Task okatanaLimitBreakEffect::ExpGaugeUp()
{
    // The icon changes to the new sword before the count begins, while the gauge still runs up
    // from the old values. The old level is passed as the start, so that level-ups are counted
    // from there.
    selectWeaponIcon->SetData(afterWeapon);
    co_await CountUpExpGauge({effGauge, effLvUpAnim, LevelUpState, EffectChannel},
                             static_cast<float>(beforWeapon->Exp()), static_cast<float>(afterWeapon->Exp()),
                             beforWeapon->Level(), MaxLevelOf(*afterWeapon), GaugeSeconds);
}

void okatanaLimitBreakEffect::OnNext()
{
    if (isEnding)
        return;
    // Set before the task starts, so a quick second press cannot open a second result window.
    isEnding = true;
    Start(EndEffect());
}

Task okatanaLimitBreakEffect::EndEffect()
{
    // The handle is empty if the player goes on before the cutscene has started the gauge.
    // Stopping midway loses nothing, as the result reads the swords and not the gauge.
    if (gaugeTask)
        gaugeTask.Stop();
    effIconCG->SetAlpha(0);
    effGaugeCG->SetAlpha(0);
    StopParticles();
    cutSceneEff->Stop();
    SoundManager::StopSound(EffectChannel);
    selectWeaponIcon->GetGameObject()->SetActive(false);
    effGauge->GetGameObject()->SetActive(false);
    effectRootGO->SetActive(false);

    // The shade and the raised drawing order stay while the window is up; they are undone only
    // after it reports back.
    co_await OpenResult();
    parent->changeOrderLayer(ScreenOrder);
    effectBgGO->SetActive(false);
    effectGO->SetActive(false);
    GetGameObject()->SetActive(false);
}

// The sword's details before and after; the selection shows the sword anew once the window has closed.
Task okatanaLimitBreakEffect::OpenResult()
{
    // Shared rather than a plain local, because the window's callback holds on to it and may
    // outlive this coroutine's frame.
    const auto closed = std::make_shared<bool>(false);
    GameManager::CreateDetailsWeaponWindow({
        .data = beforWeapon,
        .dataAfter = afterWeapon,
        .endCallback = Bind(this,
                            [closed](okatanaLimitBreakEffect& effect, TaskHandle window) {
                                // The wait runs on the parent screen, since EndEffect switches
                                // this object off as soon as the flag is set. The flag is set
                                // after the start, so that touches are being blocked before the
                                // effect is taken down.
                                effect.parent->Start(effect.WaitLocked(std::move(window)));
                                *closed = true;
                            }),
        .addExp = afterWeapon->Exp() - beforWeapon->Exp(),
        .detailType = SysDetailsWeaponWindow2::WeaponDetailType::LimitBreakResult,
        .bgDisable = true,
    });
    // Looks at the flag once a frame, so EndEffect goes on in the frame after the callback at the
    // latest.
    while (!*closed)
        co_await NextFrame();
}

Task okatanaLimitBreakEffect::WaitLocked(TaskHandle window)
{
    const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
    // A copy of its own, so that turning the touches back on does not depend on this component's
    // members.
    const Ref<okatanaLimitBreakSelectMaterial> screen = parent;
    screen->SetRaycastEnable(false);
    root->SetIsRaycaterEnable(false);
    // Turns the touches on again however the coroutine ends. As it runs at scope exit, the
    // callback below still runs with touches off.
    const ScopeExit restoreInput([screen, root] {
        screen->SetRaycastEnable(true);
        root->SetIsRaycaterEnable(true);
    });
    co_await Wait(window);
    // The member is emptied before the call, so the callback runs once for each effect, and one
    // that starts another effect does not have its new callback wiped.
    if (const std::function<void()> report = std::exchange(endCallback, nullptr))
        report();
}

} // namespace VQX::Menu
