#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Animator;
class Cutscene;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
class UINumberTextureSingle;
class UISkillInfomationUpParam;
class UIUnitCard2;
class UserUnitCardData;
} // namespace VQX

// The screens that present a limit break already done: the cut-in, two short effects, and the two results.
namespace VQX::Menu {

enum class ELimitBreakAnimationStep { Idle = -1, Start, LoadCaedImage_Wait, CutScene_Wait, Clean };

// The card front and back with the count before and after and the top rarity's stars, over a cut-scene.
class MenuLimitBreakUnitAnimation : public MenuScene, public AnimationEventReceiver {
public:
    using EStep = ELimitBreakAnimationStep;
    static constexpr const char* SE_BANK = "SE_MAIN_LIMIT_OVER";
    static constexpr int UNIT_RARITY_MAX = 4;

    Task StartUp(SceneArgs arguments) override;
    void StartAnimation(std::shared_ptr<UserUnitCardData> before, std::shared_ptr<UserUnitCardData> after);
    bool IsIdle() const { return step == EStep::Idle; }
    void Close();
    // Called by the cut-scene and the animation at their cue points.
    void PlaySe(const std::string& cueName) const;
    bool OnAnimationEvent(const AnimationEvent& event) override;

protected:
    void OnDestroy() override;

private:
    struct StarRow {
        Ref<GameObject> base;
        std::array<Ref<GameObject>, UNIT_RARITY_MAX> stars;
    };

    void BindStars(const UIUnitCard2& card, StarRow& row);
    void OnTap();
    Task StepRoutine();
    // Lights the stars of the count before now, and those of the count after a second later.
    void ShowStars(StarRow& row);
    Task LightStarsLater(int count);

    Ref<GameObject> uiRoot_GO;
    Ref<GameObject> effRoot_GO;
    Ref<Engine::Cutscene> eff_CutScene;
    Ref<UIUnitCard2> uiFront_UnitCard;
    Ref<UIUnitCard2> uiBack_UnitCard;
    Ref<ButtonController> uiTap_Button;
    Ref<GameObject> uiTapText_GO;
    Ref<Engine::Animator> ui_Anim;
    Ref<GameObject> uiLimitBreakBeforeIcon_GO;
    Ref<UINumberTextureSingle> uiLimitBreakBefore_Number;
    Ref<UINumberTextureSingle> uiLimitBreakAfter_Number;
    StarRow uiFront_RareStar;
    StarRow uiBack_RareStar;
    std::shared_ptr<UserUnitCardData> beforeUnit;
    std::shared_ptr<UserUnitCardData> afterUnit;
    EStep step = EStep::Idle;
    TaskHandle stepTask;
    // The delayed lighting; a skip or the next unit stops it, so it lights no other unit's stars.
    std::vector<TaskHandle> starTasks;
    bool isBankRegistered = false;
};

// A short effect that plays one animator state; a tap does not shorten it.
class MenuLimitBreakUnitAnimationShort : public MenuScene {
public:
    using EStep = ELimitBreakAnimationStep;

    Task StartUp(SceneArgs arguments) override;
    void StartAnimation(std::shared_ptr<UserUnitCardData> before, std::shared_ptr<UserUnitCardData> after);
    bool IsIdle() const { return step == EStep::Idle; }
    void Close();

protected:
    // Whether the sound goes with the state's start or a frame after it.
    virtual bool PlaysSoundFirst() const = 0;

private:
    Task StepRoutine();

    Ref<GameObject> uiRoot_GO;
    Ref<Engine::Animator> ui_Anim;
    Ref<ButtonController> uiTap_Button;
    EStep step = EStep::Idle;
};

class MenuLimitBreakUnitAnimationStatusUp : public MenuLimitBreakUnitAnimationShort {
protected:
    bool PlaysSoundFirst() const override { return false; }
};

class MenuLimitBreakUnitAnimationTokuseiPlus : public MenuLimitBreakUnitAnimationShort {
public:
    // The cut-scene's hook of the same name; this screen plays nothing from it.
    void PlaySe(const std::string&) const {}

protected:
    bool PlaysSoundFirst() const override { return true; }
};

// What both result screens share: the card after the limit break, its marks, the count and the description.
class MenuLimitBreakUnitResultBase : public MenuScene {
public:
    struct Settings {
        std::shared_ptr<UserUnitCardData> beforeUnitData;
        std::shared_ptr<UserUnitCardData> afterUnitData;
        int limitBreakCount = 0;
        bool isGachaMode = false;
        bool isTokuseiPlusUnlock = false; // the skill result's alone
        bool isTokuseiPlusEnable = false;

        void Clear() {}
    };

    bool IsOpen() const { return isOpen; }
    virtual void Close();

protected:
    void OnCreate() override;
    virtual void BindOwn(GameObject& main) = 0;
    // With both records present: fills the common part and shows the screen.
    bool OpenCommon(const Settings& settings);
    void Show();

    Ref<UIUnitCard2> unitCard;
    Ref<GameObject> cardStateOrganizing_GO;
    Ref<GameObject> cardStateRelief_GO;
    Ref<ButtonController> close_Button;
    Ref<TextController> desc_Text;
    Ref<UINumberTextureSingle> limitBreakCount_Number;
    bool isOpen = false;
};

// The five parameters before and after.
class MenuLimitBreakUnitResultStatus : public MenuLimitBreakUnitResultBase {
public:
    void Open(const Settings& settings);

protected:
    void BindOwn(GameObject& main) override;

private:
    static constexpr int ParameterCount = 5;
    std::array<Ref<TextController>, ParameterCount> base_Text;
    std::array<Ref<TextController>, ParameterCount> new_Text;
};

// The skills whose levels rose, and the extra skill when it unlocked.
class MenuLimitBreakUnitResult : public MenuLimitBreakUnitResultBase {
public:
    void Open(const Settings& settings);
    void Close() override;

protected:
    void BindOwn(GameObject& main) override;

private:
    Ref<UISkillInfomationUpParam> leaderSkillUpInfo_UI;
    Ref<UISkillInfomationUpParam> ohgiSkillUpInfo_UI;
    Ref<UISkillInfomationUpParam> jingi00_SkillUpInfo_UI;
    Ref<UISkillInfomationUpParam> jingi01_SkillUpInfo_UI;
    Ref<UISkillInfomationUpParam> jingi02_SkillUpInfo_UI;
    Ref<Engine::Animator> unlockEffectObject;
};

} // namespace VQX::Menu
