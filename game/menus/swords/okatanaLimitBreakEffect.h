/*
 * Declares the component that plays a finished limit break on top of the material screen. The
 * screen creates it in its own OnCreate, keeps its object inactive, and calls StartEffect once the
 * server call and the user data refresh have both succeeded. Control goes back through the
 * callback given to StartEffect, and that is where the screen turns input on again.
 */
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
class Cutscene;
class ParticleSystem;
} // namespace Engine

namespace VQX {
class GaugeController;
class UIWeaponIcon2;
class UserWeaponData;
} // namespace VQX

namespace VQX::Menu {

class MenuOkatanaLimitBreak;
class okatanaLimitBreakSelectMaterial;

// Plays over the material selection once a limit break has been done: the sword and the swords it took, the gauge
// filling with a level-up at each threshold, and then the sword's details before and after.
class okatanaLimitBreakEffect : public Component, public AnimationEventReceiver {
public:
    static constexpr const char* SE_BANK = "SE_SWD_REINFORCE";
    static constexpr const char* SE_BANK_LIMIT = "SE_SWD_LIMIT_BREAK";
    // Equals SELECT_MAX_NUM of the material screen, so that a full selection has a slot for each
    // sword. Change the two together.
    static constexpr int MaterialSlotCount = 10;

    // The screen passes a clone of the base sword taken before the call as before, and the
    // returned sword as after. Its callback ends the decision, so host input stays off until the
    // callback has run.
    void StartEffect(std::shared_ptr<UserWeaponData> before, std::shared_ptr<UserWeaponData> after,
                     std::vector<std::shared_ptr<UserWeaponData>> materials, Ref<MenuOkatanaLimitBreak> host,
                     Ref<okatanaLimitBreakSelectMaterial> screen, std::function<void()> callback);

    // Called by the cutscene.
    void StartExpGaugeUp();
    void PlaySe(const std::string& cueName) const;
    bool OnAnimationEvent(const AnimationEvent& event) override;

    // Rests on the gaugeTask handle alone, so it is true just while that handle holds a task.
    bool IsGaugeRunning() const { return static_cast<bool>(gaugeTask); }

protected:
    void OnCreate() override;

private:
    void Awake();
    void CollectParticles();
    void StopParticles() const;
    Task ExpGaugeUp();
    void OnNext();
    Task EndEffect();
    Task OpenResult();
    Task WaitLocked(TaskHandle window);

    Ref<GameObject> effectRootGO;
    Ref<GameObject> effectBgGO;
    Ref<GameObject> effectGO;
    Ref<GameObject> particleGO;
    Ref<Cutscene> cutSceneEff;
    Ref<UIWeaponIcon2> selectWeaponIcon;
    std::array<Ref<GameObject>, MaterialSlotCount> sozaiWeaponObj;
    std::array<Ref<UIWeaponIcon2>, MaterialSlotCount> sozaiWeaponIcon;
    Ref<GaugeController> effGauge;
    Ref<CanvasGroup> effIconCG;
    Ref<CanvasGroup> effGaugeCG;
    Ref<CanvasGroup> effMaterialCG;
    Ref<CanvasGroup> flash;
    std::vector<Ref<ParticleSystem>> particleList;
    Ref<Animator> effLvUpAnim;
    std::shared_ptr<UserWeaponData> beforWeapon;
    std::shared_ptr<UserWeaponData> afterWeapon;
    Ref<MenuOkatanaLimitBreak> menu;
    Ref<okatanaLimitBreakSelectMaterial> parent;
    bool isAwake = false;
    bool isEnding = false;
    std::function<void()> endCallback;
    TaskHandle gaugeTask;
};

} // namespace VQX::Menu
