/*
 * Declares the reinforcement screen together with the state its steps hand to each other. The
 * target and the plan drive the normal view, the copy from before and the card from the reply
 * drive the effect, and two end flags join the cutscene and the gauge. Object references are
 * filled once by _Init and BindEffect, so they are ready before StartUp uses them.
 */
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/player/PlayerFwd.h"
#include "game/data/wire/menus/GrowthRecords.h"
#include "game/menus/growth/SupportReinforcePlan.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
class Cutscene;
} // namespace Engine

namespace VQX {
class ButtonController;
class GaugeController;
class ImageAssetController;
class RectTransformGroup;
class TextController;
class UIDetailNameSupport;
class UISkillInfomationSimple2;
class UISupIcon2;
class UISupportCard2;
} // namespace VQX

namespace VQX::Menu {

class MenuSellSupportDialog;
class MenuStrengtheningSupResult;
class StrengtheningHost;

// Feeds the materials chosen in the material list to one support card: it shows the card, what the materials cost
// and give, and what the card would become; the decision sends one request, plays the effect and the result, and
// shows the card again as the server now has it.
class MenuSupportReinforcement2 : public MenuScene, public AnimationEventReceiver {
public:
    static constexpr const char* SE_BANK = "SE_SUP_REINFORCE";
    // The values index paramTexts and the orders used to fill it, so they must stay consecutive
    // from 0. Num is the count, not a parameter.
    enum class ParamType { Shin, Gi, Tai, Num };

    // The card's cut picture, large.
    struct SupportImage {
        void Bind(Ref<GameObject> top);
        void SetData(const std::shared_ptr<UserSupportCardData>& card) const;

        Ref<GameObject> topGO;
        Ref<ImageAssetController> imgSupport;
        Ref<ButtonController> btnCtrl;
    };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // The cost last shown, which TakeReply also subtracts from the player's balance after a
    // successful request.
    int Money() const { return money; }
    void SetMoney(int value);
    int GetExp() const { return getExp; }
    void SetGetExp(int value);

    // Entry points for the effect's cutscene.
    void StartExpGaugeUp();
    void PlaySe(const std::string& cueName) const;
    void OnEffResultTap();
    bool OnAnimationEvent(const AnimationEvent& event) override;
    // Called when the cutscene ends by itself; OnEffExpTap sets the same flag when it is skipped.
    void CutSceneFinishCard() { isCutsceneEnd = true; }
    void RequestReturnTitle();

    const std::shared_ptr<UserSupportCardData>& Target() const { return baseSupportData; }

protected:
    void OnCreate() override;

private:
    void _Init();
    void BindEffect();
    Task StartUpWithHub();
    void DropUnusableMaterials() const;
    Task LoadConfirmationDialog(Outcome<ContactResult> failure);
    void CreateMaterialIcons();

    void _UpdateSupportData(std::shared_ptr<UserSupportCardData> target);
    void ShowTargetCard();
    void ShowMaterials();
    void SetAddExpShow(int addExp, int baseUps);
    void _SetGuideText();
    std::vector<std::shared_ptr<UserSupportCardData>> ChosenCards() const;
    const std::vector<int>& ChosenIds() const;

    void _OnMaterial();
    void _OnBack();
    void _OnDecision();
    Task Decide();
    Task _ConnectStrenghten();
    void OnReinforced(const ContactResult& result);
    void TakeReply(const ContactResult& result);

    void StartEffect();
    void ShowEffectCards();
    Task CheckResultStep();
    void StartEffectResult();
    Task ExpGaugeUp();
    void OnEffExpTap();
    Task EffResulEnd();

    // The card being reinforced. It can be null when no target was found, so the button handlers
    // check it first.
    std::shared_ptr<UserSupportCardData> baseSupportData;
    // The hosting menu, which owns the target's id and the chosen ids. It may be empty, and then
    // there is no choice and no way to change the hierarchy.
    Ref<StrengtheningHost> parentCtrl;
    // One icon per material slot, in the order of the chosen ids.
    std::vector<Ref<UISupIcon2>> matList;
    int money = 0;
    int getExp = 0;
    // Rebuilt whenever the target or choice is shown anew; the request is built from this same
    // plan, so it matches what the player saw.
    SupportReinforcePlan plan;
    Ref<MenuSellSupportDialog> materialConfWindow;
    ResponseReinforceSupportCardData responseData;
    // The target as it was just before the request.
    std::shared_ptr<UserSupportCardData> supDataClone;
    // The target from the reply, with experience held to the cap's total at maximum level.
    std::shared_ptr<UserSupportCardData> supDataResponse;
    // Taken from the reply; it picks both the success mark and the sound of the result.
    int successType = 0;
    bool isInit = false;
    bool isSoundBankRegistered = false;
    // The running gauge count, empty until the cutscene's event starts it.
    TaskHandle gaugeTask;
    // This flag and isEffExpEnd must both be true before the result opens; StartEffect resets the
    // pair.
    bool isCutsceneEnd = false;
    bool isEffExpEnd = false;

    Ref<Animator> top_Animator;
    SupportImage supportImage;
    Ref<UISupIcon2> targetIcon;
    Ref<UIDetailNameSupport> namePanel;
    Ref<TextController> skillHead;
    std::array<Ref<TextController>, static_cast<int>(ParamType::Num)> paramTexts;
    Ref<UISkillInfomationSimple2> skillPanel;
    Ref<GameObject> skillUpMark;
    Ref<GameObject> materialContent;
    // Inactive source for the clones in matList.
    Ref<GameObject> materialTemplate;
    Ref<TextController> guideText;
    Ref<TextController> moneyText;
    Ref<TextController> expText;
    Ref<ButtonController> decisionButton;
    Ref<ButtonController> materialButton;

    Ref<GameObject> effectLayer;
    Ref<GameObject> effectCamera;
    Ref<GameObject> effectCards;
    Ref<GameObject> effectOver;
    Ref<GameObject> effectUnder;
    Ref<GameObject> effectRoot;
    Ref<MenuStrengtheningSupResult> resultWindow;
    Ref<UISupportCard2> effectTarget;
    // Icons placed in the effect scene, separate from the slots in matList.
    std::vector<Ref<UISupIcon2>> effectMaterials;
    Ref<CanvasGroup> effectMaterialGroup;
    Ref<GaugeController> effectGauge;
    Ref<CanvasGroup> effectGaugeGroup;
    Ref<Animator> levelUpAnimator;
    std::array<Ref<GameObject>, 3> successRanks;
    Ref<GameObject> baseUpMark;
    std::array<Ref<GameObject>, 3> effectImages;
    Ref<Cutscene> cutscene;
};

} // namespace VQX::Menu
